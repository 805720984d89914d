#include "plain_letters.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QSettings>

namespace {

constexpr const char* kSettingsOwner = "quorvane";
constexpr const char* kKey = "clean/plainLetters";

}  // namespace

QCheckBox* AddPlainLettersChoice(QMessageBox& box) {
    auto* choice = new QCheckBox(
        QCoreApplication::translate(
            "TForm1",
            "First replace letters the camera cannot take with plain ones (Z\u00fcrich \u2192 "
            "Zurich)"),
        &box);
    choice->setObjectName("PlainLetters");
    choice->setChecked(
        QSettings(QSettings::NativeFormat, QSettings::UserScope, kSettingsOwner, kSettingsOwner)
            .value(kKey, false)
            .toBool());
    box.setCheckBox(choice);
    return choice;
}

void RememberPlainLettersChoice(const QCheckBox& choice) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kSettingsOwner,
                       kSettingsOwner);
    settings.setValue(kKey, choice.isChecked());
}
