#include "application_icon.h"

#include <QString>
#include <array>

namespace {

// The sizes window managers draw a window's own icon at: title bar, task bar, switcher. Every
// size is sent to the X server as the window maps, and the four larger ones (72 to 256) would
// slow the start-up by a tenth; launchers and menus take those from the installed icon theme.
constexpr std::array<int, 5> kIconSizes{16, 24, 32, 48, 64};

}  // namespace

QIcon ApplicationIcon() {
    QIcon icon;
    for (int size : kIconSizes) {
        icon.addFile(QString(":/icons/quorvane-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}
