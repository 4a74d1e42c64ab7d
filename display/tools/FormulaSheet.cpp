// Renders typed functions and their derivatives, each as the solver's formula panel would show
// them, into one PNG with the real formula font. For looking at the typesetting by eye.
//
//   quentar-formula-sheet [output.png] [function ...]

#include "display/DevicePanel.h"
#include "display/FormulaFonts.h"
#include "display/FormulaPanel.h"
#include "expr/Derivative.h"
#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"
#include "platform/DeviceContext.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kPanelWidth = kFormulaPanelRect.Width();
constexpr int kPanelHeight = kFormulaPanelRect.Height();
constexpr int kCaptionHeight = 18;
constexpr int kColumns = 4;

// Functions bind everything after them ("ln(x)/x" is ln(x/x)), so both typed forms are shown.
const std::vector<std::string> kDefaultFunctions = {
    "3x^2-2x+1",      "(x^2+1)/(x-1)",   "e^(2x)sen(x)", "x^x",        "ln(x)/x",
    "(ln(x))/x",      "sen(x)^2",        "(sen(x))^2",   "1/(1+1/x)",  "x+(-1)",
    "2sen(x)+cos(x)", "log(x^2+1)",      "tan(x/2)",     "pi*x^3-x/7", "(x+1)^(x-1)",
    "2.5x^1.5",       "(e^(x^2))/(x+1)", "x^x^x",        "-(x+1)^2",   "sen(cos(tan(x)))"};

// One panel, drawn where the solver window puts it, then cut out of a window-sized surface.
QImage RenderPanel(const std::string& typed, FormulaFonts& fonts) {
    QImage window(600, kFormulaPanelRect.bottom, QImage::Format_RGB32);
    window.fill(qRgb(0, 0, 0));
    std::string text = typed;
    const int status = PrepareExpression(text);
    {
        DeviceContext dc(window);
        if (status == 0) {
            ExprTree f = ParseExpression(text);
            SimplifyFully(*f);
            ExprTree derivative = Differentiate(*f);
            SimplifyFully(*derivative);
            DrawPanelFormulas(dc, fonts, *f, *derivative);
        }
    }
    QImage panel =
        window.copy(kFormulaPanelRect.left, kFormulaPanelRect.top, kPanelWidth, kPanelHeight);
    QPainter painter(&panel);
    painter.setPen(QColor(120, 120, 120));
    painter.drawRect(0, 0, kPanelWidth - 1, kPanelHeight - 1);
    if (status != 0)
        painter.drawText(8, 20, QString("rechazada (%1)").arg(status));
    return panel;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const std::string output = argc > 1 ? argv[1] : "/tmp/quentar-formulas.png";
    std::vector<std::string> functions(argv + std::min(argc, 2), argv + argc);
    if (functions.empty())
        functions = kDefaultFunctions;

    const int rows = (static_cast<int>(functions.size()) + kColumns - 1) / kColumns;
    QImage sheet(kColumns * kPanelWidth, rows * (kPanelHeight + kCaptionHeight),
                 QImage::Format_RGB32);
    sheet.fill(qRgb(40, 40, 44));
    FormulaFonts fonts;
    QPainter painter(&sheet);
    for (size_t i = 0; i < functions.size(); ++i) {
        const int left = static_cast<int>(i % kColumns) * kPanelWidth;
        const int top = static_cast<int>(i / kColumns) * (kPanelHeight + kCaptionHeight);
        painter.setPen(QColor(210, 210, 210));
        painter.drawText(left + 6, top + kCaptionHeight - 5,
                         QString::fromStdString("f(x) = " + functions[i]));
        painter.drawImage(left, top + kCaptionHeight, RenderPanel(functions[i], fonts));
    }
    painter.end();
    if (!sheet.save(QString::fromStdString(output))) {
        std::fprintf(stderr, "no se pudo escribir %s\n", output.c_str());
        return 1;
    }
    std::printf("%s\n", output.c_str());
    return 0;
}
