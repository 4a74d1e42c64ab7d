#pragma once
// The one way in to a window's private state, for set-ups that no user action makes quickly
// enough (a benchmark's 98 x 99 table before each timed run). Everything else goes through
// the window's public face and its children.

#include "fit/FitDlg.h"

struct WindowProbe {
    static FitState& State(CFitDlg& window) { return window.m_state; }
};
