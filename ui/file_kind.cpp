#include "file_kind.h"

#include <QStringList>

#include "byte_text.h"
#include "foreign_head.h"
#include "nms_reader.h"
#include "photo_head.h"
#include "whole_file.h"

bool IsNeitherPresetNorText(const quorvane::LineList& lines) {
    if (quorvane::HasAnyKeyLine(lines)) {
        return false;
    }
    for (const std::string_view line : lines) {
        if (line.find('\0') != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

QString PhotoNamePatterns() {
    QStringList patterns{"*.jpg", "*.jpeg", "*.tif", "*.tiff", "*.heic", "*.heif", "*.hif"};
    for (const std::string_view extension : quorvane::kRawPhotoExtensions) {
        patterns << "*." + Latin1Name(extension);
    }
    patterns << "*.xmp";
    return patterns.join(u' ');
}

QString ForeignPresetNamePatterns() {
    return "*.lrtemplate *.copreset *.xml *.dtpreset *.args *.txt";
}

bool IsForeignPresetFile(const QString& path) {
    // Read as a photo's head is, so a FIFO in the file's place cannot block the window.
    const std::optional<std::string> head =
        quorvane::ReadRegularFileHead(ToBytes(path), quorvane::kForeignHeadSize);
    return head && quorvane::ForeignFormatOfHead(*head).has_value();
}

bool HasPresetName(const QString& path) {
    return path.endsWith(".nms", Qt::CaseInsensitive);
}

bool IsPhotoFile(const QString& path) {
    // A FIFO or device is no photo: reading one could block or take its data.
    const std::optional<std::string> head =
        quorvane::ReadRegularFileHead(ToBytes(path), quorvane::kPhotoHeadSize);
    if (!head) {
        return false;
    }
    if (quorvane::HeadLooksLikePhoto(*head)) {
        return true;
    }
    return !HasPresetName(path) && quorvane::IsRawPhotoName(ToBytes(path));
}
