#include "cli/TableHandouts.h"

#include "expr/Evaluator.h"
#include "expr/NumberFormat.h"
#include "print/FormulaLatex.h"
#include "print/LatexPreamble.h"
#include "print/TableText.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <utility>

namespace {

// Digits of the numbers on a worksheet, as the readouts show them.
constexpr int kShownDigits = 10;

std::string ValueText(double value, OutputFormat format) {
    return format == OutputFormat::Csv ? RoundTripNumber(value)
                                       : FormatNumber(value, kShownDigits, false);
}

} // namespace

void WriteFitHandout(OutputFormat format, const FitState& state, const TableRun& run,
                     std::ostream& out, std::ostream& err) {
    TextTable table;
    table.header = {"x", "y", "p(x)"};
    for (int row = 0; row < state.m_data.rows; ++row) {
        const double x = state.m_data.Get(0, row);
        const double y = state.m_data.Get(1, row);
        const double fitted = state.m_program.Evaluate(x);
        const bool real = EvalStatus == EvalResult::Ok;
        table.rows.push_back({ValueText(x, format), ValueText(y, format),
                              real ? ValueText(fitted, format) : std::string()});
    }
    if (format == OutputFormat::Csv) {
        out << TableCsv(table);
        err << "p(x) = " << run.fitted->text << '\n';
        return;
    }
    out << LatexPackagesComment(true, true) << TableLatex(table) << '\n'
        << "\\[ p(x) = " << FormulaLatex(state.m_expr, kShownDigits) << " \\]\n";
}

const std::string* WrittenGrid::Find(int row, int col) const {
    const auto cell = cells.find({row, col});
    return cell == cells.end() ? nullptr : &cell->second;
}

WrittenGrid GridOf(const TableRun& run) {
    WrittenGrid grid;
    for (const GridCellText& cell : run.cells) {
        grid.cells[{cell.gridRow, cell.gridCol}] = cell.text;
        grid.rows = std::max(grid.rows, cell.gridRow);
        grid.cols = std::max(grid.cols, cell.gridCol);
    }
    return grid;
}

void WriteMatrixHandout(OutputFormat format, const FitState& state, const TableRun& run,
                        std::ostream& out) {
    const WrittenGrid written = GridOf(run);
    TextTable table;
    for (int r = 1; r <= written.rows; ++r) {
        std::vector<std::string> cells;
        for (int c = 1; c <= written.cols; ++c) {
            const std::string* cell = written.Find(r, c);
            if (!cell)
                cells.emplace_back();
            else if (format == OutputFormat::Csv)
                cells.push_back(RoundTripNumber(state.m_data.Get(c - 1, r - 1)));
            else
                cells.push_back(*cell);
        }
        table.rows.push_back(std::move(cells));
    }
    if (format == OutputFormat::Csv)
        out << TableCsv(table);
    else
        out << LatexPackagesComment(true, false) << TableLatex(table);
}
