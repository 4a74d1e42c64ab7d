// The solver window as assistive technology finds it: every control named in Spanish with its
// role, the method buttons a radio group that a press chooses from, the plot's tools there only
// while the plot shows, and the report a list of its lines.
#include "SolverSkins.h"
#include "platform/ReportList.h"
#include "solver/SolverDlg.h"
#include "tests/platform/AccessibleTree.h"
#include "tests/platform/FindControl.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Reads the solver window through its accessibility tree and checks that names, roles, states and
// positions agree with what the dialog itself holds. Controls are looked up by name and role,
// pressed through their accessible action, and the outcome is compared with Fields(), Strip(), the
// edits or the ReportList. Each test gets a new window, shown and activated, which starts
// collapsed with Newton-Raphson chosen; a test that needs the plot or another method presses for
// it first. Interfaces fetched before a press are read again after it, so they have to report live
// state.
class TestSolver : public CSolverDlg {
  public:
    TestSolver() : CSolverDlg(nullptr) {}
    using CSolverDlg::OnActivate;
};

class SolverAccessibleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        solver.show();
        // The activation is a direct call, so the tests do not depend on the window system giving
        // this window the focus.
        solver.OnActivate(Activation::Active);
    }

    QAccessibleInterface* Button(const char* name, QAccessible::Role role) {
        // The match is on the name the control has at this moment. A button that changes its name
        // with its state must be fetched under the current one and its pointer kept.
        return FindAccessible(solver, QString::fromUtf8(name), role);
    }
    QLineEdit& Edit(SolverControl id) {
        return FindControl<QLineEdit>(solver, SolverSkin::kControls, id);
    }

    // Built before the dialog and destroyed after it, as members follow their declaration order.
    SolverSkinFolder skins;
    TestSolver solver;
};

TEST_F(SolverAccessibleTest, WindowAndEveryControlHaveASpanishNameAndARole) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&solver);
    EXPECT_EQ(window->text(QAccessible::Name), QString::fromUtf8("Resolución de ecuaciones"));
    EXPECT_EQ(window->role(), QAccessible::Window);
    ExpectEveryControlNamed(solver);

    // Name and role must match on the same element: the right name under another role fails as
    // well.
    struct Expected {
        const char* name;
        QAccessible::Role role;
    };
    for (const Expected& e :
         {Expected{"Función f(x)", QAccessible::EditableText},
          Expected{"Límite a", QAccessible::EditableText},
          Expected{"Límite b", QAccessible::EditableText},
          Expected{"Tolerancia (%)", QAccessible::EditableText},
          Expected{"Raíz", QAccessible::EditableText},
          Expected{"Informe de iteraciones", QAccessible::List},
          Expected{"Newton-Raphson", QAccessible::RadioButton},
          Expected{"Regla falsa", QAccessible::RadioButton},
          Expected{"Resolver", QAccessible::Button},
          Expected{"Ampliar la ventana", QAccessible::Button},
          Expected{"Cerrar", QAccessible::Button}, Expected{"Gráfica", QAccessible::Canvas}}) {
        SCOPED_TRACE(e.name);
        EXPECT_NE(Button(e.name, e.role), nullptr);
    }
}

TEST_F(SolverAccessibleTest, ButtonsLieWhereTheyAreDrawnAndTellTheirKey) {
    QAccessibleInterface* bisection = Button("Bisección", QAccessible::RadioButton);
    ASSERT_NE(bisection, nullptr);
    const Rect& area = SolverSkin::kStrips[SolverSkin::BisectionStrip].window;
    // Accessible rectangles are in screen coordinates and the strip table in window coordinates,
    // so the corner is mapped and the size taken as it is.
    EXPECT_EQ(bisection->rect(), QRect(solver.mapToGlobal(QPoint(area.left, area.top)),
                                       QSize(area.Width(), area.Height())));
    EXPECT_EQ(bisection->actionInterface()->keyBindingsForAction(
                  QAccessibleActionInterface::pressAction()),
              QStringList{"Alt+3"});
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&solver);
    // These compare pointers, not contents. The window has to return the same interface for a
    // button whether it is reached by name, by a point on the screen or by index; a new interface
    // for each call would fail here.
    EXPECT_EQ(window->childAt(bisection->rect().center().x(), bisection->rect().center().y()),
              bisection);
    EXPECT_EQ(window->child(window->indexOfChild(bisection)), bisection);
}

TEST_F(SolverAccessibleTest, PressingAMethodChoosesItAsAClickDoes) {
    QAccessibleInterface* newton = Button("Newton-Raphson", QAccessible::RadioButton);
    QAccessibleInterface* bisection = Button("Bisección", QAccessible::RadioButton);
    // Checked before the first use, since a name that is not found would otherwise be dereferenced
    // below.
    ASSERT_TRUE(newton && bisection);
    EXPECT_TRUE(newton->state().checked);
    EXPECT_FALSE(bisection->state().checked);

    PressAccessible(bisection);
    // One press must show in three places: the chosen method, the latched strip and the checked
    // state. The last line holds the group exclusive, as Newton-Raphson has to let go.
    EXPECT_EQ(solver.Fields().method, RootMethod::Bisection);
    EXPECT_TRUE(solver.Strip(SolverSkin::BisectionStrip).latched);
    EXPECT_TRUE(bisection->state().checked);
    EXPECT_FALSE(newton->state().checked);

    // Fixed point copies the first limit into the second, as its click does.
    Edit(IDC_FIRST_LIMIT).setText("2");
    // The test writes only the first limit, so the 2 found in the second comes from choosing the
    // method.
    PressAccessible(Button("Punto fijo", QAccessible::RadioButton));
    EXPECT_EQ(solver.Fields().method, RootMethod::FixedPoint);
    EXPECT_EQ(Edit(IDC_SECOND_LIMIT).text(), "2");
}

TEST_F(SolverAccessibleTest, PlotToolsShowOnlyWithThePlot) {
    QAccessibleInterface* pan = Button("Mover la vista", QAccessible::RadioButton);
    QAccessibleInterface* expand = Button("Ampliar la ventana", QAccessible::Button);
    ASSERT_TRUE(pan && expand);
    // A hidden tool stays in the tree and is marked invisible instead of being removed. That is
    // why it can be fetched here, while the window is collapsed, and used after the expansion.
    EXPECT_TRUE(pan->state().invisible);
    // Nor do the report and the pointer readouts, which lie out of the collapsed window.
    QAccessibleInterface* report = Button("Informe de iteraciones", QAccessible::List);
    QAccessibleInterface* readout =
        FindAccessible(solver, "x bajo el puntero", QAccessible::EditableText);
    ASSERT_TRUE(report && readout);
    EXPECT_TRUE(report->state().invisible);
    EXPECT_TRUE(readout->state().invisible);
    // The role is Button, yet it carries a checked state: unchecked while collapsed, checked once
    // expanded.
    EXPECT_TRUE(expand->state().checkable);
    EXPECT_FALSE(expand->state().checked);

    PressAccessible(expand);
    EXPECT_EQ(solver.size(), QSize(600, 400));
    EXPECT_FALSE(report->state().invisible);
    EXPECT_FALSE(readout->state().invisible);
    EXPECT_TRUE(expand->state().checked);
    EXPECT_FALSE(pan->state().invisible);

    PressAccessible(pan);
    EXPECT_EQ(solver.Fields().tool, PlotTool::Pan);
    EXPECT_TRUE(pan->state().checked);
}

TEST_F(SolverAccessibleTest, ReportIsAListOfItsLinesWithTheChosenRowSelected) {
    // Bisection is chosen for its five columns (i, xn, xl, xu and error), which the row check
    // below takes apart by index.
    PressAccessible(Button("Bisección", QAccessible::RadioButton));
    Edit(IDC_FUNCTION).setText("x^2-2");
    Edit(IDC_FIRST_LIMIT).setText("1");
    Edit(IDC_SECOND_LIMIT).setText("2");
    PressAccessible(Button("Resolver", QAccessible::Button));

    const ReportList& report = FindControl<ReportList>(solver, SolverSkin::kControls, IDC_REPORT);
    QAccessibleInterface* list = Button("Informe de iteraciones", QAccessible::List);
    ASSERT_NE(list, nullptr);
    // The title, column line, rule and verdict take four lines, so more than five means at least
    // two rows to check.
    ASSERT_GT(report.Lines().size(), 5u);
    // The loop uses the child's number as an index into Lines(), so the two counts must agree
    // before it starts.
    ASSERT_EQ(list->childCount(), static_cast<int>(report.Lines().size()));
    int selected = 0;
    // Also marks the position in the report: while it is 0 a line with tabs is the column line,
    // afterwards it is a row.
    int rules = 0;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* line = list->child(i);
        const QString text = report.Lines()[static_cast<std::size_t>(i)];
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(list->indexOfChild(line), i);
        if (line->role() == QAccessible::Separator) {
            // The dashed rule under the header is not read out.
            EXPECT_EQ(text.count('-'), text.size());
            ++rules;
            continue;
        }
        EXPECT_EQ(line->role(), QAccessible::ListItem);
        QStringList cells;
        // Columns are padded with spaces, so the cells are trimmed and blank ones dropped: " i\t
        // xn\t   xl\t   xu\terror (%)" is expected as "i; xn; xl; xu; error (%)".
        for (const QString& cell : text.split('\t'))
            if (!cell.trimmed().isEmpty())
                cells.append(cell.trimmed());
        if (rules == 0 || !text.contains('\t')) {
            // The title, the column line and the verdict: their cells one after another.
            EXPECT_EQ(line->text(QAccessible::Name), cells.join("; "));
        } else {
            // A row, each value after its column's name and the error with its unit.
            EXPECT_EQ(line->text(QAccessible::Name),
                      QString("i %1, xn %2, xl %3, xu %4, error %5 %")
                          .arg(cells[0], cells[1], cells[2], cells[3], cells[4]));
        }
        if (line->state().selected) {
            ++selected;
            EXPECT_EQ(i, report.SelectedLine());
        }
    }
    // Counted outside the loop so that a report with no selected row fails too; the check inside
    // would not run at all in that case.
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(rules, 1);
}

TEST_F(SolverAccessibleTest, FormulasAreTextAndAnInvalidFunctionSaysWhy) {
    Edit(IDC_FUNCTION).setText("x^3-2*x");
    QAccessibleInterface* f = FindAccessibleObject(solver, "function formula");
    QAccessibleInterface* derivative = FindAccessibleObject(solver, "derivative formula");
    ASSERT_TRUE(f && derivative);
    EXPECT_EQ(f->role(), QAccessible::StaticText);
    // Setting the text is enough to renew both formulas, with no run in between. They come in
    // display form: x^3-2*x gains spaces and a raised dot, and its derivative is 3·x^2 - 2.
    EXPECT_EQ(f->text(QAccessible::Name), QString::fromUtf8("f(x) = x^3 - 2·x"));
    EXPECT_EQ(derivative->text(QAccessible::Name), QString::fromUtf8("f'(x) = 3·x^2 - 2"));
    // Read with the review keys through the text interface too.
    ASSERT_NE(derivative->textInterface(), nullptr);
    // The end offset is exclusive: 0 to 5 covers the five characters of f'(x).
    EXPECT_EQ(derivative->textInterface()->text(0, 5), "f'(x)");
    // The panel is out of the collapsed window, and so are its formulas.
    EXPECT_TRUE(derivative->state().invisible);
    PressAccessible(Button("Ampliar la ventana", QAccessible::Button));
    EXPECT_FALSE(derivative->state().invisible);
    EXPECT_EQ(derivative->rect().topLeft(),
              solver.mapToGlobal(
                  QPoint(SolverSkin::kDerivativeArea.left, SolverSkin::kDerivativeArea.top)));

    Edit(IDC_FUNCTION).setText("x^3-");
    const QString why = QString::fromUtf8("La función termina en un operador.");
    // With an invalid function there is no formula to name, so the name empties and the reason
    // moves to the description. The edit field carries the same reason, for a reader whose focus
    // is there.
    EXPECT_EQ(f->text(QAccessible::Name), "");
    EXPECT_EQ(f->text(QAccessible::Description), why);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(&Edit(IDC_FUNCTION));
    EXPECT_EQ(field->text(QAccessible::Description), why);

    Edit(IDC_FUNCTION).setText("x^3");
    // The same interfaces are asked again once the function is valid, so a reason kept from the
    // earlier text would show up here.
    EXPECT_EQ(field->text(QAccessible::Description), "");
    EXPECT_EQ(f->text(QAccessible::Description), "");
}

TEST_F(SolverAccessibleTest, EachRunLeavesItsVerdictInANotification) {
    // Looked up by a fixed key, because its accessible name is the verdict itself and changes with
    // each run.
    QAccessibleInterface* verdict = FindAccessibleObject(solver, "verdict");
    ASSERT_NE(verdict, nullptr);
    EXPECT_EQ(verdict->role(), QAccessible::Notification);
    EXPECT_FALSE(verdict->state().focusable);

    Edit(IDC_FUNCTION).setText("x^2-2");
    Edit(IDC_FIRST_LIMIT).setText("1");
    // Taken before the run, to be compared once the verdict is out.
    QWidget* focused = QApplication::focusWidget();
    solver.Solve();
    // Only the start is compared; what follows "aproximada, " is left open.
    EXPECT_TRUE(verdict->text(QAccessible::Name)
                    .startsWith(QString::fromUtf8("Raíz 1.414213562, aproximada, ")))
        << verdict->text(QAccessible::Name).toStdString();
    // Said where the root is shown, without taking the focus from where the student types.
    EXPECT_EQ(QApplication::focusWidget(), focused);
    const Rect root = ControlOf(SolverSkin::kControls, IDC_ROOT)->box;
    EXPECT_EQ(verdict->rect().topLeft(), solver.mapToGlobal(QPoint(root.left, root.top)));

    Edit(IDC_FUNCTION).setText("x^2-");
    solver.Solve();
    // The second run has to replace the first verdict in the same element, even though it ends
    // without a root.
    EXPECT_TRUE(verdict->text(QAccessible::Name).contains("termina en un operador"))
        << verdict->text(QAccessible::Name).toStdString();
}

TEST_F(SolverAccessibleTest, AChoiceAndANewShapeAreSaidWhereNoFocusMoves) {
    PressAccessible(Button("Bisección", QAccessible::RadioButton));
    QAccessibleInterface* said = FindAccessibleObject(solver, "announcement");
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->role(), QAccessible::Notification);
    EXPECT_EQ(said->text(QAccessible::Name), QString::fromUtf8("Bisección, seleccionado"));

    // The pointer is kept because the press renames the button to "Reducir la ventana"; the second
    // press goes to the same element under its new name.
    QAccessibleInterface* toggle = Button("Ampliar la ventana", QAccessible::Button);
    PressAccessible(toggle);
    EXPECT_TRUE(said->text(QAccessible::Name).startsWith("Ventana ampliada"));
    EXPECT_EQ(toggle->text(QAccessible::Name), "Reducir la ventana");
    PressAccessible(toggle);
    // Each announcement replaces the one before it, so the text is compared whole here, with
    // nothing left of "Ventana ampliada".
    EXPECT_EQ(said->text(QAccessible::Name), "Ventana reducida");
}

} // namespace
