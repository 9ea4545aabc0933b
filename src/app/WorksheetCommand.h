#pragma once
#include <QString>

namespace app {

// --worksheet KIND FILE.pdf and its options, as typed; checked when the sheet is drawn.
struct WorksheetArguments {
    bool requested = false;
    QString kind; // blank, symbols or test:N
    QString path;
    QString title;
    QString variant;
    bool a3 = false;
    bool names = false;
    bool lanthanoids = false;
    bool actinoids = false;
};

// Draws the worksheet the arguments ask for, with the numbering and the number of elements of
// Alkemo.ini in the current folder, and writes it (and a test's key); says on stderr in Czech
// what is wrong. The exit code: 0 written, 2 a bad argument, 1 a file not written. Needs an
// application object for the fonts, but no window and no display.
int writeWorksheet(const WorksheetArguments &arguments);

} // namespace app
