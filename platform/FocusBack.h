#pragma once
// A widget taking the keyboard back from a part of itself (the grid from its cell editor): a
// screen reader hears where the focus lands inside it, its current cell, not the widget
// introduced anew as if the student had just come to it. Without a screen reader it is a plain
// setFocus.

class QWidget;

void FocusBackFromPart(QWidget& widget);
// Inside FocusBackFromPart, while the widget's own focus-in handling runs: it need not say
// where the focus landed again.
bool FocusComingBackFromPart(const QWidget& widget);
