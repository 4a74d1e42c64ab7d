#include "cli/TableHandouts.h"

#include "expr/Evaluator.h"
#include "expr/NumberFormat.h"
#include "print/FormulaLatex.h"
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
    out << TableLatex(table) << '\n'
        << "\\[ p(x) = " << FormulaLatex(state.m_expr, kShownDigits) << " \\]\n";
}

void WriteMatrixHandout(OutputFormat format, const FitState& state, const TableRun& run,
                        std::ostream& out) {
    std::map<std::pair<int, int>, std::string> written;
    int rows = 0;
    int cols = 0;
    for (const GridCellText& cell : run.cells) {
        written[{cell.gridRow, cell.gridCol}] = cell.text;
        rows = std::max(rows, cell.gridRow);
        cols = std::max(cols, cell.gridCol);
    }
    TextTable table;
    for (int r = 1; r <= rows; ++r) {
        std::vector<std::string> cells;
        for (int c = 1; c <= cols; ++c) {
            const auto cell = written.find({r, c});
            if (cell == written.end())
                cells.emplace_back();
            else if (format == OutputFormat::Csv)
                cells.push_back(RoundTripNumber(state.m_data.Get(c - 1, r - 1)));
            else
                cells.push_back(cell->second);
        }
        table.rows.push_back(std::move(cells));
    }
    out << (format == OutputFormat::Csv ? TableCsv(table) : TableLatex(table));
}
