/*
 * Reads and stores boolean choices by key in the user's native-format settings, opening a fresh
 * QSettings object for each call.
 */
#include "remembered_choice.h"

#include <QSettings>

namespace {

constexpr const char* kSettingsOwner = "quorvane";

}  // namespace

bool RememberedChoice(const QString& key, bool fallback) {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, kSettingsOwner, kSettingsOwner)
        .value(key, fallback)
        .toBool();
}

void RememberChoice(const QString& key, bool value) {
    // The temporary writes the value out when it is destroyed.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, kSettingsOwner, kSettingsOwner)
        .setValue(key, value);
}
