/*
 * Talks to the X server over Qt's own xcb connection to set window states, read the pointer's
 * buttons and send activation requests. The functions that send requests first get the connection
 * from one helper and quietly do nothing, or answer false, when it gives null. Requests that
 * expect an answer block until the server replies.
 */
#include "platform/X11Window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

// The X connection, or null on other platforms (offscreen tests).
xcb_connection_t* Connection(QWidget* window) {
    // A widget has no window handle until its native window is created. Callers test for null
    // before calling winId(), which would otherwise create that window as a side effect.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->windowHandle())
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// xcb allocates replies with malloc and leaves them to the caller, so they are released with free;
// a null reply is fine.
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    // The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE comes back only
    // when the request fails.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

} // namespace

void KeepOffTaskbar(QWidget* window) {
    xcb_connection_t* connection = Connection(window);
    if (!connection)
        return;
    const std::array<xcb_atom_t, 2> states = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                              Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    // Qt keeps the states it finds on an unmapped window and adds its own when it maps it.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()),
                        Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    // No reply is awaited, so without the flush the request could stay in xcb's output buffer.
    xcb_flush(connection);
}

bool MouseButtonHeld(QWidget* window) {
    xcb_connection_t* connection = Connection(window);
    if (!connection)
        return false;
    const xcb_query_pointer_cookie_t cookie =
        xcb_query_pointer(connection, static_cast<xcb_window_t>(window->winId()));
    const ReplyPtr<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(connection, cookie, nullptr), &std::free);
    constexpr uint16_t kButtons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3;
    // The mask also carries modifier keys: Shift with the left button gives 0x101, and 0x101 &
    // 0x700 leaves 0x100, so true; Shift alone leaves 0. Wheel buttons are not counted.
    return reply && (reply->mask & kButtons) != 0;
}

void ActivateOnRequest(QWidget* window) {
    xcb_connection_t* connection = Connection(window);
    if (!connection)
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Zeroed first, so the data words not set below go out as 0.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window->winId());
    event.type = Atom(connection, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 2; // the source: a pager or taskbar, that is the user
    event.data.data32[1] = XCB_CURRENT_TIME;
    // Sent to the root, where the window manager listens with these masks; event.window names the
    // window to activate.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

// Needs no connection, so it also answers before the native window exists.
bool OnXwayland(QWidget* window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    // Xwayland names the outputs it shows after itself (XWAYLAND0, ...).
    const QScreen* screen = window->screen();
    return screen && screen->name().startsWith(u"XWAYLAND");
}
