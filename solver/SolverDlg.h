#pragma once
// The equation solver window: the function field with its validity bar, the limits, tolerance
// and method, the report, and in its expanded shape the plot with its tools and the formulas.
// The state and rules live in SolverFields, SolverFunction, SolverPointer and PlotView; this
// class turns events into their calls and draws the results into its surface.

#include "display/FormulaFonts.h"
#include "layout/SolverSkinLayout.h"
#include "methods/IterationOverlay.h"
#include "platform/FieldExchange.h"
#include "print/ReportTable.h"
#include "print/RunContext.h"
#include "skin/SkinButton.h"
#include "skin/SkinCursor.h"
#include "skin/SkinStripButton.h"
#include "skin/WindowSkin.h"
#include "solver/ReadoutSelection.h"
#include "solver/SolverFields.h"
#include "solver/SolverFunction.h"
#include "solver/SolverPointer.h"
#include "solver/SteppedResize.h"
#include "tool/PlotView.h"
#include "tool/ToolFrame.h"
#include "tool/WorkFile.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

class PlotFocus;
class QLabel;
class QLineEdit;
class ReportList;
class SolverReader;
struct HandoutPlot;

class CSolverDlg : public ToolWindow {
    Q_OBJECT
  public:
    explicit CSolverDlg(QWidget* launcher);
    ~CSolverDlg() override;

    // Start-up: defaults, collapsed size, skin (or the end of the program), buttons.
    void OnInitDialog();
    // Runs SolveEquation with the present fields into the report and the root readout.
    void Solve();

    // The window's state, read only.
    const SolverFields& Fields() const { return fields_; }
    const SolverFunction& Function() const { return function_; }
    const SolverPointer& Pointer() const { return pointer_; }
    const PlotView& View() const { return view_; }
    const SkinStripButton& Strip(SolverSkin::StripIndex i) const { return strips_[i]; }
    // The chosen report row's worked step as the formula panel shows it; empty when none.
    const std::string& ChosenStep() const { return chosenStep_; }

    std::vector<AccessibleButton> AccessibleButtons() const override;

  protected:
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnLButtonDblClk(unsigned flags, int x, int y) override;
    void OnRButtonDown(unsigned flags, int x, int y) override;
    void OnRButtonUp(unsigned flags, int x, int y) override;
    void OnRButtonDblClk(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    bool OnSetCursor() override;
    void OnActivate(Activation state) override;
    void OnEraseBackground(DeviceContext& dc) override;
    void OnPaint(DeviceContext& dc) override;
    bool PreTranslateKey(QObject* target, QKeyEvent& event) override;
    std::string ToolTipAt(int x, int y) const override;
    void showEvent(QShowEvent* event) override;

  private:
    class ListSink;

    // Handouts from the report's menu (SolverDlgHandouts.cpp).
    void TrackReportMenu(QPoint screen);
    void CopyReport();
    void SaveReport();
    void SavePlot();
    void CopyPlot();
    // The plot as shown, with the run's picture up to the chosen row, drawn for print.
    HandoutPlot PlotForHandout() const;
    // The PDF worksheet of the last run, while the report answers the fields
    // (SolverDlgWorksheet.cpp).
    bool CanSaveWorksheet() const;
    void SaveWorksheet();

    // Controls and their change notifications.
    void CreateControls();
    void OnFunctionChanged();
    void OnLimitChanged();
    void ReadFields();
    // Writes the fields to the controls; the change handlers of the controls whose text this
    // changed run afterwards, once each, with every field already written.
    void WriteFields();
    void RunPendingChangeHandlers();
    // The report no longer answers the fields as they stand: the function, a limit, the
    // tolerance or the method changed since the last Solve. It reads dimmed until the next.
    void MarkReportOutdated();
    // The last run's picture over the plot, from its rows, with the last row chosen.
    void ShowRunOverlay(double a, double b);
    // The view framed on the new run's picture (SolverDlgFrame.cpp), and framed on it again.
    void FrameNewRun(double a, double b);
    void FrameRun();
    void OnReportRowChosen(int line);
    // The chosen row's worked step, worked out afresh and shown (SolverDlgStep.cpp).
    void UpdateChosenStep();
    // The other angle unit for f, f', the plot and the readout (SolverDlgAngles.cpp).
    void SwitchAngleUnit();

    // Drawing (SolverDlgPaint.cpp).
    void PaintTitleStrip(DeviceContext& dc);
    void PaintValidityBar(DeviceContext& dc);
    void PlotRefresh(DeviceContext& dc);
    void PlotFunctionDots(DeviceContext& dc);
    void InvertBandNow(DeviceContext& dc);
    void DrawRunOverlay(DeviceContext& dc);
    // The plot refreshed at once, with the band where the interval tool shows it.
    void RedrawPlot();
    void InvertStrip(DeviceContext& dc, double from, double to);
    void DrawFormulaPanel(DeviceContext& dc);
    // The angle unit on f's caption row, drawn with its background; the formula panel's own
    // redraw leaves it alone (SolverDlgAngles.cpp).
    void DrawAngleUnit(DeviceContext& dc);
    // f, then f' above the chosen row's worked step when there is one (SolverDlgStep.cpp).
    void DrawPanelFormulasWithStep(DeviceContext& dc);
    void RedrawStripButtons(DeviceContext& dc);
    void CopyFirstLimitToSecond();

    // Mouse (SolverDlgMouse.cpp).
    void PressTracking(int x, int y);
    void HoverUpdate(int x, int y);
    void PointerReadoutAt(int x, bool leftHeld, bool rightHeld);
    void MethodCommit();
    void ToolCommit();
    void ResetView();
    void RunLitButtonActions();

    // Keys (SolverDlgKeys.cpp).
    bool MouseBusy() const;
    void ChooseMethodByKey(int code);
    void ClickExpandToggle();
    bool OnPlotKey(const QKeyEvent& event);
    // The readout for the column under the plot's centre, where the plot keys act.
    void ShowCentreReadout();
    // The report and the plot take the focus with Tab only while they are on screen.
    void UpdateTabStops();

    // Stepped resizing (SolverDlgResize.cpp).
    void RunSteps(const std::vector<ResizeStep>& steps);
    void ExpandToggle();
    void RollToggle();
    void SetRollPictures(bool rolled);
    // The function, limits, tolerance and method the student left last time; the work note
    // when the kept file could not be read.
    void RestoreWork();
    // The note about the kept work (SolverDlgNote.cpp): why it is not being kept now, else
    // why it could not be read at the start, until the next Solve; hidden when there is none.
    void CreateWorkNote();
    void ShowWorkNote();

    // The method buttons come first, then the expand toggle and the three tool buttons.
    std::span<SkinStripButton> Methods() { return {strips_.data(), SolverSkin::ExpandStrip}; }
    std::span<SkinStripButton> Tools() {
        return std::span(strips_).subspan(SolverSkin::PanStrip, std::size(kToolButtonOrder));
    }

    SolverFields fields_;
    SolverFunction function_;
    SolverPointer pointer_;
    PlotView view_;
    WindowSkin skin_;
    FormulaFonts fonts_;
    std::array<SkinButton, SolverSkin::ButtonCount> buttons_;
    std::array<SkinStripButton, SolverSkin::StripCount> strips_;

    std::unique_ptr<QLineEdit> functionEdit_;
    std::unique_ptr<QLineEdit> rootEdit_;
    std::unique_ptr<QLineEdit> firstLimitEdit_;
    std::unique_ptr<QLineEdit> secondLimitEdit_;
    std::unique_ptr<QLineEdit> toleranceEdit_;
    std::unique_ptr<QLineEdit> pointerXEdit_;
    std::unique_ptr<QLineEdit> pointerYEdit_;
    std::unique_ptr<ReportList> report_;
    std::unique_ptr<QLabel> workNote_;
    std::unique_ptr<PlotFocus> plotFocus_;
    std::unique_ptr<ListSink> sink_;
    // What a screen reader hears beyond the controls: the formulas as text, the verdicts.
    std::unique_ptr<SolverReader> reader_;
    // The last report with its values whole, for "Guardar informe" as CSV, and the run that
    // wrote it, as its fields read then.
    ReportTable reportTable_;
    RunParameters reportRun_;
    // The report line of the last run's first row; its rows follow it line after line.
    int firstRowLine_ = -1;
    // The last run's picture over the plot, until the fields change or the next run, and the
    // row it is drawn up to.
    IterationOverlay overlay_;
    int overlayRow_ = 0;
    // The view that frames it.
    PlotView runFrame_;
    // The limits the run read, and the chosen row's worked step under f' in the formula panel.
    double runA_ = 0;
    double runB_ = 0;
    std::string chosenStep_;
    // The work kept between runs of the program: written after changes and on closing.
    std::unique_ptr<WorkFile> work_;
    // Why the kept work could not be read at the start; the next Solve dismisses it.
    std::string readNote_;
    FieldExchange exchange_;

    bool initialised_ = false;
    bool writingFields_ = false;
    bool functionChangePending_ = false;
    bool limitChangePending_ = false;
};
