// Photos in the window: the editor started on a photo, and files dropped onto it with real
// drag-and-drop events carrying file URLs. A photo's values are those `quorvane-cli import`
// gives, byte for byte once saved; a refused drop changes nothing.

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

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
    void writingRunsTheSaveChecksFirst_data();
    void writingRunsTheSaveChecksFirst();
    void anythingElseDroppedIsRefused_data();
    void anythingElseDroppedIsRefused();
};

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
        << "\"%1\" holds none of the values a preset takes.";
    QTest::newRow("JPEG cut after its first bytes")
        << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JF", 10) << "cut.jpg"
        << "Unable to open file \"%1\".";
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
    QVERIFY2(script.seen()[0].text.startsWith(report.arg(photo)),
             qPrintable(script.seen()[0].text));
    QVERIFY(script.seen()[0].text.endsWith("Your fields are as they were."));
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
    QCOMPARE(names, QString("DSC_1.JPG\nDSC_2.JPG\nDSC_3.JPG\nDSC_4.JPG\nDSC_5.JPG\nand 2 more"));
    QCOMPARE(look.buttons, (QStringList{"Cancel", "Write"}));
    QCOMPARE(look.byDefault, QString("Cancel"));
    QCOMPARE(look.escape, QString("Cancel"));
    QVERIFY(form->ReadAllFields() == before);
    for (const QString& photo : photos) {
        QCOMPARE(ReadFile(photo), bytes);
    }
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
    QTest::newRow("a folder") << QStringList{"folder"};
    QTest::newRow("a folder named as a preset") << QStringList{"card.NMS"};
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

int main(int argc, char** argv) {
    return RunUiTest<PhotoDropTest>(argc, argv);
}

#include "photo_drop_test.moc"
