#include <QApplication>
#include <QGuiApplication>
#include <QStyleFactory>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/Run.h"
#include "Version.h"
#include "core/Translations.h"
#include "toolkit/Platform.h"

namespace {

// The options are for start-up measurements and pictures of the window, not for the program's
// users, and so the usage, the version and the messages on stderr are English and never
// translated. Returns the exit code of an answer that ends the program before it starts, or -1.
int answer(const app::CommandLine &line)
{
    switch (line.action) {
    case app::CommandLine::Action::Run:
    case app::CommandLine::Action::Worksheet: return -1;
    case app::CommandLine::Action::Help: std::fputs(qPrintable(app::usageText()), stdout); return 0;
    case app::CommandLine::Action::Version: std::fputs(qPrintable(app::versionText()), stdout); return 0;
    case app::CommandLine::Action::Usage: std::fputs(qPrintable(app::usageText()), stderr); return 2;
    }
    return -1;
}

// A worksheet needs the fonts, and so an application of the window system, but no window: on
// Linux the offscreen platform, which finds the fonts through fontconfig as the desktop does,
// so that it runs without a display; on Windows the system's own, which needs none.
int writeWorksheet(int argc, char *argv[])
{
#if !defined(Q_OS_WIN) && !defined(Q_OS_WASM)
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Alkemo"));
    installOwnTranslation();
    const app::CommandLine line = app::readCommandLine(QGuiApplication::arguments(), app::UnknownArguments::AreMistakes);
    if (line.action != app::CommandLine::Action::Worksheet)
        return answer(line);
    return app::writeWorksheet(line.worksheet);
}

} // namespace

int main(int argc, char *argv[])
{
    // Read before the window toolkit starts, which without a display ends the program: --help,
    // --version and a mistake in the program's own options need none. What the program does not
    // know may be Qt's own (-platform offscreen) and waits for the second reading below.
    bool worksheet = false;
    {
        QStringList raw;
        for (int i = 0; i < argc; ++i)
            raw << QString::fromLocal8Bit(argv[i]);
        const app::CommandLine first = app::readCommandLine(raw, app::UnknownArguments::PassOver);
        const int code = answer(first);
        if (code >= 0)
            return code;
        worksheet = first.action == app::CommandLine::Action::Worksheet;
    }
    if (worksheet)
        return writeWorksheet(argc, argv);

    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("Alkemo"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(version::desktopId));
    settleApplicationFont();
    const QLocale language = installOwnTranslation();
    if (!installQtTranslation(language)) {
        if (language.language() == QLocale::Czech)
            std::fprintf(stderr, "alkemo: Qt's Czech translation (qtbase_cs.qm, package qt6-translations-l10n) "
                                 "is missing; Qt's dialogs stay in English\n");
        else
            std::fprintf(stderr, "alkemo: Qt's translation qtbase_%s.qm (package qt6-translations-l10n) is missing; "
                                 "Qt's dialogs stay in English\n",
                         qPrintable(language.name()));
    }

    // Qt has taken its own options out: whatever is left must be the program's. The values come
    // from this reading, which on Windows holds the command line as typed, beyond the code page.
    const app::CommandLine line = app::readCommandLine(QApplication::arguments(), app::UnknownArguments::AreMistakes);
    const int code = answer(line);
    if (code >= 0)
        return code;
    return app::run(line.options);
}
