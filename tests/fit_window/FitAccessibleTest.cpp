// The curve-fitting window as assistive technology finds it: every control named in Spanish,
// the methods a radio group a press chooses from, and the grid a table whose cells read their
// texts under their headers, its current cell announced as it moves.
#include "FitWindowTest.h"
#include "tests/platform/AccessibleTree.h"

#include <algorithm>

namespace {

using FitAccessibleTest = FitWindowTest;

QAccessibleTableInterface* TableOf(QAccessibleInterface* grid) {
    return grid ? grid->tableInterface() : nullptr;
}

TEST_F(FitAccessibleTest, WindowAndEveryControlHaveASpanishNameAndARole) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(dlg.get());
    EXPECT_EQ(window->text(QAccessible::Name), "Ajuste de curvas");
    ExpectEveryControlNamed(*dlg);
    EXPECT_NE(FindAccessible(*dlg, "Grado", QAccessible::EditableText), nullptr);
    // The cell editor, not yet open, is the grid's last child.
    QAccessibleInterface* grid = FindAccessible(*dlg, "Tabla de datos", QAccessible::Table);
    ASSERT_NE(grid, nullptr);
    QAccessibleInterface* editor = grid->child(grid->childCount() - 1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(QAccessible::Name), "Celda");
    EXPECT_EQ(editor->role(), QAccessible::EditableText);
    EXPECT_NE(FindAccessible(*dlg, "Gauss-Jordan", QAccessible::RadioButton), nullptr);
    EXPECT_NE(FindAccessible(*dlg, "Resolver", QAccessible::Button), nullptr);
    EXPECT_NE(FindAccessible(*dlg, "Agregar un punto con un clic", QAccessible::RadioButton),
              nullptr);
}

TEST_F(FitAccessibleTest, PressingAMethodChoosesItAndRunRunsIt) {
    QAccessibleInterface* regression =
        FindAccessible(*dlg, QString::fromUtf8("Regresión polinómica"), QAccessible::RadioButton);
    QAccessibleInterface* gauss = FindAccessible(*dlg, "Gauss", QAccessible::RadioButton);
    ASSERT_TRUE(regression && gauss);
    EXPECT_TRUE(gauss->state().checked);
    EXPECT_EQ(regression->actionInterface()->keyBindingsForAction(
                  QAccessibleActionInterface::pressAction()),
              QStringList{"Alt+6"});

    PressAccessible(regression);
    EXPECT_EQ(dlg->State().m_method, TableMethod::PolynomialRegression);
    EXPECT_TRUE(regression->state().checked);
    EXPECT_FALSE(gauss->state().checked);

    TypeTable({{"0", "1"}, {"1", "3"}, {"2", "5"}});
    ASSERT_FALSE(dlg->State().m_lastFit) << "choosing a method does not run it";
    PressAccessible(FindAccessible(*dlg, "Resolver", QAccessible::Button));
    EXPECT_EQ(dlg->State().m_lastFit, TableMethod::PolynomialRegression);
}

TEST_F(FitAccessibleTest, GridIsATableOfItsTextsUnderTheirHeaders) {
    TypeTable({{"12", "3,5"}});
    QAccessibleInterface* grid = FindAccessible(*dlg, "Tabla de datos", QAccessible::Table);
    QAccessibleTableInterface* table = TableOf(grid);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 99);
    EXPECT_EQ(table->columnCount(), 99);
    EXPECT_EQ(table->columnDescription(0), "1");
    EXPECT_EQ(table->rowDescription(98), "99");

    QAccessibleInterface* cell = table->cellAt(0, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), "3,5");
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->rowIndex(), 0);
    EXPECT_EQ(place->columnIndex(), 1);
    EXPECT_EQ(place->columnHeaderCells().value(0)->text(QAccessible::Name), "2");
    EXPECT_EQ(place->rowHeaderCells().value(0)->text(QAccessible::Name), "1");
    // Indexed as the table interface counts its cells, without the headers: a screen reader
    // works a cell's row and column out of its index so.
    EXPECT_EQ(grid->indexOfChild(cell), 1);
    EXPECT_EQ(grid->indexOfChild(table->cellAt(2, 3)), 2 * 99 + 3);
    EXPECT_EQ(grid->child(2 * 99 + 3), table->cellAt(2, 3));
    // An empty cell says so, and every cell tells its place.
    EXPECT_EQ(table->cellAt(5, 5)->text(QAccessible::Name), QString::fromUtf8("vacía"));
    EXPECT_EQ(cell->text(QAccessible::Description), "Fila 1, columna 2");
    // The cell lies where the grid draws it.
    const QPoint centre = cell->rect().center();
    EXPECT_EQ(grid->childAt(centre.x(), centre.y()), cell);
}

TEST_F(FitAccessibleTest, CurrentCellFollowsTheKeyboardWithItsPlaceAndText) {
    // What a screen reader reads when the grid announces its focus: the focused cell's place
    // and text. (Offscreen, Qt passes no announcement on, as no assistive technology listens.)
    TypeTable({{"4"}, {"-7"}});
    Grid().setFocus();
    Grid().SetCurrentCell(1, 1);
    Key(&Grid(), Qt::Key_Down);
    ASSERT_EQ(Grid().Row(), 2);

    QAccessibleInterface* grid = FindAccessible(*dlg, "Tabla de datos", QAccessible::Table);
    ASSERT_NE(grid, nullptr);
    QAccessibleInterface* current = grid->focusChild();
    ASSERT_NE(current, nullptr);
    QAccessibleTableCellInterface* place = current->tableCellInterface();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->rowIndex(), 1);
    EXPECT_EQ(place->columnIndex(), 0);
    EXPECT_EQ(current->text(QAccessible::Name), "-7");
    EXPECT_TRUE(current->state().focused);
    EXPECT_TRUE(current->state().selected);
    EXPECT_FALSE(TableOf(grid)->cellAt(0, 0)->state().focused);

    // Typing opens the editor, named by the cell it writes. It stands in the table, after the
    // cells, as the cell typed in: going to it and back stays in the table, so a screen reader
    // does not introduce the table again on every Return.
    Type("5");
    QAccessibleInterface* editor = grid->focusChild();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->role(), QAccessible::EditableText);
    EXPECT_EQ(editor->text(QAccessible::Name), "Fila 2, columna 1");
    EXPECT_EQ(editor->parent(), grid);
    EXPECT_EQ(grid->indexOfChild(editor), grid->childCount() - 1);
    EXPECT_EQ(grid->child(grid->childCount() - 1), editor);
    ASSERT_NE(editor->tableCellInterface(), nullptr);
    EXPECT_EQ(editor->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(editor->tableCellInterface()->columnIndex(), 0);
    // Once in the tree: the window does not list it beside the grid.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(dlg.get());
    EXPECT_EQ(window->indexOfChild(editor), -1);
    for (int i = 0; i < window->childCount(); ++i)
        EXPECT_NE(window->child(i), editor);
}

TEST_F(FitAccessibleTest, InformationPanelIsTextAndEachFitIsSaid) {
    QAccessibleInterface* panel = FindAccessibleObject(*dlg, "information panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->role(), QAccessible::StaticText);
    // The help the skin prints, its paragraphs as sentences.
    EXPECT_TRUE(panel->text(QAccessible::Name)
                    .startsWith("Gauss y Gauss-Jordan: la tabla es la matriz aumentada"))
        << panel->text(QAccessible::Name).toStdString();
    EXPECT_EQ(panel->rect().topLeft(),
              dlg->mapToGlobal(QPoint(FitSkin::kInfoPanel.left, FitSkin::kInfoPanel.top)));

    TypeTable({{"1", "1"}, {"2", "3"}, {"3", "5"}});
    ClickStrip(FitSkin::LineStrip);
    ClickRun();
    const QString fitted = panel->text(QAccessible::Name);
    EXPECT_TRUE(fitted.startsWith(QString::fromUtf8("Recta por mínimos cuadrados. f(x) = ")))
        << fitted.toStdString();
    EXPECT_TRUE(fitted.contains(QString::fromUtf8("R² = 1"))) << fitted.toStdString();

    QAccessibleInterface* notice = FindAccessibleObject(*dlg, "panel notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(notice->text(QAccessible::Name), fitted);
}

} // namespace
