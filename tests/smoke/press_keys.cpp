// press_keys KEY...: presses and lets go physical keys on $DISPLAY through XTEST, by their X
// keycodes, whatever the current layout puts on them. "+N" presses keycode N, "-N" lets it go,
// "N" does both. xdotool types keysyms instead, and quietly borrows a spare keycode for a
// keysym the layout lacks, so it cannot say which physical key was pressed.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

bool send(Display *display, unsigned long keycode, bool press)
{
    if (!XTestFakeKeyEvent(display, static_cast<unsigned>(keycode), press ? True : False, CurrentTime))
        return false;
    XSync(display, False);
    // Events of one millisecond share their time stamp, and a client takes a release followed
    // by a press of the same key at the same time for auto-repeat.
    usleep(20000);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: press_keys [+|-]KEYCODE...\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "press_keys: cannot open the display\n");
        return 1;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "press_keys: the X server has no XTEST\n");
        XCloseDisplay(display);
        return 1;
    }
    int status = 0;
    for (int i = 1; i < argc && status == 0; ++i) {
        const char *arg = argv[i];
        const char how = arg[0] == '+' || arg[0] == '-' ? arg[0] : ' ';
        char *end = nullptr;
        const unsigned long keycode = std::strtoul(how == ' ' ? arg : arg + 1, &end, 10);
        if (keycode < 8 || keycode > 255 || *end != '\0') {
            std::fprintf(stderr, "press_keys: %s is no keycode (8..255)\n", arg);
            status = 2;
        } else if ((how != '-' && !send(display, keycode, true)) || (how != '+' && !send(display, keycode, false))) {
            std::fprintf(stderr, "press_keys: XTEST refused keycode %lu\n", keycode);
            status = 1;
        }
    }
    XCloseDisplay(display);
    return status;
}
