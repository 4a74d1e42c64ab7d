// ajustar and matriz: the curve-fitting window's methods on a table read from the input.
#include "cli/Commands.h"

#include "cli/CommandLine.h"
#include "cli/TableInput.h"
#include "expr/Prepare.h"
#include "methods/FitMethods.h"
#include "methods/PolynomialText.h"

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <utility>

namespace {

int CodeOf(const std::map<std::string, int>& codes, const std::string& name) {
    const auto found = codes.find(name);
    if (found == codes.end())
        throw UsageError("método desconocido: " + Quoted(name));
    return found->second;
}

// The grid as the matrix methods leave it, and whether they beeped.
class GridRecorder : public FitWindowOps {
  public:
    void WriteCellText(int gridRow, int gridCol, const std::string& text) override {
        cells[{gridRow, gridCol}] = text;
        rows = std::max(rows, gridRow);
        cols = std::max(cols, gridCol);
    }
    void CloseCellEditor() override {}
    void ExchangeData(bool) override {}
    void Beep() override { beeped = true; }
    void RedrawPlot() override {}

    std::map<std::pair<int, int>, std::string> cells;
    int rows = 0;
    int cols = 0;
    bool beeped = false;
};

} // namespace

int RunFitCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    const Arguments parsed = ParseArguments(args, {"--metodo", "--grado"}, {});
    if (!parsed.words.empty())
        throw UsageError("ajustar lee los puntos de la entrada y no lleva más argumentos");
    if (!parsed.Has("--metodo"))
        throw UsageError("ajustar necesita --metodo recta|regresion|lagrange");
    const int method = CodeOf({{"recta", METHOD_LEAST_SQUARES_LINE},
                               {"regresion", METHOD_POLYNOMIAL_REGRESSION},
                               {"lagrange", METHOD_LAGRANGE_INTERPOLATION}},
                              parsed.Value("--metodo", ""));
    int degree = 1;
    if (parsed.Has("--grado")) {
        if (method != METHOD_POLYNOMIAL_REGRESSION)
            throw UsageError("--grado solo vale con --metodo regresion");
        degree = ParseInteger(parsed.Value("--grado", ""), "--grado");
        if (degree < 1 || degree > 100)
            throw UsageError("--grado debe estar entre 1 y 100");
    }
    DataMatrix points;
    ReadTable(in, 2, points);
    points.Trim();
    if (points.rows == 0) {
        err << "quentar-cli: no hay puntos\n";
        return 1;
    }

    std::optional<std::string> text;
    if (method == METHOD_LEAST_SQUARES_LINE) {
        text = LeastSquaresLineText(points);
    } else if (method == METHOD_POLYNOMIAL_REGRESSION) {
        const int used = ClampDegree(degree, points.rows);
        if (used != degree)
            err << "quentar-cli: grado usado: " << used << '\n';
        text = PolynomialRegressionText(points, used);
    } else {
        text = LagrangeInterpolationText(points);
    }
    if (!text) {
        err << "quentar-cli: no hay recta de mínimos cuadrados para estos puntos\n";
        return 1;
    }
    if (!text->empty())
        out << *text << '\n';
    std::string prepared = *text;
    const int result = PrepareExpression(prepared);
    if (result != 0) {
        err << "quentar-cli: el polinomio no es una función válida (código " << result << ")\n";
        return 1;
    }
    return 0;
}

int RunMatrixCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                     std::ostream& err) {
    const Arguments parsed = ParseArguments(args, {"--metodo"}, {});
    if (!parsed.words.empty())
        throw UsageError("matriz lee la tabla de la entrada y no lleva más argumentos");
    if (!parsed.Has("--metodo"))
        throw UsageError("matriz necesita --metodo reescribir|gauss|gauss-jordan|inversa");
    FitState state;
    state.m_method = CodeOf({{"reescribir", METHOD_REWRITE_TABLE},
                             {"gauss", METHOD_GAUSS_ELIMINATION},
                             {"gauss-jordan", METHOD_GAUSS_JORDAN},
                             {"inversa", METHOD_MATRIX_INVERSE}},
                            parsed.Value("--metodo", ""));
    ReadTable(in, 0, state.m_data);
    GridRecorder grid;
    RunMethod(state, grid);
    if (grid.beeped) {
        err << "quentar-cli: el resultado no cabe en la cuadrícula\n";
        return 1;
    }
    if (grid.cells.empty()) {
        err << "quentar-cli: la tabla está vacía\n";
        return 1;
    }
    for (int r = 1; r <= grid.rows; ++r) {
        for (int c = 1; c <= grid.cols; ++c)
            out << (c > 1 ? "\t" : "") << grid.cells[{r, c}];
        out << '\n';
    }
    return 0;
}
