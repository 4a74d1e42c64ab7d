// The solver window's construction, start-up, controls, field handlers and Solve.
#include "solver/SolverDlg.h"

#include "layout/DialogUnits.h"
#include "methods/NumberToFit.h"
#include "methods/RootFinding.h"
#include "platform/EditStyle.h"
#include "platform/QtGeometry.h"
#include "platform/ReportList.h"
#include "tool/OpenTools.h"

#include <QLineEdit>
#include <QShowEvent>

namespace {

// Where the window first appears: 30, 30 dialog units from the launcher's corner.
constexpr int kFirstPlaceX = DluToPixelX(30);
constexpr int kFirstPlaceY = DluToPixelY(30);

constexpr QRgb kEditText = qRgb(0, 255, 255);
constexpr QRgb kReportText = qRgb(120, 255, 0);
constexpr QRgb kReadoutText = qRgb(255, 255, 255);

} // namespace

// The report sink of the window: the list and the root readout.
class CSolverDlg::ListSink : public ReportSink {
  public:
    explicit ListSink(CSolverDlg& window) : window_(window) {}
    void ClearLines() override { window_.report_->ClearLines(); }
    void SetTabStops(const std::vector<int>& stops) override {
        window_.report_->SetTabStops(stops);
    }
    void AddLine(const std::string& text) override { window_.report_->AddLine(text); }
    void SetRootText(const std::string& text) override {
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
    CreateControls();
    sink_ = std::make_unique<ListSink>(*this);
    if (launcher)
        move(launcher->pos() + QPoint(kFirstPlaceX, kFirstPlaceY));
    SolverOpen = true;
}

CSolverDlg::~CSolverDlg() {
    SolverOpen = false;
}

void CSolverDlg::CreateControls() {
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
    report_->SetColours(kReportText, qRgb(0, 0, 0));
    rootEdit_ = MakePlacedEdit(this, SolverSkin::kControls, IDC_ROOT, readout);
    firstLimitEdit_ = MakePlacedEdit(this, SolverSkin::kControls, IDC_FIRST_LIMIT, limit);
    secondLimitEdit_ = MakePlacedEdit(this, SolverSkin::kControls, IDC_SECOND_LIMIT, limit);
    toleranceEdit_ = MakePlacedEdit(this, SolverSkin::kControls, IDC_TOLERANCE, tolerance);
    pointerXEdit_ = MakePlacedEdit(this, SolverSkin::kControls, IDC_POINTER_X, pointer);
    pointerYEdit_ = MakePlacedEdit(this, SolverSkin::kControls, IDC_POINTER_Y, pointer);

    exchange_.Bind(*functionEdit_, fields_.functionText);
    exchange_.Bind(*rootEdit_, fields_.rootText);
    exchange_.Bind(*pointerXEdit_, fields_.pointerXText);
    exchange_.Bind(*pointerYEdit_, fields_.pointerYText);
    exchange_.Bind(*firstLimitEdit_, fields_.firstLimitText);
    exchange_.Bind(*secondLimitEdit_, fields_.secondLimitText);
    exchange_.Bind(*toleranceEdit_, fields_.toleranceText);

    connect(functionEdit_.get(), &QLineEdit::textChanged, this, [this] {
        functionChangePending_ = true;
        RunPendingChangeHandlers();
    });
    for (QLineEdit* edit : {firstLimitEdit_.get(), secondLimitEdit_.get()})
        connect(edit, &QLineEdit::textChanged, this, [this] {
            limitChangePending_ = true;
            RunPendingChangeHandlers();
        });
    // The tolerance is read when Solve runs; its change handler only reads the fields.
    connect(toleranceEdit_.get(), &QLineEdit::textChanged, this, [this] {
        if (!writingFields_)
            ReadFields();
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
    LoadWindowSkin(*this, skin_, SolverSkin::kBackgroundFile, SolverSkin::kBarsFile);
    InitButtons(buttons_, SolverSkin::kButtons);
    InitStrips(strips_, SolverSkin::kStrips);
    strips_[SolverSkin::IntervalStrip].latched = true;
    strips_[SolverSkin::NewtonStrip].latched = true;
    fields_.method = RootMethod::NewtonRaphson;
    initialised_ = true;
    functionEdit_->raise();
    functionEdit_->setFocus();
    RedrawWindow();
}

void CSolverDlg::showEvent(QShowEvent* event) {
    if (!initialised_)
        OnInitDialog();
    ToolWindow::showEvent(event);
}

void CSolverDlg::ReadFields() {
    exchange_.UpdateData(true);
}

void CSolverDlg::WriteFields() {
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
    ReadFields();
    fields_.rootText.clear();
    WriteFields();
    const SolverFunction::Change change = function_.Update(fields_.functionText);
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
}

void CSolverDlg::OnLimitChanged() {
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
    SolveEquation(fields_.method, function_.Valid(), function_.FProgram(),
                  function_.NewtonProgram(), fields_.a, fields_.b, fields_.toleranceText, *sink_);
}

bool CSolverDlg::PreTranslateKeyDown(int qtKey) {
    if (qtKey != Qt::Key_Return && qtKey != Qt::Key_Enter)
        return false;
    Solve();
    return true;
}

void CSolverDlg::CopyFirstLimitToSecond() {
    ReadFields();
    fields_.ReadLimits();
    fields_.CopyFirstLimitToSecond();
    WriteFields();
    if (fields_.bandShown && fields_.tool == PlotTool::Mark && fields_.expanded)
        RedrawWindow();
    fields_.bandShown = false;
}
