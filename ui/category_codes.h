#pragma once
// What the codes of the Category list mean: the list shows the bare codes a camera stores, and
// each item tells its meaning as its tooltip and to a screen reader.

class QComboBox;

// Gives each item of `box` whose text is a known code its meaning, in the window's language, as
// its tooltip and its accessible description. The items' texts stay the codes.
void DescribeCategoryCodes(QComboBox& box);
