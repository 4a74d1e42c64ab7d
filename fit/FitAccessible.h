#pragma once
// The fitting window's controls named for assistive technology.

class QWidget;

void NameFitControls(QWidget& window);
