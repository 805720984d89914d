#include "file_kind.h"

#include <QFile>
#include <QFileInfo>
#include <array>

#include "photo_library.h"

namespace {

// Enough for the longest signature after a byte order mark and a few blank lines.
constexpr qint64 kHeadSize = 256;

constexpr std::array<std::string_view, 3> kBinarySignatures{
    std::string_view("\xFF\xD8", 2),
    std::string_view("II*\0", 4),
    std::string_view("MM\0*", 4),
};
constexpr std::array<std::string_view, 2> kXmpSignatures{"<?xpacket", "<x:xmpmeta"};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view SkipBlank(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

}  // namespace

bool HeadLooksLikePhoto(std::string_view head) {
    for (const std::string_view signature : kBinarySignatures) {
        if (head.starts_with(signature)) {
            return true;
        }
    }
    const std::string_view text = SkipBlank(head);
    for (const std::string_view signature : kXmpSignatures) {
        if (text.starts_with(signature)) {
            return true;
        }
    }
    return false;
}

bool HasPresetName(const QString& path) {
    return path.endsWith(".nms", Qt::CaseInsensitive);
}

bool IsPhotoFile(const QString& path, PhotoLibrary& photos) {
    // A FIFO or device is never opened here: reading one could block or take its data.
    if (!QFileInfo(path).isFile()) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray head = file.read(kHeadSize);
    if (HeadLooksLikePhoto(
            std::string_view(head.constData(), static_cast<std::size_t>(head.size())))) {
        return true;
    }
    return !HasPresetName(path) && photos.IsRawPhotoName(path);
}
