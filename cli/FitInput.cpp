/*
 * Checks the options of a fit, then reads its points and runs the method. ReadFitOptions has to
 * come first: it puts the method and degree into the FitState that FitInputPoints fills with data
 * and hands to RunTableMethod. Wrong options and a one-column table are thrown, while a table
 * without points is told on err and gives no run.
 */
#include "cli/FitInput.h"

#include "cli/MethodName.h"
#include "cli/TableInput.h"

#include <ostream>
#include <string>

namespace {

TableMethod FitMethodNamed(const std::string& name) {
    const std::string key = MethodKey(name);
    if (key == "recta")
        return TableMethod::LeastSquaresLine;
    if (key == "regresion")
        return TableMethod::PolynomialRegression;
    if (key == "lagrange")
        return TableMethod::LagrangeInterpolation;
    throw UsageError("método desconocido: " + Quoted(name));
}

} // namespace

void ReadFitOptions(const Arguments& parsed, FitState& state) {
    if (!parsed.words.empty())
        throw UsageError("ajustar lee los puntos de la entrada y no lleva más argumentos");
    if (!parsed.Has("--metodo"))
        throw UsageError("ajustar necesita --metodo recta|regresion|lagrange");
    state.m_method = FitMethodNamed(parsed.Value("--metodo", ""));
    // Holds for a regression without --grado and for the methods that refuse the option.
    state.m_degree = 1;
    if (parsed.Has("--grado")) {
        if (state.m_method != TableMethod::PolynomialRegression)
            throw UsageError("--grado solo vale con --metodo regresion");
        state.m_degree = ParseInteger(parsed.Value("--grado", ""), "--grado");
        if (state.m_degree < 1 || state.m_degree > 100)
            throw UsageError("--grado debe estar entre 1 y 100");
    }
}

std::optional<TableRun> FitInputPoints(FitState& state, std::istream& in, std::ostream& err) {
    const int columns = ReadTable(in, state.m_data);
    if (columns == 1)
        throw UsageError("ajustar necesita dos columnas, x e y, y la entrada tiene una");
    // Trimming comes before the row count is tested, so the test sees the table as the method
    // will.
    state.m_data.Trim();
    if (state.m_data.rows == 0) {
        err << "quentar-cli: no hay puntos\n";
        return std::nullopt;
    }
    // As in the fitting window, the points are the first two columns.
    if (columns > 2)
        err << "quentar-cli: se toman x de la columna 1 e y de la columna 2; "
            << (columns == 3 ? std::string("la otra columna no se usa")
                             : "las otras " + std::to_string(columns - 2) + " columnas no se usan")
            << '\n';
    TableRun run = RunTableMethod(state);
    // Said only when the run reports a degree and it differs from the state's: 5 asked for and 3
    // used prints 3.
    if (run.degreeUsed && *run.degreeUsed != state.m_degree)
        err << "quentar-cli: grado usado: " << *run.degreeUsed << '\n';
    return run;
}
