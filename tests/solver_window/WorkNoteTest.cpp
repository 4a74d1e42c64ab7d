// The solver's note about its kept work: where the student sees it in the collapsed window,
// whole, gone when the problem is, said again at each new failure and at closing.
#include "SolverSkins.h"
#include "platform/ReportList.h"
#include "solver/SolverDlg.h"
#include "tests/platform/FindControl.h"
#include "tests/platform/ModalAnswers.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

QLineEdit& Edit(const CSolverDlg& solver, SolverControl id) {
    return FindControl<QLineEdit>(solver, SolverSkin::kControls, id);
}
QLabel& Note(const CSolverDlg& solver) {
    return FindControl<QLabel>(solver, "work note");
}

QString DataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Nothing can be written under the data folder while a file stands in its place.
void BlockDataFolder() {
    QDir(DataFolder()).removeRecursively();
    WriteFile(DataFolder(), "");
}

// Runs the event loop until `done` holds, for at most five seconds (the settle time is one).
template <typename Done> bool WaitFor(const Done& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

TEST(SolverWorkNote, ADamagedFileIsSetAsideAndSaidInTheCollapsedWindowUntilTheNextSolve) {
    SolverSkinFolder skins;
    ASSERT_TRUE(QDir().mkpath(DataFolder()));
    const QString path = QDir(DataFolder()).filePath("solver.txt");
    // A NUL hidden in the function.
    const char text[] = "quentar solver 1\nfuncion=x\0^2\na=1\nb=2\ntolerancia=0.1\nmetodo=1\n";
    const QByteArray damaged(text, sizeof text - 1);
    WriteFile(path, damaged);
    CSolverDlg solver(nullptr);
    solver.show();
    EXPECT_EQ(Edit(solver, IDC_FUNCTION).text(), "");
    EXPECT_EQ(Contents(path + ".bak"), damaged);
    EXPECT_TRUE(FindControl<ReportList>(solver, SolverSkin::kControls, IDC_REPORT).Lines().empty());

    const QLabel& note = Note(solver);
    ASSERT_EQ(solver.size(), QSize(SolverSkin::kCollapsedWidth, SolverSkin::kCollapsedHeight));
    EXPECT_TRUE(note.isVisible());
    EXPECT_TRUE(QRect(QPoint(0, 0), solver.size()).contains(note.geometry()));
    // The whole note is its tooltip and its name for screen readers.
    const QString whole = "solver.txt estaba dañado; queda aparte como solver.txt.bak y la ventana "
                          "empieza vacía.";
    EXPECT_EQ(note.toolTip(), whole);
    EXPECT_EQ(note.accessibleName(), whole);
    // It shows whole in its box: no row is wider and no row falls below it.
    const QFontMetrics metrics(note.font());
    const QStringList rows = note.text().split(QLatin1Char('\n'));
    EXPECT_EQ(rows.join(QLatin1Char(' ')), whole);
    EXPECT_LE(rows.size() * metrics.lineSpacing(), note.height());
    for (const QString& row : rows)
        EXPECT_LE(metrics.horizontalAdvance(row), note.width()) << row.toStdString();

    solver.Solve();
    EXPECT_FALSE(note.isVisible());
}

TEST(SolverWorkNote, AFailedWriteIsSaidUntilOneSucceedsAgainAndWhenTheWindowCloses) {
    SolverSkinFolder skins;
    ModalAnswers modals;
    CSolverDlg solver(nullptr);
    solver.show();
    const QLabel& note = Note(solver);
    EXPECT_FALSE(note.isVisible());

    BlockDataFolder();
    Edit(solver, IDC_FUNCTION).setText("x^2-2");
    ASSERT_TRUE(WaitFor([&] { return note.isVisible(); }));
    EXPECT_EQ(note.toolTip(), "No se puede guardar el trabajo en solver.txt: una parte del "
                              "camino no es una carpeta.");
    // A run does not hide a problem that is still there.
    solver.Solve();
    EXPECT_TRUE(note.isVisible());

    // Room again: the work is written without another change, and the note goes.
    ASSERT_TRUE(QFile::remove(DataFolder()));
    ASSERT_TRUE(WaitFor([&] { return !note.isVisible(); }));
    EXPECT_TRUE(Contents(QDir(DataFolder()).filePath("solver.txt")).contains("funcion=x^2-2\n"));

    // A new failure is said again, and once more as the window closes.
    BlockDataFolder();
    Edit(solver, IDC_FUNCTION).setText("x^2-3");
    EXPECT_TRUE(WaitFor([&] { return note.isVisible(); }));
    EXPECT_TRUE(modals.prompts.empty());
    solver.done(IDOK);
    ASSERT_EQ(modals.prompts.size(), 1u);
    EXPECT_EQ(modals.prompts[0], "No se pudo guardar el trabajo en solver.txt: una parte del "
                                 "camino no es una carpeta. Los cambios sin guardar se pierden "
                                 "al cerrar la ventana.");
}

} // namespace
