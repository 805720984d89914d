#pragma once
// Helpers shared by the window tests: a fresh main window, its fields by name, their text and
// typing into them, fixture and scratch files, a script that answers the modal boxes and
// dialogs a command opens, the way a user would, and the test program run again under a locale.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>

#include "lock_holder.h"
#include "main.h"

namespace quorvane::uitest {

inline QString DataFile(const QString& name) {
    return QStringLiteral(QUORVANE_UI_TEST_DATA "/") + name;
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Everything in `folder`, hidden entries too.
inline QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// An exclusive advisory lock on a file, held by another process as another program would.
class ExclusiveLock : public test::HeldLock {
  public:
    explicit ExclusiveLock(const QString& path)
        : HeldLock(QFile::encodeName(path).constData(), LOCK_EX | LOCK_NB, &test::TakeFlock) {}
};

template <class Widget = QWidget>
Widget* Child(QWidget* window, const QString& name) {
    return window->findChild<Widget*>(name);
}

// A widget name or label from the field table as Qt text; the table's names and labels are
// ASCII.
inline QString TableText(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// What the field widget `name` shows: a line edit's text, the caption memo's or the category
// box's.
inline QString ShownText(QWidget* window, const QString& name) {
    QWidget* field = Child(window, name);
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        return edit->text();
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
        return memo->toPlainText();
    }
    return qobject_cast<QComboBox*>(field)->currentText();
}

// Types `text` key by key, as a keyboard sends it: Return for a line break, the key of an ASCII
// character, and for any other character a key event carrying it, which QTest::keyClicks cannot
// send beyond Latin-1.
inline void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c == u'\n') {
            QTest::keyClick(widget, Qt::Key_Return);
        } else if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// A shown, active main window, as right after start-up.
inline std::unique_ptr<TForm1> ShowForm() {
    auto form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) {
        qWarning("the main window did not become active");
    }
    return form;
}

// Sets every field to a text of its own, so a test can see which ones a command changed.
inline void FillWithNames(TForm1& form) {
    PresetRecord record;
    for (const FieldInfo& info : kFieldTable) {
        record.Set(info.field, "old " + std::string(info.name));
    }
    form.FillAllFields(record);
}

inline void ClickButton(QWidget* window, const QString& name) {
    QTest::mouseClick(Child<QToolButton>(window, name), Qt::LeftButton);
}

// What a modal widget showed when it appeared.
struct Seen {
    QString name;      // objectName
    QString title;     // window title
    QString text;      // message box text
    QString folder;    // file dialog: the folder it opened in
    QString proposed;  // file dialog: the name in its name box
    QString filter;    // file dialog: the name filter in use
};

// Answers modal widgets in the order they appear, one step each. A modal widget that appears
// when no step is left is cancelled, so a wrong turn fails the test instead of hanging it.
class ModalScript : public QObject {
  public:
    using Step = std::function<void(QWidget*)>;

    ModalScript() {
        connect(&timer_, &QTimer::timeout, this, &ModalScript::Poll);
        timer_.start(10);
    }

    ModalScript& Then(Step step) {
        steps_.push_back({std::move(step), false});
        return *this;
    }
    // A further step for the dialog answered last, once it is back in front (say after the
    // user said No to a box it asked).
    ModalScript& ThenAgain(Step step) {
        steps_.push_back({std::move(step), true});
        return *this;
    }
    // Modal widgets named `name` (say a progress dialog that may close before it is seen) are
    // left to run on their own: neither answered nor noted.
    ModalScript& Leave(const QString& name) {
        left_ << name;
        return *this;
    }

    const QList<Seen>& seen() const { return seen_; }
    QStringList names() const {
        QStringList list;
        for (const Seen& entry : seen_) {
            list << entry.name;
        }
        return list;
    }
    bool finished() const { return steps_.empty(); }

  private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        // A dialog already answered stays modal until it has finished, also while a box it
        // opened itself is closing; it is not met again as a new one.
        if (modal == nullptr || left_.contains(modal->objectName())) {
            return;
        }
        const bool again = answered_.contains(modal);
        if (again && (steps_.empty() || !steps_.front().again)) {
            return;
        }
        if (!again) {
            answered_.append(modal);
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                connect(
                    dialog, &QDialog::finished, this,
                    [this, dialog] { answered_.removeAll(dialog); }, Qt::SingleShotConnection);
            }
        }
        seen_.append(Describe(modal));
        Step step = [](QWidget* widget) { qobject_cast<QDialog*>(widget)->reject(); };
        if (!steps_.empty()) {
            step = std::move(steps_.front().step);
            steps_.pop_front();
        }
        // Acted on from an event of its own: a step may open a further modal widget, and this
        // timer does not fire again while its own slot is still running.
        QPointer<QWidget> target(modal);
        QTimer::singleShot(0, this, [target, step] {
            if (target) {
                step(target);
            }
        });
    }

    static Seen Describe(QWidget* modal) {
        Seen entry{modal->objectName(), modal->windowTitle(), {}, {}, {}, {}};
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            entry.text = box->text();
        }
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            entry.folder = dialog->directory().absolutePath();
            entry.filter = dialog->selectedNameFilter();
            if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit")) {
                entry.proposed = name->text();
            }
        }
        return entry;
    }

    struct Planned {
        Step step;
        bool again;
    };

    QTimer timer_;
    std::deque<Planned> steps_;
    QList<QPointer<QWidget>> answered_;
    QList<Seen> seen_;
    QStringList left_;
};

// Steps.

// Clicks a message box button. Anything else that shows up instead is cancelled, which the
// test then sees in ModalScript::names().
inline ModalScript::Step Press(QMessageBox::StandardButton which) {
    return [which](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr || box->button(which) == nullptr) {
            qobject_cast<QDialog*>(modal)->reject();
            return;
        }
        QTest::mouseClick(box->button(which), Qt::LeftButton);
    };
}

// Clicks the message box button that reads `text` (a button of the box's own, say "Quit").
inline ModalScript::Step PressButton(const QString& text) {
    return [text](QWidget* modal) {
        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
            if (button->text() == text) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        qobject_cast<QDialog*>(modal)->reject();
    };
}

// How a message box looked: its icon, its buttons' texts in alphabetical order, and the texts
// of its default and escape buttons.
struct BoxLook {
    int icon = -1;
    QStringList buttons;
    QString byDefault;
    QString escape;
};

// Notes how the box looks into `look`, then presses `key` on it.
inline ModalScript::Step LookAndPress(BoxLook& look, Qt::Key key) {
    return [&look, key](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        const auto text = [](const QAbstractButton* button) {
            return button != nullptr ? button->text().remove(u'&') : QString();
        };
        look.icon = box->icon();
        for (const QAbstractButton* button : box->buttons()) {
            look.buttons << text(button);
        }
        look.buttons.sort();
        look.byDefault = text(box->defaultButton());
        look.escape = text(box->escapeButton());
        QTest::keyClick(box, key);
    };
}

// Closes the box as the window manager's close button does.
inline ModalScript::Step CloseBox() {
    return [](QWidget* modal) { modal->close(); };
}

inline ModalScript::Step PressKey(Qt::Key key) {
    return [key](QWidget* modal) { QTest::keyClick(modal, key); };
}

// Types `path` into the file dialog's name box and presses Return.
inline ModalScript::Step Choose(const QString& path) {
    return [path](QWidget* modal) {
        auto* name = modal->findChild<QLineEdit*>("fileNameEdit");
        if (name == nullptr) {
            qobject_cast<QDialog*>(modal)->reject();
            return;
        }
        name->selectAll();
        QTest::keyClicks(name, path);
        QTest::keyClick(name, Qt::Key_Return);
    };
}

// Keeps whatever name the dialog proposes and presses Return.
inline ModalScript::Step Confirm() {
    return [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); };
}

inline ModalScript::Step Cancel() {
    return [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); };
}

// Drags `paths` over the window and drops them, as a file manager does; then lets the window
// handle the drop, answering its boxes by the running script. False when the window would not
// take the drag.
inline bool DropFiles(TForm1& form, const QStringList& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths) {
        urls << QUrl::fromLocalFile(path);
    }
    data.setUrls(urls);
    const QPoint middle = form.rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &drop);
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

// The lines this test program prints when started again with `arguments` under `locale`, as a
// session in that language starts a program, with `environment` added; empty when it fails.
inline QStringList LinesOfChildUnder(const QString& locale, const QStringList& arguments,
                                     const QProcessEnvironment& environment = {}) {
    QProcess child;
    QProcessEnvironment session = QProcessEnvironment::systemEnvironment();
    session.insert("LANG", locale);
    session.insert("LC_ALL", locale);
    session.insert("LANGUAGE", "");
    session.insert(environment);
    child.setProcessEnvironment(session);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(120000) || child.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// Points the editor's settings at a new, empty folder of the test's own: the user's are never
// read or changed, and what an earlier test chose is forgotten.
inline void ForgetSettings() {
    static std::deque<QTemporaryDir> folders;
    folders.emplace_back();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folders.back().path());
}

template <class TestClass>
int RunUiTest(int argc, char** argv) {
    QApplication application(argc, argv);
    ForgetSettings();
    TestClass test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace quorvane::uitest
