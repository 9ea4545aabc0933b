#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include "SmokeProcesses.h"

// The installed program on an X server of its own at a device pixel ratio of 2 (QT_SCALE_FACTOR=2,
// as a HiDPI laptop's desktop sets it), read back from the X server: the cursor a control shows,
// as the server holds it (cursor_image, through XFixes).
namespace {

constexpr int kReactMs = 30000;

using smoke::dieWithTest;
using smoke::kStartMs;
using smoke::kToolMs;
using smoke::stop;

class Session
{
public:
    ~Session()
    {
        stop(m_program);
        stop(m_server);
    }

    QString start()
    {
        if (!m_dir.isValid())
            return QStringLiteral("no temporary directory");
        QString number;
        if (QString why = smoke::startAndReadLine(m_server, QStringLiteral("Xvfb"),
                                                  {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                                                   "1920x1080x24"},
                                                  QStringLiteral("xvfb"), number);
            !why.isEmpty())
            return why;
        m_environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"WAYLAND_DISPLAY", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                                 "QT_FONT_DPI", "XAUTHORITY"})
            m_environment.remove(QLatin1String(name));
        m_environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + number);

        QProcessEnvironment env = smoke::programEnvironment(m_environment);
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        if (QString why = smoke::startProgram(m_program, env, m_dir.path(), m_dir.path()); !why.isEmpty())
            return why;

        // The window, once it has its size: 605 device-independent pixels wide, 1210 on the server.
        const QDeadlineTimer deadline(kStartMs);
        while (!deadline.hasExpired()) {
            QByteArray out;
            if (run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Alkemo +verze"}, &out).isEmpty()) {
                m_window = QString::fromLatin1(out).split('\n').value(0).trimmed();
                QByteArray geometry;
                if (run(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", m_window}, &geometry).isEmpty()
                    && geometry.contains("\nWIDTH=1210\n")) {
                    const qsizetype h = geometry.indexOf("HEIGHT=");
                    m_menuBar = geometry.mid(h + 7, geometry.indexOf('\n', h) - h - 7).toInt() - 692;
                    return {};
                }
            }
            if (m_program.state() == QProcess::NotRunning || m_program.waitForFinished(100))
                return failure(QStringLiteral("the program ended before its window showed"));
        }
        return failure(QStringLiteral("no window 1210 pixels wide within %1 s").arg(kStartMs / 1000));
    }

    // Moves the pointer to a point of the client area, in device-independent pixels (the client
    // area is 1210 × 692 server pixels under the menu bar), and waits until the cursor there is
    // `expected` with its hot spot at `hotSpot`; says what it is instead.
    QString waitForCursor(QPoint inClient, const QImage &expected, QPoint hotSpot)
    {
        const QPoint at = inClient * 2 + QPoint(0, m_menuBar);
        if (QString why = run(QStringLiteral("xdotool"), {"mousemove", "--window", m_window, QString::number(at.x()),
                                                           QString::number(at.y())});
            !why.isEmpty())
            return failure(why);
        const QString file = m_dir.filePath(QStringLiteral("cursor.png"));
        QString seen;
        const QDeadlineTimer deadline(kReactMs);
        do {
            QByteArray out;
            QImage cursor;
            if (QString why = run(QStringLiteral(ALKEMO_CURSOR_IMAGE), {file}, &out); !why.isEmpty())
                return failure(why);
            if (!cursor.load(file))
                return failure(QStringLiteral("cursor_image wrote no picture"));
            const QList<QByteArray> spot = out.trimmed().split(' ');
            const QPoint hot(spot.value(0).toInt(), spot.value(1).toInt());
            if (hot == hotSpot && cursor.convertToFormat(QImage::Format_ARGB32_Premultiplied) == expected)
                return {};
            seen = QStringLiteral("a cursor of %1 × %2 pixels with its hot spot at %3, %4")
                       .arg(cursor.width()).arg(cursor.height()).arg(hot.x()).arg(hot.y());
            QThread::msleep(100);
        } while (!deadline.hasExpired());
        return failure(QStringLiteral("the X server shows %1, not the expected one of %2 × %3")
                           .arg(seen).arg(expected.width()).arg(expected.height()));
    }

private:
    QString failure(const QString &what) const
    {
        QFile err(m_dir.filePath(QStringLiteral("stderr.txt")));
        return what + QStringLiteral("\n--- the program's stderr ---\n")
               + QString::fromLocal8Bit(err.open(QIODevice::ReadOnly) ? err.read(16000) : QByteArray());
    }

    QString run(const QString &tool, const QStringList &args, QByteArray *out = nullptr)
    {
        return smoke::runTool(tool, args, m_environment, out);
    }

    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_program;
    QProcessEnvironment m_environment;
    QString m_window;
    int m_menuBar = 0;
};

} // namespace

class SmokeHiDpiTest : public QObject
{
    Q_OBJECT
private slots:
    void cursorsAtTwiceTheirSize_data()
    {
        QTest::addColumn<QPoint>("at"); // in the client area, in device-independent pixels
        QTest::addColumn<QString>("picture");
        // Sodium's cell: 340, 1320, 450 × 480 twips; the credit line: 5880, 3465, 2760 × 240.
        QTest::newRow("hand over a cell") << QPoint(23 + 15, 88 + 16) << "hand.svg";
        QTest::newRow("the credit line's cursor") << QPoint(392 + 92, 231 + 8) << "about-cursor.svg";
    }

    // Over a cell, and over the credit line, the X server shows the program's cursor as a
    // picture of 64 × 64 pixels, 32 × 32 at the ratio of 2, with the hot spot at the top-left
    // corner: the cursor's SVG drawn at that size, not a 32-pixel one, which would stand half
    // as large among the desktop's cursors.
    void cursorsAtTwiceTheirSize()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, picture);
        Session s;
        CHECK(s.start());
        QImage expected(64, 64, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        {
            QPainter painter(&expected);
            QSvgRenderer(QStringLiteral(ALKEMO_SOURCE_DIR "/resources/pictures/") + picture).render(&painter);
        }
        CHECK(s.waitForCursor(at, expected, QPoint(0, 0)));
    }
};

int main(int argc, char *argv[])
{
    // The test itself shows nothing; it only draws the expected cursors.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SmokeHiDpiTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smoke_hidpi.moc"
