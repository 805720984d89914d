#pragma once
// The column of field labels in the window's language: each label's text, its width, and the
// room the fields make for a language whose labels are longer than the design's.

class QWidget;

// Each label whose buddy is a field gets that field's label in the window's language.
void NameFieldLabels(QWidget& window);

// Labels are as wide as their text in whatever font the desktop uses.
void FitLabelsToText(QWidget& window);

// When the longest label would come too near its field, the fields and what stands right of
// them move right, and `window` and `toolbar` widen by as much; the fields keep their width.
void WidenLabelColumn(QWidget& window, QWidget& toolbar);
