#pragma once

class QWindow;

// Asks the window manager, through the EWMH message on the root window, to put
// `window` above other windows or to take it down again. Qt sends the same
// message only when the window's flags change; this says the state again for
// a window whose flags are already right. Does nothing off X11.
void RequestStayOnTop(QWindow *window, bool above);
