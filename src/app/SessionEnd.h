#pragma once

class MainWindow;

namespace session {

// Makes the end of the session end `window` as the user's closing it does: its settings saved
// once, then the program ends. The session ends it
// - with a signal: SIGTERM (a shutdown, the session's processes stopped), SIGHUP (the terminal
//   closed, a logout), SIGINT (Ctrl+C in the terminal); further ones while the settings are
//   saved wait for the save, after it they end the program at once, and a signal the program
//   was started with ignored (nohup) stays ignored;
// - through the session manager (XSMP on X11, the end of a Windows session), which asks for
//   everything to be saved first and ends the program afterwards;
// - by taking the X server away, on which Qt ends the program at once.
// A crash or SIGKILL still saves nothing. Called once, when the window has been shown.
void endWithTheSession(MainWindow &window);

// Whether a signal has ended the session already, before the event loop ran (while a dialog
// opened by a --click waited): the loop must then not start.
bool hasEnded();

} // namespace session
