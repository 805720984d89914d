/*
 * Centres the window in the available area, one axis at a time.
 */
#include "window_placement.h"

namespace {

int PlaceAlong(int start, int room, int length) {
    // Room 1000, length 601: start + 199.
    return length > room ? start : start + (room - length) / 2;
}

}  // namespace

QPoint PlaceWindow(QSize window, QRect available) {
    return {PlaceAlong(available.x(), available.width(), window.width()),
            PlaceAlong(available.y(), available.height(), window.height())};
}
