// The standard error report: an exception that leaves an event handler is shown in one box;
// OK carries on, Cancel ends the program at once.

#include <QProcess>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "form_test_support.h"

using namespace quorvane::uitest;

namespace {

constexpr const char* kCancelChild = "--throw-and-cancel";
constexpr const char* kCarriedOn = "carried on";

// An object whose handler for user events fails the way a command does.
class Thrower : public QObject {
  public:
    explicit Thrower(std::string message) : message_(std::move(message)) {}

    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            throw std::runtime_error(message_);
        }
        return QObject::event(event);
    }

  private:
    std::string message_;
};

void ThrowFromHandler(const std::string& message) {
    Thrower thrower(message);
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &event);
}

// The program half of cancelEndsTheProgram: fail in a handler, press Cancel on the report.
int RunCancelChild(int argc, char** argv) {
    QuorvaneApplication application(argc, argv);
    ModalScript script;
    script.Then(Press(QMessageBox::Cancel));
    QTimer::singleShot(0, [] {
        ThrowFromHandler("Unable to open file \"/card/NCIPTC01.NMS\"");
        std::puts(kCarriedOn);
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}

}  // namespace

class ErrorReportTest : public QObject {
    Q_OBJECT

  private slots:
    void reportShowsTheError_data();
    void reportShowsTheError();
    void buttonsChooseTheOutcome_data();
    void buttonsChooseTheOutcome();
    void cancelEndsTheProgram();
};

void ErrorReportTest::reportShowsTheError_data() {
    QTest::addColumn<QByteArray>("error");
    QTest::addColumn<QString>("first");
    QTest::newRow("open error") << QByteArray("Unable to open file \"/a b/x.NMS\"")
                                << "Unable to open file \"/a b/x.NMS\".";
    QTest::newRow("list error") << QByteArray("List index (3) out of bounds")
                                << "List index (3) out of bounds.";
    QTest::newRow("full stop there already") << QByteArray("Disk full.") << "Disk full.";
    QTest::newRow("path bytes not UTF-8")
        << QByteArray("Unable to open file \"/m\xfc/x\"")
        << QString::fromUtf8("Unable to open file \"/m\xc3\xbc/x\".");
}

void ErrorReportTest::reportShowsTheError() {
    QFETCH(QByteArray, error);
    QFETCH(QString, first);
    ModalScript script;
    script.Then(Press(QMessageBox::Ok));
    ThrowFromHandler(error.toStdString());

    // Back here means the event loop carries on after OK.
    QCOMPARE(script.names(), QStringList{"ErrorReport"});
    QCOMPARE(script.seen()[0].title, QString("Quorvane"));
    QCOMPARE(script.seen()[0].text, first +
                                        "\n\nPress OK to ignore and risk data corruption."
                                        "\nPress Cancel to kill the program.");
}

void ErrorReportTest::buttonsChooseTheOutcome_data() {
    QTest::addColumn<ModalScript::Step>("answer");
    QTest::addColumn<bool>("carryOn");
    QTest::newRow("OK") << Press(QMessageBox::Ok) << true;
    QTest::newRow("Return, the default") << PressKey(Qt::Key_Return) << true;
    QTest::newRow("Cancel") << Press(QMessageBox::Cancel) << false;
    QTest::newRow("Escape") << PressKey(Qt::Key_Escape) << false;
}

void ErrorReportTest::buttonsChooseTheOutcome() {
    QFETCH(ModalScript::Step, answer);
    QFETCH(bool, carryOn);
    ModalScript script;
    script.Then(answer);
    QCOMPARE(ShowErrorReport("Something failed"), carryOn);
    QCOMPARE(script.names(), QStringList{"ErrorReport"});
}

void ErrorReportTest::cancelEndsTheProgram() {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {kCancelChild});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    QVERIFY(!child.readAllStandardOutput().contains(kCarriedOn));
}

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kCancelChild) == 0) {
        return RunCancelChild(argc, argv);
    }
    return RunUiTest<ErrorReportTest>(argc, argv);
}

#include "error_report_test.moc"
