// The solver's formula panel: background repaint, height search and drawing of f and f', with
// the real formula font, for typical functions and for 50-character functions whose
// derivatives are large.

#include "display/DeviceTextTarget.h"
#include "display/FormulaFonts.h"
#include "display/FormulaLayout.h"
#include "display/FormulaPanel.h"
#include "expr/Derivative.h"
#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"
#include "platform/DeviceContext.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <optional>
#include <string>

namespace {

const char* const kTypical[] = {"3x^2-2x+1", "(x^2+1)/(x-1)", "e^(2x)sen(x)", "x^x",
                                "(ln(x))/x", "(sen(x))^2",    "1/(1+1/x)"};

// At most 50 characters each, chosen for large derivatives: nested chain rules, quotients of
// powers, a continued fraction and a tower of powers.
const char* const kLarge[] = {
    "sen(cos(tan(ln(x^2+1)/x)^2)/(x+1))^(x/(x^2+1))+x^x",
    "((x+1)/(x-1))^((x+2)/(x-2))/((x+3)/(x-3))^sen(x^2)",
    "1/(1+1/(1+1/(1+1/(1+1/(1+1/(1+1/(1+1/(1+x))))))))",
    "x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x",
    "sen(x)^2+cos(x)^2+tan(x)^2+ln(x)^2+log(x)^2+e^x^2",
    "9x^8+8x^7+7x^6+6x^5+5x^4+4x^3+3x^2+2x+1-sen(x)",
    "e^(sen(x))*ln(x)/(x^2+1)+cos(x)^3/(x+2)-x^(1/3)",
};

// Both trees are simplified, and the derivative is taken from the simplified f.
struct Formulas {
    ExprTree f;
    ExprTree derivative;
};

// Gives nothing when PrepareExpression returns anything but 0, so a refused text never reaches the
// parser.
std::optional<Formulas> Build(const std::string& typed) {
    std::string text = typed;
    if (PrepareExpression(text) != 0)
        return std::nullopt;
    // The derivative starts as null because it can be made only once f has been simplified in
    // place.
    Formulas out{ParseExpression(text), nullptr};
    SimplifyFully(*out.f);
    out.derivative = Differentiate(*out.f);
    SimplifyFully(*out.derivative);
    return out;
}

// Counts the node itself and everything below it: a leaf gives 1, a node with two leaves 1 + 1 + 1
// = 3.
int CountNodes(const ExprNode& node) {
    return 1 + (node.left ? CountNodes(*node.left) : 0) +
           (node.right ? CountNodes(*node.right) : 0);
}

// Times the panel's repaint alone: parsing, simplifying and differentiating are done once, before
// the loop.
void BM_Panel(benchmark::State& state, const char* typed) {
    const std::optional<Formulas> formulas = Build(typed);
    if (!formulas) {
        state.SkipWithError("function refused");
        return;
    }
    QImage surface(600, 400, QImage::Format_RGB32);
    surface.fill(0xFF000000u);
    FormulaFonts fonts; // lives as long as the window, as in the solver
    for (auto _ : state) {
        // The context and the target are built anew on each pass, so their construction is part of
        // the measured time.
        DeviceContext dc(surface);
        dc.FillRect(kFormulaPanelRect, 0xFF000000u); // stands in for the skin repaint
        DeviceTextTarget target(dc, fonts);
        DrawPanelFormulas(target, *formulas->f, *formulas->derivative);
    }
    // The timer has stopped when the loop ends, so fitting both formulas once more for the
    // counters adds nothing to the result.
    DeviceContext dc(surface);
    DeviceTextTarget target(dc, fonts);
    const auto fFit = FitFormula(target, *formulas->f, kFunctionArea);
    const auto dfFit = FitFormula(target, *formulas->derivative, kDerivativeArea);
    state.counters["f_nodes"] = CountNodes(*formulas->f);
    state.counters["df_nodes"] = CountNodes(*formulas->derivative);
    // A height of 0 reports that no fit was found for the area.
    state.counters["f_height"] = fFit ? fFit->fontHeight : 0;
    state.counters["df_height"] = dfFit ? dfFit->fontHeight : 0;
}

// The layout's own share: the same panel on a fixed-width target that draws nothing.
class NullTarget : public TextTarget {
  public:
    // Each byte is 7 wide at any height: "sen" measures 21 by 10 at height 10 and 21 by 20 at
    // height 20. Trying another height therefore changes how tall a text is but not how wide.
    TextExtent MeasureText(std::string_view text, int height) override {
        return {7 * static_cast<int>(text.size()), height};
    }
    void DrawText(int, int, std::string_view, int, FormulaColour) override {}
    void SetPixel(int, int, FormulaColour) override {}
    InkOverhang FormulaOverhang(int) override { return {}; }
};

// Runs the same call as BM_Panel without a surface, fonts or background fill, so what remains is
// the layout's work and the calls to the empty target.
void BM_LayoutOnly(benchmark::State& state, const char* typed) {
    const std::optional<Formulas> formulas = Build(typed);
    if (!formulas) {
        state.SkipWithError("function refused");
        return;
    }
    NullTarget target;
    for (auto _ : state)
        DrawPanelFormulas(target, *formulas->f, *formulas->derivative);
}

} // namespace

int main(int argc, char** argv) {
    // Set before the application is made, since Qt chooses its platform then. With offscreen the
    // benchmark needs no display; a platform the user has already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes its own options out of argc and argv first, and the benchmark library then parses
    // what is left.
    QGuiApplication app(argc, argv);
    // The benchmarks run only after these loops, so the name may be a temporary that the library
    // copies, while the typed pointer must stay valid; it points to a string literal.
    for (const char* typed : kTypical)
        benchmark::RegisterBenchmark((std::string("Typical/") + typed).c_str(), BM_Panel, typed)
            ->Unit(benchmark::kMicrosecond);
    for (const char* typed : kLarge)
        benchmark::RegisterBenchmark((std::string("Large/") + typed).c_str(), BM_Panel, typed)
            ->Unit(benchmark::kMicrosecond);
    // The part after the slash matches the Large/ names, so the two times can be set side by side
    // for each function.
    for (const char* typed : kLarge)
        benchmark::RegisterBenchmark((std::string("LayoutOnly/") + typed).c_str(), BM_LayoutOnly,
                                     typed)
            ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
