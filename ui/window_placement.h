#pragma once
// Where the window goes when it is first shown.

#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner for a window of `window` size on a screen whose free area (without
// panels) is `available`: centred there, integer halves rounding toward zero; along a side
// where the window does not fit, at the area's edge, so its title bar and toolbar stay within
// reach.
QPoint PlaceWindow(QSize window, QRect available);
