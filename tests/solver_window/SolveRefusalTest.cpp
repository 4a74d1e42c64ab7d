// Solve in the solver window with fields it cannot use: the report says why in one line, the
// root readout stays empty, and nothing is taken as another number.
#include "SolverSkins.h"
#include "platform/ReportList.h"
#include "solver/SolverDlg.h"
#include "tests/platform/FindControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the solver with fields it cannot use and compares the whole report, line by line, with the
// expected text. SolveWith fills the four fields and sends Return to the function field, which
// starts the run; Report then reads back what the window's list holds. One dialog serves all the
// cases, so every case sets every field and starts from the state the previous one left. Bisection
// has to be chosen before the first case, because the expected texts belong to that method.
QLineEdit& Edit(const CSolverDlg& solver, SolverControl id) {
    return FindControl<QLineEdit>(solver, SolverSkin::kControls, id);
}

std::vector<std::string> Report(const CSolverDlg& solver) {
    std::vector<std::string> lines;
    for (const QString& line :
         FindControl<ReportList>(solver, SolverSkin::kControls, IDC_REPORT).Lines())
        lines.push_back(line.toStdString());
    return lines;
}

class SolveRefusalTest : public ::testing::Test {
  protected:
    SolveRefusalTest() : solver(nullptr) { solver.show(); }

    // The fields set as typed, then Enter in the function field.
    void SolveWith(const char* function, const char* a, const char* b, const char* tolerance) {
        Edit(solver, IDC_FUNCTION).setText(function);
        Edit(solver, IDC_FIRST_LIMIT).setText(a);
        Edit(solver, IDC_SECOND_LIMIT).setText(b);
        Edit(solver, IDC_TOLERANCE).setText(tolerance);
        // sendEvent handles the key before it returns, so the event can live on the stack and the
        // report can be read straight after.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(&Edit(solver, IDC_FUNCTION), &enter);
    }
    void ClickStrip(SolverSkin::StripIndex strip) {
        const Rect& r = SolverSkin::kStrips[strip].window;
        // Right and bottom are exclusive, hence the -1: a strip from 10 to 20 covers pixels 10 to
        // 19 and is clicked at 14.
        const QPoint at((r.left + r.right - 1) / 2, (r.top + r.bottom - 1) / 2);
        for (QEvent::Type type :
             {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Qt reports the buttons as they stand after the event: left on the press, none on the
            // release.
            const bool held = type == QEvent::MouseButtonPress;
            QMouseEvent event(type, QPointF(at), QPointF(solver.mapToGlobal(at)),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&solver, &event);
        }
    }
    // The window as it looks now, into the folder QUENTAR_SCREENSHOTS names, if any.
    void Shot(const char* moment) {
        // An unset or empty variable means no picture. The case name enters the file name as it
        // is: "tolerance 0" gives "solver-tolerance 0.png".
        const QByteArray folder = qgetenv("QUENTAR_SCREENSHOTS");
        if (!folder.isEmpty())
            solver.grab().save(QString::fromUtf8(folder) + "/solver-" + moment + ".png");
    }

    // Declared before the dialog, so it is built first and destroyed last; the dialog's
    // constructor and destructor both run with it in place.
    SolverSkinFolder skins;
    CSolverDlg solver;
};

std::vector<std::string> Lines(std::initializer_list<const char*> texts) {
    return std::vector<std::string>(texts.begin(), texts.end());
}

} // namespace

TEST_F(SolveRefusalTest, EachFieldThatCannotBeUsedSaysSo) {
    struct Case {
        const char* name;
        const char* function;
        const char* a;
        const char* b;
        const char* tolerance;
        std::vector<std::string> report;
    };
    ClickStrip(SolverSkin::ExpandStrip);
    ClickStrip(SolverSkin::BisectionStrip);
    ASSERT_EQ(solver.Fields().method, RootMethod::Bisection);
    // The first seven cases spoil one field each and stop before any method title. The last has
    // valid fields, so the title, columns and rule come first: f(0) = 2 and f(2) = 6 share a sign.
    const std::vector<Case> cases = {
        {"no function", "", "0", "2", "0.001", Lines({" Escriba una función de x en f(x)."})},
        {"invalid function", "x^2-", "0", "2", "0.001",
         Lines({" La función es incorrecta!", " La función termina en un operador."})},
        {"a with two commas", "x^2-2", "1,5,3", "2", "0.001",
         Lines({" El valor de a no es un número válido."})},
        {"a not a number", "x^2-2", "abc", "2", "0.001",
         Lines({" El valor de a no es un número válido."})},
        {"b empty", "x^2-2", "0", "", "0.001", Lines({" Escriba un número en b."})},
        {"tolerance only a comma", "x^2-2", "0", "2", ",",
         Lines({" La tolerancia no es un número válido."})},
        {"tolerance 0", "x^2-2", "0", "2", "0",
         Lines({" La tolerancia (en %) debe ser mayor que 0: pruebe con 0.0001."})},
        {"no sign change", "x^2+2", "0", "2", "0.001",
         Lines({"Método de la Bisección", " i\t   xn\t   xl\t   xu\terror (%)",
                "----------------------------------------------------------------------------",
                " -- No se encontro una raiz en el intervalo --",
                " f(a) = 2 y f(b) = 6 tienen el mismo signo: elija a y b donde f cambie de "
                "signo."})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SolveWith(c.function, c.a, c.b, c.tolerance);
        EXPECT_EQ(Report(solver), c.report);
        EXPECT_EQ(Edit(solver, IDC_ROOT).text(), "");
        Shot(c.name);
    }
    // The same fields read with a decimal comma solve as usual.
    SolveWith("x^2-2", "1", "1,5", "0,001");
    // Both commas must count as decimal points to get here: b cut to 1 would give f = -1 at both
    // ends, and a tolerance cut to 0 would be refused. The assertion also keeps front() and back()
    // off an empty vector.
    ASSERT_FALSE(Report(solver).empty());
    EXPECT_EQ(Report(solver).front(), "Método de la Bisección");
    EXPECT_TRUE(Report(solver).back().ends_with("(Aproximada)"));
    // A tolerance of 0.001 % leaves the root uncertain by about 0.000014, so only the leading
    // digits are fixed.
    EXPECT_TRUE(Edit(solver, IDC_ROOT).text().startsWith("1.414"));
}
