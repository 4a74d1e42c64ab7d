#pragma once
// What the fitting window keeps of a student's work between runs of the program: the table as
// its cells' texts, the degree field and the method. The fitting lock and the plot's view
// start afresh, as a new window's do. No Qt.

#include "fit/GridModel.h"
#include "methods/TableMethod.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FitWork {
    // The texts of the grid's data cells from (1, 1), row by row, up to the last text of each.
    std::vector<std::vector<std::string>> rows;
    std::string degreeText = "1";
    TableMethod method = TableMethod::GaussElimination;

    bool operator==(const FitWork&) const = default;
};

// The grid's texts within the data cells that hold any.
std::vector<std::vector<std::string>> GridTexts(const GridModel& grid);
// The same while a number is typed: `typed`, the cell editor's text, as the current cell's
// text, which is what closing the editor would leave there.
std::vector<std::vector<std::string>> GridTextsWhileTyping(const GridModel& grid,
                                                           const std::string& typed);

// Texts are written as the file can hold them: control characters as blanks, at most 255 bytes
// (the longest text a paste puts in a cell, fit/GridClipboard.h).
std::string WriteFitWork(const FitWork& work);
// None for a text that makes no sense as the fitting window's work (not ours, a method
// unknown, more than 99 rows or columns, a cell text a cell cannot hold).
std::optional<FitWork> ReadFitWork(std::string_view text);
