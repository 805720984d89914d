#pragma once
// The window icon, in the five sizes 16 to 64 compiled into the editor. All nine sizes up to 256
// are installed in the icon theme for the desktop's launchers.

#include <QIcon>

QIcon ApplicationIcon();
