// The fitting window's files: a table opened from CSV or text and saved as CSV, the plot saved
// for print, and the work kept between runs of the program.

#include "fit/FitDlg.h"

#include "fit/FitAccessible.h"
#include "fit/FitWork.h"
#include "fit/FlexGrid.h"
#include "fit/GridClipboard.h"
#include "fit/GridEditing.h"
#include "fit/GridModel.h"
#include "methods/DataFile.h"
#include "print/FileErrorText.h"
#include "tool/FileBoxFolder.h"
#include "tool/PlotHandout.h"
#include "tool/SaveFileBox.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

#include <cerrno>

namespace {

const char* const kOpenFilter = "Datos (*.csv *.txt *.tsv *.dat);;Todos los archivos (*)";

// A file that reads fits the grid, and its cells the texts the grid keeps.
static_assert(kDataTableCells == GridModel::kLastRow && kDataTableCells == GridModel::kLastCol);
static_assert(kMaxDataCellText == kMaxPastedCellText);

} // namespace

void CFitDlg::OpenDataFile() {
    CloseEditor();
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Abrir datos"), FileBoxFolder(), QString::fromUtf8(kOpenFilter));
    if (path.isEmpty())
        return;
    RememberFileBoxFolder(path);
    const QString name = QFileInfo(path).fileName();
    const auto refuse = [this, &name](const std::string& why) {
        QMessageBox::warning(this, QStringLiteral("Quentar"),
                             QStringLiteral("No se abrió %1: ").arg(name) +
                                 QString::fromStdString(why));
    };
    QFile file(path);
    const QFileInfo info(path);
    if (!info.isFile())
        return refuse(info.exists() ? "no es un archivo." : FileErrorReason(ENOENT) + ".");
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        const int error = errno;
        return refuse(FileErrorReason(error != 0 ? error : EIO) + ".");
    }
    // A huge file is refused before it is read.
    if (info.size() > static_cast<qint64>(kMaxDataFileBytes))
        return refuse(kDataFileTooLarge);
    const QByteArray bytes = file.readAll();
    const DataFileContents contents =
        ReadDataFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!contents.error.empty())
        return refuse(contents.error);
    TableSnapshot before = Snapshot();
    ReplaceTable(m_grid->Model(), m_state.m_data, contents.rows);
    m_state.m_degree = DegreeForRows(m_state.m_data);
    UpdateData(false);
    m_grid->SetCurrentCell(1, 1);
    RecordStep(std::move(before));
    m_grid->Refresh();
    NoteTableChanged();
}

void CFitDlg::SaveDataFile() {
    CloseEditor();
    // Both conventions, the user's locale's first chosen: the one a spreadsheet in the
    // user's language reads, and the one the window reads back either way.
    QString chosenType = CsvSaveType(LocaleCsvConvention());
    const QString path = AskSaveFileName(
        this, QStringLiteral("Guardar datos"), QStringLiteral("datos.csv"), CsvSaveTypes(),
        [](const QString& given, const QString&) {
            return QFileInfo(given).suffix().isEmpty() ? given + QStringLiteral(".csv") : given;
        },
        &chosenType);
    if (path.isEmpty())
        return;
    SaveWholeFile(this, path, WriteDataFile(m_state.m_data, ConventionOfSaveType(chosenType)));
}

void CFitDlg::SavePlot() {
    CloseEditor();
    SavePlotHandout(this, PlotForHandout());
}

void CFitDlg::RestoreWork() {
    std::string note;
    const std::optional<std::string> text = m_work->Read(note);
    if (!text) {
        if (!note.empty()) {
            m_panel.ShowNote(note);
            m_reader->NoteShown(note);
        }
        return;
    }
    const std::optional<FitWork> work = ReadFitWork(*text);
    if (!work) {
        const std::string aside = m_work->SetAside();
        m_panel.ShowNote(aside);
        m_reader->NoteShown(aside);
        return;
    }
    ReplaceTable(m_grid->Model(), m_state.m_data, work->rows);
    m_degreeField->setText(QString::fromStdString(work->degreeText));
    UpdateData(true);
    m_state.m_method = work->method;
    for (SkinStripButton& method : Methods())
        method.latched = false;
    Methods()[static_cast<std::size_t>(ButtonOfTableMethod(work->method))].latched = true;
    m_grid->Refresh();
}
