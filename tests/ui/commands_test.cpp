// The six toolbar commands driven through the real buttons: their questions and notices, what
// they do to the fields and files, and the errors they pass on to the standard error report.

#include <unistd.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "camera_filter.h"
#include "form_test_support.h"
#include "nms_writer.h"

using namespace quorvane::uitest;
using quorvane::PresetField;
using quorvane::PresetRecord;

namespace {

// This sentence ends every error-report text these tests expect, after the reason line, because a
// failed command leaves the fields untouched.
constexpr const char* kFieldsKept = "\nYour fields are as they were.";

// main compares its first argument with this flag. With exactly two arguments, the binary runs
// SaveAsUnprivileged instead of the test suite.
constexpr const char* kUnprivilegedSave = "--save-unprivileged";

// The child of saveIntoReadOnlyFolderNamesTheFolder: drops root, saves to argv[2],
// prints the box that followed and its text.
int SaveAsUnprivileged(int argc, char** argv) {
    // As root, the child switches group before user, since after setuid it could no longer change
    // its group. A failure returns 3, which fails the parent's exit-code check. A non-root run
    // skips the switch.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
        return 3;
    }
    // This branch of main bypasses RunUiTest, so the child must create its own application object
    // before any widget.
    QApplication application(argc, argv);
    auto form = ShowForm();
    ModalScript script;
    // The first step picks argv[2] in the save dialog. The second presses OK on whichever box
    // follows.
    script.Then(Choose(QString::fromLocal8Bit(argv[2]))).Then(Press(QMessageBox::Ok));
    ClickButton(form.get(), "btnSave");
    // QList::value gives a default Seen when the index is out of range, so a run where no box
    // appeared prints empty lines instead of crashing.
    const Seen last = script.seen().value(script.seen().size() - 1);
    // The box name and its text each go on their own line. The parent compares the whole standard
    // output, trailing newline included.
    std::printf("%s\n%s\n", qPrintable(last.name), last.text.toUtf8().constData());
    return 0;
}

// Reads the whole record and converts one field. fromStdString treats the stored bytes as UTF-8.
QString Value(const TForm1& form, PresetField field) {
    return QString::fromStdString(form.ReadAllFields().Get(field));
}

}  // namespace

// Every slot calls ShowForm itself. The ModalScript steps answer, in order, each modal that a
// button click brings up.
class CommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void boxesAskAsDesigned_data();
    void boxesAskAsDesigned();
    void newAsksBeforeClearing_data();
    void newAsksBeforeClearing();
    void openFillsEveryField();
    void openShowsValuesAsRead_data();
    void openShowsValuesAsRead();
    void openReplacesAllFields_data();
    void openReplacesAllFields();
    void openOfUnreadableFileChangesNothing_data();
    void openOfUnreadableFileChangesNothing();
    void openStoppedByListErrorShowsWhatWasRead();
    void saveNeedsAProfileName_data();
    void saveNeedsAProfileName();
    void saveWritesTheFieldsAndConfirms();
    void saveOverAHardLinkSaysItsOtherNamesKeepTheOldFile();
    void saveErrorsReachTheReport_data();
    void saveErrorsReachTheReport();
    void saveIntoReadOnlyFolderNamesTheFolder();
    void saveToCardWritesIntoNikonIptc_data();
    void saveToCardWritesIntoNikonIptc();
    void saveToCardWhereNikonIsAFile();
    void saveToCardWherePresetIsAFolder();
    void cleanRemovesWhatCamerasCannotEdit_data();
    void cleanRemovesWhatCamerasCannotEdit();
    void cleanCanBeUndoneFieldByField();
    void cleanCanFirstMakeLettersPlain();
    void cleanRemembersThePlainLettersChoice();
    void aboutChangesNothing();
};

// Each box's kind, title, text and buttons, read off the box while it is up.
void CommandsTest::boxesAskAsDesigned_data() {
    // Icon and button columns hold enum values as int, so combined flags such as Yes | No compare
    // as raw numbers.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("escape");

    // Rows that must not trip the empty-name check set the profile to "x". The "missing name" row
    // leaves it empty on purpose.
    QTest::newRow("new") << "btnClear"
                         << "x"
                         << "NewQuestion" << int(QMessageBox::Question) << "New file"
                         << "Are you sure you want to clear all fields and create new file?"
                         << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::Yes)
                         << int(QMessageBox::No);
    QTest::newRow("clean") << "btnClean"
                           << "x"
                           << "CleanQuestion" << int(QMessageBox::Question)
                           << "Delete special characters"
                           << "Click OK to remove all characters that cannot be edited in "
                              "camera. (See readme.txt for details)"
                           << int(QMessageBox::Ok | QMessageBox::Cancel) << int(QMessageBox::Ok)
                           << int(QMessageBox::Cancel);
    QTest::newRow("missing name") << "btnSave"
                                  << ""
                                  << "MissingNameNotice" << int(QMessageBox::Information)
                                  << "Quorvane"
                                  << "You must enter a profile name." << int(QMessageBox::Ok)
                                  << int(QMessageBox::Ok) << int(QMessageBox::NoButton);
    QTest::newRow("about") << "btnAbout"
                           << "x"
                           << "AboutBox" << int(QMessageBox::NoIcon) << "Quorvane ver. 1.0 for Mac"
                           << QString::fromUtf8(
                                  "A free, portable Mac program for editing Nikon IPTC preset "
                                  "files (.NMS).\n\nVersion 1.0\n\nCopyright \xc2\xa9 2026 The "
                                  "Quorvane developers.")
                           << int(QMessageBox::Ok) << int(QMessageBox::Ok)
                           << int(QMessageBox::NoButton);
}

void CommandsTest::boxesAskAsDesigned() {
    QFETCH(QString, button);
    QFETCH(QString, profile);
    QFETCH(QString, name);
    QFETCH(int, icon);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, buttons);
    QFETCH(int, first);
    QFETCH(int, escape);
    auto form = ShowForm();
    Child<QLineEdit>(form.get(), "editProfile")->setText(profile);

    // The icon starts at -1 because NoIcon is 0. The about row expects NoIcon, so it cannot pass
    // unless the step really read the box.
    int shownIcon = -1;
    int shownButtons = 0;
    int shownDefault = 0;
    int shownEscape = 0;
    ModalScript script;
    // These properties are only readable while the box is modal. The step records them, then
    // closes the box with Escape.
    script.Then([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        shownIcon = box->icon();
        shownButtons = box->standardButtons();
        // standardButton maps the button object back to its enum, so a box with no default or
        // escape button reports NoButton.
        shownDefault = box->standardButton(box->defaultButton());
        shownEscape = box->standardButton(box->escapeButton());
        QTest::keyClick(box, Qt::Key_Escape);
    });
    ClickButton(form.get(), button);

    // Exactly one modal must appear, so a second question or notice fails the test.
    QCOMPARE(script.names(), QStringList{name});
    QCOMPARE(script.seen()[0].title, title);
    QCOMPARE(script.seen()[0].text, text);
    QCOMPARE(shownIcon, icon);
    QCOMPARE(shownButtons, buttons);
    QCOMPARE(shownDefault, first);
    QCOMPARE(shownEscape, escape);
}

void CommandsTest::newAsksBeforeClearing_data() {
    QTest::addColumn<ModalScript::Step>("answer");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("Yes") << Press(QMessageBox::Yes) << true;
    // Return takes the default button (Yes) and clears. Escape takes the escape button (No) and
    // keeps everything.
    QTest::newRow("Return, the default") << PressKey(Qt::Key_Return) << true;
    QTest::newRow("No") << Press(QMessageBox::No) << false;
    QTest::newRow("Escape") << PressKey(Qt::Key_Escape) << false;
}

void CommandsTest::newAsksBeforeClearing() {
    QFETCH(ModalScript::Step, answer);
    QFETCH(bool, cleared);
    auto form = ShowForm();
    FillWithNames(*form);
    // Focus starts elsewhere, so the check below shows that clearing moves it to the profile edit.
    Child(form.get(), "editCity")->setFocus();
    const PresetRecord before = form->ReadAllFields();

    ModalScript script;
    script.Then(answer);
    ClickButton(form.get(), "btnClear");
    QCOMPARE(script.names(), QStringList{"NewQuestion"});

    if (!cleared) {
        QVERIFY(form->ReadAllFields() == before);
        return;
    }
    // After clearing, every field is empty except Profile, which reads "No name". That text is
    // selected and focused, so typing replaces it.
    PresetRecord expected;
    expected.Set(PresetField::Profile, "No name");
    QVERIFY(form->ReadAllFields() == expected);
    QCOMPARE(Child<QLineEdit>(form.get(), "editProfile")->selectedText(), QString("No name"));
    QCOMPARE(form->focusWidget(), Child(form.get(), "editProfile"));
}

void CommandsTest::openFillsEveryField() {
    auto form = ShowForm();
    QWidget* city = Child(form.get(), "editCity");
    // Open, unlike New, must leave focus where it was, as the last check shows.
    city->setFocus();
    ModalScript script;
    script.Then(Choose(DataFile("trip.nms")));
    ClickButton(form.get(), "btnOpen");
    QCOMPARE(script.names(), QStringList{"OpenDialog1"});

    QCOMPARE(Value(*form, PresetField::Profile), QString("Trip 2012"));
    QCOMPARE(Value(*form, PresetField::ProfileComment), QString("Summer trip, day 1"));
    QCOMPARE(ShownText(form.get(), "MemoCaption"),
             QString::fromUtf8("Boats leave the harbour at 6 am\nsecond line, with \"quotes\" "
                               "inside\nthird line"));
    QCOMPARE(Value(*form, PresetField::City), QString::fromUtf8("Z\xc3\xbcrich"));
    QCOMPARE(Value(*form, PresetField::Category), QString("eco"));
    QCOMPARE(Value(*form, PresetField::EventID), QString("Lake festival"));
    QCOMPARE(form->focusWidget(), city);
    // After opening, the save dialog starts in the opened file's folder, written with a trailing
    // slash.
    QCOMPARE(form->SaveDialog1->InitialDir(), QString(QUORVANE_UI_TEST_DATA "/"));
}

// Values reach the widgets byte for byte where they are UTF-8, whatever their length.
void CommandsTest::openShowsValuesAsRead_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("shown");
    // The lone byte 0xE9 is not valid UTF-8. It must appear as the code point Latin-1 gives it,
    // not be dropped.
    QTest::newRow("stray byte shown as Latin-1")
        << QByteArray("0,nikon,profile,Caf\xe9\n") << "editProfile"
        << QString::fromUtf8("Caf\xc3\xa9");
    // 40000 characters exceeds QLineEdit's default maxLength of 32767, so a truncated value would
    // fail here.
    QTest::newRow("no length limit in an edit")
        << "0,nikon,profile," + QByteArray(40000, 'x') + "\n"
        << "editProfile" << QString(40000, 'x');
    // 33000 is also over 32767, so the category box must lift the same limit.
    QTest::newRow("no length limit in the category box")
        << "202,photoshop,Category," + QByteArray(33000, 'y') + "\n"
        << "editCategory" << QString(33000, 'y');
    // A quoted value may span CR LF line ends. The memo shows them as a single newline.
    QTest::newRow("CR LF file, caption lines")
        << QByteArray("101,dc,description,\"one\r\ntwo\"\r\n102,dc,title,\r\n") << "MemoCaption"
        << "one\ntwo";
    QTest::newRow("caption empty line kept")
        << QByteArray("101,dc,description,\"one\n\nthree\"\n102,dc,title,\n") << "MemoCaption"
        << "one\n\nthree";
}

// Raw bytes go into a temporary .NMS file that is opened through the real dialog. Only the named
// widget's visible text is checked.
void CommandsTest::openShowsValuesAsRead() {
    QFETCH(QByteArray, file);
    QFETCH(QString, widget);
    QFETCH(QString, shown);
    QTemporaryDir folder;
    const QString path = folder.filePath("value.NMS");
    QVERIFY(WriteFile(path, file));
    auto form = ShowForm();
    ModalScript script;
    script.Then(Choose(path));
    ClickButton(form.get(), "btnOpen");

    QCOMPARE(ShownText(form.get(), widget), shown);
}

void CommandsTest::openReplacesAllFields_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("byline");
    QTest::newRow("no profile line") << "no_profile.nms"
                                     << "Someone";
    QTest::newRow("empty file") << "empty.nms"
                                << "";
}

// Open asks nothing and never writes "No name": a missing line leaves its field empty.
void CommandsTest::openReplacesAllFields() {
    QFETCH(QString, fixture);
    QFETCH(QString, byline);
    auto form = ShowForm();
    FillWithNames(*form);
    ModalScript script;
    script.Then(Choose(DataFile(fixture)));
    ClickButton(form.get(), "btnOpen");
    QCOMPARE(script.names(), QStringList{"OpenDialog1"});

    // The expectation starts from the form's own record and blanks every field of kFieldTable. So
    // every listed field must end up empty except the two set below, and the old names from
    // FillWithNames must all be gone.
    PresetRecord expected = form->ReadAllFields();
    for (const quorvane::FieldInfo& info : quorvane::kFieldTable) {
        expected.Set(info.field, "");
    }
    expected.Set(PresetField::Byline, byline.toStdString());
    // Only the non-empty fixture also yields ObjectName "Untitled". The empty file leaves it
    // blank.
    if (!byline.isEmpty()) {
        expected.Set(PresetField::ObjectName, "Untitled");
    }
    QVERIFY(form->ReadAllFields() == expected);
}

void CommandsTest::openOfUnreadableFileChangesNothing_data() {
    QTest::addColumn<ModalScript::Step>("answer");
    QTest::newRow("OK") << Press(QMessageBox::Ok);
    QTest::newRow("Return") << PressKey(Qt::Key_Return);
    QTest::newRow("Escape") << PressKey(Qt::Key_Escape);
    QTest::newRow("closing the box") << CloseBox();
}

// Every way out of the report but Quit goes back to the window as it was.
void CommandsTest::openOfUnreadableFileChangesNothing() {
    QFETCH(ModalScript::Step, answer);
    QTemporaryDir folder;
    const QString path = folder.filePath("locked.NMS");
    QVERIFY(QFile::copy(DataFile("trip.nms"), path));
    // The lock stays held for the whole test, so the open fails with the "Another program is using
    // this file." reason.
    ExclusiveLock lock(path);
    QVERIFY(lock.locked());
    auto form = ShowForm();
    FillWithNames(*form);
    QWidget* city = Child(form.get(), "editCity");
    city->setFocus();
    const PresetRecord before = form->ReadAllFields();
    // A distinct start folder proves that a failed open does not move the save dialog to the
    // file's folder.
    form->SaveDialog1->SetInitialDir("/somewhere/else/");

    ModalScript script;
    script.Then(Choose(path)).Then(answer);
    ClickButton(form.get(), "btnOpen");

    QCOMPARE(script.names(), QStringList({"OpenDialog1", "ErrorReport"}));
    QCOMPARE(script.seen()[1].title, QString("Quorvane"));
    // The report names the quoted path, gives the reason on its own line, and ends with
    // kFieldsKept.
    QCOMPARE(script.seen()[1].text, "Unable to open file \"" + path +
                                        "\".\nAnother program is using this file." + kFieldsKept);
    QVERIFY(form->ReadAllFields() == before);
    QCOMPARE(form->SaveDialog1->InitialDir(), QString("/somewhere/else/"));
    QVERIFY(form->isVisible());
    QCOMPARE(form->focusWidget(), city);

    // The window takes commands again.
    script.Then(Press(QMessageBox::Ok));
    ClickButton(form.get(), "btnAbout");
    QCOMPARE(script.names().last(), QString("AboutBox"));
}

void CommandsTest::openStoppedByListErrorShowsWhatWasRead() {
    auto form = ShowForm();
    FillWithNames(*form);
    ModalScript script;
    script.Then(Choose(DataFile("caption_at_end.nms"))).Then(Press(QMessageBox::Ok));
    ClickButton(form.get(), "btnOpen");

    // The fixture's four lines end with the description line.
    QCOMPARE(script.names(), QStringList({"OpenDialog1", "ErrorReport"}));
    // The fixture has four lines, indexes 0 to 3. Looking for the caption's closing line asks for
    // index 4, one past the end.
    QCOMPARE(script.seen()[1].text, QString("List index (4) out of bounds.\nThe caption has no "
                                            "closing line; the fields show what was read "
                                            "before it."));
    // The three fields read before the description line stay. Everything else, caption included,
    // is empty and not left over from FillWithNames.
    PresetRecord expected;
    expected.Set(PresetField::ProfileComment, "Cut short");
    expected.Set(PresetField::Profile, "Short");
    expected.Set(PresetField::Byline, "Ben");
    QVERIFY(form->ReadAllFields() == expected);
    // Unlike an unreadable file, a partly read file still moves the save dialog to its folder.
    QCOMPARE(form->SaveDialog1->InitialDir(), QString(QUORVANE_UI_TEST_DATA "/"));
}

void CommandsTest::saveNeedsAProfileName_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("shown");
    QTest::newRow("save as, empty") << "btnSave"
                                    << ""
                                    << "MissingNameNotice";
    // A single space counts as a name, so the dialog opens instead of MissingNameNotice.
    QTest::newRow("save as, one space") << "btnSave"
                                        << " "
                                        << "SaveDialog1";
    QTest::newRow("card, empty") << "btnSaveToCard"
                                 << ""
                                 << "MissingNameNotice";
    QTest::newRow("card, one space") << "btnSaveToCard"
                                     << " "
                                     << "SelectDirectoryDialog1";
}

void CommandsTest::saveNeedsAProfileName() {
    QFETCH(QString, button);
    QFETCH(QString, profile);
    QFETCH(QString, shown);
    auto form = ShowForm();
    Child<QLineEdit>(form.get(), "editProfile")->setText(profile);
    ModalScript script;
    // The single step answers whichever modal comes first. Only that modal's name is checked.
    script.Then(Cancel());
    ClickButton(form.get(), button);
    QCOMPARE(script.names(), QStringList{shown});
}

void CommandsTest::saveWritesTheFieldsAndConfirms() {
    QTemporaryDir folder;
    auto form = ShowForm();
    ModalScript script;
    script.Then(Choose(DataFile("trip.nms")));
    ClickButton(form.get(), "btnOpen");
    const PresetRecord opened = form->ReadAllFields();

    // The chosen name has no extension. The notice and the file on disk use "copy.NMS", so the
    // save appends ".NMS".
    script.Then(Choose(folder.filePath("copy"))).Then(Press(QMessageBox::Ok));
    ClickButton(form.get(), "btnSave");

    const QString saved = folder.filePath("copy.NMS");
    QCOMPARE(script.names(), QStringList({"OpenDialog1", "SaveDialog1", "SavedNotice"}));
    QCOMPARE(script.seen()[2].title, QString("Quorvane"));
    QCOMPARE(script.seen()[2].text, "File saved as " + saved);
    // Byte equality with the source shows that open followed by save changes nothing in this
    // fixture.
    QCOMPARE(ReadFile(saved), ReadFile(DataFile("trip.nms")));
    QVERIFY(form->ReadAllFields() == opened);
}

// A backup tool's snapshot shares the file; the save replaces it and says so in its notice.
void CommandsTest::saveOverAHardLinkSaysItsOtherNamesKeepTheOldFile() {
    QTemporaryDir folder;
    const QString target = folder.filePath("trip.NMS");
    const QString snapshot = folder.filePath("snapshot.NMS");
    QVERIFY(QFile::copy(DataFile("empty.nms"), target));
    // link gives the target a second name for the same file, standing in for a snapshot.
    QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(snapshot).constData()),
             0);
    auto form = ShowForm();
    ModalScript script;
    script.Then(Choose(DataFile("trip.nms")));
    ClickButton(form.get(), "btnOpen");

    // Yes answers the overwrite question for the existing target. OK closes the saved notice.
    script.Then(Choose(target)).Then(Press(QMessageBox::Yes)).Then(Press(QMessageBox::Ok));
    ClickButton(form.get(), "btnSave");

    QCOMPARE(script.names().last(), QString("SavedNotice"));
    QCOMPARE(script.seen().last().text,
             "File saved as " + target + "\n\n\"" + target +
                 "\" was replaced by a new file; its other names (hard links) keep the old "
                 "contents");
    QCOMPARE(ReadFile(target), ReadFile(DataFile("trip.nms")));
    // The snapshot keeps empty.nms's bytes, so the save wrote a new file instead of writing
    // through the shared one.
    QCOMPARE(ReadFile(snapshot), ReadFile(DataFile("empty.nms")));
}

// The three rows fail in different places. A missing folder and a locked file fail to open.
// /dev/full opens but fails to write.
enum class SaveTarget { MissingFolder, LockedFile, FullDevice };

void CommandsTest::saveErrorsReachTheReport_data() {
    QTest::addColumn<SaveTarget>("target");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder missing") << SaveTarget::MissingFolder << "Unable to open file"
                                    << "No such file or directory.";
    QTest::newRow("file locked by another program")
        << SaveTarget::LockedFile << "Unable to open file"
        << "Another program is using this file.";
    QTest::newRow("full medium") << SaveTarget::FullDevice << "Unable to write file"
                                 << "No space left on device.";
}

void CommandsTest::saveErrorsReachTheReport() {
    QFETCH(SaveTarget, target);
    QFETCH(QString, error);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    // The "missing" subfolder is never created, so opening the path fails with "No such file or
    // directory."
    QString path =
        folder.filePath(target == SaveTarget::MissingFolder ? "missing/trip.NMS" : "taken.NMS");
    std::unique_ptr<ExclusiveLock> lock;
    if (target == SaveTarget::LockedFile) {
        QVERIFY(WriteFile(path, "kept\n"));
        lock = std::make_unique<ExclusiveLock>(path);
        QVERIFY(lock->locked());
    } else if (target == SaveTarget::FullDevice) {
        // /dev/full accepts the open and then fails every write with "No space left on device."
        path = "/dev/full";
    }
    auto form = ShowForm();
    FillWithNames(*form);
    const PresetRecord before = form->ReadAllFields();

    ModalScript script;
    // An existing file is replaced only after Qt's own question.
    script.Then(Choose(path));
    // Both the locked file and /dev/full already exist, so their overwrite question comes before
    // the error report.
    if (target != SaveTarget::MissingFolder) {
        script.Then(Press(QMessageBox::Yes));
    }
    script.Then(Press(QMessageBox::Ok));
    ClickButton(form.get(), "btnSave");

    QCOMPARE(script.names().last(), QString("ErrorReport"));
    QVERIFY(!script.names().contains("SavedNotice"));
    // The open or write error, the quoted path, the reason and kFieldsKept are joined exactly in
    // this order.
    QCOMPARE(script.seen().last().text, error + " \"" + path + "\".\n" + reason + kFieldsKept);
    QVERIFY(form->ReadAllFields() == before);
    if (target == SaveTarget::LockedFile) {
        QCOMPARE(ReadFile(path), QByteArray("kept\n"));
    }
    // No leftover files are allowed. The missing-folder and full-device cases leave the temporary
    // folder empty. The locked case keeps only the original file, with its contents checked above.
    QCOMPARE(FilesIn(folder.path()),
             target == SaveTarget::LockedFile ? QStringList{"taken.NMS"} : QStringList{});
}

// Root may write anywhere, so the save runs in a child that has given up root first.
void CommandsTest::saveIntoReadOnlyFolderNamesTheFolder() {
    QTemporaryDir top;
    // The owner keeps full access and others get read and search, so the child can reach "card"
    // after dropping to another user.
    QVERIFY(QFile::setPermissions(top.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther));
    const QString card = top.filePath("card");
    QVERIFY(QDir().mkdir(card));
    // Nobody, including the owner, may write to "card", so the save fails whether or not the test
    // runs as root.
    QVERIFY(QFile::setPermissions(
        card, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    const QString path = card + "/trip.NMS";
    QProcess child;
    // The child is this same binary. main sees the flag and runs SaveAsUnprivileged with the
    // target path.
    child.start(QCoreApplication::applicationFilePath(), {kUnprivilegedSave, path});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    // The child prints the last box's name, then its text. The report must name the read-only
    // folder itself, not just the file.
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()),
             "ErrorReport\nUnable to open file \"" + path + "\".\nIts folder \"" + card +
                 "\" is read-only." + kFieldsKept + "\n");
    // Nothing may be created inside the read-only folder.
    QCOMPARE(FilesIn(card), QStringList{});
}

void CommandsTest::saveToCardWritesIntoNikonIptc_data() {
    QTest::addColumn<bool>("folderThere");
    QTest::newRow("fresh card") << false;
    QTest::newRow("NIKON/IPTC there, old preset replaced") << true;
}

void CommandsTest::saveToCardWritesIntoNikonIptc() {
    QFETCH(bool, folderThere);
    QTemporaryDir card;
    // Save to Card always writes this fixed path below the chosen folder and creates NIKON/IPTC as
    // needed.
    const QString target = card.path() + "/NIKON/IPTC/NCIPTC01.NMS";
    if (folderThere) {
        QVERIFY(QDir(card.path()).mkpath("NIKON/IPTC"));
        // The old preset is 2000 bytes. If the new one were written over it without truncating,
        // the extra bytes would remain and the comparison below would fail.
        QVERIFY(WriteFile(target, QByteArray(2000, 'o')));
    }
    auto form = ShowForm();
    ModalScript script;
    script.Then(Choose(DataFile("trip.nms")));
    ClickButton(form.get(), "btnOpen");

    // Only the directory choice and the notice's OK are scripted, so the exact name list proves no
    // overwrite question appears on the card.
    script.Then(Choose(card.path())).Then(Press(QMessageBox::Ok));
    ClickButton(form.get(), "btnSaveToCard");

    QCOMPARE(script.names(), QStringList({"OpenDialog1", "SelectDirectoryDialog1", "SavedNotice"}));
    QCOMPARE(script.seen()[1].title, QString("Select Memory Card"));
    QCOMPARE(script.seen()[2].text, "File saved as " + target);
    QCOMPARE(ReadFile(target), ReadFile(DataFile("trip.nms")));
}

// The notice names the file in the way, and does not stop the command; the write then fails and
// is reported.
void CommandsTest::saveToCardWhereNikonIsAFile() {
    QTemporaryDir card;
    // A plain file named NIKON blocks creating the NIKON/IPTC folder.
    QVERIFY(WriteFile(card.filePath("NIKON"), "not a folder\n"));
    auto form = ShowForm();
    ModalScript script;
    // Two OKs are needed: one for the folder notice and one for the error report that follows it.
    script.Then(Choose(card.path())).Then(Press(QMessageBox::Ok)).Then(Press(QMessageBox::Ok));
    ClickButton(form.get(), "btnSaveToCard");

    const QString folder = card.path() + "/NIKON/IPTC";
    QCOMPARE(script.names(),
             QStringList({"SelectDirectoryDialog1", "FolderFailureNotice", "ErrorReport"}));
    QCOMPARE(script.seen()[1].title, QString("Quorvane"));
    QCOMPARE(script.seen()[1].text, "Failed to create directory : " + folder + "\n\n\"" +
                                        card.filePath("NIKON") +
                                        "\" is a file, so no folder can be made there. Rename or "
                                        "move it to save onto this card.");
    // The open then fails because a path component is a file, giving "Not a directory."
    QCOMPARE(script.seen()[2].text, "Unable to open file \"" + folder +
                                        "/NCIPTC01.NMS\".\nNot a directory." + kFieldsKept);
    // The file that blocked the folder keeps its contents.
    QCOMPARE(ReadFile(card.filePath("NIKON")), QByteArray("not a folder\n"));
}

void CommandsTest::saveToCardWherePresetIsAFolder() {
    QTemporaryDir card;
    const QString target = card.path() + "/NIKON/IPTC/NCIPTC01.NMS";
    // mkpath makes the preset's own name a folder, so opening it for writing fails with "Is a
    // directory."
    QVERIFY(QDir(card.path()).mkpath("NIKON/IPTC/NCIPTC01.NMS"));
    auto form = ShowForm();
    ModalScript script;
    script.Then(Choose(card.path())).Then(Press(QMessageBox::Ok));
    ClickButton(form.get(), "btnSaveToCard");

    QCOMPARE(script.names(), QStringList({"SelectDirectoryDialog1", "ErrorReport"}));
    QCOMPARE(script.seen()[1].text,
             "Unable to open file \"" + target + "\".\nIs a directory." + kFieldsKept);
    QVERIFY(QFileInfo(target).isDir());
    // The folder stays empty, so the save put nothing inside it.
    QCOMPARE(FilesIn(target), QStringList{});
}

void CommandsTest::cleanRemovesWhatCamerasCannotEdit_data() {
    QTest::addColumn<PresetField>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cleaned");
    // Accented letters, tabs, apostrophes and grave accents are removed. Quotation marks and %, &,
    // $ stay. The caption keeps its CR LF. Category is left alone.
    QTest::newRow("accent") << PresetField::Headline << QString::fromUtf8("Caf\xc3\xa9 at 7")
                            << "Caf at 7";
    QTest::newRow("tab") << PresetField::City << "Tab\tstop"
                         << "Tabstop";
    QTest::newRow("apostrophe") << PresetField::Profile << "It's"
                                << "Its";
    QTest::newRow("grave accents") << PresetField::Source << "`x`"
                                   << "x";
    QTest::newRow("quotation marks pass") << PresetField::Credit << "\"5% & 1$\""
                                          << "\"5% & 1$\"";
    QTest::newRow("caption keeps its lines")
        << PresetField::Caption << QString::fromUtf8("Line one\r\nZeile zw\xc3\xb6lf")
        << "Line one\r\nZeile zwlf";
    QTest::newRow("nothing left") << PresetField::ProfileComment
                                  << QString::fromUtf8("\xc3\xa9\xc3\xa9") << "";
    QTest::newRow("category untouched") << PresetField::Category
                                        << QString::fromUtf8(
                                               "\xc3\x89"
                                               "CO's")
                                        << QString::fromUtf8(
                                               "\xc3\x89"
                                               "CO's");
}

void CommandsTest::cleanRemovesWhatCamerasCannotEdit() {
    QFETCH(PresetField, field);
    QFETCH(QString, typed);
    QFETCH(QString, cleaned);
    // Each answer gets its own form. Cancel must leave the typed text, and OK must leave the
    // cleaned text.
    for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Ok}) {
        auto form = ShowForm();
        PresetRecord record;
        record.Set(field, typed.toStdString());
        form->FillAllFields(record);
        ModalScript script;
        script.Then(Press(answer));
        ClickButton(form.get(), "btnClean");
        QCOMPARE(script.names(), QStringList{"CleanQuestion"});
        QCOMPARE(Value(*form, field), answer == QMessageBox::Ok ? cleaned : typed);
    }
}

// Clean edits each field as typing would: Ctrl+Z in one field brings back its own text only.
void CommandsTest::cleanCanBeUndoneFieldByField() {
    auto form = ShowForm();
    const QString city = QString::fromUtf8("Z\xc3\xbcrich");
    const QString caption = QString::fromUtf8("Caf\xc3\xa9 2012\nl\xe2\x80\x99\xc3\xa9t\xc3\xa9");
    auto* cityEdit = Child<QLineEdit>(form.get(), "editCity");
    auto* memo = Child<QPlainTextEdit>(form.get(), "MemoCaption");
    PresetRecord record;
    record.Set(PresetField::City, city.toStdString());
    record.Set(PresetField::Caption, caption.toStdString());
    form->FillAllFields(record);
    ModalScript script;
    script.Then(Press(QMessageBox::Ok));
    ClickButton(form.get(), "btnClean");
    // Non-ASCII letters are simply dropped here, so "Zürich" becomes "Zrich".
    QCOMPARE(cityEdit->text(), QString("Zrich"));
    QCOMPARE(memo->toPlainText(), QString("Caf 2012\nlt"));

    cityEdit->setFocus();
    // Undo in the city edit restores only its own text. The caption stays cleaned until undone in
    // the memo.
    QTest::keyClick(cityEdit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cityEdit->text(), city);
    QCOMPARE(memo->toPlainText(), QString("Caf 2012\nlt"));

    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo->toPlainText(), caption);
    QCOMPARE(cityEdit->text(), city);
}

namespace {

// The Clean question's checkbox, noted, then set to `checked` before `answer` is pressed.
ModalScript::Step AnswerClean(bool& shown, bool checked, QMessageBox::StandardButton answer) {
    return [&shown, checked, answer](QWidget* modal) {
        // The checkbox is found by object name. When it is missing, the box is rejected so the
        // test does not hang, and `shown` keeps its starting value for the caller to catch.
        auto* plain = modal->findChild<QCheckBox*>("PlainLetters");
        if (plain == nullptr) {
            qobject_cast<QDialog*>(modal)->reject();
            return;
        }
        shown = plain->isChecked();
        if (plain->isChecked() != checked) {
            // The checkbox is clicked with the mouse, as a user would, only when its state differs
            // from the wanted one.
            QTest::mouseClick(plain, Qt::LeftButton, {}, QPoint(5, plain->height() / 2));
        }
        // Press(answer) builds a step, which is called here directly on the same box.
        Press(answer)(modal);
    };
}

// What `quorvane-cli clean --ascii` saves for `record`, empty when it fails.
QByteArray CleanedByCompanion(const PresetRecord& record) {
    QTemporaryDir folder;
    // encodeName gives the local 8-bit path that SavePresetToFile takes as a std::string.
    const std::string preset = QFile::encodeName(folder.filePath("in.NMS")).toStdString();
    quorvane::SavePresetToFile(record, preset);
    QProcess cli;
    // The companion program's path comes from the QUORVANE_CLI build macro. It writes its result
    // to out.NMS, and --force is passed along with --ascii.
    cli.start(QUORVANE_CLI, {"clean", "--ascii", "--force", QString::fromStdString(preset), "-o",
                             folder.filePath("out.NMS")});
    // The limit is 20 seconds. On failure, the companion's standard error goes into the test log.
    if (!cli.waitForFinished(20000) || cli.exitCode() != 0) {
        qWarning("quorvane-cli clean failed: %s", cli.readAllStandardError().constData());
        return {};
    }
    return ReadFile(folder.filePath("out.NMS"));
}

// Writes the record with the same writer the window uses and returns the bytes, so records are
// compared as the files they save to.
QByteArray Saved(const PresetRecord& record) {
    QTemporaryDir folder;
    const QString path = folder.filePath("window.NMS");
    quorvane::SavePresetToFile(record, QFile::encodeName(path).toStdString());
    return ReadFile(path);
}

}  // namespace

// Checked, Clean turns letters into plain ones exactly as the companion's clean --ascii does,
// then removes what is left; the category stays as it is. Unchecked it is Clean as it always
// was, and the photo layer is not even loaded.
void CommandsTest::cleanCanFirstMakeLettersPlain() {
    // Forgetting settings first means no stored choice can pre-check the box. The first pass must
    // see it unchecked.
    ForgetSettings();
    PresetRecord typed;
    typed.Set(PresetField::City, "Z\xc3\xbcrich");
    typed.Set(PresetField::Headline,
              "M\xc3\xbcnchen \xe2\x80\x93 caf\xc3\xa9 \xe2\x82\xac"
              "5");
    typed.Set(PresetField::Byline, "\xe5\xb1\xb1\xe7\x94\xb0 \xe5\xa4\xaa\xe9\x83\x8e");
    typed.Set(PresetField::Category,
              "\xc3\x89"
              "CO");
    typed.SetCaptionLines({"L\xe2\x80\x99\xc3\xa9t\xc3\xa9 \xc3\xa0 Krak\xc3\xb3w",
                           "\xe2\x80\x9eZ\xc3\xbcge\xe2\x80\x9c"});
    // Order matters. The first pass confirms unchecked with OK, which stores "off", so the second
    // pass also opens unchecked.
    for (const bool plain : {false, true}) {
        auto form = ShowForm();
        form->FillAllFields(typed);
        // `shown` starts true, so the expected false can only come from reading an unchecked box.
        bool shown = true;
        ModalScript script;
        script.Then(AnswerClean(shown, plain, QMessageBox::Ok));
        ClickButton(form.get(), "btnClean");
        QCOMPARE(script.names(), QStringList{"CleanQuestion"});
        QCOMPARE(script.seen()[0].text, QString("Click OK to remove all characters that cannot be "
                                                "edited in camera. (See readme.txt for details)"));
        QCOMPARE(shown, false);
        const PresetRecord cleaned = form->ReadAllFields();
        if (plain) {
            QCOMPARE(Value(*form, PresetField::City), QString("Zurich"));
            QVERIFY2(Value(*form, PresetField::Headline).startsWith("Munchen - cafe EUR5"),
                     qPrintable(Value(*form, PresetField::Headline)));
            // With plain letters on, the saved bytes must equal the companion's clean --ascii
            // output exactly.
            QCOMPARE(Saved(cleaned), CleanedByCompanion(typed));
        } else {
            // Unchecked, the result must match CleanAllFields run on the same record, and City
            // becomes "Zrich".
            PresetRecord removed = typed;
            quorvane::CleanAllFields(removed);
            QCOMPARE(Saved(cleaned), Saved(removed));
            QCOMPARE(Value(*form, PresetField::City), QString("Zrich"));
            QVERIFY(!form->Photos().Loaded());
        }
        QCOMPARE(Value(*form, PresetField::Category), QString::fromUtf8("\xc3\x89"
                                                                        "CO"));
    }
}

// The choice confirmed with OK is what the next Clean proposes, in a new window too; Cancel
// keeps the last one.
void CommandsTest::cleanRemembersThePlainLettersChoice() {
    struct Turn {
        bool check;
        QMessageBox::StandardButton answer;
        bool expectShown;
    };
    // After ForgetSettings, turn 1 sees unchecked, checks the box and confirms, storing "on". Turn
    // 2 sees checked, unchecks and cancels, so nothing is stored. Turn 3 still sees checked, then
    // unchecks and confirms, storing "off". Turns 4 and 5 see unchecked, and turn 4's cancel
    // stores nothing.
    const Turn turns[] = {
        {true, QMessageBox::Ok, false},  {false, QMessageBox::Cancel, true},
        {false, QMessageBox::Ok, true},  {true, QMessageBox::Cancel, false},
        {false, QMessageBox::Ok, false},
    };
    ForgetSettings();
    for (const Turn& turn : turns) {
        auto form = ShowForm();
        // Starting `shown` at the opposite of the expectation makes a box without the checkbox
        // fail.
        bool shown = !turn.expectShown;
        ModalScript script;
        script.Then(AnswerClean(shown, turn.check, turn.answer));
        ClickButton(form.get(), "btnClean");
        QCOMPARE(script.names(), QStringList{"CleanQuestion"});
        QCOMPARE(shown, turn.expectShown);
    }
}

void CommandsTest::aboutChangesNothing() {
    auto form = ShowForm();
    FillWithNames(*form);
    const PresetRecord before = form->ReadAllFields();
    ModalScript script;
    // Return triggers the default OK and closes the box. The check below then shows that About
    // changes no field.
    script.Then(PressKey(Qt::Key_Return));
    ClickButton(form.get(), "btnAbout");
    QCOMPARE(script.names(), QStringList{"AboutBox"});
    QVERIFY(form->ReadAllFields() == before);
}

int main(int argc, char** argv) {
    // Exactly two arguments with the flag first select the child run used by
    // saveIntoReadOnlyFolderNamesTheFolder. Anything else runs the test suite.
    if (argc == 3 && std::strcmp(argv[1], kUnprivilegedSave) == 0) {
        return SaveAsUnprivileged(argc, argv);
    }
    return RunUiTest<CommandsTest>(argc, argv);
}

#include "commands_test.moc"
