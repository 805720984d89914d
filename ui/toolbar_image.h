#pragma once
// A toolbar image from the compiled-in resources, at its own 16 x 16 and at twice that size.

#include <QIcon>

// `file` names the 16 x 16 image (":/toolbar/clear.png"); its "-32" sibling is what Qt draws on
// screens scaled by 1.5 (scaled down) or 2, instead of blowing the small one up. The sibling is no
// "@2x" file on purpose: Qt would take that for an image of scale 2 and pass it over at 1.5.
QIcon ToolbarImage(const QString& file);
