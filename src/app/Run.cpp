#include "app/Run.h"

#include <QApplication>
#include <QImage>
#include <cstdio>
#include <optional>

#include "app/App.h"
#include "app/Clicks.h"
#include "app/SessionEnd.h"
#include "toolkit/FirstPaint.h"
#include "window/MainWindow.h"

namespace app {
namespace {

// Says why a click named on the command line cannot be made.
void reportRefusedClick(ClickResult result, const QString &name)
{
    if (result == ClickResult::Unknown)
        std::fprintf(stderr, "alkemo: --click %s: the window has no control or menu item of that name\n",
                     qPrintable(name));
    else
        std::fprintf(stderr, "alkemo: --click %s: it is hidden or disabled at that point\n", qPrintable(name));
}

// Draws the window once into the PNG file at `path`; the exit code. Only the events the clicks
// posted are delivered before, never a timer's, so that a blinking cell is caught in the same
// phase every time.
int drawSnapshot(MainWindow &window, const QString &path, bool clicked)
{
    if (clicked)
        QCoreApplication::sendPostedEvents();
    else
        QApplication::processEvents();
    const QImage image = window.snapshot();
    if (image.isNull() || !image.save(path, "PNG")) {
        std::fprintf(stderr, "alkemo: cannot write the snapshot to %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s\n", qPrintable(path));
    return 0;
}

} // namespace

int run(const RunOptions &options)
{
    const bool snapshot = !options.snapshotPath.isEmpty();
    const std::unique_ptr<MainWindow> window =
        createWindow(snapshot ? Services::desktop(kSnapshotSeed) : Services::desktop());
    if (options.quitAfterFirstPaint || snapshot) {
        // Start as usual and leave without touching Alkemo.ini.
        window->setSaveOnClose(false);
    }
    if (options.quitAfterFirstPaint)
        new FirstPaintQuit(window.get());
    if (snapshot)
        window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    // Before the clicks, which may open a dialog that waits for an answer.
    if (!snapshot)
        session::endWithTheSession(*window);

    // The run ends before the event loop when a click cannot be made or the snapshot is drawn;
    // after a click that opened a dialog, that happens in the event loop, which it then ends.
    std::optional<int> ended;
    bool looping = false;
    auto end = [&](int code) {
        if (looping)
            QCoreApplication::exit(code);
        else
            ended = code;
    };
    if (!options.clicks.isEmpty())
        QApplication::processEvents();
    clickInOrder(*window, options.clicks, [&](ClickResult result, const QString &name) {
        if (result != ClickResult::Clicked) {
            reportRefusedClick(result, name);
            window->setSaveOnClose(false);
            end(2);
        } else if (snapshot) {
            end(drawSnapshot(*window, options.snapshotPath, !options.clicks.isEmpty()));
        }
    });
    if (ended)
        return *ended;
    if (session::hasEnded())
        return 0;
    looping = true;
    return QApplication::exec();
}

} // namespace app
