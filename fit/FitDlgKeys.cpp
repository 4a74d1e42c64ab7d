// The curve-fitting window's keyboard and grid handling: the key filter over every control, the
// cell editor's opening, typing and closing, keeping the current cell in view, Delete, the
// clipboard and the grid's context menu.

#include "fit/CellEdit.h"
#include "fit/FitAccessible.h"
#include "fit/FitDlg.h"
#include "fit/FitKeyFilter.h"
#include "fit/FlexGrid.h"
#include "fit/GridClipboard.h"
#include "fit/GridEditing.h"
#include "platform/FocusBack.h"
#include "platform/QtGeometry.h"
#include "tool/PlotFocus.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace {

// Translates Qt key codes into the Qt-free names FilterFitKey works with. Which digit was pressed
// is not kept here, so StrokeOf carries it separately. Modifiers count only for F10; for other
// keys StrokeOf passes them on as flags.
FitKey KeyOf(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return FitKey::Digit;
    switch (key) {
    case Qt::Key_Minus:
        return FitKey::Minus;
    case Qt::Key_Period:
        return FitKey::DecimalPoint;
    case Qt::Key_Comma:
        // Spanish keyboards write the decimal comma, from the keypad and the main keys alike.
        return FitKey::DecimalPoint;
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return FitKey::ControlKey;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return FitKey::Enter;
    case Qt::Key_Delete:
        return FitKey::Delete;
    case Qt::Key_Left:
        return FitKey::Left;
    case Qt::Key_Right:
        return FitKey::Right;
    case Qt::Key_Up:
        return FitKey::Up;
    case Qt::Key_Down:
        return FitKey::Down;
    case Qt::Key_PageUp:
        return FitKey::PageUp;
    case Qt::Key_PageDown:
        return FitKey::PageDown;
    case Qt::Key_Home:
        return FitKey::Home;
    case Qt::Key_End:
        return FitKey::End;
    case Qt::Key_X:
        return FitKey::LetterX;
    case Qt::Key_C:
        return FitKey::LetterC;
    case Qt::Key_V:
        return FitKey::LetterV;
    case Qt::Key_O:
        return FitKey::LetterO;
    case Qt::Key_S:
        return FitKey::LetterS;
    case Qt::Key_Z:
        return FitKey::LetterZ;
    case Qt::Key_Y:
        return FitKey::LetterY;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return FitKey::Plus;
    case Qt::Key_Space:
        return FitKey::Space;
    case Qt::Key_F5:
        return FitKey::F5;
    case Qt::Key_Menu:
        return FitKey::MenuKey;
    case Qt::Key_F10:
        // Plain F10 stays Other; only Shift+F10 becomes the menu key.
        return event.modifiers() & Qt::ShiftModifier ? FitKey::MenuKey : FitKey::Other;
    default:
        return FitKey::Other;
    }
}

// The values fill KeyStroke in the order its fields are declared. Most are bools, so a reordered
// field would still compile and quietly swap meanings. The digit comes from Qt's consecutive
// codes: Key_7 - Key_0 gives 7. Keys that aren't digits also give 0, so the number means something
// only beside FitKey::Digit.
KeyStroke StrokeOf(const QKeyEvent& event, bool heldRepeat, bool plotFocus) {
    const int key = event.key();
    return {KeyOf(event),
            heldRepeat,
            (event.modifiers() & Qt::KeypadModifier) != 0,
            (event.modifiers() & Qt::ControlModifier) != 0,
            (event.modifiers() & Qt::AltModifier) != 0,
            key >= Qt::Key_0 && key <= Qt::Key_9 ? key - Qt::Key_0 : 0,
            plotFocus,
            (event.modifiers() & Qt::ShiftModifier) != 0};
}

} // namespace

// Asks FilterFitKey for a decision and carries it out. True means the key is used up here; false,
// returned only for Pass, lets it go on to the control.
bool CFitDlg::PreTranslateKey(QObject* target, QKeyEvent& event) {
    const bool heldRepeat = IsHeldRepeat(event);
    switch (FilterFitKey(StrokeOf(event, heldRepeat, target == m_plotFocus.get()))) {
    case KeyDecision::Pass:
        return false;
    case KeyDecision::Swallow:
        return true;
    case KeyDecision::RightInstead: {
        // Enter goes on as a first press of the Right key, to whichever control it was for.
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        // sendEvent delivers before it returns, so the event can live on the stack. The Enter
        // itself is used up whatever the control does with the Right key.
        QCoreApplication::sendEvent(target, &right);
        return true;
    }
    case KeyDecision::ClearBlock:
        ClearSelection();
        return true;
    case KeyDecision::Cut:
        OnCommand(ID_CORTAR);
        return true;
    case KeyDecision::Copy:
        OnCommand(ID_COPIAR);
        return true;
    case KeyDecision::Paste:
        OnCommand(ID_PEGAR);
        return true;
    case KeyDecision::Undo:
        // The target goes along because an editable text field takes back its own typing, while
        // elsewhere the table steps back.
        UndoKey(target, false);
        return true;
    case KeyDecision::Redo:
        UndoKey(target, true);
        return true;
    case KeyDecision::OpenData:
        OnCommand(ID_ABRIR_DATOS);
        return true;
    case KeyDecision::SaveData:
        OnCommand(ID_GUARDAR_DATOS);
        return true;
    case KeyDecision::ChooseMethod:
        // Buttons count from 0: Alt+1 gives 0 and Alt+7 gives 6. The subtraction relies on the
        // filter choosing this decision for digits 1 to 7 only, as Key_0 would give -1.
        ChooseMethod(TableMethodAtButton(event.key() - Qt::Key_1));
        return true;
    case KeyDecision::Run:
        RunMethod();
        return true;
    case KeyDecision::GridMenu: {
        // The menu opens at the lower left corner of the current cell, since a key press has no
        // pointer position.
        const Rect cell = m_grid->Model().EditorRect(m_grid->HasBorder());
        TrackGridMenu(m_grid->mapToGlobal(QPoint(cell.left, cell.bottom)));
        return true;
    }
    case KeyDecision::PlotKey:
        OnPlotKey(PlotStrokeOf(event, heldRepeat, MouseBusy()));
        return true;
    }
    return true;
}

bool CFitDlg::MouseBusy() const {
    return m_pointer.buttonPress || m_pointer.titleDrag || m_pointer.DraggingView();
}

// A key with no action returns at once and leaves the readout alone. Every other action ends by
// refreshing it, even when the view did not change.
void CFitDlg::OnPlotKey(const PlotKeyStroke& stroke) {
    const PlotKeyPlan plan = PlotKeyPlanOf(stroke);
    switch (plan.action) {
    case PlotKeyAction::None:
        return;
    case PlotKeyAction::Pan:
    case PlotKeyAction::ZoomIn:
    case PlotKeyAction::ZoomOut:
        if (ApplyPlotKeyPlan(m_view, plan))
            RedrawPlot();
        break;
    case PlotKeyAction::Reset:
        ResetView();
        break;
    case PlotKeyAction::ActAtCentre:
        // As a click at the centre: the point tool with a fitting method puts a point there.
        if (m_pointer.tool == PlotTool::Mark && IsFittingMethod(m_state.m_method))
            PutPointAndRun(PointUnder(m_view, PlotArea::kCentreX, PlotArea::kCentreY));
        break;
    }
    // The keyboard has no pointer, so the plot's centre stands in for it. This comes after the
    // action because a pan or reset can put another x under the centre column.
    UpdateReadout(PlotArea::kCentreX, PlotArea::kCentreY);
}

// Opens the editor empty over the current cell and then enters the character, so typing replaces
// the cell's text where a double click would edit it.
void CFitDlg::OnGridKeyPress(QChar character) {
    UpdateData(true);
    const Rect r = m_grid->Model().EditorRect(m_grid->HasBorder());
    // The rectangle is relative to the grid, so the grid's own position is added to place the
    // editor in the window.
    m_cellEdit->setGeometry(ToQRect(r.Offset(m_grid->x(), m_grid->y())));
    m_cellText.clear();
    UpdateData(false);
    NameCellEditor(*m_cellEdit, m_grid->Row(), m_grid->Col());
    m_cellEdit->show();
    m_cellEdit->raise();
    m_cellEdit->setFocus(Qt::OtherFocusReason);
    // Set after the editor was emptied and before the character arrives: OnCellTextChanged must
    // ignore the first and take the second as typing.
    m_editing = true;
    // Character 8 is Backspace. It goes in as a key press, since insert is for text.
    if (character == QChar(8)) {
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier,
                            QString(character));
        QCoreApplication::sendEvent(m_cellEdit.get(), &backspace);
    } else {
        m_cellEdit->insert(QString(character));
    }
}

void CFitDlg::OnCellTextChanged() {
    // Only the user's typing counts: the program empties the editor when it closes.
    if (!m_editing)
        return;
    // Kept as it is typed, by the same one-second rule as every other change.
    m_work->Changed();
    UpdateData(true);
    // Taken once, before the first change reaches the table. Typing 1, 2, 5 changes the cell three
    // times, yet CloseEditor records one step that goes back to the table before the 1.
    if (!m_typingStep)
        m_typingStep = Snapshot();
    TypedCellChanged(m_grid->Model(), m_state.m_data, m_cellText);
    m_state.m_degree = DegreeForRows(m_state.m_data);
    UpdateData(false);
}

// Ends any typing as one undo step, then hides and empties the editor. Commands that read or
// change the table call it first, so they work on the typed text too. With no edit open it records
// nothing.
void CFitDlg::CloseEditor() {
    UpdateData(true);
    if (m_editing) {
        // Cleared before anything else, so that emptying the editor below is not taken for typing
        // and a nested call does not commit twice.
        m_editing = false;
        // Without typing there is no earlier snapshot, so one is taken now, before the commit.
        TableSnapshot before = m_typingStep ? std::move(*m_typingStep) : Snapshot();
        // A moved-from optional still holds a value; without the reset the next edit would start
        // from a spent snapshot.
        m_typingStep.reset();
        CommitCellText(m_grid->Model(), m_state.m_data, m_cellText);
        m_state.m_degree = DegreeForRows(m_state.m_data);
        RecordStep(std::move(before));
        m_grid->update();
        NoteTableChanged();
    }
    // Done before hiding, because Qt moves the focus elsewhere when a focused widget is hidden. If
    // another control already has the focus, it keeps it.
    if (m_cellEdit->hasFocus())
        FocusBackFromPart(*m_grid);
    m_cellEdit->hide();
    m_cellText.clear();
    UpdateData(false);
}

// The editor is placed only when it opens, so after a scroll it would lie over a different cell.
void CFitDlg::OnCurrentCellChanged() {
    UpdateData(true);
    if (m_grid->Model().KeepCurrentInView()) {
        // A scroll closes the editor, whatever made the grid scroll.
        m_grid->Refresh();
        CloseEditor();
    }
    UpdateData(false);
}

void CFitDlg::ClearSelection() {
    CloseEditor();
    // Taken after CloseEditor, so the typed text and the clearing are separate steps.
    TableSnapshot before = Snapshot();
    ClearSelectedBlock(m_grid->Model(), m_state.m_data);
    RecordStep(std::move(before));
    m_grid->update();
    NoteTableChanged();
}

void CFitDlg::CopySelection() {
    CloseEditor();
    const std::string text = BlockText(m_grid->Model(), m_grid->Model().Selection());
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

void CFitDlg::PasteClipboard() {
    CloseEditor();
    const std::string text = QApplication::clipboard()->text().toStdString();
    TableSnapshot before = Snapshot();
    const PasteResult result = PasteText(m_grid->Model(), m_state.m_data, text);
    // The refusal does not end the paste: the steps below still run for whatever went in.
    if (result.overflow)
        ShowRefusal(RefusalReason::PasteDidNotFit);
    // A block whose bottom lies above its top is empty. Top 3 and bottom 3 is one row; top 3 and
    // bottom 2 is none, and the degree stays as it was.
    if (result.block.bottom >= result.block.top) {
        m_state.m_degree = DegreeForRows(m_state.m_data);
        UpdateData(false);
    }
    RecordStep(std::move(before));
    m_grid->update();
    NoteTableChanged();
}

void CFitDlg::AfterTableChange() {
    m_grid->update();
}

void CFitDlg::ChooseMethod(TableMethod method) {
    // As a click on the method's button: the radio rule redraws the group.
    for (SkinStripButton& strip : Methods())
        strip.armed = false;
    // Only this button is armed, the others having been disarmed above, so CommitRadioGroup has a
    // single candidate, as after a mouse click.
    Methods()[static_cast<std::size_t>(ButtonOfTableMethod(method))].armed = true;
    DeviceContext dc = ClientDC();
    CommitRadioGroup(dc, m_skin.sprites, Methods());
    m_state.m_method = method;
    m_work->Changed();
    AnnounceButtonStates();
}

void CFitDlg::OnGridRightPress(QPoint position) {
    TrackGridMenu(m_grid->mapToGlobal(position));
}

// Serves both the right press and the menu key. Each item carries its command id as data, so a
// choice runs through OnCommand like the matching shortcut.
void CFitDlg::TrackGridMenu(QPoint screen) {
    QMenu menu(this);
    const auto add = [&menu](const char* text, int id, bool enabled = true) {
        QAction* action = menu.addAction(QString::fromUtf8(text));
        action->setData(id);
        action->setEnabled(enabled);
    };
    // A cell being typed into is a step of its own once the menu's choice closes the editor.
    add("&Deshacer", ID_DESHACER, m_history.CanUndo() || m_typingStep);
    // Typing in progress becomes a new step when the editor closes, so redo is not offered until
    // then.
    add("Re&hacer", ID_REHACER, m_history.CanRedo() && !m_typingStep);
    menu.addSeparator();
    add("Cor&tar", ID_CORTAR);
    add("&Copiar", ID_COPIAR);
    add("&Pegar", ID_PEGAR);
    menu.addSeparator();
    add("&Abrir datos...", ID_ABRIR_DATOS);
    add("&Guardar datos...", ID_GUARDAR_DATOS);
    add("Guardar &gráfica...", ID_GUARDAR_GRAFICA);
    add("Guardar ho&ja PDF...", ID_GUARDAR_HOJA, CanSaveWorksheet());
    menu.addSeparator();
    add("&Resolver", ID_RESOLVER);
    // exec waits until the menu closes and returns null when it is dismissed, in which case no
    // command runs.
    if (const QAction* chosen = menu.exec(screen))
        OnCommand(chosen->data().toInt());
}
