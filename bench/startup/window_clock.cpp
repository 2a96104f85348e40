// Starts a program and prints the milliseconds from its start to the moment
// its first window is on screen: the window and, under a window manager, the
// frame around it both mapped. Then it leaves the program running and prints
// its process id, so the caller can measure it further and end it.
//
// Usage: window_clock TIMEOUT_MS PROGRAM [ARGS...]
// Output: "<pid> <milliseconds>", or "<pid> timeout" and exit status 2.
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>

namespace {

double Milliseconds(const timespec &from)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec - from.tv_sec) * 1e3 + double(now.tv_nsec - from.tv_nsec) / 1e6;
}

xcb_atom_t Atom(xcb_connection_t *x, const char *name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(std::strlen(name)), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The process a window says it belongs to, or 0.
pid_t PidOf(xcb_connection_t *x, xcb_window_t window, xcb_atom_t pidAtom)
{
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4)
        return 0;
    return pid_t(*static_cast<uint32_t *>(xcb_get_property_value(reply.get())));
}

bool IsViewable(xcb_connection_t *x, xcb_window_t window)
{
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr), &std::free);
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TIMEOUT_MS PROGRAM [ARGS...]\n", argv[0]);
        return 1;
    }
    const double timeout = std::atof(argv[1]);
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "window_clock: no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &rootEvents);
    const xcb_atom_t pidAtom = Atom(x, "_NET_WM_PID");
    xcb_flush(x);

    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    // The program's window: mapped on the root (no window manager), or put
    // into a frame that is then mapped.
    xcb_window_t client = XCB_WINDOW_NONE;
    xcb_window_t frame = XCB_WINDOW_NONE;
    bool shown = false;
    pollfd waiting{xcb_get_file_descriptor(x), POLLIN, 0};
    while (!shown && Milliseconds(start) < timeout) {
        xcb_generic_event_t *event = xcb_poll_for_event(x);
        if (!event) {
            poll(&waiting, 1, 50);
            continue;
        }
        switch (event->response_type & 0x7f) {
        case XCB_REPARENT_NOTIFY: {
            const auto *moved = reinterpret_cast<xcb_reparent_notify_event_t *>(event);
            if (moved->parent != root && PidOf(x, moved->window, pidAtom) == pid) {
                client = moved->window;
                frame = moved->parent;
                const uint32_t clientEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                xcb_change_window_attributes(x, client, XCB_CW_EVENT_MASK, &clientEvents);
                shown = IsViewable(x, frame) && IsViewable(x, client);
            }
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto *mapped = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (frame != XCB_WINDOW_NONE && (mapped->window == frame || mapped->window == client))
                shown = IsViewable(x, frame) && IsViewable(x, client);
            else if (frame == XCB_WINDOW_NONE && mapped->event == root && PidOf(x, mapped->window, pidAtom) == pid)
                shown = true; // no window manager: the window itself on the root
            break;
        }
        default:
            break;
        }
        std::free(event);
    }
    const double elapsed = Milliseconds(start);
    xcb_disconnect(x);
    if (!shown) {
        std::printf("%d timeout\n", int(pid));
        return 2;
    }
    std::printf("%d %.1f\n", int(pid), elapsed);
    return 0;
}
