#include "app/Run.h"

#include <QApplication>
#include <QImage>
#include <cstdio>

#include "app/App.h"
#include "window/FirstPaint.h"
#include "window/MainWindow.h"

namespace app {

int run(const RunOptions &options)
{
    const std::unique_ptr<MainWindow> window = createWindow();
    if (options.quitAfterFirstPaint) {
        // Start as usual, show the window and leave after its first paint without touching Alkemo.ini.
        window->setSaveOnClose(false);
        new FirstPaintQuit(window.get());
    }
    if (options.snapshotPath.isEmpty()) {
        window->show();
        return QApplication::exec();
    }

    // Start as usual, draw the window once and leave without touching Alkemo.ini.
    window->setSaveOnClose(false);
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    QApplication::processEvents();
    const QImage image = window->snapshot();
    if (image.isNull() || !image.save(options.snapshotPath, "PNG")) {
        std::fprintf(stderr, "alkemo: cannot write the snapshot to %s\n", qPrintable(options.snapshotPath));
        return 1;
    }
    std::printf("%s\n", qPrintable(options.snapshotPath));
    return 0;
}

} // namespace app
