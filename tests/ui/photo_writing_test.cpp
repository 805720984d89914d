// Writing the preset into dropped photos, driven by real drag-and-drop events: the photos get
// the bytes `quorvane-cli apply` gives them, read back by ExifTool; raw files get sidecars; a
// photo that cannot be read is named in the summary with its reason; a cancelled run leaves
// every photo whole, old or new.

#include <sys/stat.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <csignal>

#include "form_test_support.h"
#include "nms_writer.h"
#include "photo_test_support.h"

using namespace quorvane::uitest;
using quorvane::PresetField;
using quorvane::PresetRecord;

namespace {

// Names the copies DSC_0001.JPG up to DSC_<count>, with four zero-padded digits, so i = 7 gives
// DSC_0007.JPG. A copy that fails still takes its place in the list, as the empty string CopyOf
// returns. A count of 0 gives an empty list.
QStringList CopiesOf(const QString& folder, const QString& fixture, int count) {
    QStringList paths;
    for (int i = 1; i <= count; ++i) {
        paths << CopyOf(folder, fixture, QString("DSC_%1.JPG").arg(i, 4, 10, QChar(u'0')));
    }
    return paths;
}

// The preset the tests write: plain, non-ASCII and a caption of two lines.
PresetRecord Preset() {
    PresetRecord record;
    record.Set(PresetField::Profile, "Trip");
    record.Set(PresetField::Headline, "Lake at noon");
    record.Set(PresetField::City, "Kraków");
    // HoldsPreset expects these two lines back from ExifTool as one description joined by a
    // newline: "Two lines\nof caption".
    record.SetCaptionLines({"Two lines", "of caption"});
    return record;
}

// The bytes from a JPEG's start-of-scan marker on: the image data, which writing must not touch.
QByteArray ImageData(const QByteArray& jpeg) {
    // The headers before the first FF DA are left out, so rewritten metadata does not count as a
    // change here. When the marker is missing, the result is an empty array.
    const qsizetype sos = jpeg.indexOf("\xFF\xDA");
    return sos < 0 ? QByteArray() : jpeg.mid(sos);
}

// ExifTool's reading of `files`, by SourceFile, every tag named with its group.
QHash<QString, QJsonObject> ReadByExifTool(const QStringList& files) {
    QProcess exiftool;
    // -json makes ExifTool print one array element per file, and -G1 prefixes each tag with its
    // group, as in "XMP-photoshop:Headline" or "IPTC:City", the keys HoldsPreset looks up.
    // SourceFile holds each path as it was passed in, so callers must index the hash with the same
    // path strings.
    exiftool.start("exiftool", QStringList{"-json", "-G1"} + files);
    QHash<QString, QJsonObject> tags;
    // The wait allows two minutes, enough for a run of hundreds of photos. On a timeout, or if
    // exiftool fails to start, the hash comes back empty, so every lookup gives an empty object
    // and HoldsPreset fails.
    if (!exiftool.waitForFinished(120000)) {
        qWarning("exiftool did not finish");
        return tags;
    }
    for (const QJsonValue& file :
         QJsonDocument::fromJson(exiftool.readAllStandardOutput()).array()) {
        tags.insert(file["SourceFile"].toString(), file.toObject());
    }
    return tags;
}

// True when ExifTool reads the preset's values from `tags` in XMP, and in IIM unless `xmpOnly`.
bool HoldsPreset(const QJsonObject& tags, bool xmpOnly) {
    // Caption, headline and city must all match in XMP. The IIM check looks only at headline and
    // city. xmpOnly is meant for sidecars, which carry XMP alone.
    const bool xmp = tags["XMP-photoshop:Headline"].toString() == "Lake at noon" &&
                     tags["XMP-photoshop:City"].toString() == "Kraków" &&
                     tags["XMP-dc:Description"].toString() == "Two lines\nof caption";
    const bool iim = tags["IPTC:Headline"].toString() == "Lake at noon" &&
                     tags["IPTC:City"].toString() == "Kraków";
    // On a mismatch, every tag read is dumped, so a failing QVERIFY can be traced to the tag that
    // differed.
    if (!xmp || !(xmpOnly || iim)) {
        qWarning("%s", QJsonDocument(tags).toJson().constData());
    }
    return xmp && (xmpOnly || iim);
}

// What `quorvane-cli apply` makes of `fixture` named `name`, with the preset of the fields.
QByteArray AppliedByCompanion(const TForm1& form, const QString& fixture, const QString& name,
                              const QString& result) {
    // The preset file and the copy live in a folder that is removed on return, so the result is
    // read into memory before the folder goes. The preset is saved from the form's fields, so the
    // CLI applies exactly what the window would write.
    QTemporaryDir folder;
    const QString preset = folder.filePath("preset.NMS");
    quorvane::SavePresetToFile(form.ReadAllFields(), QFile::encodeName(preset).toStdString());
    const QString photo = CopyOf(folder.path(), fixture, name);
    QProcess cli;
    cli.start(QUORVANE_CLI, {"apply", preset, photo});
    // A timeout or a non-zero exit gives an empty array, which callers reject with
    // QVERIFY(!expected.isEmpty()). Without that check, an empty array would make every later
    // comparison meaningless.
    if (!cli.waitForFinished(20000) || cli.exitCode() != 0) {
        qWarning("quorvane-cli apply failed: %s", cli.readAllStandardError().constData());
        return {};
    }
    return ReadFile(folder.filePath(result));
}

// A script step that clicks Cancel on the progress dialog once it has counted a photo done.
ModalScript::Step CancelAtFirstProgress(int& seenValue) {
    // seenValue is captured by reference, so the caller's int must outlive the progress dialog.
    // Any other modal reaching this step is rejected rather than answered.
    return [&seenValue](QWidget* modal) {
        auto* progress = qobject_cast<QProgressDialog*>(modal);
        if (progress == nullptr) {
            qobject_cast<QDialog*>(modal)->reject();
            return;
        }
        // The timer is a child of the progress dialog, so it is deleted with the dialog. A 1 ms
        // poll clicks Cancel as soon as the value first rises above 0, that is, once at least one
        // photo is counted done.
        auto* poll = new QTimer(progress);
        QObject::connect(poll, &QTimer::timeout, progress, [progress, poll, &seenValue] {
            if (progress->value() > 0) {
                poll->stop();
                seenValue = progress->value();
                // The click goes through the dialog's own push button, its Cancel, so the same
                // path as a user's click is taken.
                QPushButton* cancel = progress->findChild<QPushButton*>();
                QTest::mouseClick(cancel, Qt::LeftButton);
            }
        });
        poll->start(1);
    };
}

}  // namespace

// Each private slot is a QtTest case. A slot ending in _data supplies the rows that the slot of
// the same name without the suffix runs once each.
class PhotoWritingTest : public QObject {
    Q_OBJECT

  private slots:
    void droppedPhotosGetWhatApplyGives_data();
    void droppedPhotosGetWhatApplyGives();
    void captionQuestionComesBeforeWriting();
    void rawFileGetsItsSidecar();
    void undoTakesTheRunBackAndNamesWhatChangedSince();
    void photoThatCannotBeReadIsNamedInTheSummary();
    void cancelledRunLeavesEveryPhotoWhole();
    void keepTimeIsOfferedAndRemembered();
    void photosThatBreakTheLibraryAreNamedAndTheWindowKeepsItsFields();
    void signalStopsTheRunAtABatchsEdge_data();
    void signalStopsTheRunAtABatchsEdge();
};

void PhotoWritingTest::droppedPhotosGetWhatApplyGives_data() {
    QTest::addColumn<int>("photos");
    QTest::addColumn<QString>("write");
    QTest::addColumn<QStringList>("modals");
    QTest::addColumn<QString>("summary");
    // One photo and several differ in the question's name, the button's label and the singular or
    // plural wording of the summary. The test compares all three.
    QTest::newRow("one photo") << 1 << "Write the preset into it"
                               << QStringList{"PhotoQuestion", "PhotosSummary"}
                               << "The preset was written into \"DSC_0001.JPG\".\n\n1 photo. "
                                  "Written in place: 1. Sidecar written: 0. Left as it was: 0.";
    QTest::newRow("several photos")
        << 3 << "Write" << QStringList{"PhotosQuestion", "PhotosSummary"}
        << "The preset was written into 3 photos.\n\n3 photos. Written in place: 3. Sidecars "
           "written: 0. Left as they were: 0.";
}

void PhotoWritingTest::droppedPhotosGetWhatApplyGives() {
    QFETCH(int, photos);
    QFETCH(QString, write);
    QFETCH(QStringList, modals);
    QFETCH(QString, summary);
    QTemporaryDir folder;
    const QStringList paths = CopiesOf(folder.path(), PhotoFixture("landscape.jpg"), photos);
    // Only the first file is read, because every copy was made from the same fixture and starts
    // with identical bytes.
    const QByteArray before = ReadFile(paths.front());
    auto form = ShowForm();
    form->FillAllFields(Preset());
    const PresetRecord fields = form->ReadAllFields();
    // The CLI's result for DSC_0001.JPG is compared with every dropped photo, including DSC_0002
    // and DSC_0003, so the bytes written must not depend on the photo's name.
    const QByteArray expected =
        AppliedByCompanion(*form, PhotoFixture("landscape.jpg"), "DSC_0001.JPG", "DSC_0001.JPG");
    QVERIFY(!expected.isEmpty());

    BoxLook look;
    ModalScript script;
    script.Leave("PhotosProgress")
        .Then(PressButton(write))
        .Then(LookAndPress(look, Qt::Key_Return));
    QVERIFY(DropFiles(*form, paths));
    QCOMPARE(script.names(), modals);
    QCOMPARE(script.seen()[1].text, summary);
    // The summary offers OK and Undo, with Escape mapped to OK, so dismissing it leaves the run
    // written.
    QCOMPARE(look.buttons, (QStringList{"OK", "Undo"}));
    QCOMPARE(look.escape, QString("OK"));
    QCOMPARE(look.icon, int(QMessageBox::Information));
    // Writing into photos must not change the window's fields.
    QVERIFY(form->ReadAllFields() == fields);
    const QHash<QString, QJsonObject> tags = ReadByExifTool(paths);
    for (const QString& path : paths) {
        const QByteArray after = ReadFile(path);
        QCOMPARE(after, expected);
        QCOMPARE(ImageData(after), ImageData(before));
        QVERIFY(HoldsPreset(tags[path], false));
    }
    // The file count must equal the number of photos, so no backup or temporary file is left next
    // to them.
    QCOMPARE(FilesIn(folder.path()).size(), photos);
}

// Save anyway writes, as it saves; Cancel was seen to write nothing with the drop's own checks.
void PhotoWritingTest::captionQuestionComesBeforeWriting() {
    QTemporaryDir folder;
    const QString photo = CopyOf(folder.path(), PhotoFixture("landscape.jpg"), "DSC_0001.JPG");
    auto form = ShowForm();
    form->FillAllFields(Preset());
    // This caption makes a CaptionQuestion appear between the photo question and the summary.
    // After Save anyway, ExifTool must read it back unchanged.
    Child<QPlainTextEdit>(form.get(), "MemoCaption")->setPlainText("one\n#two");
    ModalScript script;
    script.Leave("PhotosProgress")
        .Then(PressButton("Write the preset into it"))
        .Then(PressButton("Save anyway"))
        .Then(Press(QMessageBox::Ok));
    QVERIFY(DropFiles(*form, {photo}));
    QCOMPARE(script.names(), (QStringList{"PhotoQuestion", "CaptionQuestion", "PhotosSummary"}));
    const QJsonObject tags = ReadByExifTool({photo})[photo];
    QCOMPARE(tags["XMP-dc:Description"].toString(), QString("one\n#two"));
    QCOMPARE(tags["XMP-photoshop:Headline"].toString(), QString("Lake at noon"));
}

void PhotoWritingTest::rawFileGetsItsSidecar() {
    QTemporaryDir folder;
    // A TIFF fixture is copied under a .NEF name. The writing leaves that raw file byte for byte
    // as it was and puts the values into DSC_0002.xmp beside it.
    const QString raw = CopyOf(folder.path(), PhotoFixture("digest.tif"), "DSC_0002.NEF");
    const QByteArray before = ReadFile(raw);
    auto form = ShowForm();
    form->FillAllFields(Preset());
    const QByteArray expected =
        AppliedByCompanion(*form, PhotoFixture("digest.tif"), "DSC_0002.NEF", "DSC_0002.xmp");
    QVERIFY(!expected.isEmpty());
    ModalScript script;
    script.Leave("PhotosProgress")
        .Then(PressButton("Write the preset into it"))
        .Then(Press(QMessageBox::Ok));
    QVERIFY(DropFiles(*form, {raw}));
    QCOMPARE(script.names(), (QStringList{"PhotoQuestion", "PhotosSummary"}));
    QCOMPARE(script.seen()[1].text,
             QString("The preset was written into \"DSC_0002.NEF\".\n\n1 photo. Written in "
                     "place: 0. Sidecar written: 1. Left as it was: 0."));
    QCOMPARE(ReadFile(raw), before);
    const QString sidecar = folder.filePath("DSC_0002.xmp");
    QCOMPARE(ReadFile(sidecar), expected);
    // xmpOnly is true here because a sidecar holds XMP and no IIM.
    QVERIFY(HoldsPreset(ReadByExifTool({sidecar})[sidecar], true));
    QCOMPARE(FilesIn(folder.path()), (QStringList{"DSC_0002.NEF", "DSC_0002.xmp"}));
}

// Undo in the summary: the photos and the raw file's sidecar are as before the drop, byte for
// byte; a photo changed after the writing is left and named.
void PhotoWritingTest::undoTakesTheRunBackAndNamesWhatChangedSince() {
    QTemporaryDir folder;
    QStringList paths = CopiesOf(folder.path(), PhotoFixture("landscape.jpg"), 3);
    paths << CopyOf(folder.path(), PhotoFixture("digest.tif"), "DSC_0009.NEF");
    QList<QByteArray> before;
    for (const QString& path : paths) {
        before << ReadFile(path);
    }
    auto form = ShowForm();
    form->FillAllFields(Preset());
    // These are the photo's bytes from before the drop with text appended, so they differ both
    // from what the apply wrote and from the original.
    const QByteArray changed = ReadFile(paths[0]) + "changed since";
    QString undoText;
    QString undoDetails;
    ModalScript script;
    script.Leave("PhotosProgress")
        .Then(PressButton("Write"))
        .Then([&](QWidget* modal) {
            // The third photo is overwritten while the summary is open, after the writing and
            // before Undo. If the write fails, QVERIFY returns from this lambda only, marks the
            // test failed and skips the Undo.
            QVERIFY(WriteFile(paths[2], changed));
            PressButton("Undo")(modal);
        })
        .Then([&](QWidget* modal) {
            undoText = qobject_cast<QMessageBox*>(modal)->text();
            undoDetails = qobject_cast<QMessageBox*>(modal)->informativeText();
            Press(QMessageBox::Ok)(modal);
        });
    QVERIFY(DropFiles(*form, paths));
    QCOMPARE(script.names(), (QStringList{"PhotosQuestion", "PhotosSummary", "UndoSummary"}));
    // The three restored are photos 0 and 1 and the raw file, whose sidecar is removed. Photo 2 is
    // the one left.
    QCOMPARE(undoText, QString("3 photos are as they were before that apply\n"
                               "1 photo was left as it is, named above"));
    // The details name the photo by its canonical path, with links in the temporary folder
    // resolved, so the expected text is built the same way.
    QVERIFY2(undoDetails.startsWith(QString("\"%1\" is no longer what that apply wrote")
                                        .arg(QFileInfo(paths[2]).canonicalFilePath())),
             qPrintable(undoDetails));
    QCOMPARE(ReadFile(paths[0]), before[0]);
    QCOMPARE(ReadFile(paths[1]), before[1]);
    QCOMPARE(ReadFile(paths[2]), changed);
    QCOMPARE(ReadFile(paths[3]), before[3]);
    // Four files, with the sidecar the run wrote gone and nothing else added.
    QCOMPARE(FilesIn(folder.path()).size(), 4);
}

void PhotoWritingTest::photoThatCannotBeReadIsNamedInTheSummary() {
    QTemporaryDir folder;
    const QString good = CopyOf(folder.path(), PhotoFixture("landscape.jpg"), "DSC_0001.JPG");
    const QString cut = folder.filePath("DSC_0002.JPG");
    // The length is given, so the zero bytes inside the literal are kept and the file holds all
    // ten bytes.
    const QByteArray cutBytes("\xFF\xD8\xFF\xE0\x00\x10JF", 10);
    QVERIFY(WriteFile(cut, cutBytes));
    auto form = ShowForm();
    form->FillAllFields(Preset());
    QString details;
    BoxLook look;
    ModalScript script;
    script.Leave("PhotosProgress")
        .Then(PressButton("Write"))
        .Then([&details, &look](QWidget* modal) {
            details = qobject_cast<QMessageBox*>(modal)->informativeText();
            LookAndPress(look, Qt::Key_Return)(modal);
        });
    QVERIFY(DropFiles(*form, {good, cut}));
    QCOMPARE(script.names(), (QStringList{"PhotosQuestion", "PhotosSummary"}));
    QCOMPARE(script.seen()[1].text,
             QString("The preset was written into 1 of 2 photos.\n\n2 photos. Written in place: 1. "
                     "Sidecars written: 0. Left as they were: 1."));
    // The summary uses a warning icon when any photo is left unwritten, and the information icon
    // when all are written.
    QCOMPARE(look.icon, int(QMessageBox::Warning));
    // The path is followed by a colon and the reader's reason, which is not compared. Only the
    // prefix up to the colon is checked.
    QVERIFY2(details.startsWith(QString("Not written:\nUnable to open file \"%1\": ").arg(cut)),
             qPrintable(details));
    // A photo that was written is not named among the failures.
    QVERIFY2(!details.contains("DSC_0001.JPG"), qPrintable(details));
    QCOMPARE(ReadFile(cut), cutBytes);
    QVERIFY(HoldsPreset(ReadByExifTool({good})[good], false));
    QCOMPARE(FilesIn(folder.path()).size(), 2);
}

// Cancelled from its first count: the run stops at a batch's edge, so some photos are new and
// the others as they were, none in between, and the summary counts exactly the new ones.
void PhotoWritingTest::cancelledRunLeavesEveryPhotoWhole() {
    constexpr int kPhotos = 600;
    QTemporaryDir folder;
    const QStringList paths = CopiesOf(folder.path(), PhotoFixture("landscape.jpg"), kPhotos);
    const QByteArray before = ReadFile(paths.front());
    auto form = ShowForm();
    form->FillAllFields(Preset());
    int seenValue = 0;
    ModalScript script;
    // No Leave here: the progress dialog is the second step, so that CancelAtFirstProgress can
    // cancel it.
    script.Then(PressButton("Write"))
        .Then(CancelAtFirstProgress(seenValue))
        .Then(Press(QMessageBox::Ok));
    QVERIFY(DropFiles(*form, paths));
    QCOMPARE(script.names(), (QStringList{"PhotosQuestion", "PhotosProgress", "PhotosSummary"}));
    QVERIFY(seenValue > 0);

    const QHash<QString, QJsonObject> tags = ReadByExifTool(paths);
    int written = 0;
    for (const QString& path : paths) {
        const QByteArray after = ReadFile(path);
        // Every copy started identical to the first, so an unchanged photo equals `before`
        // exactly. Any other content must be a complete, valid write.
        if (after == before) {
            continue;
        }
        ++written;
        QCOMPARE(ImageData(after), ImageData(before));
        QVERIFY2(HoldsPreset(tags[path], false), qPrintable(path));
    }
    // The photos counted when Cancel was clicked are already written, so written is at least that
    // count. Fewer than all 600 shows that the run stopped early.
    QVERIFY2(written >= seenValue && written < kPhotos, qPrintable(QString::number(written)));
    // The summary must count exactly the photos found changed. For example, 150 written gives "150
    // of 600" and "Left as they were: 450."
    QCOMPARE(script.seen()[2].text,
             QString("Writing was cancelled. The preset was written into %1 of 600 photos; the "
                     "others are as they were.\n\n600 photos. Written in place: %1. Sidecars "
                     "written: 0. Left as they were: %2.")
                 .arg(written)
                 .arg(kPhotos - written));
    QCOMPARE(FilesIn(folder.path()).size(), kPhotos);
}

// The photos' modification times, to the nanosecond.
QList<qint64> TimesOf(const QStringList& paths) {
    QList<qint64> times;
    for (const QString& path : paths) {
        // stat's result is not checked. A failed stat leaves the zeroed struct, so that photo's
        // time reads as 0.
        struct stat st {};
        ::stat(QFile::encodeName(path).constData(), &st);
        // Seconds are scaled to nanoseconds and added to the fraction. 1000000000 s and 123456789
        // ns give 1000000000123456789, so a lost fraction shows as a difference.
        times << qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
    return times;
}

// A script step for the several-photos question: notes whether its check box was ticked, sets
// it to `tick` and presses `button`.
ModalScript::Step AnswerKeepingTime(bool& wasTicked, bool tick, const QString& button) {
    // wasTicked is captured by reference and must outlive the dialog. Without a box named
    // KeepTimeBox, wasTicked is false, nothing is set and the button is still pressed.
    return [&wasTicked, tick, button](QWidget* modal) {
        auto* keep = modal->findChild<QCheckBox*>("KeepTimeBox");
        wasTicked = keep != nullptr && keep->isChecked();
        if (keep != nullptr) {
            keep->setChecked(tick);
        }
        PressButton(button)(modal);
    };
}

// Ticked and written: the photos keep their times, and the box is ticked the next time, also
// after a Cancel that unticked it; unticked and written, the times are the time of writing.
void PhotoWritingTest::keepTimeIsOfferedAndRemembered() {
    QTemporaryDir folder;
    const QStringList paths = CopiesOf(folder.path(), PhotoFixture("landscape.jpg"), 2);
    // The first timespec, access time, is UTIME_OMIT and stays unchanged. The second sets the
    // modification time to 1000000000 s and 123456789 ns, a value with a nanosecond fraction, so
    // keeping the time can be checked to the nanosecond.
    const struct timespec old[2] = {{UTIME_OMIT, UTIME_OMIT}, {1000000000, 123456789}};
    for (const QString& path : paths) {
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), old, 0), 0);
    }
    const QList<qint64> before = TimesOf(paths);
    const QByteArray oldBytes = ReadFile(paths.front());
    auto form = ShowForm();
    form->FillAllFields(Preset());
    // Each entry starts opposite to the value checked afterwards, so a step that never ran fails
    // its check.
    bool ticked[4] = {true, false, false, true};
    {
        ModalScript script;
        script.Leave("PhotosProgress")
            .Then(AnswerKeepingTime(ticked[0], true, "Write"))
            .Then(Press(QMessageBox::Ok));
        QVERIFY(DropFiles(*form, paths));
    }
    // The box is unticked the first time. The step ticks it before Write.
    QVERIFY(!ticked[0]);  // off until chosen
    QVERIFY(ReadFile(paths.front()) != oldBytes);
    // With the box ticked, the rewritten photos keep their old modification times.
    QCOMPARE(TimesOf(paths), before);
    {
        ModalScript script;
        // The question is cancelled with the box unticked, so no progress dialog follows.
        script.Then(AnswerKeepingTime(ticked[1], false, "Cancel"));
        QVERIFY(DropFiles(*form, paths));
    }
    // The box is ticked again, remembered from the first run's Write.
    QVERIFY(ticked[1]);
    PresetRecord other = Preset();  // photos that already hold the values are not written again
    other.Set(PresetField::City, "Lyon");
    form->FillAllFields(other);
    {
        ModalScript script;
        script.Leave("PhotosProgress")
            .Then(AnswerKeepingTime(ticked[2], false, "Write"))
            .Then(Press(QMessageBox::Ok));
        QVERIFY(DropFiles(*form, paths));
    }
    // Ticked again, so the untick in the Cancel before was not kept.
    QVERIFY(ticked[2]);  // Cancel changed nothing
    // Written with the box unticked, so the photos' times change.
    QVERIFY(TimesOf(paths) != before);
    {
        ModalScript script;
        script.Then(AnswerKeepingTime(ticked[3], false, "Cancel"));
        QVERIFY(DropFiles(*form, paths));
    }
    // Unticked now, remembered from the previous run's Write.
    QVERIFY(!ticked[3]);
}

namespace {

// Notes the signal that comes while it lives, in place of the program's end it would be.
class SignalNote {
  public:
    // The captureless lambda converts to the plain function pointer sa_handler needs, with
    // sa_flags zero. The caught number goes into a volatile sig_atomic_t, the type a handler may
    // store into. The previous action is saved for the destructor.
    explicit SignalNote(int signal) : signal_(signal) {
        struct sigaction action {};
        action.sa_handler = [](int caught) { Noted() = caught; };
        sigemptyset(&action.sa_mask);
        ::sigaction(signal_, &action, &previous_);
        // The note is cleared once the handler is in place, so a value left by an earlier
        // SignalNote does not carry over.
        Noted() = 0;
    }
    ~SignalNote() { ::sigaction(signal_, &previous_, nullptr); }
    // The function-local static is shared by every SignalNote, so only one signal should be noted
    // at a time.
    static volatile std::sig_atomic_t& Noted() {
        static volatile std::sig_atomic_t noted = 0;
        return noted;
    }

  private:
    int signal_;
    struct sigaction previous_ {};
};

}  // namespace

void PhotoWritingTest::photosThatBreakTheLibraryAreNamedAndTheWindowKeepsItsFields() {
    const FaultyWorker faulty;
    QTemporaryDir folder;
    const QString good = CopyOf(folder.path(), PhotoFixture("landscape.jpg"), "DSC_0001.JPG");
    // Each marker is appended to a copy of landscape.jpg. The faulty worker fails on that copy,
    // and the summary must give the paired reason for it.
    const QList<QPair<QByteArray, QString>> faults{
        {"QUORVANE-TEST-CRASH", "the photo library failed on it (signal 11)"},
        {"QUORVANE-TEST-ABORT", "the photo library failed on it (signal 6)"},
        {"QUORVANE-TEST-HANG", "the photo library took more than 10 seconds on it"},
        {"QUORVANE-TEST-GREEDY",
         "the photo library needed more memory than it may have for one "
         "photo"},
    };
    QStringList paths{good};
    QList<QByteArray> badBytes;
    QStringList expected{"Not written:"};
    for (qsizetype i = 0; i < faults.size(); ++i) {
        paths << MarkedPhoto(folder.path(), QString("BAD_%1.JPG").arg(i), faults[i].first);
        badBytes << ReadFile(paths.back());
        // One expected detail line per bad photo, in the order dropped, for example "\"<path>\":
        // the photo library took more than 10 seconds on it; left as it is".
        expected << QString("\"%1\": %2; left as it is").arg(paths.back(), faults[i].second);
    }
    auto form = ShowForm();
    form->FillAllFields(Preset());
    QString details;
    ModalScript script;
    script.Leave("PhotosProgress").Then(PressButton("Write")).Then([&details](QWidget* modal) {
        details = qobject_cast<QMessageBox*>(modal)->informativeText();
        Press(QMessageBox::Ok)(modal);
    });
    QVERIFY(DropFiles(*form, paths));
    QCOMPARE(script.names(), (QStringList{"PhotosQuestion", "PhotosSummary"}));
    QCOMPARE(script.seen()[1].text,
             QString("The preset was written into 1 of 5 photos.\n\n5 photos. Written in place: 1. "
                     "Sidecars written: 0. Left as they were: 4."));
    QCOMPARE(details, expected.join(u'\n'));
    for (qsizetype i = 0; i < badBytes.size(); ++i) {
        // paths[0] is the good photo, so bad photo i sits at i + 1. Each must be byte for byte as
        // made.
        QCOMPARE(ReadFile(paths[i + 1]), badBytes[i]);
    }
    QVERIFY(HoldsPreset(ReadByExifTool({good})[good], false));
    QCOMPARE(FilesIn(folder.path()).size(), paths.size());
    // After the failures, the window's fields must still hold the preset.
    QCOMPARE(quorvane::FormatPresetText(form->ReadAllFields()),
             quorvane::FormatPresetText(Preset()));
}

void PhotoWritingTest::signalStopsTheRunAtABatchsEdge_data() {
    QTest::addColumn<QByteArray>("marker");
    QTest::addColumn<int>("signal");
    // Each row pairs a marker with the signal the worker sends when it meets that photo.
    QTest::newRow("SIGTERM") << QByteArray("QUORVANE-TEST-SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << QByteArray("QUORVANE-TEST-SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << QByteArray("QUORVANE-TEST-SIGHUP") << SIGHUP;
}

// The signal comes from the worker while photo 100 is rewritten, inside the first batch: the
// batch is taken back, so no photo is new, none is half written and no new file is left; then
// the signal is given again, once.
void PhotoWritingTest::signalStopsTheRunAtABatchsEdge() {
    QFETCH(QByteArray, marker);
    QFETCH(int, signal);
    const FaultyWorker faulty;
    const SignalNote note(signal);
    QTemporaryDir folder;
    QStringList paths = CopiesOf(folder.path(), PhotoFixture("landscape.jpg"), 200);
    // Index 100 holds DSC_0101.JPG, since names count from 1. MarkedPhoto truncates that copy and
    // rewrites it with the marker appended.
    paths[100] = MarkedPhoto(folder.path(), "DSC_0101.JPG", marker);
    const QByteArray before = ReadFile(paths.front());
    auto form = ShowForm();
    form->FillAllFields(Preset());
    ModalScript script;
    script.Leave("PhotosProgress").Then(PressButton("Write"));
    QVERIFY(DropFiles(*form, paths));
    // Only the question is seen. The run ends on the signal, so no summary comes.
    QCOMPARE(script.names(), (QStringList{"PhotosQuestion"}));  // no summary: the program ends
    // The note caught the row's signal, given again by the program instead of ending the test
    // process.
    QCOMPARE(int(SignalNote::Noted()), signal);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        // The marked photo is skipped, as its bytes differ from `before` by the marker. Every
        // other photo must be exactly as before, so none is new or half written.
        if (i != 100) {
            QCOMPARE(ReadFile(paths[i]), before);
        }
    }
    // No temporary or new file is left behind after the batch is taken back.
    QCOMPARE(FilesIn(folder.path()).size(), paths.size());
    QCOMPARE(quorvane::FormatPresetText(form->ReadAllFields()),
             quorvane::FormatPresetText(Preset()));
}

int main(int argc, char** argv) {
    return RunUiTest<PhotoWritingTest>(argc, argv);
}

#include "photo_writing_test.moc"
