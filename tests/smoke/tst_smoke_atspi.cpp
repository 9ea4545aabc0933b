#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "SmokeProcesses.h"

// What a screen reader hears, read from outside: the installed program runs on an X server of its
// own with a session bus of its own, where the accessibility bus starts as it does on a desktop
// (at-spi-bus-launcher, activated through the session bus), and the test reads a cell's name
// from the program's accessible objects over that bus, as a screen reader does. A listener on that
// bus (smoke/atspi_listen.py, through the AT-SPI client library screen readers use) hears what a
// screen reader would speak while the program is used by keyboard alone, through xdotool.
namespace {

constexpr int kCallMs = 5000;

const QString kRegistry = QStringLiteral("org.a11y.atspi.Registry");
const QString kRoot = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

using smoke::kStartMs;
using smoke::kToolMs;
using smoke::startAndReadLine;
using smoke::stop;

// An accessible object on the accessibility bus: the connection's name for its owner, its path.
struct Object {
    QString service;
    QString path;
};

// The program, its X server and its session bus.
class Session
{
public:
    ~Session()
    {
        stop(m_listener);
        stop(m_program);
        stop(m_bus); // the accessibility bus and its registry end with the session bus
        stop(m_server);
        QDBusConnection::disconnectFromBus(QStringLiteral("alkemo-session"));
        QDBusConnection::disconnectFromBus(QStringLiteral("alkemo-accessibility"));
    }

    // Starts the program with `settings` as its Alkemo.ini (none when empty).
    QString start(const QByteArray &settings = {})
    {
        if (!m_dir.isValid() || !QDir(m_dir.path()).mkdir(QStringLiteral("cwd"))
            || !QDir(m_dir.path()).mkdir(QStringLiteral("runtime")))
            return QStringLiteral("no temporary directory");
        if (!settings.isEmpty()) {
            QFile ini(m_dir.filePath(QStringLiteral("cwd/Alkemo.ini")));
            if (!ini.open(QIODevice::WriteOnly) || ini.write(settings) != settings.size())
                return QStringLiteral("cannot write Alkemo.ini");
        }
        QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QString display;
        if (QString why = startAndReadLine(m_server, QStringLiteral("Xvfb"),
                                           {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                                            "1024x768x24"},
                                           QStringLiteral("xvfb"), display);
            !why.isEmpty())
            return why;

        // The bus and whatever it starts (the accessibility bus's launcher) see the X server and
        // keep their sockets in a runtime folder of this test.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                                 "QT_ACCESSIBILITY", "NO_AT_BRIDGE"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + display);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
        m_bus.setProcessEnvironment(env);
        if (QString why = startAndReadLine(m_bus, QStringLiteral("dbus-daemon"),
                                           {"--session", "--nofork", "--nopidfile", "--print-address=1"},
                                           QStringLiteral("dbus-daemon"), m_busAddress);
            !why.isEmpty())
            return why;
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
        m_env = env;

        env = smoke::programEnvironment(env);
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        if (QString why = smoke::startProgram(m_program, env, m_dir.filePath(QStringLiteral("cwd")), m_dir.path());
            !why.isEmpty())
            return why;
        return connectToAccessibilityBus();
    }

    // Looks through every application the registry knows, object by object, for one named
    // `name`, until the program's objects show it; `role` learns the object's role.
    QString findName(const QString &name, QString &role)
    {
        const QDeadlineTimer deadline(kStartMs);
        while (!deadline.hasExpired()) {
            QList<Object> applications;
            if (QString why = children({kRegistry, kRoot}, applications); !why.isEmpty())
                return why;
            for (const Object &application : applications) {
                QList<Object> queue{application};
                for (qsizetype i = 0; i < queue.size(); ++i) {
                    QString seen;
                    if (property(queue[i], QStringLiteral("Name"), seen).isEmpty() && seen == name)
                        return call(queue[i], QStringLiteral("GetRoleName"), role);
                    QList<Object> below;
                    if (children(queue[i], below).isEmpty())
                        queue += below;
                }
            }
            if (m_program.state() == QProcess::NotRunning)
                return failure(QStringLiteral("the program ended (code %1)").arg(m_program.exitCode()));
            QThread::msleep(200);
        }
        return failure(QStringLiteral("no accessible object is named \"%1\" after %2 s").arg(name).arg(kStartMs / 1000));
    }

    // Starts the listener and gives the program's window the keyboard.
    QString listen()
    {
        const QString python = QStringLiteral("/usr/bin/python3"); // Debian's, for which pyatspi is
        if (!QFileInfo(python).isExecutable())
            return QStringLiteral("no /usr/bin/python3");
        m_listener.setProcessEnvironment(m_env);
        m_listener.setStandardErrorFile(m_dir.filePath(QStringLiteral("listener.txt")));
        smoke::dieWithTest(m_listener);
        QString line;
        if (QString why = startAndReadLine(m_listener, python, {QStringLiteral(ALKEMO_ATSPI_LISTENER)},
                                           QStringLiteral("python3-pyatspi"), line,
                                           [this] { return listenerSaid(); });
            !why.isEmpty())
            return why;
        if (line.trimmed() != QLatin1String("ready"))
            return QStringLiteral("the listener said: ") + line + listenerSaid();
        QByteArray window;
        if (QString why = smoke::runTool(QStringLiteral("xdotool"),
                                         {"search", "--sync", "--onlyvisible", "--pid",
                                          QString::number(m_program.processId())},
                                         m_env, &window);
            !why.isEmpty())
            return why;
        m_window = QString::fromLatin1(window).split(QLatin1Char('\n')).value(0).trimmed();
        return smoke::runTool(QStringLiteral("xdotool"), {"windowfocus", "--sync", m_window}, m_env);
    }

    // Presses keys (xdotool's names) on the window with the keyboard.
    QString keys(const QStringList &names)
    {
        return smoke::runTool(QStringLiteral("xdotool"), QStringList{"key", "--delay", "40"} + names, m_env);
    }

    // Waits for the next line the listener prints of `kind` ("focus", "said") whose name matches
    // `name`; the lines before it are passed over. The whole line, split at its tabs, is `fields`.
    QString waitFor(const QString &kind, const QRegularExpression &name, QStringList *fields = nullptr,
                    int ms = 15000, bool report = true)
    {
        const QDeadlineTimer deadline(ms);
        for (;;) {
            while (m_read < m_lines.size()) {
                const QStringList f = m_lines.at(m_read++).split(QLatin1Char('\t'));
                if (f.value(0) == kind && name.match(f.value(f.value(0) == QLatin1String("focus") ? 2 : 1)).hasMatch()) {
                    if (fields)
                        *fields = f;
                    return {};
                }
            }
            if (deadline.hasExpired()) {
                if (!report)
                    return QStringLiteral("not heard");
                // In full here: a test's message is cut short.
                qWarning().noquote() << "heard:\n" + m_lines.join(QLatin1Char('\n')) + listenerSaid();
                return QStringLiteral("no %1 matching %2 was heard (what was heard is above)").arg(kind, name.pattern());
            }
            if (m_listener.canReadLine() || m_listener.waitForReadyRead(200))
                while (m_listener.canReadLine())
                    m_lines << QString::fromUtf8(m_listener.readLine()).chopped(1);
            if (m_listener.state() == QProcess::NotRunning)
                return QStringLiteral("the listener ended") + listenerSaid();
        }
    }

    // Presses `key` until an object whose name matches `name` has the focus, as tabTo does.
    QString moveTo(const QString &key, const QRegularExpression &name, QStringList *fields = nullptr)
    {
        for (int i = 0; i < 80; ++i) {
            if (QString why = keys({key}); !why.isEmpty())
                return why;
            // A focus not heard is passed over: the program tells a listener only once it has
            // learnt of it through the bus, a moment after the listener started.
            QStringList f;
            if (!waitFor(QStringLiteral("focus"), QRegularExpression(QStringLiteral(".*")), &f, 2000, false).isEmpty())
                continue;
            while (waitFor(QStringLiteral("focus"), QRegularExpression(QStringLiteral(".*")), &f, 300, false).isEmpty()) {
            }
            if (name.match(f.value(2)).hasMatch()) {
                if (fields)
                    *fields = f;
                return {};
            }
        }
        return key + QStringLiteral(" never reached ") + name.pattern();
    }

    // Tabs until an object whose name matches `name` has the focus. After each Tab the last focus
    // heard counts: a focus the program told before (when the mode started) may come first.
    QString tabTo(const QRegularExpression &name, QStringList *fields = nullptr)
    {
        return moveTo(QStringLiteral("Tab"), name, fields);
    }

private:
    QString listenerSaid() const
    {
        QFile err(m_dir.filePath(QStringLiteral("listener.txt")));
        return QStringLiteral("\nthe listener's errors:\n")
               + QString::fromLocal8Bit(err.open(QIODevice::ReadOnly) ? err.read(4000) : QByteArray());
    }

    QDBusConnection accessibility() const { return QDBusConnection(QStringLiteral("alkemo-accessibility")); }

    // The session bus tells where the accessibility bus is; asking starts it.
    QString connectToAccessibilityBus()
    {
        const QDBusConnection session = QDBusConnection::connectToBus(m_busAddress, QStringLiteral("alkemo-session"));
        if (!session.isConnected())
            return QStringLiteral("cannot connect to the session bus: ") + session.lastError().message();
        const QDBusMessage ask = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
            QStringLiteral("GetAddress"));
        const QDBusMessage reply = session.call(ask, QDBus::Block, kToolMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return QStringLiteral("no accessibility bus (package at-spi2-core): ") + reply.errorMessage();
        const QString address = reply.arguments().constFirst().toString();
        const QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("alkemo-accessibility"));
        if (!bus.isConnected())
            return QStringLiteral("cannot connect to the accessibility bus at %1: %2")
                .arg(address, bus.lastError().message());
        return {};
    }

    QString call(const Object &o, const QString &method, QString &answer)
    {
        const QDBusMessage m = QDBusMessage::createMethodCall(o.service, o.path, kAccessible, method);
        const QDBusMessage reply = accessibility().call(m, QDBus::Block, kCallMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return method + QStringLiteral(": ") + reply.errorMessage();
        answer = reply.arguments().constFirst().toString();
        return {};
    }

    QString property(const Object &o, const QString &name, QString &value)
    {
        QDBusMessage m = QDBusMessage::createMethodCall(o.service, o.path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                        QStringLiteral("Get"));
        m << kAccessible << name;
        const QDBusMessage reply = accessibility().call(m, QDBus::Block, kCallMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return name + QStringLiteral(": ") + reply.errorMessage();
        value = qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toString();
        return {};
    }

    // The children of an object, each a pair of owner and path (the signature "a(so)").
    QString children(const Object &o, QList<Object> &out)
    {
        const QDBusMessage m = QDBusMessage::createMethodCall(o.service, o.path, kAccessible, QStringLiteral("GetChildren"));
        const QDBusMessage reply = accessibility().call(m, QDBus::Block, kCallMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return QStringLiteral("GetChildren: ") + reply.errorMessage();
        const QDBusArgument list = qvariant_cast<QDBusArgument>(reply.arguments().constFirst());
        list.beginArray();
        while (!list.atEnd()) {
            Object child;
            QDBusObjectPath path;
            list.beginStructure();
            list >> child.service >> path;
            list.endStructure();
            child.path = path.path();
            out << child;
        }
        list.endArray();
        return {};
    }

    // A failure, with what the program said.
    QString failure(const QString &what) const
    {
        QFile err(m_dir.filePath(QStringLiteral("stderr.txt")));
        return what + QStringLiteral("\nthe program said:\n")
               + QString::fromLocal8Bit(err.open(QIODevice::ReadOnly) ? err.read(8000) : QByteArray());
    }

    QTemporaryDir m_dir;
    QProcess m_server, m_bus, m_program, m_listener;
    QString m_busAddress;
    QProcessEnvironment m_env;
    QString m_window;
    QStringList m_lines; // what the listener printed
    qsizetype m_read = 0; // the lines waitFor has passed
};

} // namespace

class AtSpiSmokeTest : public QObject
{
    Q_OBJECT
private slots:
    // The names view starts at first run: the cell of sodium says what it shows.
    void cellNameThroughAtSpi()
    {
        Session s;
        const QString started = s.start();
        QVERIFY2(started.isEmpty(), qPrintable(started));
        QString role;
        const QString found = s.findName(QStringLiteral("Sodík, Na, 11"), role);
        QVERIFY2(found.isEmpty(), qPrintable(found));
        QCOMPARE(role, QStringLiteral("cell"));
    }

    // Every mode by keyboard alone, as a screen reader hears it: the names view's search and
    // arrows and a switch of the menu, water and the keypad in the calculator, a question and its
    // verdict in the position test, the identification game started (after a refused change of
    // mode), an oxidation number's elements. Each mode is the one the program starts in (the
    // settings file's Stav), as a user who left it there finds it.
    void keyboardAsAScreenReaderHearsIt_data()
    {
        QTest::addColumn<QByteArray>("stav");
        QTest::newRow("names") << QByteArray("Nazvy");
        QTest::newRow("calculator") << QByteArray("Mr");
        QTest::newRow("position test") << QByteArray("Test Pozice");
        QTest::newRow("identification test") << QByteArray("Test \xC8T"); // Windows-1250
        QTest::newRow("oxidation numbers") << QByteArray("OxCisla");
    }

    void keyboardAsAScreenReaderHearsIt()
    {
        QFETCH(QByteArray, stav);
        Session s;
        QString why = s.start("Stav: " + stav + "\r\n");
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QString role;
        why = s.findName(QStringLiteral("Perioda 3"), role);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        why = s.listen();
        if (why.contains(QLatin1String("python3-pyatspi")))
            QSKIP(qPrintable(why));
        QVERIFY2(why.isEmpty(), qPrintable(why));
        auto re = [](const QString &pattern) { return QRegularExpression(pattern); };
        auto exactly = [](const QString &text) {
            return QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(text) + QLatin1Char('$'));
        };
        auto keys = [&s](const QStringList &names) { QVERIFY2(s.keys(names).isEmpty(), "xdotool"); };
        QStringList f;

        if (stav == "Nazvy") {
            // Letters are typed until the focus they move is heard: the program learns of the
            // listener a moment after it starts.
            bool heard = false;
            for (int i = 0; i < 10 && !heard; ++i) {
                const bool carbon = i % 2;
                keys({carbon ? "c" : "h", "space"});
                heard = s.waitFor(QStringLiteral("focus"), exactly(carbon ? "Uhlík, C, 6" : "Vodík, H, 1"), nullptr,
                                  2000, false)
                            .isEmpty();
            }
            QVERIFY2(heard, "the listener heard no focus on a cell found by typing");
            keys({"f", "e"});
            why = s.waitFor(QStringLiteral("focus"), exactly(QStringLiteral("Železo, Fe, 26")), &f);
            QVERIFY2(why.isEmpty(), qPrintable(why));
            QVERIFY2(f.value(3).contains(QStringLiteral("latinsky Ferrum")), qPrintable(f.join(" | ")));
            keys({"Right"});
            why = s.waitFor(QStringLiteral("focus"), exactly(QStringLiteral("Kobalt, Co, 27")));
            QVERIFY2(why.isEmpty(), qPrintable(why));
            // A switch of the menu reads with its state either way, and its change is said.
            keys({"alt+s"});
            why = s.moveTo(QStringLiteral("Down"), re(QStringLiteral("^Log testu")), &f);
            QVERIFY2(why.isEmpty(), qPrintable(why));
            QCOMPARE(f.mid(2, 1) + f.mid(4, 1), (QStringList{QStringLiteral("Log testu, nezaškrtnuto"), QString()}));
            keys({"Return"});
            why = s.waitFor(QStringLiteral("said"), exactly(QStringLiteral("Log testu zapnuto")));
            QVERIFY2(why.isEmpty(), qPrintable(why));
            keys({"alt+s"});
            why = s.moveTo(QStringLiteral("Down"), re(QStringLiteral("^Log testu")), &f);
            QVERIFY2(why.isEmpty(), qPrintable(why));
            QCOMPARE(f.mid(2, 1) + f.mid(4, 1), (QStringList{QStringLiteral("Log testu"), QStringLiteral("checked")}));
            keys({"Return"}); // off again, and the menu closed for certain before the next key
            why = s.waitFor(QStringLiteral("said"), exactly(QStringLiteral("Log testu vypnuto")));
            QVERIFY2(why.isEmpty(), qPrintable(why));
            // Another mode from the menu by its key: the box of the keys is read with the new
            // mode's name (a reader that kept the old one would say "Názvy prvků"), and the keys
            // go on reaching the window: Tab goes into the table, to cobalt, where it left.
            keys({"alt+m"});
            why = s.waitFor(QStringLiteral("focus"), re(QStringLiteral("^(Výpočet molární hmotnosti|Názvy prvků)$")), &f);
            QVERIFY2(why.isEmpty(), qPrintable(why));
            QCOMPARE(f.value(2), QStringLiteral("Výpočet molární hmotnosti"));
            why = s.tabTo(exactly(QStringLiteral("Kobalt, Co, 27")));
            QVERIFY2(why.isEmpty(), qPrintable(why));
        } else if (stav == "Mr") {
            // Tab into the table (at hydrogen), water by Enter and the arrows, then "3" on the
            // keypad by Tab and Space.
            why = s.tabTo(exactly(QStringLiteral("Vodík, H, 1")));
            QVERIFY2(why.isEmpty(), qPrintable(why));
            keys({"Left"}); // the table's edge: no cell that way
            why = s.waitFor(QStringLiteral("said"), exactly(QStringLiteral("Vlevo už žádné políčko není")));
            QVERIFY2(why.isEmpty(), qPrintable(why));
            keys({"Return", "Return", "Down", "Right", "Right", "Right", "Right", "Right", "Return"});
            why = s.waitFor(QStringLiteral("said"), exactly(QStringLiteral("Vzorec H2O, 18,015280")));
            QVERIFY2(why.isEmpty(), qPrintable(why));
            why = s.tabTo(exactly(QStringLiteral("3")));
            QVERIFY2(why.isEmpty(), qPrintable(why));
            keys({"space"});
            why = s.waitFor(QStringLiteral("said"), exactly(QStringLiteral("Vzorec H2O3, 50,014080")));
            QVERIFY2(why.isEmpty(), qPrintable(why));
        } else if (stav == "Test Pozice") {
            // A hidden cell reached by Tab says only its place, its group as the headers show it;
            // Enter answers, and the verdict is said with the counters, after a wrong answer
            // where the right cell was, and the next question.
            why = s.tabTo(re(QStringLiteral("^Skrytý prvek, perioda 1, skupina 1 A$")));
            QVERIFY2(why.isEmpty(), qPrintable(why));
            keys({"Return"});
            why = s.waitFor(QStringLiteral("said"),
                            re(QStringLiteral("^(Správně, správně 1, špatně 0|Špatně, správně 0, špatně 1\\. Správně je "
                                              "[^,]+, perioda \\d, (skupina \\d A|skupina \\d B|(lanthanoidy|aktinoidy), "
                                              "\\d+\\. místo))\\. Hledaný prvek: [A-Z][a-z]?$")));
            QVERIFY2(why.isEmpty(), qPrintable(why));
        } else if (stav.startsWith("Test ")) {
            // While the television shows no other mode starts, and a reader hears why.
            keys({"alt+n"});
            why = s.waitFor(QStringLiteral("said"), re(QStringLiteral("^Režim nelze přepnout, dokud se ukazuje televize\\. "
                                                                     "Nejprve spusťte hru klávesou Enter")));
            QVERIFY2(why.isEmpty(), qPrintable(why));
            // The menu bar may keep the keyboard after Alt (nothing took the focus): Escape
            // leaves it, as a user would.
            keys({"Escape"});
            // Enter in the name box starts the game; the mass asked is said.
            why = s.tabTo(exactly(QStringLiteral("Název prvku")));
            QVERIFY2(why.isEmpty(), qPrintable(why));
            keys({"Return"});
            why = s.waitFor(QStringLiteral("said"), re(QStringLiteral("^Atomová relativní hmotnost: \\d+,\\d+$")));
            QVERIFY2(why.isEmpty(), qPrintable(why));
        } else {
            // "+ 7" says its elements by name, with their symbols in its description.
            why = s.tabTo(exactly(QStringLiteral("Oxidační číslo + 7")), &f);
            QVERIFY2(why.isEmpty(), qPrintable(why));
            QCOMPARE(f.value(3), QStringLiteral("chlor Cl, mangan Mn, brom Br, technecium Tc, jod I, rhenium Re; neběžně astat At"));
            keys({"space"});
            why = s.waitFor(QStringLiteral("said"),
                            exactly(QStringLiteral("+ 7: chlor, mangan, brom, technecium, jod, rhenium; neběžně astat")));
            QVERIFY2(why.isEmpty(), qPrintable(why));
        }
    }
};

QTEST_GUILESS_MAIN(AtSpiSmokeTest)
#include "tst_smoke_atspi.moc"
