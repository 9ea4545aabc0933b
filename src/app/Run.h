#pragma once
#include <QString>
#include <QStringList>

namespace app {

struct RunOptions {
    QString snapshotPath;             // draw the window to this PNG file and exit
    bool quitAfterFirstPaint = false; // exit once the window has been painted, printing when
    QStringList clicks;               // object names of controls and menu items to click, in order
};

// A snapshot's questions are drawn from a generator of this seed, so that the same command
// draws the same picture.
inline constexpr unsigned kSnapshotSeed = 14;

// Makes the window and runs it as the options say; the process's exit code.
int run(const RunOptions &options);

} // namespace app
