// What one interaction with the real main window costs: the handling of the click or key plus
// the repaint it causes. Every sample starts with the event queue drained; the clock stops once
// the input events are handled and the update they posted has been processed, which paints the
// changed widgets into the window's backing store and flushes it to the window.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>

#include "app/App.h"
#include "data/PrvkyData.h"
#include "core/SettingsFile.h"
#include "window/ControlNames.h"
#include "window/MainWindow.h"
#include "window/ModeController.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

// Counts the paint events of the window's widgets.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window)
            ++paints;
        return false;
    }
    int paints = 0;

private:
    QWidget *m_window;
};

struct Samples {
    std::vector<double> ms;    // wall time
    std::vector<double> cpuMs; // processor time of this process: no waiting for the shared cores
    int painted = 0;           // samples in which at least one widget was painted
};

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

class Bench
{
public:
    Bench(MainWindow &window, bool quick) : w(window), m_quick(quick), m_paints(&window) {}

    void run()
    {
        const int rounds = m_quick ? 1 : 10;
        // The controls clicked, found by their design names before any sample is taken.
        std::vector<Label *> cells;
        for (int i = 1; i <= w.elementCount(); ++i)
            if (!m_quick || i % 40 == 1)
                cells.push_back(w.control(ctl::Z, i));
        std::vector<Button *> numbers, colourings;
        for (int k = 0; k <= 11; ++k)
            numbers.push_back(w.control(ctl::Ox, k));
        for (int k = 0; k <= 2; ++k)
            colourings.push_back(w.control(ctl::btnVl, k));

        chooseMode(Mode::Names);
        for (Label *cell : cells)
            measure("names: click a cell", [&] { click(cell); });

        chooseMode(Mode::Configuration);
        for (Label *cell : cells)
            measure("configuration: click a cell", [&] { click(cell); });

        chooseMode(Mode::Oxidation);
        for (Label *cell : cells)
            measure("oxidation numbers: click a cell", [&] { click(cell); });
        for (int round = 0; round < rounds; ++round)
            for (Button *number : numbers)
                measure("oxidation numbers: click a number", [&] { click(number); });

        chooseMode(Mode::Properties);
        for (int round = 0; round < rounds; ++round) {
            for (Button *colouring : colourings)
                measure("properties: colour the table", [&] { click(colouring); });
            for (int k = 5; k <= 9; ++k) {
                Label *period = w.control(ctl::lblVl, k);
                measure("properties: click a period", [&] { click(period); });
            }
        }

        // The menu bar's own items, clicked where they stand.
        const Mode cycle[] = {Mode::Names, Mode::Configuration, Mode::Oxidation, Mode::MolarMass, Mode::Properties};
        for (int round = 0; round < rounds; ++round)
            for (Mode m : cycle)
                measure("mode switch (menu bar)", [&] { chooseMode(m); });

        // Keyboard search in the names view: every element's symbol typed in turn, each ended
        // by a blank, so one pass finds all of them.
        chooseMode(Mode::Names);
        QElapsedTimer pass;
        pass.start();
        const int elements = m_quick ? 3 : w.elementCount();
        for (int i = 1; i <= elements; ++i) {
            const QByteArray symbol = catalogue::symbol(i).toLatin1() + ' ';
            for (char c : symbol) {
                measure("keyboard search: one key", [&] { typeKey(c); });
                ++m_passKeys;
            }
        }
        m_passMs = double(pass.nsecsElapsed()) / 1e6;
        m_passElements = elements;
    }

    void print() const
    {
        std::printf("\nInteractions: event handling plus the repaint it causes, in the real window "
                    "(platform %s)\n\n",
                    qPrintable(QGuiApplication::platformName()));
        std::printf("%-34s %7s %9s %9s %9s %9s %9s %8s\n", "", "samples", "median", "max", "median", "max",
                    "max CPU", "painted");
        std::printf("%-34s %7s %9s %9s %9s %9s %9s %8s\n", "", "", "ms", "ms", "/frame", "/frame", "ms", "");
        bool met = true;
        for (const std::string &name : m_order) {
            const Samples &s = m_samples.at(name);
            const double med = median(s.ms);
            const double max = *std::max_element(s.ms.begin(), s.ms.end());
            const double maxCpu = *std::max_element(s.cpuMs.begin(), s.cpuMs.end());
            met = met && med < kFrameMs / 4 && maxCpu < kFrameMs / 2;
            std::printf("%-34s %7zu %9.2f %9.2f %9.3f %9.3f %9.2f %7d%%\n", name.c_str(), s.ms.size(), med, max,
                        med / kFrameMs, max / kFrameMs, maxCpu, int(100 * s.painted / int(s.ms.size())));
        }
        std::printf("\nA whole keyboard-search pass (%d keys, %d elements): %.0f ms\n", m_passKeys, m_passElements,
                    m_passMs);
        std::printf("Target: every interaction well under one 60 Hz frame (16.7 ms), taken as a median under a\n"
                    "quarter of a frame and the slowest sample's processor time under half a frame: %s\n"
                    "(the slowest wall time also holds any wait for the shared cores)\n",
                    met ? "met" : "MISSED");
        std::fflush(stdout);
    }

private:
    static void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    void measure(const std::string &name, const std::function<void()> &act)
    {
        settle();
        m_paints.paints = 0;
        const double cpuStart = processCpuMs();
        QElapsedTimer t;
        t.start();
        act();
        // The update the event posted: the changed widgets are painted and flushed.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        const double cpuMs = processCpuMs() - cpuStart;
        if (!m_samples.count(name))
            m_order.push_back(name);
        Samples &s = m_samples[name];
        s.ms.push_back(ms);
        s.cpuMs.push_back(cpuMs);
        if (m_paints.paints > 0)
            ++s.painted;
    }

    static void click(QWidget *target)
    {
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    }

    void typeKey(char c)
    {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &w, c);
    }

    // Clicks the mode's item on the menu bar.
    void chooseMode(Mode m)
    {
        QMenuBar *bar = w.menuBar();
        QAction *item = w.modes().item(m);
        const QRect where = bar->actionGeometry(item);
        if (where.isValid() && item->isEnabled())
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, where.center());
        settle();
    }

    MainWindow &w;
    bool m_quick;
    PaintCounter m_paints;
    std::map<std::string, Samples> m_samples;
    std::vector<std::string> m_order;
    double m_passMs = 0;
    int m_passKeys = 0;
    int m_passElements = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("Alkemo"));
    const bool quick = QApplication::arguments().contains(QStringLiteral("--quick"));

    // A fresh working directory: the window starts with its defaults and writes nothing.
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path())) {
        std::fprintf(stderr, "bench_interactions: cannot make a temporary working directory\n");
        return 1;
    }
    int rc = 0;
    {
        const std::unique_ptr<MainWindow> made = app::createWindow();
        MainWindow &window = *made;
        window.setSaveOnClose(false);
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowExposed(&window)) {
            std::fprintf(stderr, "bench_interactions: the window was never shown\n");
            return 1;
        }
        Bench bench(window, quick);
        bench.run();
        bench.print();
        if (QFileInfo::exists(settingsfile::kFileName)) {
            std::fprintf(stderr, "bench_interactions: Alkemo.ini was written\n");
            rc = 1;
        }
    }
    QDir::setCurrent(QDir::tempPath());
    return rc;
}
