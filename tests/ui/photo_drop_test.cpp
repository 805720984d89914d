// Photos in the window: the editor started on a photo, files dropped onto it with real
// drag-and-drop events carrying file URLs, and photos chosen in Open's dialog. A photo's values
// are those `quorvane-cli import` gives, byte for byte once saved; a refused drop or open
// changes nothing.

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_opening.h"
#include "form_test_support.h"
#include "nms_writer.h"
#include "photo_test_support.h"
#include "start_file.h"

using namespace quorvane::uitest;
using quorvane::PresetField;
using quorvane::PresetRecord;

namespace {

// The bytes `quorvane-cli import PHOTO` saves as a preset, empty when it fails.
QByteArray ImportedByCompanion(const QTemporaryDir& folder, const QString& photo) {
    const QString output = folder.filePath("companion.NMS");
    QFile::remove(output);
    QProcess cli;
    cli.start(QUORVANE_CLI, {"import", photo, "-o", output});
    if (!cli.waitForFinished(20000) || cli.exitCode() != 0) {
        qWarning("quorvane-cli import failed: %s", cli.readAllStandardError().constData());
        return {};
    }
    return ReadFile(output);
}

// What the fields hold, saved as the window saves them.
QByteArray SavedFields(const QTemporaryDir& folder, const TForm1& form) {
    const QString path = folder.filePath("window.NMS");
    quorvane::SavePresetToFile(form.ReadAllFields(), QFile::encodeName(path).toStdString());
    return ReadFile(path);
}

// Picks the Open dialog's photo filter with the keyboard on its filter box, as a user does,
// waits until the dialog lists `names` in `folder`, as the user waits to see them, then puts
// them into the name box (several each in quotation marks) and presses Return.
ModalScript::Step ChoosePhotos(const QString& folder, const QStringList& names) {
    return [folder, names](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        auto* name = modal->findChild<QLineEdit*>("fileNameEdit");
        auto* filters = modal->findChild<QComboBox*>("fileTypeCombo");
        auto* files = modal->findChild<QFileSystemModel*>();
        if (dialog == nullptr || name == nullptr || filters == nullptr || files == nullptr) {
            qobject_cast<QDialog*>(modal)->reject();
            return;
        }
        filters->setFocus();
        QTest::keyClick(filters, Qt::Key_Down);
        dialog->setDirectory(folder);
        const bool listed = QTest::qWaitFor([&] {
            return std::all_of(names.begin(), names.end(), [&](const QString& file) {
                return files->index(folder + "/" + file).isValid();
            });
        });
        if (!listed) {
            qWarning("the dialog did not list %s", qPrintable(names.join(", ")));
        }
        // Typed key by key, the name box's completion list would take the Return.
        name->setText(names.size() == 1 ? names[0] : "\"" + names.join("\" \"") + "\"");
        QTest::keyClick(name, Qt::Key_Return);
    };
}

// The preset written into photos: its values come back out of them.
PresetRecord Preset() {
    PresetRecord record;
    record.Set(PresetField::Profile, "Trip");
    record.Set(PresetField::Headline, "Lake at noon");
    record.Set(PresetField::City, "Krak\xc3\xb3w");
    return record;
}

// True when `quorvane-cli import` reads the preset's headline and city out of `photo`.
bool HoldsPreset(const QTemporaryDir& folder, const QString& photo) {
    const QByteArray imported = ImportedByCompanion(folder, photo);
    return imported.contains("Lake at noon") && imported.contains("Krak\xc3\xb3w");
}

// Frees a window stuck opening `fifo` for reading once `patience` has passed, by opening its
// other end, so that a test of a window that blocks fails instead of hanging. Freed() says it
// had to.
class FifoWatchdog {
  public:
    FifoWatchdog(const QString& fifo, std::chrono::seconds patience)
        : thread_([this, path = QFile::encodeName(fifo).toStdString(), patience] {
              const auto end = std::chrono::steady_clock::now() + patience;
              while (!done_) {
                  if (std::chrono::steady_clock::now() >= end) {
                      // Succeeds only while a reader waits in its open.
                      const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                      if (fd >= 0) {
                          freed_ = true;
                          ::close(fd);
                      }
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              }
          }) {}
    ~FifoWatchdog() {
        done_ = true;
        thread_.join();
    }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;
    bool Freed() const { return freed_; }

  private:
    std::atomic<bool> done_{false};
    std::atomic<bool> freed_{false};
    std::thread thread_;
};

}  // namespace

class PhotoDropTest : public QObject {
    Q_OBJECT

  private slots:
    void startOnAPhotoGivesWhatImportGives_data();
    void startOnAPhotoGivesWhatImportGives();
    void startOnAFileThatCannotBeReadReports_data();
    void startOnAFileThatCannotBeReadReports();
    void droppedPresetOpensAsOpenDoes();
    void droppedPhotoAsksWhatToDo_data();
    void droppedPhotoAsksWhatToDo();
    void droppedPhotoThatBreaksTheLibraryIsReportedAndTheFieldsKept();
    void severalPhotosAskBeforeWriting();
    void droppedFolderAsksAboutThePhotosInItAndKeepsTheirValues();
    void writingRunsTheSaveChecksFirst_data();
    void writingRunsTheSaveChecksFirst();
    void anythingElseDroppedIsRefused_data();
    void anythingElseDroppedIsRefused();
    void openAsksAboutAPhoto_data();
    void openAsksAboutAPhoto();
    void openWritesIntoSeveralPhotos();
    void openRefusesWhatIsNeitherPresetNorText_data();
    void openRefusesWhatIsNeitherPresetNorText();
    void openTakesAnyTextAsAPreset_data();
    void openTakesAnyTextAsAPreset();
    void aFifoIsRefusedWithoutWaiting_data();
    void aFifoIsRefusedWithoutWaiting();
};

// Opening a FIFO for reading waits for a writer: the window would freeze. Given at start-up,
// chosen in Open or dropped, it is refused at once as the companion refuses one; a drop of one
// named as a photo is no photo and is refused as any other file.
void PhotoDropTest::aFifoIsRefusedWithoutWaiting_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("name");
    QTest::newRow("start-up file") << "start"
                                   << "FIFO.JPG";
    QTest::newRow("Open") << "open"
                          << "pipe.NMS";
    QTest::newRow("drop named as a preset") << "drop"
                                            << "pipe.nms";
    QTest::newRow("drop named as a photo") << "drop"
                                           << "pipe.jpg";
}

void PhotoDropTest::aFifoIsRefusedWithoutWaiting() {
    QFETCH(QString, way);
    QFETCH(QString, name);
    QTemporaryDir folder;
    const QString fifo = folder.filePath(name);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    auto form = ShowForm();
    FillWithNames(*form);
    const PresetRecord before = form->ReadAllFields();
    ModalScript script;
    {
        const FifoWatchdog watchdog(fifo, std::chrono::seconds(10));
        if (way == "start") {
            script.Then(Press(QMessageBox::Ok));
            QVERIFY(OpenStartFile(*form, fifo));
        } else if (way == "open") {
            script.Then(Choose(fifo)).Then(Press(QMessageBox::Ok));
            ClickButton(form.get(), "btnOpen");
        } else {
            script.Then(Press(QMessageBox::Ok));
            QVERIFY(DropFiles(*form, {fifo}));
        }
        QVERIFY2(!watchdog.Freed(), "the window waited in the FIFO's open");
    }
    if (name == "pipe.jpg") {
        QCOMPARE(script.names(), QStringList{"DropRefusedNotice"});
    } else {
        QCOMPARE(script.names().back(), QString("ErrorReport"));
        QCOMPARE(script.seen().back().text,
                 "Unable to open file \"" + fifo +
                     "\".\nIs a FIFO (named pipe), not a regular file.\nYour fields are as they "
                     "were.");
    }
    QVERIFY(form->ReadAllFields() == before);
    struct stat st {};
    QCOMPARE(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
}

// The content decides: a JPEG named as a preset is a photo, a preset named as a JPEG is not.
void PhotoDropTest::startOnAPhotoGivesWhatImportGives_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("name");
    QTest::newRow("JPEG") << PhotoFixture("landscape.jpg") << "DSC_0001.JPG";
    QTest::newRow("TIFF") << PhotoFixture("digest.tif") << "scan_12.tif";
    QTest::newRow("raw file, TIFF-based") << PhotoFixture("digest.tif") << "DSC_0002.NEF";
    QTest::newRow("XMP sidecar") << PhotoFixture("template.xmp") << "DSC_0003.xmp";
    QTest::newRow("JPEG named as a preset") << PhotoFixture("landscape.jpg") << "trip.NMS";
}

void PhotoDropTest::startOnAPhotoGivesWhatImportGives() {
    QFETCH(QString, fixture);
    QFETCH(QString, name);
    QTemporaryDir folder;
    const QString photo = CopyOf(folder.path(), fixture, name);
    const QByteArray before = ReadFile(photo);
    const QByteArray expected = ImportedByCompanion(folder, photo);
    QVERIFY(!expected.isEmpty());

    auto form = ShowForm();
    ModalScript script;
    QVERIFY(OpenStartFile(*form, photo));
    QCOMPARE(script.names(), QStringList());
    QCOMPARE(SavedFields(folder, *form), expected);
    QCOMPARE(ShownText(form.get(), "editProfile"), QFileInfo(name).completeBaseName());
    QCOMPARE(ReadFile(photo), before);
}

void PhotoDropTest::startOnAFileThatCannotBeReadReports_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("report");
    QTest::newRow("photo without preset values")
        << ReadFile(PhotoFixture("scan.tif")) << "scan.tif"
        << "\"%1\" holds none of the values a preset takes.\nYour fields are as they were.";
    // The photo library's own reason comes through the bridge, as the companion prints it.
    QTest::newRow("JPEG cut after its first bytes")
        << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JF", 10) << "cut.jpg"
        << "Unable to open file \"%1\".\nFailed to read image data.\nYour fields are as they "
           "were.";
}

void PhotoDropTest::startOnAFileThatCannotBeReadReports() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, report);
    QTemporaryDir folder;
    const QString photo = folder.filePath(name);
    QVERIFY(WriteFile(photo, bytes));
    auto form = ShowForm();
    FillWithNames(*form);
    const PresetRecord before = form->ReadAllFields();
    ModalScript script;
    script.Then(Press(QMessageBox::Ok));
    QVERIFY(OpenStartFile(*form, photo));
    QCOMPARE(script.names(), QStringList{"ErrorReport"});
    QCOMPARE(script.seen()[0].text, report.arg(photo));
    QVERIFY(form->ReadAllFields() == before);
    QCOMPARE(ReadFile(photo), bytes);
}

void PhotoDropTest::droppedPresetOpensAsOpenDoes() {
    auto opened = ShowForm();
    opened->OpenPresetFile(DataFile("trip.nms"));
    auto dropped = ShowForm();
    ModalScript script;
    QVERIFY(DropFiles(*dropped, {DataFile("trip.nms")}));
    QCOMPARE(script.names(), QStringList());
    QVERIFY(dropped->ReadAllFields() == opened->ReadAllFields());
    QCOMPARE(dropped->SaveDialog1->InitialDir(), QString(QUORVANE_UI_TEST_DATA "/"));
}

// Cancel is the default and the escape button, so Return and Escape change nothing either.
void PhotoDropTest::droppedPhotoAsksWhatToDo_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("takesValues");
    QTest::newRow("Take its values") << "Take its values" << true;
    QTest::newRow("Cancel") << "Cancel" << false;
    QTest::newRow("Return") << "" << false;
    QTest::newRow("Escape") << "Escape" << false;
}

void PhotoDropTest::droppedPhotoAsksWhatToDo() {
    QFETCH(QString, answer);
    QFETCH(bool, takesValues);
    QTemporaryDir folder;
    const QString photo = CopyOf(folder.path(), PhotoFixture("landscape.jpg"), "DSC_0001.JPG");
    const QByteArray bytes = ReadFile(photo);
    auto form = ShowForm();
    FillWithNames(*form);
    const PresetRecord before = form->ReadAllFields();
    BoxLook look;
    ModalScript script;
    if (answer.isEmpty()) {
        script.Then(LookAndPress(look, Qt::Key_Return));
    } else if (answer == "Escape") {
        script.Then(LookAndPress(look, Qt::Key_Escape));
    } else {
        script.Then(PressButton(answer));
    }
    QVERIFY(DropFiles(*form, {photo}));
    QCOMPARE(script.names(), QStringList{"PhotoQuestion"});
    QCOMPARE(script.seen()[0].text,
             QString("What should be done with the photo \"DSC_0001.JPG\"?"));
    if (!look.buttons.isEmpty()) {
        QCOMPARE(look.buttons,
                 (QStringList{"Cancel", "Take its values", "Write the preset into it"}));
        QCOMPARE(look.byDefault, QString("Cancel"));
        QCOMPARE(look.escape, QString("Cancel"));
    }
    if (takesValues) {
        QCOMPARE(SavedFields(folder, *form), ImportedByCompanion(folder, photo));
    } else {
        QVERIFY(form->ReadAllFields() == before);
    }
    QCOMPARE(ReadFile(photo), bytes);
}

// The photo is read by the test build of the photo worker, which crashes on its marker.
void PhotoDropTest::droppedPhotoThatBreaksTheLibraryIsReportedAndTheFieldsKept() {
    const FaultyWorker faulty;
    QTemporaryDir folder;
    const QString photo = MarkedPhoto(folder.path(), "DSC_0001.JPG", "QUORVANE-TEST-CRASH");
    const QByteArray bytes = ReadFile(photo);
    auto form = ShowForm();
    FillWithNames(*form);
    const PresetRecord before = form->ReadAllFields();
    ModalScript script;
    script.Then(PressButton("Take its values")).Then(Press(QMessageBox::Ok));
    QVERIFY(DropFiles(*form, {photo}));
    QCOMPARE(script.names(), (QStringList{"PhotoQuestion", "ErrorReport"}));
    const QString report = script.seen()[1].text;
    QVERIFY2(report.startsWith(QString("Unable to open file \"%1\".").arg(photo)),
             qPrintable(report));
    QVERIFY2(report.contains("the photo library failed on it (signal 11)"), qPrintable(report));
    QVERIFY(report.endsWith("Your fields are as they were."));
    QVERIFY(form->ReadAllFields() == before);
    QCOMPARE(ReadFile(photo), bytes);
}

void PhotoDropTest::severalPhotosAskBeforeWriting() {
    QTemporaryDir folder;
    QStringList photos;
    for (int i = 1; i <= 7; ++i) {
        photos << CopyOf(folder.path(), PhotoFixture("landscape.jpg"),
                         QString("DSC_%1.JPG").arg(i));
    }
    const QByteArray bytes = ReadFile(photos.front());
    auto form = ShowForm();
    FillWithNames(*form);
    const PresetRecord before = form->ReadAllFields();
    BoxLook look;
    QString names;
    ModalScript script;
    script.Then([&names, &look](QWidget* modal) {
        names = qobject_cast<QMessageBox*>(modal)->informativeText();
        LookAndPress(look, Qt::Key_Return)(modal);
    });
    QVERIFY(DropFiles(*form, photos));
    QCOMPARE(script.names(), QStringList{"PhotosQuestion"});
    QCOMPARE(script.seen()[0].text, QString("Write the preset into 7 photos?"));
    // The photos' own values the preset would replace are counted before anything is written.
    QCOMPARE(names, QString("DSC_1.JPG\nDSC_2.JPG\nDSC_3.JPG\nDSC_4.JPG\nDSC_5.JPG\nand 2 more\n\n"
                            "7 of 7 photos have their own value for Headline.\n"
                            "7 of 7 photos have their own value for City.\n"
                            "7 of 7 photos have their own value for Byline.\n"
                            "7 of 7 photos have their own value for Credit."));
    QCOMPARE(look.buttons, (QStringList{"Cancel", "Write"}));
    QCOMPARE(look.byDefault, QString("Cancel"));
    QCOMPARE(look.escape, QString("Cancel"));
    QVERIFY(form->ReadAllFields() == before);
    for (const QString& photo : photos) {
        QCOMPARE(ReadFile(photo), bytes);
    }
}

// A card's folder stands for the photos in it and below; the question says which of the
// preset's fields they hold values of their own for, and "KeepExistingBox" keeps those values
// (and is remembered). An empty folder changes nothing.
void PhotoDropTest::droppedFolderAsksAboutThePhotosInItAndKeepsTheirValues() {
    QTemporaryDir card;
    QVERIFY(QDir(card.path()).mkpath("DCIM/100NCZ_6"));
    QVERIFY(QDir(card.path()).mkpath("empty"));
    const QString photos = card.filePath("DCIM/100NCZ_6");
    const QString first = CopyOf(photos, PhotoFixture("landscape.jpg"), "DSC_1.JPG");
    const QString second = CopyOf(photos, PhotoFixture("scan.tif"), "DSC_2.TIF");
    QVERIFY(WriteFile(card.filePath("DCIM/notes.txt"), "not a photo\n"));
    auto form = ShowForm();
    PresetRecord preset;
    preset.Set(PresetField::Profile, "Trip");
    preset.Set(PresetField::City, "Lyon");
    form->FillAllFields(preset);

    // The choice is remembered: later tests start from none.
    const struct Forget {
        ~Forget() { ForgetSettings(); }
    } forget;
    QString shown;
    bool keepShown = false;
    {
        ModalScript script;
        script
            .Then([&shown, &keepShown](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                shown = box->informativeText();
                auto* keep = box->findChild<QCheckBox*>("KeepExistingBox");
                keepShown = keep != nullptr && keep->isVisibleTo(box);
                if (keep != nullptr) {
                    keep->setChecked(true);
                }
                PressButton("Write")(modal);
            })
            .Leave("PhotosProgress")
            .Then(Press(QMessageBox::Ok));
        QVERIFY(DropFiles(*form, {card.filePath("DCIM")}));
        QCOMPARE(script.names(), (QStringList{"PhotosQuestion", "PhotosSummary"}));
    }
    QCOMPARE(shown,
             QString("DSC_1.JPG\nDSC_2.TIF\n\n1 of 2 photos have their own value for City."));
    QVERIFY(keepShown);
    QVERIFY(ReadFile(first).contains("Gen\xc3\xa8ve"));  // its own city kept
    QVERIFY(!ReadFile(first).contains("Lyon"));
    QVERIFY(ReadFile(second).contains("Lyon"));  // it had none

    bool keepRemembered = false;
    {
        ModalScript again;
        again.Then([&keepRemembered](QWidget* modal) {
            auto* keep = modal->findChild<QCheckBox*>("KeepExistingBox");
            keepRemembered = keep != nullptr && keep->isChecked();
            Press(QMessageBox::Cancel)(modal);
        });
        QVERIFY(DropFiles(*form, {card.filePath("DCIM")}));
    }
    QVERIFY(keepRemembered);

    ModalScript empty;
    empty.Then(Press(QMessageBox::Ok));
    QVERIFY(DropFiles(*form, {card.filePath("empty")}));
    QCOMPARE(empty.names(), QStringList{"NoPhotosNotice"});
}

// An empty profile name is refused as Save as refuses it, and a caption that would not read
// back is asked about; either way no photo is touched.
void PhotoDropTest::writingRunsTheSaveChecksFirst_data() {
    QTest::addColumn<int>("photos");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("write");
    QTest::addColumn<QStringList>("modals");
    QTest::newRow("one photo, no profile name")
        << 1 << ""
        << ""
        << "Write the preset into it" << QStringList{"PhotoQuestion", "MissingNameNotice"};
    QTest::newRow("several photos, no profile name")
        << 3 << ""
        << ""
        << "Write" << QStringList{"PhotosQuestion", "MissingNameNotice"};
    QTest::newRow("one photo, caption question cancelled")
        << 1 << "Trip"
        << "\nthen left."
        << "Write the preset into it" << QStringList{"PhotoQuestion", "CaptionQuestion"};
    QTest::newRow("several photos, caption question cancelled")
        << 3 << "Trip"
        << "one\n#two"
        << "Write" << QStringList{"PhotosQuestion", "CaptionQuestion"};
}

void PhotoDropTest::writingRunsTheSaveChecksFirst() {
    QFETCH(int, photos);
    QFETCH(QString, profile);
    QFETCH(QString, caption);
    QFETCH(QString, write);
    QFETCH(QStringList, modals);
    QTemporaryDir folder;
    QStringList paths;
    for (int i = 1; i <= photos; ++i) {
        paths << CopyOf(folder.path(), PhotoFixture("landscape.jpg"), QString("DSC_%1.JPG").arg(i));
    }
    const QByteArray bytes = ReadFile(paths.front());
    auto form = ShowForm();
    Child<QLineEdit>(form.get(), "editProfile")->setText(profile);
    Child<QPlainTextEdit>(form.get(), "MemoCaption")->setPlainText(caption);
    const PresetRecord before = form->ReadAllFields();
    ModalScript script;
    script.Then(PressButton(write)).Then(PressKey(Qt::Key_Escape));
    QVERIFY(DropFiles(*form, paths));
    QCOMPARE(script.names(), modals);
    QVERIFY(form->ReadAllFields() == before);
    for (const QString& path : paths) {
        QCOMPARE(ReadFile(path), bytes);
    }
    QCOMPARE(FilesIn(folder.path()).size(), photos);
}

void PhotoDropTest::anythingElseDroppedIsRefused_data() {
    QTest::addColumn<QStringList>("names");
    QTest::newRow("a folder and a text file") << QStringList{"folder", "notes.txt"};
    QTest::newRow("a text file") << QStringList{"notes.txt"};
    QTest::newRow("a photo and a text file") << QStringList{"DSC_1.JPG", "notes.txt"};
    QTest::newRow("two presets") << QStringList{"a.NMS", "b.NMS"};
    QTest::newRow("a preset and a photo") << QStringList{"a.NMS", "DSC_1.JPG"};
}

void PhotoDropTest::anythingElseDroppedIsRefused() {
    QFETCH(QStringList, names);
    QTemporaryDir folder;
    QDir(folder.path()).mkdir("folder");
    QDir(folder.path()).mkdir("card.NMS");
    QVERIFY(WriteFile(folder.filePath("notes.txt"), "Summer trip, day 1\n"));
    QVERIFY(QFile::copy(DataFile("trip.nms"), folder.filePath("a.NMS")));
    QVERIFY(QFile::copy(DataFile("trip.nms"), folder.filePath("b.NMS")));
    QVERIFY(QFile::copy(PhotoFixture("landscape.jpg"), folder.filePath("DSC_1.JPG")));
    QStringList paths;
    for (const QString& name : names) {
        paths << folder.filePath(name);
    }
    const QByteArray photo = ReadFile(folder.filePath("DSC_1.JPG"));
    auto form = ShowForm();
    FillWithNames(*form);
    const PresetRecord before = form->ReadAllFields();
    ModalScript script;
    script.Then(Press(QMessageBox::Ok));
    QVERIFY(DropFiles(*form, paths));
    QCOMPARE(script.names(), QStringList{"DropRefusedNotice"});
    QVERIFY(script.seen()[0].text.endsWith("Nothing was changed."));
    QVERIFY(form->ReadAllFields() == before);
    QCOMPARE(ReadFile(folder.filePath("DSC_1.JPG")), photo);
}

// Open decides by content as a drop does: a photo chosen in its dialog, under either filter,
// gets the drop's question and its three answers. A photo that cannot be read is reported with
// the photo library's reason.
void PhotoDropTest::openAsksAboutAPhoto_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("photoFilter");
    QTest::newRow("Take its values") << "Take its values" << false;
    QTest::newRow("Write the preset into it") << "Write the preset into it" << false;
    QTest::newRow("Cancel") << "Cancel" << true;
    QTest::newRow("Take its values of a cut photo") << "cut" << false;
}

void PhotoDropTest::openAsksAboutAPhoto() {
    QFETCH(QString, answer);
    QFETCH(bool, photoFilter);
    QTemporaryDir folder;
    const QString photo = CopyOf(folder.path(), PhotoFixture("landscape.jpg"), "DSC_0001.JPG");
    if (answer == "cut") {
        QVERIFY(WriteFile(photo, QByteArray("\xFF\xD8\xFF\xE0\x00\x10JF", 10)));
    }
    const QByteArray bytes = ReadFile(photo);
    auto form = ShowForm();
    form->FillAllFields(Preset());
    const QString startFolder = form->SaveDialog1->InitialDir();
    ModalScript script;
    script.Leave("PhotosProgress")
        .Then(photoFilter ? ChoosePhotos(folder.path(), {"DSC_0001.JPG"}) : Choose(photo))
        .Then(PressButton(answer == "cut" ? "Take its values" : answer))
        .Then(Press(QMessageBox::Ok));
    ClickButton(form.get(), "btnOpen");

    QCOMPARE(script.names().value(1), QString("PhotoQuestion"));
    QCOMPARE(script.seen()[1].text,
             QString("What should be done with the photo \"DSC_0001.JPG\"?"));
    if (answer == "Take its values") {
        QCOMPARE(script.names().size(), 2);
        QCOMPARE(SavedFields(folder, *form), ImportedByCompanion(folder, photo));
        QCOMPARE(ReadFile(photo), bytes);
    } else if (answer == "Write the preset into it") {
        QCOMPARE(script.names(), (QStringList{"OpenDialog1", "PhotoQuestion", "PhotosSummary"}));
        QCOMPARE(script.seen()[2].text,
                 QString("The preset was written into \"DSC_0001.JPG\".\n\n1 photo. Written in "
                         "place: 1. Sidecar written: 0. Left as it was: 0."));
        QVERIFY(form->ReadAllFields() == Preset());
        QVERIFY(HoldsPreset(folder, photo));
    } else if (answer == "cut") {
        QCOMPARE(script.names(), (QStringList{"OpenDialog1", "PhotoQuestion", "ErrorReport"}));
        QCOMPARE(script.seen()[2].text, "Unable to open file \"" + photo +
                                            "\".\nFailed to read image data.\nYour fields are "
                                            "as they were.");
        QVERIFY(form->ReadAllFields() == Preset());
        QCOMPARE(ReadFile(photo), bytes);
    } else {
        QCOMPARE(script.names().size(), 2);
        QVERIFY(form->ReadAllFields() == Preset());
        QCOMPARE(ReadFile(photo), bytes);
    }
    QCOMPARE(form->SaveDialog1->InitialDir(), startFolder);
}

// Under the photo filter several photos can be chosen; they get the several-photos question,
// then the progress and the summary a drop of them gets.
void PhotoDropTest::openWritesIntoSeveralPhotos() {
    QTemporaryDir folder;
    const QStringList photos{
        CopyOf(folder.path(), PhotoFixture("landscape.jpg"), "DSC_0001.JPG"),
        CopyOf(folder.path(), PhotoFixture("digest.tif"), "scan_2.tif"),
    };
    auto form = ShowForm();
    form->FillAllFields(Preset());
    ModalScript script;
    script.Leave("PhotosProgress")
        .Then(ChoosePhotos(folder.path(), {"DSC_0001.JPG", "scan_2.tif"}))
        .Then(PressButton("Write"))
        .Then(Press(QMessageBox::Ok));
    ClickButton(form.get(), "btnOpen");

    QCOMPARE(script.names(), (QStringList{"OpenDialog1", "PhotosQuestion", "PhotosSummary"}));
    QCOMPARE(script.seen()[1].text, QString("Write the preset into 2 photos?"));
    QCOMPARE(script.seen()[2].text,
             QString("The preset was written into 2 photos.\n\n2 photos. Written in place: 2. "
                     "Sidecars written: 0. Left as they were: 0."));
    QVERIFY(form->ReadAllFields() == Preset());
    for (const QString& photo : photos) {
        QVERIFY2(HoldsPreset(folder, photo), qPrintable(photo));
    }
}

// A binary file that is no preset would open as sixteen empty fields; it is refused instead,
// and so are several files that are not all photos.
void PhotoDropTest::openRefusesWhatIsNeitherPresetNorText_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("notice");
    QTest::newRow("a file holding a NUL byte") << QStringList{"song.mp3"} << "FileRefusedNotice";
    QTest::newRow("a NUL-holding file named as a preset")
        << QStringList{"broken.NMS"} << "FileRefusedNotice";
    QTest::newRow("a photo and a preset")
        << QStringList{"DSC_0001.JPG", "trip.NMS"} << "FilesRefusedNotice";
}

void PhotoDropTest::openRefusesWhatIsNeitherPresetNorText() {
    QFETCH(QStringList, names);
    QFETCH(QString, notice);
    QTemporaryDir folder;
    const QByteArray binary("ID3\x04\x00\x00\x00\x00\x00\x10TIT2\x00\x00", 16);
    QVERIFY(WriteFile(folder.filePath("song.mp3"), binary));
    QVERIFY(WriteFile(folder.filePath("broken.NMS"), binary));
    QVERIFY(QFile::copy(DataFile("trip.nms"), folder.filePath("trip.NMS")));
    const QString photo = CopyOf(folder.path(), PhotoFixture("landscape.jpg"), "DSC_0001.JPG");
    const QByteArray photoBytes = ReadFile(photo);
    auto form = ShowForm();
    FillWithNames(*form);
    const PresetRecord before = form->ReadAllFields();
    ModalScript script;
    if (names.size() == 1) {
        script.Then(Choose(folder.filePath(names[0]))).Then(Press(QMessageBox::Ok));
        ClickButton(form.get(), "btnOpen");
    } else {
        // The dialog lists no preset under its photo filter; another way in could still give one.
        script.Then(Press(QMessageBox::Ok));
        OpenChosenFiles(*form, {photo, folder.filePath(names[1])});
    }

    QCOMPARE(script.names().back(), notice);
    const QString expected =
        names.size() > 1
            ? QString(
                  "Only photos and XMP sidecars can be opened several at a time. Your "
                  "fields are as they were.")
            : "\"" + folder.filePath(names[0]) +
                  "\" is neither a preset file (.NMS) nor a photo or XMP sidecar, so it was not "
                  "opened. Your fields are as they were.";
    QCOMPARE(script.seen().back().text, expected);
    QVERIFY(form->ReadAllFields() == before);
    QCOMPARE(form->SaveDialog1->InitialDir(), QString());
    QCOMPARE(ReadFile(folder.filePath("song.mp3")), binary);
    QCOMPARE(ReadFile(photo), photoBytes);
}

// Text opens as it always has, however little of a preset it holds: the fields show what it
// has, and the next Save as starts in its folder.
void PhotoDropTest::openTakesAnyTextAsAPreset_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("city");
    QTest::newRow("a text file") << QByteArray("Summer trip, day 1\n") << "";
    QTest::newRow("an empty file") << QByteArray() << "";
    QTest::newRow("a preset with a NUL in a value")
        << QByteArray("0,nikon,profile,P\n203,photoshop,City,Ba") + '\0' + "sel\n"
        << QString("Ba") + QChar(0) + "sel";
}

void PhotoDropTest::openTakesAnyTextAsAPreset() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, city);
    QTemporaryDir folder;
    const QString path = folder.filePath("notes.txt");
    QVERIFY(WriteFile(path, bytes));
    auto form = ShowForm();
    FillWithNames(*form);
    ModalScript script;
    script.Then(Choose(path));
    ClickButton(form.get(), "btnOpen");
    QCOMPARE(script.names(), QStringList{"OpenDialog1"});
    QCOMPARE(ShownText(form.get(), "editCity"), city);
    QCOMPARE(ShownText(form.get(), "editHeadline"), QString());
    QCOMPARE(form->SaveDialog1->InitialDir(), folder.path() + "/");
    QCOMPARE(ReadFile(path), bytes);
}

int main(int argc, char** argv) {
    return RunUiTest<PhotoDropTest>(argc, argv);
}

#include "photo_drop_test.moc"
