#pragma once
// The three plot tools of both tool windows and the pointer shape each shows over the plot.
// No Qt.

#include "skin/SkinCursorKind.h"

#include <optional>

// Numbered as the pointer shapes they show.
enum class PlotTool : int {
    Pan = 3,
    Zoom = 4,
    // The solver's interval tool (readout, and the limits by dragging) and the fitting window's
    // point tool (a click adds a data point): both show the crosshair.
    Mark = 5,
};

constexpr SkinCursor ShapeOf(PlotTool tool) {
    return static_cast<SkinCursor>(tool);
}

// The tool whose shape the pointer shows, if any.
constexpr std::optional<PlotTool> ToolShownBy(SkinCursor shape) {
    switch (shape) {
    case SkinCursor::Hand:
        return PlotTool::Pan;
    case SkinCursor::Magnifier:
        return PlotTool::Zoom;
    case SkinCursor::Crosshair:
        return PlotTool::Mark;
    default:
        return std::nullopt;
    }
}

// The tool buttons' order in both windows' tool groups.
inline constexpr PlotTool kToolButtonOrder[] = {PlotTool::Pan, PlotTool::Zoom, PlotTool::Mark};
