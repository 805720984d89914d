// Taking a photo's values in the window: the photo is read on a thread of its own, so the window
// goes on repainting and answering while it is; but it is busy, so nothing typed or run then can
// be overwritten by the values, and a window closed meanwhile ends cleanly.

#include <sys/wait.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <functional>

#include "form_test_support.h"
#include "photo_test_support.h"
#include "start_file.h"

using namespace quorvane::uitest;
using quorvane::PresetRecord;

namespace {

// The input widgets an import makes busy: the toolbar's commands and the sixteen fields.
QList<QWidget*> Inputs(TForm1& form) {
    QList<QWidget*> inputs{Child(&form, "btnClear"), Child(&form, "btnOpen")};
    for (const quorvane::FieldInfo& info : quorvane::kFieldTable) {
        inputs << form.FieldWidget(info.field);
    }
    return inputs;
}

// True when every one of `widgets` is enabled (`enabled`) or every one disabled.
bool EachEnabledIs(const QList<QWidget*>& widgets, bool enabled) {
    return std::all_of(widgets.begin(), widgets.end(),
                       [enabled](const QWidget* widget) { return widget->isEnabled() == enabled; });
}

// Whether this process has a child, running or not yet reaped: a photo worker.
bool HasChildren() {
    return !(::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD);
}

bool BusyCursorShown() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::BusyCursor;
}

// Calls `seen` on each change of `watched`'s enabled state, with the new state.
class EnabledWatch : public QObject {
  public:
    EnabledWatch(QWidget* watched, std::function<void(bool)> seen)
        : watched_(watched), seen_(std::move(seen)) {
        watched->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == watched_ && event->type() == QEvent::EnabledChange) {
            seen_(watched_->isEnabled());
        }
        return false;
    }

  private:
    QWidget* watched_;
    std::function<void(bool)> seen_;
};

// Counts the paint events `watched` gets.
class PaintCount : public QObject {
  public:
    explicit PaintCount(QWidget* watched) { watched->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

}  // namespace

class PhotoImportTest : public QObject {
    Q_OBJECT

  private slots:
    void hangingPhotoLeavesTheWindowAliveAndItsFieldsAsTheyWere();
    void photoFillsTheFieldsAndTheWindowIsItselfAgain();
    void windowClosedWhileAPhotoIsReadEndsTheProgram();
};

// The worker hangs on the photo until the import's time limit ends it. Meanwhile a timer keeps
// firing, the window repaints, and what the user tries (typing, a command, a drop) is refused.
void PhotoImportTest::hangingPhotoLeavesTheWindowAliveAndItsFieldsAsTheyWere() {
    const FaultyWorker faulty;
    QTemporaryDir folder;
    const QString photo = MarkedPhoto(folder.path(), "DSC_0001.JPG", "QUORVANE-TEST-HANG");
    const QByteArray bytes = ReadFile(photo);
    auto form = ShowForm();
    FillWithNames(*form);
    const PresetRecord before = form->ReadAllFields();
    auto* city = Child<QLineEdit>(form.get(), "editCity");
    city->setFocus();
    const QList<QWidget*> inputs = Inputs(*form);
    const PaintCount paints(form.get());
    int ticks = 0;
    int paintsMeanwhile = 0;
    qint64 longestGap = 0;
    bool busy = false;
    bool dropTaken = true;
    QElapsedTimer clock;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&] {
        // The error report, once shown, runs a loop of its own; only the import's is looked at.
        if (QApplication::activeModalWidget() != nullptr) {
            return;
        }
        if (ticks++ == 0) {
            busy = EachEnabledIs(inputs, false) && BusyCursorShown();
            TypeText(city, "typed");
            ClickButton(form.get(), "btnClear");
            dropTaken = DropFiles(*form, {DataFile("trip.nms")});
        } else {
            longestGap = std::max(longestGap, clock.elapsed());
        }
        clock.restart();
        paintsMeanwhile = paints.count;
        form->update();
    });
    timer.start(50);
    ModalScript script;
    script.Then(Press(QMessageBox::Ok));
    QVERIFY(OpenStartFile(*form, photo));
    timer.stop();

    QCOMPARE(script.names(), QStringList{"ErrorReport"});
    QCOMPARE(script.seen()[0].text,
             QString("Unable to open file \"%1\".\nthe photo library took more than 10 seconds on "
                     "it.\nYour fields are as they were.")
                 .arg(photo));
    QVERIFY2(ticks > 50, qPrintable(QString::number(ticks)));
    QVERIFY2(longestGap < 1000, qPrintable(QString::number(longestGap)));
    QVERIFY(paintsMeanwhile > 10);
    QVERIFY(busy);
    QVERIFY(!dropTaken);
    QVERIFY(form->ReadAllFields() == before);
    QVERIFY(EachEnabledIs(inputs, true));
    QVERIFY(!BusyCursorShown());
    QCOMPARE(form->focusWidget(), city);
    QCOMPARE(ReadFile(photo), bytes);
}

// The drop's "Take its values": the fields get the photo's values, busy while it is read and
// ready for the user afterwards, with the focus where it was.
void PhotoImportTest::photoFillsTheFieldsAndTheWindowIsItselfAgain() {
    QTemporaryDir folder;
    const QString photo = CopyOf(folder.path(), PhotoFixture("landscape.jpg"), "DSC_0001.JPG");
    auto form = ShowForm();
    FillWithNames(*form);
    auto* headline = Child<QLineEdit>(form.get(), "editHeadline");
    headline->setFocus();
    QList<bool> states;
    bool busyCursor = false;
    const EnabledWatch watch(headline, [&](bool enabled) {
        states << enabled;
        busyCursor = busyCursor || (!enabled && BusyCursorShown());
    });
    ModalScript script;
    script.Then(PressButton("Take its values"));
    QVERIFY(DropFiles(*form, {photo}));

    QCOMPARE(script.names(), QStringList{"PhotoQuestion"});
    QCOMPARE(states, (QList<bool>{false, true}));
    QVERIFY(busyCursor);
    QCOMPARE(ShownText(form.get(), "editProfile"), QString("DSC_0001"));
    QCOMPARE(ShownText(form.get(), "editHeadline"), QString("Lake at dawn"));
    QCOMPARE(ShownText(form.get(), "editCity"), QString("Genève"));
    QVERIFY(EachEnabledIs(Inputs(*form), true));
    QVERIFY(!BusyCursorShown());
    QVERIFY(form->acceptDrops());
    QCOMPARE(form->focusWidget(), headline);
}

// Closed while the photo library hangs on the photo: the import is stopped and its worker
// killed, so the program's loop ends at once rather than at the import's time limit, and no
// report comes up over the closed window.
void PhotoImportTest::windowClosedWhileAPhotoIsReadEndsTheProgram() {
    const FaultyWorker faulty;
    QTemporaryDir folder;
    const QString photo = MarkedPhoto(folder.path(), "DSC_0001.JPG", "QUORVANE-TEST-HANG");
    const QByteArray bytes = ReadFile(photo);
    auto form = ShowForm();
    FillWithNames(*form);
    const PresetRecord before = form->ReadAllFields();
    bool workerHung = false;
    QElapsedTimer clock;
    const EnabledWatch watch(Child(form.get(), "editCity"), [&](bool enabled) {
        if (!enabled) {
            QTimer::singleShot(500, form.get(), [&] {
                workerHung = HasChildren();
                clock.start();
                form->close();
            });
        }
    });
    ModalScript script;
    script.Then(PressButton("Take its values"));
    QTimer::singleShot(0, form.get(), [&form, &photo] { DropFiles(*form, {photo}); });
    // Should the close not end the loop, this does, and the test fails.
    QTimer safety;
    safety.setSingleShot(true);
    connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    safety.start(60000);
    QCOMPARE(QApplication::exec(), 0);

    // Well under the 10 seconds the worker would otherwise be given.
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(workerHung);
    QVERIFY(!HasChildren());
    QVERIFY(!form->isVisible());
    QCOMPARE(script.names(), QStringList{"PhotoQuestion"});
    QVERIFY(form->ReadAllFields() == before);
    QCOMPARE(ReadFile(photo), bytes);
}

int main(int argc, char** argv) {
    return RunUiTest<PhotoImportTest>(argc, argv);
}

#include "photo_import_test.moc"
