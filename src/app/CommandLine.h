#pragma once
#include <QString>
#include <QStringList>

#include "app/Run.h"
#include "app/WorksheetCommand.h"

namespace app {

// What the command line asks for. The program reads it twice: once before the window toolkit
// starts, so that --help, --version and a mistake in the program's own options need no display,
// and once more after Qt has taken its own options (-platform offscreen, -display :1 …) out of
// the list, when whatever is left over must be the program's.
struct CommandLine {
    enum class Action {
        Run,     // start the program with `options`
        Help,    // print the usage on stdout, exit 0
        Version, // print the version on stdout, exit 0
        Usage,   // a mistake: print the usage on stderr, exit 2
        Worksheet, // draw a worksheet as `worksheet` says, without a window
    };
    Action action = Action::Run;
    RunOptions options;
    WorksheetArguments worksheet;
};

// Which of the two readings: before Qt, an argument the program does not know may still be one
// of Qt's and is passed over; after Qt, it is a mistake.
enum class UnknownArguments { PassOver, AreMistakes };

// `arguments` as argv holds them, the program's name first.
CommandLine readCommandLine(const QStringList &arguments, UnknownArguments unknown);

// The texts of --help (a mistake prints the same on stderr) and --version; English, never
// translated: the options are for start-up measurements and pictures of the window.
QString usageText();
QString versionText();

} // namespace app
