#pragma once
// The plot's place in a tool window's tab order: a widget over the plot area that takes the
// focus with Tab and lets every mouse event through to the window. While it has the focus it
// draws a thin frame inside the plot's edge, in the overlay's amber, over the window's picture
// (never into the window's surface, so no handout and no plot pixel carries it). The window
// reads its keys through its key filter with PlotStrokeOf.

#include "platform/FocusMark.h"
#include "tool/PlotKeys.h"

#include <QRgb>
#include <QWidget>

class QKeyEvent;

class PlotFocus : public QWidget {
    Q_OBJECT
  public:
    static constexpr QRgb kMarkColour = kFocusMarkColour;
    // The mark runs on the first pixels inside the plot's black frame.
    static constexpr int kMarkOffset = 1;

    explicit PlotFocus(QWidget* window);

  signals:
    // The plot gained the focus (Tab): the window shows the readout at the view's centre.
    void FocusGained();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// A key press as the plot's key table reads it.
PlotKeyStroke PlotStrokeOf(const QKeyEvent& event, bool heldRepeat, bool mouseBusy);
