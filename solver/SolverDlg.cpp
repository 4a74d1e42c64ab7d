// The solver window's construction, start-up, controls, field handlers and Solve.
#include "solver/SolverDlg.h"

#include "layout/DialogUnits.h"
#include "methods/NumberToFit.h"
#include "methods/RootFinding.h"
#include "methods/SolveInput.h"
#include "platform/EditStyle.h"
#include "platform/QtGeometry.h"
#include "platform/ReportList.h"
#include "solver/SolverAccessible.h"
#include "solver/SolverWork.h"
#include "tool/OpenTools.h"
#include "tool/PlotFocus.h"

#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

namespace {

constexpr QRgb kEditText = qRgb(0, 255, 255);
constexpr QRgb kReportText = qRgb(120, 255, 0);
constexpr QRgb kReadoutText = qRgb(255, 255, 255);

} // namespace

// The report sink of the window: the list and the root readout, and the report taken apart for
// saving it as a table.
class CSolverDlg::ListSink : public ReportSink {
  public:
    explicit ListSink(CSolverDlg& window) : window_(window) {}
    void ClearLines() override {
        window_.report_->ClearLines();
        window_.reportTable_.ClearLines();
        // -1 means that no row has arrived yet; AddRow replaces it at the first row of the next
        // run.
        window_.firstRowLine_ = -1;
    }
    void SetTabStops(const std::vector<int>& stops) override {
        window_.report_->SetTabStops(stops);
    }
    void AddLine(const std::string& text) override {
        window_.report_->AddLine(text);
        window_.reportTable_.AddLine(text);
    }
    void AddHeader(const ReportHeader& header) override {
        window_.report_->AddLine(header.line);
        window_.report_->AddLine(header.rule);
        window_.reportTable_.AddHeader(header);
    }
    void AddRow(const ReportRow& row) override {
        if (window_.firstRowLine_ < 0)
            window_.firstRowLine_ = static_cast<int>(window_.report_->Lines().size());
        window_.report_->AddLine(row.line);
        window_.reportTable_.AddRow(row);
    }
    // WriteFields copies every bound field to its control, not just the root, so the fields must
    // already hold what the user typed. Solve reads them before it hands out this sink.
    void SetRootText(const std::string& text) override {
        window_.reportTable_.SetRootText(text);
        window_.fields_.rootText = text;
        window_.WriteFields();
    }

  private:
    CSolverDlg& window_;
};

CSolverDlg::CSolverDlg(QWidget* launcher) : ToolWindow(launcher) {
    setWindowTitle(QString::fromUtf8("Resolución de ecuaciones"));
    for (SkinButton& button : buttons_)
        button.ResetState();
    for (SkinStripButton& strip : strips_)
        strip.ResetState();
    // The change handlers connected in here use `work_`, which is created further down, so no
    // field text may change before that.
    CreateControls();
    NameSolverControls(*this);
    reader_ = std::make_unique<SolverReader>(*this, [this] { return fields_.PlotShown(); });
    sink_ = std::make_unique<ListSink>(*this);
    // The callback reads the controls first, so the saved text holds what is on screen even if the
    // fields lag behind.
    work_ = std::make_unique<WorkFile>(QStringLiteral("solver.txt"), [this] {
        ReadFields();
        return WriteSolverWork(SolverWorkOf(fields_));
    });
    connect(work_.get(), &WorkFile::NoteChanged, this, &CSolverDlg::ShowWorkNote);
    KeepWorkOnClosing(*work_);
    SolverOpen = true;
}

// Writing calls back into ReadFields, so it has to happen here, while the controls and fields
// still exist.
CSolverDlg::~CSolverDlg() {
    work_->WriteNow();
    SolverOpen = false;
}

void CSolverDlg::CreateControls() {
    // Each style starts as a copy of a simpler one and adds to it: tolerance is a limit, which is
    // a typed field, so it ends up lower-case, centred and decimal only. A setting changed on
    // `typed` before the copies reaches all four typed fields.
    EditStyle typed;
    typed.textColour = kEditText;
    typed.lowerCase = true;
    typed.fitNumber = NumberToFit;
    EditStyle function = typed;
    function.maxLength = SolverFields::kMaxFunctionLength;
    EditStyle limit = typed;
    limit.centred = true;
    EditStyle tolerance = limit;
    tolerance.decimalOnly = true;
    EditStyle readout;
    readout.fitNumber = NumberToFit;
    readout.readOnly = true;
    readout.textColour = kReadoutText;
    EditStyle pointer = readout;
    pointer.centred = true;

    functionEdit_ = MakePlacedEdit(this, SolverSkin::kControls, IDC_FUNCTION, function);
    report_ = std::make_unique<ReportList>(this);
    PlaceControl(*report_, SolverSkin::kControls, IDC_REPORT);
    report_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(report_.get(), &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { TrackReportMenu(report_->mapToGlobal(at)); });
    report_->SetColours(kReportText, qRgb(0, 0, 0));
    connect(report_.get(), &ReportList::SelectedLineChanged, this,
            [this](int line) { OnReportRowChosen(line); });
    rootEdit_ = MakePlacedEdit(this, SolverSkin::kControls, IDC_ROOT, readout);
    firstLimitEdit_ = MakePlacedEdit(this, SolverSkin::kControls, IDC_FIRST_LIMIT, limit);
    secondLimitEdit_ = MakePlacedEdit(this, SolverSkin::kControls, IDC_SECOND_LIMIT, limit);
    toleranceEdit_ = MakePlacedEdit(this, SolverSkin::kControls, IDC_TOLERANCE, tolerance);
    pointerXEdit_ = MakePlacedEdit(this, SolverSkin::kControls, IDC_POINTER_X, pointer);
    pointerYEdit_ = MakePlacedEdit(this, SolverSkin::kControls, IDC_POINTER_Y, pointer);
    CreateWorkNote();
    plotFocus_ = std::make_unique<PlotFocus>(this);
    connect(plotFocus_.get(), &PlotFocus::FocusGained, this, [this] { ShowCentreReadout(); });
    setTabOrder(functionEdit_.get(), firstLimitEdit_.get());
    setTabOrder(firstLimitEdit_.get(), secondLimitEdit_.get());
    setTabOrder(secondLimitEdit_.get(), toleranceEdit_.get());
    setTabOrder(toleranceEdit_.get(), report_.get());
    setTabOrder(report_.get(), plotFocus_.get());

    // The exchange refers to the members of `fields_` from now on. OnInitDialog may assign a fresh
    // SolverFields because that changes the values in place and leaves their addresses alone.
    exchange_.Bind(*functionEdit_, fields_.functionText);
    exchange_.Bind(*rootEdit_, fields_.rootText);
    exchange_.Bind(*pointerXEdit_, fields_.pointerXText);
    exchange_.Bind(*pointerYEdit_, fields_.pointerYText);
    exchange_.Bind(*firstLimitEdit_, fields_.firstLimitText);
    exchange_.Bind(*secondLimitEdit_, fields_.secondLimitText);
    exchange_.Bind(*toleranceEdit_, fields_.toleranceText);

    connect(functionEdit_.get(), &QLineEdit::textChanged, this, [this] {
        work_->Changed();
        // The change is noted and not handled at once: the signal may come from WriteFields
        // halfway through its copying. In that case the next call returns immediately and
        // WriteFields runs the handler when it is done.
        functionChangePending_ = true;
        RunPendingChangeHandlers();
    });
    for (QLineEdit* edit : {firstLimitEdit_.get(), secondLimitEdit_.get()})
        connect(edit, &QLineEdit::textChanged, this, [this] {
            work_->Changed();
            limitChangePending_ = true;
            RunPendingChangeHandlers();
        });
    // The tolerance is read when Solve runs; its change handler only reads the fields.
    connect(toleranceEdit_.get(), &QLineEdit::textChanged, this, [this] {
        work_->Changed();
        if (!writingFields_)
            ReadFields();
        MarkReportOutdated();
    });
}

void CSolverDlg::OnInitDialog() {
    fields_ = SolverFields{};
    view_.Reset();
    pointer_ = SolverPointer{};
    WriteFields();
    MoveWindow(QRect(WindowRect().topLeft(),
                     QSize(SolverSkin::kCollapsedWidth, SolverSkin::kCollapsedHeight)),
               false);
    // Does not return when the skin cannot be loaded, so the buttons below are set up with a
    // loaded skin.
    LoadWindowSkin(*this, skin_, SolverSkin::kBackgroundFile, SolverSkin::kBarsFile);
    InitButtons(buttons_, SolverSkin::kButtons);
    InitStrips(strips_, SolverSkin::kStrips);
    // Defaults for a window with no kept work. RestoreWork runs later and moves the method latch,
    // so it must stay after these lines.
    strips_[SolverSkin::IntervalStrip].latched = true;
    strips_[SolverSkin::NewtonStrip].latched = true;
    fields_.method = RootMethod::NewtonRaphson;
    initialised_ = true;
    UpdateTabStops();
    functionEdit_->raise();
    functionEdit_->setFocus();
    RestoreWork();
    RedrawWindow();
}

// There are three outcomes: no text was read and the defaults stay; a text was read but does not
// parse, so it is set aside and the note from that is shown; or it parses and replaces the
// defaults.
void CSolverDlg::RestoreWork() {
    std::optional<std::string> text = work_->Read(readNote_);
    const std::optional<SolverWork> work =
        text ? ReadSolverWork(*text) : std::optional<SolverWork>();
    if (text && !work)
        readNote_ = work_->SetAside();
    ShowWorkNote();
    if (!work)
        return;
    RestoreSolverWork(*work, fields_);
    // Before the function text is written: its change compiles f in the kept unit.
    function_.SetAngleUnit(fields_.angleUnit);
    for (SkinStripButton& method : Methods())
        method.latched = false;
    Methods()[ButtonOfRootMethod(fields_.method)].latched = true;
    // Sends the kept texts to the controls. The changes this raises compile the function and read
    // the limits before the call returns.
    WriteFields();
    functionEdit_->end(false);
}

// Start-up waits for the first showing. The flag keeps a window that is hidden and shown again
// from losing its fields and view.
void CSolverDlg::showEvent(QShowEvent* event) {
    if (!initialised_)
        OnInitDialog();
    ToolWindow::showEvent(event);
}

void CSolverDlg::ReadFields() {
    exchange_.UpdateData(true);
}

void CSolverDlg::WriteFields() {
    // While this is set, change handlers hold back. A ReadFields in the middle of the copy would
    // take old text from controls not yet written and put it over the new field values.
    writingFields_ = true;
    exchange_.UpdateData(false);
    writingFields_ = false;
    RunPendingChangeHandlers();
}

void CSolverDlg::RunPendingChangeHandlers() {
    if (writingFields_)
        return;
    // A handler may write fields and so raise more changes; each runs once more then.
    while (functionChangePending_ || limitChangePending_) {
        // The flag is cleared before the handler runs, because the handler's own WriteFields
        // enters this function again and would otherwise start the same handler without end. With
        // both changes pending, the function goes first.
        if (functionChangePending_) {
            functionChangePending_ = false;
            OnFunctionChanged();
        } else {
            limitChangePending_ = false;
            OnLimitChanged();
        }
    }
}

void CSolverDlg::OnFunctionChanged() {
    MarkReportOutdated();
    // Read before the root is cleared and written back: WriteFields also writes the function text,
    // and a stale field would undo what was just typed.
    ReadFields();
    fields_.rootText.clear();
    WriteFields();
    const SolverFunction::Change change = function_.Update(fields_.functionText);
    // The pointer readout is recomputed or cleared unless the text was invalid before and still
    // is, when there is no new f to show.
    if (change != SolverFunction::Change::StillInvalid) {
        ReadoutFollowsFunction(fields_, view_, function_.FProgram());
        WriteFields();
    }
    DeviceContext dc = ClientDC();
    if (change == SolverFunction::Change::BecameInvalid) {
        PaintValidityBar(dc);
        // The plot shows no curve of a text that is no function, as the formula panel does.
        PlotRefresh(dc);
    }
    if (change == SolverFunction::Change::Accepted) {
        PaintValidityBar(dc);
        PlotRefresh(dc);
        if (fields_.expanded && fields_.tool == PlotTool::Mark)
            InvertBandNow(dc);
    }
    DrawFormulaPanel(dc);
    reader_->FunctionChanged(function_, fields_.functionText, *functionEdit_);
}

// The limits are parsed for every tool, so Solve and the fields agree, but the plot is redrawn
// just for the marking tool, whose band depends on them. The band is inverted after the refresh
// because it lies over the finished plot.
void CSolverDlg::OnLimitChanged() {
    MarkReportOutdated();
    ReadFields();
    fields_.ReadLimits();
    if (fields_.tool != PlotTool::Mark)
        return;
    DeviceContext dc = ClientDC();
    PlotRefresh(dc);
    InvertBandNow(dc);
}

void CSolverDlg::Solve() {
    ReadFields();
    if (!readNote_.empty()) {
        readNote_.clear();
        ShowWorkNote();
    }
    report_->SetDimmed(false);
    // A copy of the texts and method behind this report, which later typing in the fields does not
    // alter.
    reportRun_ = {fields_.functionText, fields_.firstLimitText, fields_.secondLimitText,
                  fields_.toleranceText, fields_.method};
    // A field that does not read as a number stops the run with its reason in the report.
    const SolveInput input =
        CheckSolveInput(fields_.method, function_.Valid(), fields_.functionText,
                        fields_.firstLimitText, fields_.secondLimitText, fields_.toleranceText);
    // A refusal takes the same path as a finished run: its reason goes through the sink, the
    // overlay is rebuilt from the report's rows, and the verdict is spoken.
    if (input.refusal != SolveRefusal::None) {
        ReportSolveRefusal(input.refusal, fields_.functionText, *sink_);
        ShowRunOverlay(input.a, input.b);
        reader_->RunEnded(reportTable_);
        return;
    }
    SolveEquation(fields_.method, function_.Valid(), function_.FProgram(),
                  function_.NewtonProgram(), input.a, input.b, fields_.toleranceText, *sink_);
    ShowRunOverlay(input.a, input.b);
    reader_->RunEnded(reportTable_);
}

void CSolverDlg::ShowRunOverlay(double a, double b) {
    // Asked before the overlay is replaced. When the new run has nothing to draw, the plot needs a
    // redraw only if an earlier picture must be wiped off.
    const bool hadOverlay = !overlay_.Empty();
    overlay_ = BuildIterationOverlay(fields_.method, a, b, reportTable_.rows,
                                     FunctionOf(function_.FProgram()));
    overlayRow_ = overlay_.rowCount - 1;
    runA_ = a;
    runB_ = b;
    if (overlay_.Empty()) {
        UpdateChosenStep();
        if (hadOverlay)
            RedrawPlot();
        return;
    }
    FrameNewRun(a, b);
    report_->SetSelectableLines(firstRowLine_, overlay_.rowCount);
    // Choosing the last row draws the whole construction.
    report_->SelectLine(firstRowLine_ + overlayRow_);
    // The same line chosen again after a new run sends no change: its step is new all the same.
    UpdateChosenStep();
}

void CSolverDlg::OnReportRowChosen(int line) {
    if (overlay_.Empty())
        return;
    overlayRow_ = line - firstRowLine_;
    RedrawPlot();
    UpdateChosenStep();
}

// Called on each change of a field that feeds the run. The first call removes the picture and
// redraws the plot; later ones find the overlay empty and stop early, so continued typing costs no
// further redraw here.
void CSolverDlg::MarkReportOutdated() {
    report_->SetDimmed(true);
    // The picture belongs to the run the report shows.
    report_->SetSelectableLines(0, 0);
    if (overlay_.Empty())
        return;
    overlay_ = IterationOverlay{};
    RedrawPlot();
    UpdateChosenStep();
}

// The fields are read and parsed first, so the copy takes what is typed now. If the second limit's
// text changes, WriteFields runs OnLimitChanged before it returns, which also marks the report
// outdated.
void CSolverDlg::CopyFirstLimitToSecond() {
    ReadFields();
    fields_.ReadLimits();
    fields_.CopyFirstLimitToSecond();
    WriteFields();
    if (fields_.bandShown && fields_.tool == PlotTool::Mark && fields_.expanded)
        RedrawWindow();
    fields_.bandShown = false;
}
