#pragma once
// What a screen reader hears of the window: the toolbar buttons by their hints, the toolbar's
// spacers as separators, nothing of hidden widgets, and the category box's edit part by its label.

class QWidget;

// Sets up `window`, the main window built from its description; call once, before it is shown.
void MakeAccessible(QWidget* window);
