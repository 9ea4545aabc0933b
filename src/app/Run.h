#pragma once
#include <QString>

namespace app {

struct RunOptions {
    QString snapshotPath;             // draw the window to this PNG file and exit
    bool quitAfterFirstPaint = false; // exit once the window has been painted, printing when
};

// Makes the window and runs it as the options say; the process's exit code.
int run(const RunOptions &options);

} // namespace app
