#pragma once
// The Clean question's checkbox: whether Clean first turns letters a camera cannot take into
// plain ones (Zürich: Zurich) rather than removing them. Off until the user turns it on; the
// last choice confirmed with OK is kept in the user's settings for the next Clean, in this run
// of the editor and later ones.

class QCheckBox;
class QMessageBox;

// Adds the checkbox "PlainLetters" to `box`, checked as it was last confirmed.
QCheckBox* AddPlainLettersChoice(QMessageBox& box);

// Keeps the state of `choice` for the next Clean.
void RememberPlainLettersChoice(const QCheckBox& choice);
