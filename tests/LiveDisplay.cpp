#include "LiveDisplay.h"

#include <X11/Xlib.h>

namespace moxlyr::live_testing {

bool SendCloseRequest(unsigned long WindowId)
{
    ::Display* display = XOpenDisplay(TestDisplay());
    if (!display)
        return false;
    XEvent e;
    std::memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = WindowId;
    e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, WindowId, False, NoEventMask, &e);
    XFlush(display);
    XCloseDisplay(display);
    return sent != 0;
}

}  // namespace moxlyr::live_testing
