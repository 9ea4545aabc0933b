#pragma once
#include <QDateTime>
#include <QFont>
#include <QString>
#include <QUrl>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/OleColor.h"

class QWidget;

// What the window asks of the desktop: message boxes, the colour and font choosers and the
// browser or mail program. Tests put their own answers behind this seam.
//
// A dialog opens and the call returns at once; what follows its answer goes on in the callback,
// which runs once the dialog has closed (answered, cancelled, or closed as the session ends). No
// event loop of its own waits for it: a browser page has none to give. While it is open it
// blocks the input to the window it opens over. Windows' own message box, the one place that
// still waits, has answered before the call returns, and its callback has run by then.
class Dialogs
{
public:
    enum class Icon { None, Information, Exclamation, Stop };

    struct FontChoice {
        QString face;
        double size = 10; // points
        bool bold = false;
        bool italic = false;
        int weight = 400; // as the chooser reports it (400 normal, 700 bold)
    };

    using Closed = std::function<void()>;
    // The chosen colour, or nothing when the user cancelled.
    using ColourChosen = std::function<void(std::optional<OleColor>)>;
    // The chosen font, its size brought into 6..12 points, or nothing when the user cancelled.
    using FontChosen = std::function<void(std::optional<FontChoice>)>;

    virtual ~Dialogs() = default;
    virtual void message(QWidget *parent, const QString &text, const QString &title, Icon icon, Closed closed) = 0;
    virtual void chooseColor(QWidget *parent, OleColor initial, const std::array<OleColor, 16> &customColours,
                             ColourChosen chosen) = 0;
    virtual void chooseFont(QWidget *parent, const FontChoice &initial, FontChosen chosen) = 0;
    // True when the desktop took the address (a browser or mail program opens it).
    virtual bool openUrl(const QUrl &url) = 0;
};

// The real dialogs of the desktop.
class DesktopDialogs : public Dialogs
{
public:
    void message(QWidget *parent, const QString &text, const QString &title, Icon icon, Closed closed) override;
    void chooseColor(QWidget *parent, OleColor initial, const std::array<OleColor, 16> &customColours,
                     ColourChosen chosen) override;
    void chooseFont(QWidget *parent, const FontChoice &initial, FontChosen chosen) override;
    bool openUrl(const QUrl &url) override;
};

// Everything the window takes from outside that a test must be able to fix.
struct Services {
    std::shared_ptr<Dialogs> dialogs = std::make_shared<DesktopDialogs>();
    // A uniform number in [0, 1).
    std::function<double()> random;
    // The wall clock.
    std::function<QDateTime()> now;
    // Milliseconds on a clock that never goes back, from any fixed point (never negative): how
    // long something takes is measured on it, whatever is done to the wall clock meanwhile.
    std::function<qint64()> steadyMs;

    // The desktop's dialogs, a generator seeded from the clock and the system's clocks.
    static Services desktop();
    // The same with a generator of a fixed seed, so that a run draws the same questions every
    // time (the window's pictures made with --snapshot).
    static Services desktop(std::uint32_t seed);
};

// Names the application's font by a family the font database lists styles for, where it lists
// the family it names without any. Call once, after the application object exists.
void settleApplicationFont();

// The application's title, the caption of message boxes that name no title of their own.
inline const QString kAppTitle = QStringLiteral("Alkemo");
