#pragma once
// The one crossing between the core's byte strings and Qt's text. Bytes that are not UTF-8 are
// shown as their Latin-1 characters rather than dropped, so nothing read vanishes from view.

#include <QString>
#include <string>
#include <string_view>

#include "display_text.h"

inline QString ToQString(std::string_view bytes) {
    const std::string utf8 = quorvane::ToDisplayUtf8(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A name or label from the core's tables, which are ASCII, as Qt text; an object name so made
// finds the widget the window description gave it.
inline QString Latin1Name(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Qt 6 names files in UTF-8 on Unix, so the same conversion serves values and paths.
inline std::string ToBytes(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}
