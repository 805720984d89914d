// The error report: what failed, why, whether the fields were kept; OK goes back to the window
// (see the commands' tests), Quit ends the program.

#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "error_report.h"
#include "form_test_support.h"
#include "preset_error.h"

using namespace quorvane::uitest;

namespace {

// Argument that makes main run the program half of quitEndsTheProgram instead of the tests; the
// next argument is the path to save to.
constexpr const char* kQuitChild = "--fail-and-quit";
// Printed only if the program carries on past Quit; the parent fails when it finds this in the
// child's output.
constexpr const char* kCarriedOn = "carried on";

// The program half of quitEndsTheProgram: a save that fails, and Quit on the report.
int RunQuitChild(int argc, char** argv) {
    QApplication application(argc, argv);
    auto form = ShowForm();
    ModalScript script;
    // The path lies in a folder that does not exist, so the save fails, the error report appears,
    // and Quit is pressed on it.
    script.Then(Choose(QString::fromLocal8Bit(argv[2]))).Then(PressButton("Quit"));
    ClickButton(form.get(), "btnSave");
    // Reached only if Quit did not end the process; the return of 0 here would then fail the
    // parent's check for exit code 1.
    std::puts(kCarriedOn);
    return 0;
}

}  // namespace

class ErrorReportTest : public QObject {
    Q_OBJECT

  private slots:
    void reportSaysWhatAndWhy_data();
    void reportSaysWhatAndWhy();
    void boxOffersOkAndQuit();
    void quitEndsTheProgram();
};

// Each row gives an error, whether the fields were left as they were, and the exact text: the
// message, then the reason with a full stop added when it has none, then a sentence about the
// fields where one applies.
void ErrorReportTest::reportSaysWhatAndWhy_data() {
    QTest::addColumn<std::shared_ptr<std::exception>>("error");
    QTest::addColumn<bool>("fieldsUnchanged");
    QTest::addColumn<QString>("text");
    QTest::newRow("open error with the system's reason")
        << std::shared_ptr<std::exception>(std::make_shared<quorvane::FileOpenError>(
               "/a b/x.NMS", quorvane::UserText::Verbatim("Permission denied")))
        << true
        << "Unable to open file \"/a b/x.NMS\".\nPermission denied.\nYour fields are as "
           "they were.";
    QTest::newRow("lock, reason with its full stop")
        << std::shared_ptr<std::exception>(
               std::make_shared<quorvane::FileOpenError>("/c/x.NMS", quorvane::kLockedReason))
        << true
        << "Unable to open file \"/c/x.NMS\".\nAnother program is using this file.\nYour "
           "fields are as they were.";
    QTest::newRow("write error")
        << std::shared_ptr<std::exception>(std::make_shared<quorvane::FileWriteError>(
               "/dev/full", quorvane::UserText::Verbatim("No space left on device")))
        << true
        << "Unable to write file \"/dev/full\".\nNo space left on device.\nYour fields are "
           "as they were.";
    QTest::newRow("list error, fields refilled")
        << std::shared_ptr<std::exception>(std::make_shared<quorvane::ListIndexError>(3)) << false
        << "List index (3) out of bounds.\nThe caption has no closing line; the fields show what "
           "was read before it.";
    QTest::newRow("file error without a reason")
        << std::shared_ptr<std::exception>(std::make_shared<quorvane::FileOpenError>("/x")) << true
        << "Unable to open file \"/x\".\nYour fields are as they were.";
    QTest::newRow("other error, full stop there already")
        << std::shared_ptr<std::exception>(std::make_shared<std::runtime_error>("Disk full."))
        << false << "Disk full.";
    // Path bytes that are not valid UTF-8 still appear in the report, converted to the expected
    // characters rather than dropped.
    QTest::newRow("path bytes not UTF-8")
        << std::shared_ptr<std::exception>(std::make_shared<quorvane::FileOpenError>(
               "/m\xfc/x", quorvane::UserText::Verbatim("Is a directory")))
        << false << QString::fromUtf8("Unable to open file \"/m\xc3\xbc/x\".\nIs a directory.");
}

// The report is built by DescribeError and shown with no parent; pressing Ok must make
// ShowErrorReport return true.
void ErrorReportTest::reportSaysWhatAndWhy() {
    QFETCH(std::shared_ptr<std::exception>, error);
    QFETCH(bool, fieldsUnchanged);
    QFETCH(QString, text);
    ModalScript script;
    script.Then(Press(QMessageBox::Ok));
    QVERIFY(ShowErrorReport(nullptr, DescribeError(*error, fieldsUnchanged)));
    QCOMPARE(script.names(), QStringList{"ErrorReport"});
    QCOMPARE(script.seen()[0].title, QString("Quorvane"));
    QCOMPARE(script.seen()[0].text, text);
}

// The look of the box is recorded before Return picks its default: OK and Quit in that order, with
// OK both default and escape, so neither Return nor Escape chooses Quit.
void ErrorReportTest::boxOffersOkAndQuit() {
    BoxLook look;
    ModalScript script;
    script.Then(LookAndPress(look, Qt::Key_Return));
    QVERIFY(ShowErrorReport(nullptr, {"Something failed", {}, true}));
    QCOMPARE(look.buttons, QStringList({"OK", "Quit"}));
    QCOMPARE(look.byDefault, QString("OK"));
    QCOMPARE(look.escape, QString("OK"));
}

// Quit must end the whole process, so this executable is run again in child mode; the child must
// exit normally with code 1, never print kCarriedOn and leave no file behind.
void ErrorReportTest::quitEndsTheProgram() {
    QTemporaryDir folder;
    const QString path = folder.filePath("missing/trip.NMS");
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {kQuitChild, path});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    QVERIFY(!child.readAllStandardOutput().contains(kCarriedOn));
    QVERIFY(!QFile::exists(path));
}

int main(int argc, char** argv) {
    // Exactly three arguments with the child flag first select the child half; anything else runs
    // the tests.
    if (argc == 3 && std::strcmp(argv[1], kQuitChild) == 0) {
        return RunQuitChild(argc, argv);
    }
    return RunUiTest<ErrorReportTest>(argc, argv);
}

#include "error_report_test.moc"
