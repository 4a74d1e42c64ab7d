/*
 * Runs the curve-fitting window from construction to closing: it builds the controls, restores the
 * kept work, runs the chosen method and shows the outcome. Signals from the grid, the cell editor
 * and the degree field come in through connections made once in CreateControls. The methods work
 * on m_state alone and hand back a TableRun, which ShowTableRun then copies into the grid, the
 * degree field, the information panel and the screen reader's text. The degree field is checked by
 * the same two helpers whether a method runs or the window closes.
 */
#include "fit/FitDlg.h"
#include "fit/FitWork.h"

#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "fit/CellEdit.h"
#include "fit/FitAccessible.h"
#include "fit/FlexGrid.h"
#include "fit/GridEditing.h"
#include "methods/NumberToFit.h"
#include "platform/Beep.h"
#include "platform/EditStyle.h"
#include "platform/QtGeometry.h"
#include "tool/OpenTools.h"
#include "tool/PlotFocus.h"

#include <QLineEdit>
#include <QMessageBox>
#include <charconv>

namespace {

constexpr int kMinDegree = 1;
constexpr int kMaxDegree = 100;
const char* const kNotWholeNumber = "Introduzca un número entero.";
const char* const kDegreeOutOfRange = "Introduzca un número entero entre 1 y 100.";

// Readouts show their texts in light grey on the black well.
constexpr QRgb kReadoutText = qRgb(200, 205, 210);

// The whole text as an int, or nothing: "12" yes, "12a", "" and "1.5" no.
bool ParseWholeNumber(const std::string& text, int& value) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // Only spaces are trimmed, at both ends, so " 12 " is read as 12 while a tab makes the text
    // invalid.
    while (first < last && *first == ' ')
        ++first;
    while (last > first && last[-1] == ' ')
        --last;
    // std::from_chars takes a minus sign but no plus, so a leading plus is stepped over here: "+7"
    // gives 7.
    if (first < last && *first == '+')
        ++first;
    if (first == last)
        return false;
    // Parsing must use up the whole text. For "1.5" it stops at the point, so end differs from
    // last; a number too large for int comes back as an error and leaves value untouched.
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last;
}

// The prompt the degree field's text calls for, or none when it holds a degree from 1 to 100.
const char* DegreePrompt(const std::string& text, int& degree) {
    if (!ParseWholeNumber(text, degree))
        return kNotWholeNumber;
    // An out-of-range number has already been written to degree by now: "250" leaves 250 there.
    // Callers may use degree only when the result is null.
    if (degree < kMinDegree || degree > kMaxDegree)
        return kDegreeOutOfRange;
    return nullptr;
}

} // namespace

CFitDlg::CFitDlg(QWidget* launcher) : ToolWindow(launcher) {
    setWindowTitle(QString::fromUtf8("Ajuste de curvas"));
    m_state.m_data.Clear();
    m_state.m_degree = 1;
    m_state.m_lastFit.reset();
    for (SkinButton& button : m_buttons)
        button.ResetState();
    for (SkinStripButton& strip : m_strips)
        strip.ResetState();
    FitOpen = true;
    // The writer runs when the work is saved, not here, so it may name controls that
    // CreateControls has yet to make. While a cell is being edited it takes the editor's text too,
    // so typing not yet committed is kept as well.
    m_work = std::make_unique<WorkFile>(QStringLiteral("ajuste.txt"), [this] {
        const GridModel& grid = m_grid->Model();
        return WriteFitWork({m_editing
                                 ? GridTextsWhileTyping(grid, m_cellEdit->text().toStdString())
                                 : GridTexts(grid),
                             m_degreeField->text().toStdString(), m_state.m_method});
    });
    connect(m_work.get(), &WorkFile::NoteChanged, this, [this] { ShowWorkNote(m_work->Note()); });
    KeepWorkOnClosing(*m_work);
    // m_work must exist before this: the degree field's textChanged calls it, and OnInitDialog
    // fills that field.
    CreateControls();
    NameFitControls(*this);
    m_reader = std::make_unique<FitReader>(*this);
    m_reader->PanelChanged(m_panel);
    OnInitDialog();
}

CFitDlg::~CFitDlg() {
    // Closing the editor first settles the typed text before the last write. That write reads the
    // grid and the degree field, so it has to happen here, while the members still exist.
    CloseEditor();
    m_work->WriteNow();
    FitOpen = false;
}

void CFitDlg::CreateControls() {
    m_grid = std::make_unique<CMSFlexGrid>(this);
    PlaceControl(*m_grid, FitSkin::kControls, IDC_GRID);
    m_cellEdit = std::make_unique<CCellEdit>(this);
    // It moves over the grid and has no well of its own.
    m_cellEdit->setObjectName(QStringLiteral("cell editor"));
    m_degreeField = MakePlacedEdit(this, FitSkin::kControls, IDC_DEGREE, EditStyle{});
    EditStyle readout;
    readout.fitNumber = NumberToFit;
    readout.centred = true;
    readout.readOnly = true;
    readout.textColour = kReadoutText;
    m_readXField = MakePlacedEdit(this, FitSkin::kControls, ToolFrame::kPointerXControl, readout);
    m_readYField = MakePlacedEdit(this, FitSkin::kControls, ToolFrame::kPointerYControl, readout);
    connect(m_degreeField.get(), &QLineEdit::textChanged, this, [this] { m_work->Changed(); });
    m_plotFocus = std::make_unique<PlotFocus>(this);
    connect(m_plotFocus.get(), &PlotFocus::FocusGained, this,
            [this] { UpdateReadout(PlotArea::kCentreX, PlotArea::kCentreY); });
    // Tab order: grid, degree, plot.
    setTabOrder(m_grid.get(), m_degreeField.get());
    setTabOrder(m_degreeField.get(), m_plotFocus.get());

    // The degree field is left out of the exchange on purpose: UpdateData handles it apart, with
    // its own check.
    m_fields.Bind(*m_cellEdit, m_cellText);
    m_fields.Bind(*m_readXField, m_readX);
    m_fields.Bind(*m_readYField, m_readY);

    connect(m_grid.get(), &CMSFlexGrid::KeyPress, this, &CFitDlg::OnGridKeyPress);
    connect(m_grid.get(), &CMSFlexGrid::EditCell, this, &CFitDlg::OnGridEditCell);
    connect(m_grid.get(), &CMSFlexGrid::RightPress, this, &CFitDlg::OnGridRightPress);
    connect(m_grid.get(), &CMSFlexGrid::CurrentCellChanged, this, &CFitDlg::OnCurrentCellChanged);
    // The editor lies over one cell's place on screen, so it closes when the grid scrolls under
    // it.
    connect(m_grid.get(), &CMSFlexGrid::Scrolled, this, &CFitDlg::CloseEditor);
    connect(m_cellEdit.get(), &QLineEdit::textChanged, this, &CFitDlg::OnCellTextChanged);
    connect(m_cellEdit.get(), &CCellEdit::KillFocus, this, &CFitDlg::CloseEditor);
}

void CFitDlg::OnInitDialog() {
    // m_degreeShown starts at 0 and the degree at 1, so this first call finds them different and
    // writes "1" into the field.
    UpdateData(false);
    setFixedSize(FitSkin::kWidth, FitSkin::kHeight);
    LoadWindowSkin(*this, m_skin, FitSkin::kBackgroundFile, FitSkin::kBarsFile);

    m_view.Reset();
    m_pointer = FitPointer{};
    m_editing = false;
    m_state.m_method = TableMethod::GaussElimination;
    m_cellEdit->m_pGrid = m_grid.get();
    m_grid->SetCellEditor(m_cellEdit.get());

    InitButtons(m_buttons, FitSkin::kButtons);
    InitStrips(m_strips, FitSkin::kStrips);
    // The latched button must match the method set in m_state above.
    m_strips[FitSkin::GaussStrip].latched = true;

    // The grid's headers, widths and current cell (1, 1) come with its model.
    m_grid->SetCurrentCell(1, 1);

    std::string three = "3";
    if (PrepareExpression(three) == 0) {
        if (ExprTree tree = ParseExpression(three))
            TakeFunction(m_state, std::move(tree));
    }
    m_initialised = true;
    m_strips[FitSkin::PointStrip].latched = true;
    RestoreWork();
    RedrawWindow();
    m_grid->setFocus();
}

bool CFitDlg::UpdateData(bool saveAndValidate) {
    if (!saveAndValidate) {
        m_fields.UpdateData(false);
        // The degree is written only when the program changed it, so that writing the
        // readouts never undoes what the user is typing into the degree field.
        if (m_state.m_degree != m_degreeShown) {
            m_degreeShown = m_state.m_degree;
            m_degreeText = std::to_string(m_state.m_degree);
            m_degreeField->setText(QString::fromStdString(m_degreeText));
        }
        return true;
    }
    m_fields.UpdateData(true);
    m_degreeText = m_degreeField->text().toStdString();
    int degree = 0;
    // On refusal the held degree and m_degreeShown stay as they were, but m_degreeText keeps the
    // refused text, which RunMethod uses to find the prompt again.
    if (DegreePrompt(m_degreeText, degree))
        return false;
    m_state.m_degree = m_degreeShown = degree;
    return true;
}

void CFitDlg::OnOK() {
    m_fields.UpdateData(true);
    m_degreeText = m_degreeField->text().toStdString();
    int degree = 0;
    if (const char* prompt = DegreePrompt(m_degreeText, degree)) {
        ShowDegreePrompt(prompt);
        m_degreeField->setFocus();
        m_degreeField->selectAll();
        // Returning before ToolWindow::OnOK leaves the window open, with the refused text selected
        // for retyping.
        return;
    }
    m_state.m_degree = degree;
    ToolWindow::OnOK();
}

void CFitDlg::ShowDegreePrompt(const char* text) {
    QMessageBox::warning(this, QStringLiteral("Quentar"), QString::fromUtf8(text));
}

void CFitDlg::RunMethod() {
    // The text being typed belongs to its own cell before any method or point moves things.
    CloseEditor();
    // A regression reads the degree field: a text that is no degree gets the prompt, and the
    // run goes on with the degree held before, which the field then shows.
    if (!UpdateData(true) && m_state.m_method == TableMethod::PolynomialRegression) {
        int degree = 0;
        ShowDegreePrompt(DegreePrompt(m_degreeText, degree));
        // 0 is never a valid degree, so the next UpdateData(false) sees a difference and rewrites
        // the field. With "abc" typed and 3 held, the field goes back to "3".
        m_degreeShown = 0;
    }
    // The copy must be taken before RunTableMethod changes m_state, or undo would have nothing to
    // go back to.
    TableSnapshot before = Snapshot();
    ShowTableRun(RunTableMethod(m_state));
    RecordStep(std::move(before));
    AfterTableChange();
    NoteTableChanged();
}

void CFitDlg::ShowTableRun(const TableRun& run) {
    // This comes before the cells are written, so that the editor's text cannot land on top of a
    // result.
    if (run.closeEditorFirst)
        CloseEditor();
    for (const GridCellText& cell : run.cells)
        m_grid->SetTextMatrix(cell.gridRow, cell.gridCol, cell.text);
    if (run.degreeUsed) {
        m_state.m_degree = *run.degreeUsed;
        UpdateData(false);
    }
    // The plot of a new function is redrawn once, by NoteTableChanged after the run.
    m_panel.ShowRun(run, m_state.m_method);
    // A run that leaves the function alone also leaves the last summary, so the worksheet still
    // describes the latest fit.
    if (run.functionChanged)
        m_lastSummary = run.summary;
    {
        // The inner block ends the device context's life as soon as the panel is drawn, before
        // speech and sound.
        DeviceContext dc = ClientDC();
        DrawInfoPanel(dc);
    }
    m_reader->Say(SpokenPanel(m_panel));
    if (run.Beeps())
        Beep();
}

void CFitDlg::OnCommand(int id) {
    switch (id) {
    case ID_CORTAR:
        // Copying has to come first, since clearing empties the cells it reads.
        CopySelection();
        ClearSelection();
        break;
    case ID_COPIAR:
        CopySelection();
        break;
    case ID_PEGAR:
        PasteClipboard();
        break;
    case ID_RESOLVER:
        RunMethod();
        break;
    case ID_ABRIR_DATOS:
        OpenDataFile();
        break;
    case ID_GUARDAR_DATOS:
        SaveDataFile();
        break;
    case ID_GUARDAR_GRAFICA:
        SavePlot();
        break;
    case ID_GUARDAR_HOJA:
        SaveWorksheet();
        break;
    case ID_DESHACER:
        StepTable(false);
        break;
    case ID_REHACER:
        StepTable(true);
        break;
    default:
        break;
    }
}

// The member hides the platform function of the same name; without the leading :: the call would
// recurse without end.
void CFitDlg::Beep() {
    ::Beep();
}

void CFitDlg::RedrawPlot() {
    DeviceContext dc = ClientDC();
    DrawPlot(dc);
}
