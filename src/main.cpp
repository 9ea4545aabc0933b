#include <QApplication>
#include <QImage>
#include <QLocale>
#include <QStyleFactory>
#include <cstdio>

#include "window/FirstPaint.h"
#include "window/MainWindow.h"
#include "window/QtCzech.h"

namespace {

int usage()
{
    std::fprintf(stderr,
                 "usage: alkemo [--snapshot FILE.png | --quit-after-first-paint] [Qt options such as -platform "
                 "offscreen]\n"
                 "  --snapshot FILE.png        draw the window to FILE.png and exit\n"
                 "  --quit-after-first-paint   exit once the window has been painted the first time, printing\n"
                 "                             when (ns on the monotonic clock); for start-up measurements\n"
                 "Neither writes Alkemo.ini.\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("Alkemo"));
    if (!installQtCzech())
        std::fprintf(stderr, "alkemo: Qt's Czech translation (qtbase_cs.qm, package qt6-translations-l10n) "
                             "is missing; Qt's dialogs stay in English\n");

    QString snapshotPath;
    bool quitAfterFirstPaint = false;
    const QStringList args = QApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--snapshot")) {
            if (i + 1 >= args.size())
                return usage();
            snapshotPath = args[++i];
        } else if (args[i] == QLatin1String("--quit-after-first-paint")) {
            quitAfterFirstPaint = true;
        } else if (args[i] == QLatin1String("--help") || args[i] == QLatin1String("-h")) {
            usage();
            return 0;
        } else {
            return usage();
        }
    }

    if (quitAfterFirstPaint && !snapshotPath.isEmpty())
        return usage();

    MainWindow window;
    if (quitAfterFirstPaint) {
        // Start as usual, show the window and leave after its first paint without touching Alkemo.ini.
        window.setSaveOnClose(false);
        new FirstPaintQuit(&window);
    }
    if (snapshotPath.isEmpty()) {
        window.show();
        return QApplication::exec();
    }

    // Start as usual, draw the window once and leave without touching Alkemo.ini.
    window.setSaveOnClose(false);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    QApplication::processEvents();
    const QImage image = window.snapshot();
    if (image.isNull() || !image.save(snapshotPath, "PNG")) {
        std::fprintf(stderr, "alkemo: cannot write the snapshot to %s\n", qPrintable(snapshotPath));
        return 1;
    }
    std::printf("%s\n", qPrintable(snapshotPath));
    return 0;
}
