#pragma once
// A window whose fields are about to get what some work in the background gives: until then
// the user can neither type there nor start a command or a drop that would race with it, and
// sees why.

#include <QList>
#include <QPointer>
#include <QWidget>

class BusyWindow {
  public:
    // The application shows the busy cursor, `window` takes no drops and each of `inputs` is
    // disabled (it takes no typing or clicks, and looks it).
    BusyWindow(QWidget& window, const QList<QWidget*>& inputs);
    // Each gets back the state it had, and the focus goes back where it was.
    ~BusyWindow();
    BusyWindow(const BusyWindow&) = delete;
    BusyWindow& operator=(const BusyWindow&) = delete;

  private:
    QPointer<QWidget> window_;
    bool tookDrops_;
    QList<QPointer<QWidget>> disabled_;
    QPointer<QWidget> focus_;
};
