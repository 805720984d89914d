// Start-up: the editor's own command line, and the file it is given, opened as Open opens it.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "command_line.h"
#include "form_test_support.h"
#include "start_file.h"

using namespace quorvane::uitest;
using quorvane::PresetField;
using quorvane::PresetRecord;

class StartUpTest : public QObject {
    Q_OBJECT

  private slots:
    void commandLineIsAnsweredOrRefused_data();
    void commandLineIsAnsweredOrRefused();
    void argumentsNameOneFile_data();
    void argumentsNameOneFile();
    void startFileOpensAsOpenDoes_data();
    void startFileOpensAsOpenDoes();
    void startFileErrorReachesTheReport();
    void quitOnTheReportEndsTheStart();
};

// Help and version are answered without a display; refusals run on the offscreen platform.
void StartUpTest::commandLineIsAnsweredOrRefused_data() {
    QTest::addColumn<QStringList>("arguments");
    // Rows with false run with every display variable removed, so a help or version answer that
    // needed a display would fail instead of printing.
    QTest::addColumn<bool>("needsPlatform");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // Only the first line of the help is expected; the comparison below checks that the output
    // starts with it.
    const QString help = "Usage: quorvane [FILE]\n";
    QTest::newRow("--help") << QStringList{"--help"} << false << 0 << help << "";
    // Help is answered even after a file name, with status 0 and the file ignored.
    QTest::newRow("-h after a file") << QStringList{"a.NMS", "-h"} << false << 0 << help << "";
    QTest::newRow("--version") << QStringList{"--version"} << false << 0
                               << "quorvane " QUORVANE_VERSION "\n"
                               << "";
    // A refusal prints nothing on standard output, exits with kExitUsage and gives one line on
    // standard error that points to --help.
    QTest::newRow("second file") << QStringList{"a.NMS", "b.NMS"} << true << kExitUsage << ""
                                 << "quorvane: only one file can be opened (see quorvane --help)\n";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << true << kExitUsage << ""
                                    << "quorvane: unknown option --bogus (see quorvane --help)\n";
}

void StartUpTest::commandLineIsAnsweredOrRefused() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, needsPlatform);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM is removed too, so a platform inherited from the test's own environment
    // cannot hide a start that needs a display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(name);
    }
    QTemporaryDir runtime;
    if (needsPlatform) {
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // Gives the offscreen run a runtime folder of its own; standard error is compared exactly,
        // so any extra line there fails the row.
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
    }
    QProcess editor;
    editor.setProcessEnvironment(environment);
    editor.start(QUORVANE_EDITOR, arguments);
    // Waits at most 20000 ms; a start that hangs fails here rather than blocking the whole test
    // run.
    QVERIFY(editor.waitForFinished(20000));
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), status);
    const QString printed = QString::fromUtf8(editor.readAllStandardOutput());
    // The help goes on after its first line; everything else is exactly one line.
    QVERIFY2(status == 0 && out.startsWith("Usage") ? printed.startsWith(out) : printed == out,
             qPrintable(printed));
    QCOMPARE(QString::fromUtf8(editor.readAllStandardError()), err);
}

void StartUpTest::argumentsNameOneFile_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    // The first argument is the program name; with nothing after it no file is set and value_or
    // gives the empty string.
    QTest::newRow("none") << QStringList{"quorvane"} << "";
    QTest::newRow("absolute") << QStringList{"quorvane", "/cards/A/NCIPTC01.NMS"}
                              << "/cards/A/NCIPTC01.NMS";
    // A relative name is made absolute against the working folder at parse time.
    QTest::newRow("relative to the working folder")
        << QStringList{"quorvane", "trip.nms"} << QDir::currentPath() + "/trip.nms";
    // After "--" an argument starting with a dash is taken as the file name, not as an option.
    QTest::newRow("after --, a name with a dash")
        << QStringList{"quorvane", "--", "-odd.NMS"} << QDir::currentPath() + "/-odd.NMS";
}

void StartUpTest::argumentsNameOneFile() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    const StartArguments parsed = ParseStartArguments(arguments);
    QCOMPARE(parsed.refusal, QString());
    QCOMPARE(parsed.file.value_or(QString()), file);
}

void StartUpTest::startFileOpensAsOpenDoes_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("modals");
    QTest::newRow("whole file") << "trip.nms" << QStringList{};
    QTest::newRow("list error: partial fill, then the report")
        << "caption_at_end.nms" << QStringList{"ErrorReport"};
}

// The same fields and the same Save dialog start folder as Open with its dialog, and the same
// report where the file stops early.
void StartUpTest::startFileOpensAsOpenDoes() {
    QFETCH(QString, fixture);
    QFETCH(QStringList, modals);
    auto opened = ShowForm();
    QList<Seen> openSeen;
    {
        ModalScript script;
        // The chosen fixture answers the Open dialog, and Ok answers the error report when the
        // fixture produces one.
        script.Then(Choose(DataFile(fixture))).Then(Press(QMessageBox::Ok));
        ClickButton(opened.get(), "btnOpen");
        QCOMPARE(script.names(), QStringList{"OpenDialog1"} + modals);
        // Entry 0 is the Open dialog itself, so the report, if any, is openSeen[1].
        openSeen = script.seen();
    }
    auto started = ShowForm();
    ModalScript script;
    script.Then(Press(QMessageBox::Ok));
    const StartArguments arguments = ParseStartArguments({"quorvane", DataFile(fixture)});
    // Returns true here even in the row with an error report, because that report is answered with
    // Ok.
    QVERIFY(OpenStartFile(*started, arguments.file.value()));

    QCOMPARE(script.names(), modals);
    if (!modals.isEmpty()) {
        // The start path shows no Open dialog, so its report is entry 0 and must carry the same
        // text as the report seen through Open.
        QCOMPARE(script.seen()[0].text, openSeen[1].text);
    }
    QVERIFY(started->ReadAllFields() == opened->ReadAllFields());
    // Rules out a pass where both forms still hold a profile of "No name", which the equality
    // above would accept on its own.
    QVERIFY(started->ReadAllFields().Get(PresetField::Profile) != "No name");
    // The Save dialog starts in the fixture's folder, with a trailing slash, just as it does after
    // Open.
    QCOMPARE(started->SaveDialog1->InitialDir(), QString(QUORVANE_UI_TEST_DATA "/"));
}

void StartUpTest::startFileErrorReachesTheReport() {
    QTemporaryDir folder;
    // A name in a fresh temporary folder, so the file does not exist.
    const QString missing = folder.filePath("missing.NMS");
    auto form = ShowForm();
    const PresetRecord before = form->ReadAllFields();
    ModalScript script;
    script.Then(Press(QMessageBox::Ok));
    QVERIFY(OpenStartFile(*form, missing));
    QCOMPARE(script.names(), QStringList{"ErrorReport"});
    QVERIFY(script.seen()[0].text.startsWith("Unable to open file \"" + missing + "\"."));
    // A failed open leaves every field and the empty Save start folder as they were.
    QVERIFY(form->ReadAllFields() == before);
    QCOMPARE(form->SaveDialog1->InitialDir(), QString());
}

void StartUpTest::quitOnTheReportEndsTheStart() {
    QTemporaryDir folder;
    auto form = ShowForm();
    ModalScript script;
    script.Then(PressButton("Quit"));
    // Answering the report with Quit makes OpenStartFile return false, which ends the start.
    QVERIFY(!OpenStartFile(*form, folder.filePath("missing.NMS")));
    QCOMPARE(script.names(), QStringList{"ErrorReport"});
}

int main(int argc, char** argv) {
    return RunUiTest<StartUpTest>(argc, argv);
}

#include "start_up_test.moc"
