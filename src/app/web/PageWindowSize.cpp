// The window in a page is drawn at the largest of the designed sizes that fits the page (in CSS
// pixels, the canvas being the screen), at the start and again whenever the page is resized; a
// size the user chooses from "Velikost okna" is shown until the page is resized next, and is the
// one Alkemo.ini keeps, as on the desktop. On a phone held upright, narrower than the window at
// 100 %, the page is laid out as wide as that window and the browser shows it scaled down to the
// phone's width.
#include <QScreen>
#include <emscripten.h>

#include "app/web/WindowShown.h"
#include "core/Zoom.h"
#include "toolkit/Twips.h"
#include "window/WindowZoom.h"

namespace {

// The page's viewport: as wide as the window where the device, held upright, is narrower (in CSS
// pixels; iOS gives the screen's size as held upright, others as it is held), else the device's
// own width. A desktop browser keeps its own viewport whatever the page asks.
EM_JS(void, alkemo_lay_out_page_for, (int windowWidth), {
    var viewport = document.querySelector('meta[name="viewport"]');
    if (!viewport)
        return;
    var upright = window.matchMedia('(orientation: portrait)').matches;
    var device = upright ? Math.min(screen.width, screen.height) : Math.max(screen.width, screen.height);
    var content = upright && device < windowWidth ? 'width=' + windowWidth : 'width=device-width, initial-scale=1';
    if (viewport.getAttribute('content') !== content)
        viewport.setAttribute('content', content);
});

void fitThePage(MainWindow &window)
{
    alkemo_lay_out_page_for(twips::toPx(twips::kClientWidth, zoom::kNormal));
    const QScreen *page = window.screen();
    if (!page)
        return;
    WindowZoom &zoom = window.windowZoom();
    zoom.show(zoom::largestFitting(zoom::kPercents.back(), [&zoom](int percent) { return zoom.outerSizeAt(percent); },
                                   page->availableGeometry().size()));
    zoom.updateItems();
    // Qt's web platform gives the page's first window the full-screen state, which keeps it
    // without a frame in the page's corner, and stretches it over the whole page when the page is
    // resized: it takes its designed size again.
    window.resize(window.sizeHint());
}

// Queued: after the window's own answer to the page's change, which shows the chosen size.
void followThePage()
{
    page::whenWindowShown([](MainWindow &window) {
        if (QScreen *page = window.screen())
            QObject::connect(page, &QScreen::availableGeometryChanged, &window, [&window] { fitThePage(window); },
                             Qt::QueuedConnection);
        fitThePage(window);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(followThePage)
