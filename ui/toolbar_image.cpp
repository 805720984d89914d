/*
 * Builds a two-size icon from a single file name.
 */
#include "toolbar_image.h"

#include <QString>

namespace {

constexpr int kImageSize = 16;

}  // namespace

QIcon ToolbarImage(const QString& file) {
    QIcon image;
    image.addFile(file, QSize(kImageSize, kImageSize));
    QString doubled = file;
    // Inserted before the last dot: ":/toolbar/clear.png" becomes ":/toolbar/clear-32.png".
    doubled.insert(doubled.lastIndexOf(u'.'), QString("-%1").arg(2 * kImageSize));
    image.addFile(doubled, QSize(2 * kImageSize, 2 * kImageSize));
    return image;
}
