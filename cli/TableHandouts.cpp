/*
 * Turns a finished fit or matrix run into text: a polynomial line, or a table in CSV or LaTeX.
 * Both table writers send their numbers through one formatter, so the format alone decides between
 * full digits and rounded ones. They read the run together with the FitState it worked on, so that
 * state must still hold the run's data, program and expression when they are called.
 */
#include "cli/TableHandouts.h"

#include "expr/Evaluator.h"
#include "methods/PolynomialText.h"
#include "print/FormulaLatex.h"
#include "print/LatexPreamble.h"
#include "print/NumberOnPaper.h"
#include "print/TableText.h"

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <utility>

namespace {

std::string ValueText(double value, OutputFormat format) {
    return format == OutputFormat::Csv ? NumberInFull(value) : NumberOnPaper(value, kPaperDigits);
}

// p(x) from the fit's own coefficients, every digit of them, lowest power first; none when the
// run left none.
std::optional<double> FittedValue(const TableRun& run, double x) {
    if (!run.summary || run.summary->coefficients.empty())
        return std::nullopt;
    const std::vector<double>& c = run.summary->coefficients;
    double value = 0;
    // Horner's rule, from the highest power down. With coefficients 1, 2, 3 and x = 2 the value
    // goes 3, then 3*2+2 = 8, then 8*2+1 = 17, which is 1 + 2*2 + 3*4.
    for (auto k = c.rbegin(); k != c.rend(); ++k)
        value = value * x + *k;
    return value;
}

// A number rounded as on paper, an exponent written as a power of ten ("(2.5*10^(11))"): in a
// function a bare "e" is Euler's number.
std::string EngineNumberOnPaper(double value) {
    const std::string text = NumberOnPaper(value, kPaperDigits);
    const auto e = text.find('e');
    if (e == std::string::npos)
        return text;
    // The exponent keeps its sign: "2.5e-7" becomes "(2.5*10^(-7))". The outer parentheses hold
    // the number together as one factor beside an x or a power.
    return "(" + text.substr(0, e) + "*10^(" + text.substr(e + 1) + "))";
}

} // namespace

std::string FittedTextOnPaper(const FitState& state, const TableRun& run) {
    const std::string whole = run.fitted ? run.fitted->text : std::string();
    std::string text;
    // The method recorded as the last fit decides; m_method counts only when none is recorded. The
    // text is then built again from the data, because rounding the finished text would mean
    // parsing it.
    switch (state.m_lastFit.value_or(state.m_method)) {
    case TableMethod::LeastSquaresLine:
        text = LeastSquaresLineText(state.m_data, EngineNumberOnPaper).value_or(whole);
        break;
    case TableMethod::PolynomialRegression:
        // Takes the degree the run used, not the one asked for, so that this text has the same
        // terms as the fit.
        text =
            PolynomialRegressionText(state.m_data, run.degreeUsed.value_or(1), EngineNumberOnPaper);
        break;
    case TableMethod::LagrangeInterpolation:
        text = LagrangeInterpolationText(state.m_data, EngineNumberOnPaper);
        break;
    default:
        return whole;
    }
    // The window writes "0" for a polynomial with no term.
    return text.empty() ? whole : text;
}

void WriteFitHandout(OutputFormat format, CsvConvention convention, const FitState& state,
                     const TableRun& run, std::ostream& out, std::ostream& err) {
    TextTable table;
    table.header = {"x", "y", "p(x)"};
    for (int row = 0; row < state.m_data.rows; ++row) {
        const double x = state.m_data.Get(0, row);
        const double y = state.m_data.Get(1, row);
        std::optional<double> fitted = FittedValue(run, x);
        if (!fitted) {
            // Without coefficients the compiled function gives the value. EvalStatus is shared
            // state that tells how this evaluation went, so read it before evaluating anything
            // else. A failed point keeps its row, with p(x) empty.
            const double value = state.m_program.Evaluate(x);
            if (EvalStatus == EvalResult::Ok)
                fitted = value;
        }
        table.rows.push_back({ValueText(x, format), ValueText(y, format),
                              fitted ? ValueText(*fitted, format) : std::string()});
    }
    if (format == OutputFormat::Csv) {
        out << TableCsv(table, convention);
        // Kept off the output so that the CSV there is the table alone.
        err << "p(x) = " << run.fitted->text << '\n';
        return;
    }
    out << LatexPackagesComment(true, true) << TableLatex(table) << '\n'
        << "\\[ p(x) = " << FormulaLatex(state.m_expr, kPaperDigits) << " \\]\n";
}

const std::string* WrittenGrid::Find(int row, int col) const {
    // The pointer leads into the map, so it lasts no longer than the grid. Null means never
    // written, which differs from a cell written with empty text.
    const auto cell = cells.find({row, col});
    return cell == cells.end() ? nullptr : &cell->second;
}

WrittenGrid GridOf(const TableRun& run) {
    WrittenGrid grid;
    for (const GridCellText& cell : run.cells) {
        // A cell written twice keeps its last text. Cells at (1, 1) and (3, 2) give 3 rows and 2
        // columns.
        grid.cells[{cell.gridRow, cell.gridCol}] = cell.text;
        grid.rows = std::max(grid.rows, cell.gridRow);
        grid.cols = std::max(grid.cols, cell.gridCol);
    }
    return grid;
}

void WriteMatrixHandout(OutputFormat format, CsvConvention convention, const FitState& state,
                        const TableRun& run, std::ostream& out) {
    const WrittenGrid written = GridOf(run);
    TextTable table;
    for (int r = 1; r <= written.rows; ++r) {
        std::vector<std::string> cells;
        for (int c = 1; c <= written.cols; ++c) {
            const std::string* cell = written.Find(r, c);
            // The written text only tells whether the cell exists; the number comes from the data,
            // so CSV is not held to the digits of that text. Get takes the column first and counts
            // from 0: grid row 2, column 3 is Get(2, 1).
            if (!cell)
                cells.emplace_back();
            else
                cells.push_back(ValueText(state.m_data.Get(c - 1, r - 1), format));
        }
        table.rows.push_back(std::move(cells));
    }
    if (format == OutputFormat::Csv)
        out << TableCsv(table, convention);
    else
        out << LatexPackagesComment(true, false) << TableLatex(table);
}
