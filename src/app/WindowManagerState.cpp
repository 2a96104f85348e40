/*
 * Sends the EWMH _NET_WM_STATE client message that adds or removes the "above" state of a Qt
 * window, talking to the X server through the XCB connection Qt already holds. Atom turns a
 * property name into its atom; RequestStayOnTop looks both atoms up, fills the 32-bit message and
 * sends it to the root window, where the window manager acts on it.
 */
#include "WindowManagerState.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

namespace {

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    const auto length = uint16_t(std::strlen(name));
    // XCB allocates the reply with malloc, so std::free releases it; a failed request gives a null
    // reply and so XCB_ATOM_NONE.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The EWMH's values of the message's first field.
constexpr uint32_t NetWmStateRemove = 0;
constexpr uint32_t NetWmStateAdd = 1;
constexpr uint32_t FromApplication = 1;

} // namespace

void RequestStayOnTop(QWindow *window, bool above)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!window || !x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    // Static: both atoms are asked for once, on the first call that reaches here, and reused
    // afterwards.
    static const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    static const xcb_atom_t stateAbove = Atom(connection, "_NET_WM_STATE_ABOVE");
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen || state == XCB_ATOM_NONE || stateAbove == XCB_ATOM_NONE)
        return;

    // Zero-initialised, so the unused data fields stay 0: only one state is named.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = state;
    message.data.data32[0] = above ? NetWmStateAdd : NetWmStateRemove;
    message.data.data32[1] = stateAbove;
    message.data.data32[3] = FromApplication;
    // With propagation off and this mask, as the EWMH asks, the window manager listening on the
    // root receives it; the flush sends it at once, since no reply is awaited.
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}
