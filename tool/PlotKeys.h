#pragma once
// What the plot of either tool window does with a key while it has the focus: the arrows pan
// the view by 10 pixels (1 with Ctrl), + and - (also from the keypad, and = for +) zoom in and
// out around the area's centre, 0 resets the view, and Space acts with the chosen tool at the
// centre. Each goes through the view rules the mouse uses. No Qt.

#include "tool/PlotView.h"

enum class PlotKey { Other, Left, Right, Up, Down, ZoomIn, ZoomOut, Reset, Space };

struct PlotKeyStroke {
    PlotKey key = PlotKey::Other;
    bool ctrl = false;
    bool alt = false; // Alt combinations belong to the window (the methods)
    bool repeat = false;
    // The mouse holds a press or drags: the view is the mouse's until the release.
    bool mouseBusy = false;
};

enum class PlotKeyAction { None, Pan, ZoomIn, ZoomOut, Reset, ActAtCentre };

struct PlotKeyPlan {
    PlotKeyAction action = PlotKeyAction::None;
    // Pan: how far the view moves over the plane, in pixels (right and down positive), and so
    // the picture the other way, as a mouse pan of (-dx, -dy) moves it.
    int dx = 0;
    int dy = 0;
    bool fine = false; // Ctrl: every pixel counts, as in a mouse pan with Ctrl
};

PlotKeyPlan PlotKeyPlanOf(const PlotKeyStroke& stroke);

// Carries out a pan or zoom plan on the view by the mouse's rules: a pan as a drag step by the
// same pixels, a zoom as a zoom click at the area's centre. Returns whether the view changed;
// the other actions are the window's.
bool ApplyPlotKeyPlan(PlotView& view, const PlotKeyPlan& plan);
