/*
 * Builds the Clean question's checkbox, checked as it was last stored under one settings key, and
 * stores its state back; the box it returns is what the remember call later reads.
 */
#include "plain_letters.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>

#include "remembered_choice.h"

namespace {

constexpr const char* kKey = "clean/plainLetters";

}  // namespace

QCheckBox* AddPlainLettersChoice(QMessageBox& box) {
    // Parented to the box, so it is deleted with it.
    auto* choice = new QCheckBox(
        QCoreApplication::translate(
            "TForm1",
            "First replace letters the camera cannot take with plain ones (Z\u00fcrich \u2192 "
            "Zurich)"),
        &box);
    choice->setObjectName("PlainLetters");
    // Unchecked until a choice has been stored.
    choice->setChecked(RememberedChoice(kKey, false));
    box.setCheckBox(choice);
    return choice;
}

void RememberPlainLettersChoice(const QCheckBox& choice) {
    RememberChoice(kKey, choice.isChecked());
}
