#include "app/CommandLine.h"

#include "Version.h"

namespace app {

CommandLine readCommandLine(const QStringList &arguments, UnknownArguments unknown)
{
    CommandLine line;
    bool help = false, version = false, mistake = false, worksheetOption = false;
    WorksheetArguments &sheet = line.worksheet;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // An option's value is taken as it stands, whatever it looks like ("--snapshot --help"
        // draws to a file named "--help").
        if (argument == QLatin1String("--snapshot")) {
            if (i + 1 < arguments.size())
                line.options.snapshotPath = arguments[++i];
            else
                mistake = true;
        } else if (argument == QLatin1String("--click")) {
            if (i + 1 < arguments.size())
                line.options.clicks << arguments[++i];
            else
                mistake = true;
        } else if (argument == QLatin1String("--quit-after-first-paint")) {
            line.options.quitAfterFirstPaint = true;
        } else if (argument == QLatin1String("--worksheet")) {
            if (i + 2 < arguments.size() && !sheet.requested) {
                sheet.requested = true;
                sheet.kind = arguments[++i];
                sheet.path = arguments[++i];
            } else {
                mistake = true;
            }
        } else if (argument == QLatin1String("--title") || argument == QLatin1String("--variant")) {
            worksheetOption = true;
            if (i + 1 < arguments.size())
                (argument == QLatin1String("--title") ? sheet.title : sheet.variant) = arguments[++i];
            else
                mistake = true;
        } else if (argument == QLatin1String("--a3")) {
            worksheetOption = sheet.a3 = true;
        } else if (argument == QLatin1String("--names")) {
            worksheetOption = sheet.names = true;
        } else if (argument == QLatin1String("--lanthanoids")) {
            worksheetOption = sheet.lanthanoids = true;
        } else if (argument == QLatin1String("--actinoids")) {
            worksheetOption = sheet.actinoids = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            help = true;
        } else if (argument == QLatin1String("--version")) {
            version = true;
        } else if (unknown == UnknownArguments::AreMistakes) {
            mistake = true;
        }
    }
    if (line.options.quitAfterFirstPaint && !line.options.snapshotPath.isEmpty())
        mistake = true;
    // A worksheet is drawn without a window: nothing else the window would do goes with it, and
    // its options mean nothing without it.
    const bool windowOption = line.options.quitAfterFirstPaint || !line.options.snapshotPath.isEmpty() ||
                              !line.options.clicks.isEmpty();
    if ((sheet.requested && windowOption) || (worksheetOption && !sheet.requested))
        mistake = true;
    // Asked for help or the version, the user gets it, mistakes elsewhere on the line or not.
    if (help)
        line.action = CommandLine::Action::Help;
    else if (version)
        line.action = CommandLine::Action::Version;
    else if (mistake)
        line.action = CommandLine::Action::Usage;
    else if (sheet.requested)
        line.action = CommandLine::Action::Worksheet;
    return line;
}

QString usageText()
{
    return QStringLiteral(
        "usage: alkemo [--click NAME]... [--snapshot FILE.png | --quit-after-first-paint]\n"
        "              [Qt options such as -platform offscreen]\n"
        "       alkemo --worksheet KIND FILE.pdf [--title TEXT] [--a3] [--names]\n"
        "              [--lanthanoids] [--actinoids] [--variant CODE]\n"
        "       alkemo --help | --version\n"
        "  --click NAME               after start-up, click the control or menu item of that object\n"
        "                             name (Z(11), btnVl(0), Zn(2), mnuEln, mnuCT ...); repeatable,\n"
        "                             in order; exit 2 if it is unknown, hidden or disabled\n"
        "  --snapshot FILE.png        draw the window to FILE.png and exit; its random questions come\n"
        "                             from a fixed seed, so the same command draws the same picture\n"
        "  --quit-after-first-paint   exit once the window has been painted the first time, printing\n"
        "                             when (ns on the monotonic clock); for start-up measurements\n"
        "  --worksheet KIND FILE.pdf  write a worksheet for the classroom and exit, without a window:\n"
        "                             KIND blank (a blind table), symbols (symbols and proton\n"
        "                             numbers) or test:N (N elements to place; the answer key goes\n"
        "                             to FILE-klic.pdf); numbering and 118 elements as Alkemo.ini\n"
        "                             in the current folder says; exit 2 on a bad argument, 1 when\n"
        "                             a file cannot be written\n"
        "  --title TEXT               the sheet's title instead of its kind's\n"
        "  --a3                       A3 instead of A4 (landscape either way)\n"
        "  --names                    a test asks for Czech names instead of symbols\n"
        "  --lanthanoids, --actinoids a test draws from Ce-Lu, from Th on too, as the position test\n"
        "  --variant CODE             a test's variant: 1 to 8 letters or digits (A when none);\n"
        "                             the same code draws the same elements\n"
        "  -h, --help                 print this and exit\n"
        "  --version                  print the program's version and exit\n"
        "--snapshot and --quit-after-first-paint never write Alkemo.ini; with --click alone the\n"
        "program runs on as usual. A click that opens a dialog waits until it is closed.\n"
        "--help, --version and --worksheet need no display.\n");
}

QString versionText()
{
    return QStringLiteral("alkemo %1.%2.%3\n"
                          "Free software under the GNU General Public License, version 3 or later\n"
                          "(GPL-3.0-or-later), without any warranty.\n")
        .arg(version::major)
        .arg(version::minor)
        .arg(version::revision);
}

} // namespace app
