// ask_to_close WINDOW: sends the X window WINDOW (a decimal id, as xdotool prints it) on $DISPLAY
// the close request a window manager sends when the user closes it: WM_DELETE_WINDOW in a
// WM_PROTOCOLS client message. Debian 12's xdotool can only destroy a window, which skips the
// program's own ending.
#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    char *end = nullptr;
    const unsigned long window = argc == 2 ? std::strtoul(argv[1], &end, 10) : 0;
    if (window == 0 || *end != '\0') {
        std::fprintf(stderr, "usage: ask_to_close WINDOW-ID\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "ask_to_close: cannot open the display\n");
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    if (!sent) {
        std::fprintf(stderr, "ask_to_close: XSendEvent failed\n");
        return 1;
    }
    return 0;
}
