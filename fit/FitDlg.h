#pragma once
// The curve-fitting window: a 600 x 400 skinned tool window with the data grid and its cell
// editor, the degree field, seven method buttons and three plot tools as radio groups, Run and
// Reset view, the title strip's buttons, and the plot of the window's function and the table's
// points with its pointer readout. Its table and methods live in FitState; the grid's rules in
// fit/GridModel.h and friends; this class only turns events into calls on them and paints.

#include "fit/FitPointer.h"
#include "fit/InfoPanel.h"
#include "fit/TableHistory.h"
#include "layout/FitSkinLayout.h"
#include "methods/FitMethods.h"
#include "platform/FieldExchange.h"
#include "skin/SkinButton.h"
#include "skin/SkinCursor.h"
#include "skin/SkinStripButton.h"
#include "skin/WindowSkin.h"
#include "tool/PlotView.h"
#include "tool/ToolFrame.h"
#include "tool/WorkFile.h"

#include <QPoint>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>

class CCellEdit;
class PlotFocus;
struct PlotKeyStroke;
struct HandoutPlot;
class CMSFlexGrid;
class FitReader;
class QLineEdit;

// Commands of the grid's context menu.
enum FitCommand : int {
    ID_COPIAR = 1030,
    ID_CORTAR = 1031,
    ID_PEGAR = 1032,
    ID_RESOLVER = 1033,
    ID_ABRIR_DATOS = 1034,
    ID_GUARDAR_DATOS = 1035,
    ID_GUARDAR_GRAFICA = 1036,
    ID_DESHACER = 1037,
    ID_REHACER = 1038,
    ID_GUARDAR_HOJA = 1039,
};

class CFitDlg : public ToolWindow {
    Q_OBJECT
  public:
    explicit CFitDlg(QWidget* launcher);
    ~CFitDlg() override;

    // Size, skin (or the end of the program), state, buttons, grid and the function 3. Run by
    // the constructor, so the window is ready as soon as it exists.
    void OnInitDialog();

    void RunMethod();
    void OnCommand(int id);
    // The close button's path: the degree field must hold a whole number from 1 to 100.
    void OnOK() override;

    // The window's state, read only.
    const FitState& State() const { return m_state; }
    const PlotView& View() const { return m_view; }
    PlotTool Tool() const { return m_pointer.tool; }
    bool Editing() const { return m_editing; }
    const InfoPanel& Panel() const { return m_panel; }
    const SkinStripButton& Strip(FitSkin::StripIndex i) const { return m_strips[i]; }

    std::vector<AccessibleButton> AccessibleButtons() const override;

    // Reads or writes the fields; false when reading finds the degree field invalid (the
    // degree then keeps its value).
    bool UpdateData(bool saveAndValidate);

  protected:
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    bool OnSetCursor() override;
    void OnEraseBackground(DeviceContext& dc) override;
    void OnPaint(DeviceContext& dc) override;
    bool PreTranslateKey(QObject* target, QKeyEvent& event) override;

  private:
    // Benchmarks set up the table through it (tests/platform/WindowProbe.h).
    friend struct WindowProbe;

    // Shows what a table method did, in the order it happened.
    void ShowTableRun(const TableRun& run);
    void Beep();
    // Information panel (FitDlgPanel.cpp): a refusal's reason beside the beep; the help back
    // once the table holds no number; the panel drawn over the skin's help.
    void ShowRefusal(RefusalReason reason);
    // After every change of the table and every run: the work kept, the help back, and the
    // plot and its readout following the table's points and function.
    void NoteTableChanged();
    // Why the work is not being kept, in the information panel until it is kept again.
    void ShowWorkNote(const std::string& note);
    // The table, degree and method the student left last time (FitDlgFiles.cpp).
    void RestoreWork();
    void DrawInfoPanel(DeviceContext& dc);
    // Redraws the plot of the window's function m_expr.
    void RedrawPlot();

    void CreateControls();
    // What the window shows for an invalid degree field.
    void ShowDegreePrompt(const char* text);
    // The grid's context menu at a screen position.
    void TrackGridMenu(QPoint screen);
    // Grid and editor (FitDlgKeys.cpp).
    void OnGridKeyPress(QChar character);
    void OnGridEditCell(); // FitDlgEditCell.cpp
    void OnGridRightPress(QPoint position);
    void OnCurrentCellChanged();
    void OnCellTextChanged();
    void CloseEditor();
    void ClearSelection();
    void CopySelection();
    void PasteClipboard();
    // Undo and redo (FitDlgUndo.cpp). A change copies the window before it (Snapshot) and keeps
    // the step when done (RecordStep); Ctrl+Z and Ctrl+Y go to a text field's own typing or
    // to the table's steps.
    TableSnapshot Snapshot() const;
    void RecordStep(TableSnapshot before);
    void UndoKey(QObject* target, bool redo);
    void StepTable(bool redo);
    // Data files (FitDlgFiles.cpp): chosen in a file box, refused with the reason in a box.
    void OpenDataFile();
    void SaveDataFile();
    // Alt+1 to Alt+7: the method of that code, as a click on its button.
    void ChooseMethod(TableMethod method);
    // The plot's keys while it has the focus: the view moved as the mouse moves it, and Space
    // as a click at the centre; the readout then shows the centre.
    void OnPlotKey(const PlotKeyStroke& stroke);
    // A press or drag of the mouse is under way: the plot keys wait for its release.
    bool MouseBusy() const;
    std::string ToolTipAt(int x, int y) const override;
    // The plot with the table's points, saved for print.
    void SavePlot();
    // The plot as shown with the table's points, drawn for print; the PDF worksheet of the last
    // fit, while there is one (FitDlgWorksheet.cpp).
    HandoutPlot PlotForHandout() const;
    bool CanSaveWorksheet() const;
    void SaveWorksheet();
    void AfterTableChange();
    // Plot (FitDlgPaint.cpp, FitDlgMouse.cpp).
    void DrawPlot(DeviceContext& dc);
    void ResetView();
    void UpdateReadout(int x, int y);
    // The plot redrawn with the table's points and the function, and the readout showing the
    // function at the x it showed (FitDlgPaint.cpp).
    void PlotFollowsTable();
    void PutPointAndRun(PlotPoint point);
    void TrackAllButtons(int x, int y);

    // The method buttons come first, the three tool buttons last.
    std::span<SkinStripButton> Methods() { return {m_strips.data(), FitSkin::PanStrip}; }
    std::span<SkinStripButton> Tools() {
        return std::span(m_strips).subspan(FitSkin::PanStrip, std::size(kToolButtonOrder));
    }

    FitState m_state;
    PlotView m_view;
    WindowSkin m_skin;
    std::array<SkinButton, FitSkin::ButtonCount> m_buttons;
    std::array<SkinStripButton, FitSkin::StripCount> m_strips;

    std::unique_ptr<CMSFlexGrid> m_grid;
    std::unique_ptr<CCellEdit> m_cellEdit;
    std::unique_ptr<QLineEdit> m_degreeField;
    std::unique_ptr<QLineEdit> m_readXField;
    std::unique_ptr<QLineEdit> m_readYField;
    std::unique_ptr<PlotFocus> m_plotFocus;
    FieldExchange m_fields;

    std::string m_cellText;
    std::string m_readX;
    std::string m_readY;
    // The x the readout shows, once it shows one: a new function is read there.
    std::optional<double> m_readoutX;
    std::string m_degreeText;
    int m_degreeShown = 0; // the degree the field was last written with or read as
    bool m_editing = false;
    FitPointer m_pointer;
    InfoPanel m_panel;
    // The last fit's coefficients and R², for the worksheet; none before a fit.
    std::optional<FitSummary> m_lastSummary;
    // The panel for screen readers, and what they hear as it changes.
    std::unique_ptr<FitReader> m_reader;
    TableHistory m_history;
    // The window before the cell being typed into first changed: a step once the editor closes.
    std::optional<TableSnapshot> m_typingStep;
    // The work kept between runs of the program: written after changes and on closing.
    std::unique_ptr<WorkFile> m_work;
    bool m_initialised = false;
};
