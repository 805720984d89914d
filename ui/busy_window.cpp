#include "busy_window.h"

#include <QGuiApplication>

BusyWindow::BusyWindow(QWidget& window, const QList<QWidget*>& inputs)
    : window_(&window), tookDrops_(window.acceptDrops()), focus_(window.focusWidget()) {
    // Busy, not waiting: the window can still be moved, resized and closed.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    window.setAcceptDrops(false);
    for (QWidget* input : inputs) {
        if (!input->testAttribute(Qt::WA_Disabled)) {
            input->setEnabled(false);
            disabled_ << input;
        }
    }
}

BusyWindow::~BusyWindow() {
    for (const QPointer<QWidget>& input : disabled_) {
        if (input) {
            input->setEnabled(true);
        }
    }
    if (window_) {
        window_->setAcceptDrops(tookDrops_);
    }
    // Disabling the field the user was in took the focus away from it.
    if (focus_ && focus_->isEnabled()) {
        focus_->setFocus(Qt::OtherFocusReason);
    }
    QGuiApplication::restoreOverrideCursor();
}
