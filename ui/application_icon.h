#pragma once
// The application icon in the nine sizes compiled into the editor.

#include <QIcon>

QIcon ApplicationIcon();
