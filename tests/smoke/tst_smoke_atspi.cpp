#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "SmokeProcesses.h"

// What a screen reader hears, read from outside: the installed program runs on an X server of its
// own with a session bus of its own, where the accessibility bus starts as it does on a desktop
// (at-spi-bus-launcher, activated through the session bus), and the test reads a cell's name
// from the program's accessible objects over that bus, as a screen reader does.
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
        stop(m_program);
        stop(m_bus); // the accessibility bus and its registry end with the session bus
        stop(m_server);
        QDBusConnection::disconnectFromBus(QStringLiteral("alkemo-session"));
        QDBusConnection::disconnectFromBus(QStringLiteral("alkemo-accessibility"));
    }

    QString start()
    {
        if (!m_dir.isValid() || !QDir(m_dir.path()).mkdir(QStringLiteral("cwd"))
            || !QDir(m_dir.path()).mkdir(QStringLiteral("runtime")))
            return QStringLiteral("no temporary directory");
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

        const QString binary = smoke::binary();
        if (!QFileInfo(binary).isExecutable())
            return QStringLiteral("no program at %1 (the install_stage test stages it; "
                                  "ALKEMO_SMOKE_BINARY names another)")
                .arg(binary);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("cs_CZ.UTF-8"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("cs_CZ.UTF-8"));
        m_program.setProcessEnvironment(env);
        m_program.setWorkingDirectory(m_dir.filePath(QStringLiteral("cwd")));
        // Into files: a pipe nobody reads while the test waits could stall the program.
        m_program.setStandardOutputFile(m_dir.filePath(QStringLiteral("stdout.txt")));
        m_program.setStandardErrorFile(m_dir.filePath(QStringLiteral("stderr.txt")));
        smoke::dieWithTest(m_program);
        m_program.start(binary, {});
        if (!m_program.waitForStarted(kToolMs))
            return QStringLiteral("cannot start %1: %2").arg(binary, m_program.errorString());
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

private:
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
    QProcess m_server, m_bus, m_program;
    QString m_busAddress;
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
        QCOMPARE(role, QStringLiteral("label"));
    }
};

QTEST_GUILESS_MAIN(AtSpiSmokeTest)
#include "tst_smoke_atspi.moc"
