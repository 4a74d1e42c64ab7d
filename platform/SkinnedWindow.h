#pragma once

#include "layout/Point.h"
#include "platform/AccessibleButton.h"
#include "platform/DeviceContext.h"
#include "platform/KeyRepeat.h"

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <memory>
#include <string>
#include <vector>

class AccessibleText;
class QCursor;

// Results of a modal run.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// Key flags passed to the mouse handlers.
enum KeyFlags : unsigned {
    MK_LBUTTON = 0x1,
    MK_RBUTTON = 0x2,
    MK_SHIFT = 0x4,
    MK_CONTROL = 0x8,
};

enum class Activation {
    Inactive = 0,
    Active = 1,      // activated other than by a click (keyboard, program, window manager)
    ClickActive = 2, // activated while a mouse button was down
};

// Base of every skinned window: a frameless QDialog that owns an off-screen surface the size
// of its client area and turns Qt's events into handler calls with key flags and client
// coordinates. Handlers draw into the surface through ClientDC() when the state changes;
// paintEvent only copies the surface to the screen. Qt's implicit grab between press and
// release plays the part of mouse capture.
class SkinnedWindow : public QDialog {
    Q_OBJECT
  public:
    // noTaskbarButton makes it a tool window.
    explicit SkinnedWindow(QWidget* parent, bool noTaskbarButton);
    ~SkinnedWindow() override;

    QImage& Surface() { return surface_; }
    const QImage& Surface() const { return surface_; }
    // A drawing context on the surface; the screen is updated when it goes away.
    DeviceContext ClientDC();

    // Erase then paint the whole surface at once (erase and paint handlers), and show it.
    void RedrawWindow();
    // Window rectangle on screen (no frame, so also the client rectangle).
    QRect WindowRect() const;
    // Moves and resizes; a new size erases and paints the surface again. With repaint the
    // screen shows the result before this returns.
    void MoveWindow(const QRect& screenRect, bool repaint);
    // Screen position of the pointer at the last mouse event (or now, when there was none).
    QPoint CursorScreenPos() const;
    // The pointer on screen, as the pointer rules take it.
    Point PointerOnScreen() const;
    // A drag step: the window moves by (dx, dy), keeping its size. On Wayland, which lets no
    // program place its own window, and on an X server that is a Wayland compositor's
    // (Xwayland), the first step of a drag hands the rest of it to the compositor instead (the
    // handlers then see the drag end there); later steps do nothing. Where the compositor
    // refuses, the window moves by the steps as on X11.
    void MoveBy(int dx, int dy);
    // Cuts the window to `outline`: clicks outside it fall through the window, and there it is
    // drawn transparent, so the desktop shows around the shape also where the window system
    // ignores the cut. Call before the window is first shown.
    void SetOutline(const QRegion& outline);
    // Pointer shape over the window.
    void SetPointer(const QCursor& cursor);
    void SetArrowPointer();
    // Shows the window again (restored when minimised) and brings it to the front.
    void ShowAndActivate();
    // Blocks for a number of milliseconds (stepped animations).
    static void Sleep(int milliseconds);

    // Ends the modal run with IDOK / IDCANCEL; Enter and Escape call these.
    virtual void OnOK();
    virtual void OnCancel();
    void done(int result) override;
    void reject() override;
    void accept() override;

    // Removes the notification-area icon before the program ends. The owner of the icon
    // overrides this; every other window asks its parent.
    virtual void RemoveNotificationIcon();

    // The picture buttons as assistive technology sees them, in a fixed order; none by default.
    virtual std::vector<AccessibleButton> AccessibleButtons() const { return {}; }
    // Tells assistive technology that picture button `button` (its place in AccessibleButtons)
    // took the keyboard's focus mark, and that the checked states or names of the buttons may
    // have changed (a radio group chose anew, a toggle turned). Only the buttons that changed
    // since the window showed or last told are sent; a newly chosen radio button is spoken
    // ("Bisección, seleccionado"), for its choice moves no focus.
    void AnnounceButtonFocus(int button);
    void AnnounceButtonStates();
    // A line spoken once by screen readers, from the window's area `where`.
    void Announce(const std::string& message, const Rect& where);

  protected:
    // Handlers; (x, y) in client coordinates, flags from KeyFlags.
    virtual void OnLButtonDown(unsigned flags, int x, int y);
    virtual void OnLButtonUp(unsigned flags, int x, int y);
    virtual void OnLButtonDblClk(unsigned flags, int x, int y);
    virtual void OnRButtonDown(unsigned flags, int x, int y);
    virtual void OnRButtonUp(unsigned flags, int x, int y);
    virtual void OnRButtonDblClk(unsigned flags, int x, int y);
    virtual void OnMouseMove(unsigned flags, int x, int y);
    // Before each pointer move over the window; return true when the window set the shape
    // itself, false to show the arrow.
    virtual bool OnSetCursor();
    virtual void OnActivate(Activation state);
    virtual void OnEraseBackground(DeviceContext& dc);
    virtual void OnPaint(DeviceContext& dc);
    // A key pressed in the window or any of its controls; return true to consume it
    // (the Enter key of the solver).
    virtual bool PreTranslateKeyDown(int qtKey);
    // The same hook with the whole key event and the widget it is meant for (the window
    // itself or one of its controls), for filters that look at auto-repeat, the keypad or
    // modifiers. By default it asks PreTranslateKeyDown.
    virtual bool PreTranslateKey(QObject* target, QKeyEvent& event);
    // Whether a key press continues a key held down, also when X delivered the repeat as a
    // release and a press that Qt did not pair.
    bool IsHeldRepeat(const QKeyEvent& event);
    // The tooltip of what lies at a client point (a picture button's name and key); empty for
    // none.
    virtual std::string ToolTipAt(int x, int y) const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;

  private:
    // Its press action clicks a picture button through the handlers above.
    friend class PictureButtonAccessible;

    // The buttons as assistive technology was last told of them.
    std::vector<AccessibleButton> toldButtons_;
    // The notice that speaks the window's announcements, made at the first.
    std::unique_ptr<AccessibleText> notice_;

    static constexpr int kClickActivationWaitMs = 50;

    void DeliverPendingClickActivation();
    unsigned FlagsOf(const QMouseEvent& event) const;
    void Remember(const QMouseEvent& event);

    QImage surface_;
    QRegion outline_; // empty: the whole rectangle
    // The window system moves the window until the button goes up.
    bool systemMove_ = false;
    QPoint lastScreenPos_;
    bool haveScreenPos_ = false;
    bool drawnOnce_ = false;
    bool activationPending_ = false;
    const QEvent* keySeenByFilter_ = nullptr;
    KeyRepeat keyRepeat_;
};
