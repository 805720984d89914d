#include "application_icon.h"

#include <QString>
#include <array>

namespace {

constexpr std::array<int, 9> kIconSizes{16, 24, 32, 48, 64, 72, 96, 128, 256};

}  // namespace

QIcon ApplicationIcon() {
    QIcon icon;
    for (int size : kIconSizes) {
        icon.addFile(QString(":/icons/quorvane-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}
