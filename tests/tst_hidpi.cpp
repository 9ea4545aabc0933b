#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QWindow>

#include "TestKit.h"

// Screens of other device pixel ratios: a HiDPI laptop's (2) and the fractional ones a desktop
// scaled to 125 % or 150 % has. The expected pictures are the SVG sources drawn straight at the
// device size; the expected line widths are worked out by hand.
//
// The offscreen screens of this test (main below), side by side: "normal" (ratio 1, first, where
// a window opens), "double" (2), "fivefour" (1.25) and "threehalves" (1.5), each 1280 × 800
// logical pixels.

namespace {

QScreen *screenNamed(const QString &name)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == name)
            return s;
    return nullptr;
}

void moveTo(MainWindow &w, const QString &name)
{
    QScreen *s = screenNamed(name);
    QVERIFY(s);
    w.windowHandle()->setScreen(s);
    w.move(s->geometry().topLeft() + QPoint(10, 10));
    QTRY_COMPARE(w.screen()->name(), name);
    QTRY_COMPARE(w.devicePixelRatioF(), s->devicePixelRatio());
}

// The SVG resource drawn on transparency at `size` device pixels.
QImage drawn(const char *resource, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(QString::fromLatin1(resource)).render(&painter);
    return image;
}

QImage pixels(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class HiDpiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        for (const char *name : {"normal", "double", "fivefour", "threehalves"})
            QVERIFY2(screenNamed(QLatin1String(name)), name);
    }

    void picturesAndCursorsAtTwiceTheirSize_data()
    {
        QTest::addColumn<int>("percent");
        for (int p : {100, 150, 250})
            QTest::newRow(QByteArray::number(p).constData()) << p;
    }

    // On the screen of ratio 2 each picture is drawn for its control's size at twice as many
    // pixels: the Czech flag, the television and an atom of the win animation at every window
    // size, the cursors (32 × 32) and the window icon as 64 × 64 pictures, not enlarged ones.
    void picturesAndCursorsAtTwiceTheirSize()
    {
        QFETCH(int, percent);
        WindowFixture fx;
        MainWindow &w = fx.window();
        moveTo(w, QStringLiteral("double"));
        w.windowZoom().show(percent);
        const struct {
            Label *label;
            const char *resource;
        } shown[] = {{ui(w).Czech, ":/pictures/flag-cz.svg"},
                     {ui(w).CT_obr, ":/pictures/television.svg"},
                     {ui(w).Atom[0], ":/pictures/atom-0.svg"}};
        for (const auto &[label, resource] : shown) {
            const QPixmap picture = label->picture();
            QCOMPARE(picture.devicePixelRatio(), 2.0);
            QCOMPARE(picture.size(), label->size() * 2);
            QVERIFY2(pixels(picture) == drawn(resource, label->size() * 2), resource);
        }

        const struct {
            QWidget *control;
            const char *resource;
        } pointed[] = {{ui(w).Z[11], ":/pictures/hand.svg"}, {ui(w).AboutBox, ":/pictures/about-cursor.svg"}};
        for (const auto &[control, resource] : pointed) {
            const QCursor cursor = control->cursor();
            QCOMPARE(cursor.shape(), Qt::BitmapCursor);
            QCOMPARE(cursor.hotSpot(), QPoint(0, 0));
            QCOMPARE(cursor.pixmap().devicePixelRatio(), 2.0);
            QVERIFY2(pixels(cursor.pixmap()) == drawn(resource, QSize(64, 64)), resource);
        }
        QVERIFY(pixels(w.windowIcon().pixmap(QSize(32, 32), 2.0)) == drawn(":/pictures/icon.svg", QSize(64, 64)));
    }

    // A window opened on the normal screen and moved to the HiDPI one shows its pictures drawn
    // again, at the new ratio, as soon as it repaints there.
    void picturesFollowTheScreen()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        QCOMPARE(w.screen()->name(), QStringLiteral("normal"));
        QCOMPARE(ui(w).Czech->pixmap().size(), QSize(17, 11)); // 255 × 165 twips
        moveTo(w, QStringLiteral("double"));
        ui(w).Czech->repaint();
        QCOMPARE(ui(w).Czech->pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(ui(w).Czech->pixmap().size(), QSize(34, 22));
    }

    void cellBordersAreEven_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("width"); // in device pixels
        QTest::addColumn<bool>("all");  // "118 prvků" chosen there: the new cells made on that screen
        // A border is 1 logical pixel at 100 %, 2 at 150 %, 3 at 250 %; times the ratio, to the
        // nearest whole device pixel (halves up).
        QTest::newRow("1.25, 100 %") << "fivefour" << 100 << 1 << false;     // 1.25
        QTest::newRow("1.5, 100 %") << "threehalves" << 100 << 2 << false;   // 1.5
        QTest::newRow("2, 100 %") << "double" << 100 << 2 << false;          // 2
        QTest::newRow("1.25, 150 %") << "fivefour" << 150 << 3 << false;     // 2.5
        QTest::newRow("1.5, 250 %") << "threehalves" << 250 << 5 << false;   // 4.5
        QTest::newRow("1.25, 150 %, 118 elements") << "fivefour" << 150 << 3 << true;
        QTest::newRow("2, 100 %, 118 elements") << "double" << 100 << 2 << true;
    }

    // Every side of every cell's border is the same whole number of device pixels wide, on
    // fractional ratios too, where a logical pixel is 1.25 or 1.5 device pixels.
    void cellBordersAreEven()
    {
        QFETCH(QString, screen);
        QFETCH(int, percent);
        QFETCH(int, width);
        QFETCH(bool, all);
        WindowFixture fx;
        MainWindow &w = fx.window();
        moveTo(w, screen);
        w.windowZoom().show(percent);
        if (all)
            testkit::choose(ui(w).mnuPrvky);
        const qreal ratio = w.devicePixelRatioF();
        const QImage image = w.client()->grab().toImage();
        QCOMPARE(image.size(), (QSizeF(w.client()->size()) * ratio).toSize());
        auto black = [&image](int x, int y) {
            const QRgb p = image.pixel(x, y);
            return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100;
        };
        // The widths of the black runs met along a line of device pixels.
        auto runs = [&](QPoint from, QPoint step, int count) {
            QList<int> out;
            int run = 0;
            for (int i = 0; i < count; ++i, from += step) {
                if (black(from.x(), from.y())) {
                    ++run;
                } else if (run) {
                    out << run;
                    run = 0;
                }
            }
            if (run)
                out << run;
            return out;
        };
        QStringList uneven;
        for (int n = 1; n <= (all ? 118 : 109); ++n) {
            const QRectF cell = QRectF(w.findChild<Label *>(QStringLiteral("Z(%1)").arg(n))->geometry());
            // From a device pixel outside the cell to one outside its other side, across its lower
            // part (clear of the symbol at its top) and down near its left side.
            const int left = qRound(cell.left() * ratio) - 1, right = qRound(cell.right() * ratio + ratio) + 1;
            const int top = qRound(cell.top() * ratio) - 1, bottom = qRound(cell.bottom() * ratio + ratio) + 1;
            const QList<int> across = runs(QPoint(left, int((cell.top() + cell.height() * 0.9) * ratio)), QPoint(1, 0),
                                           right - left);
            const QList<int> down = runs(QPoint(int((cell.left() + cell.width() * 0.1) * ratio), top), QPoint(0, 1),
                                         bottom - top);
            const QList<int> sides = {across.value(0), across.value(across.size() - 1, 0), down.value(0),
                                      down.value(down.size() - 1, 0)};
            if (across.size() < 2 || down.size() < 2 || sides.count(width) != 4)
                uneven << QStringLiteral("Z(%1): left, right, top, bottom %2, %3, %4, %5")
                              .arg(n).arg(sides[0]).arg(sides[1]).arg(sides[2]).arg(sides[3]);
        }
        QVERIFY2(uneven.isEmpty(), qPrintable(QStringLiteral("%1 cells not %2 px: ").arg(uneven.size()).arg(width)
                                             + uneven.mid(0, 8).join(QStringLiteral("; "))));
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    testkit::writeFile(config, R"({"windowFrameMargins": false, "screens": [
        {"name": "normal", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "double", "x": 1280, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2},
        {"name": "fivefour", "x": 2560, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.25},
        {"name": "threehalves", "x": 3840, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.5}
    ]})");
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    testkit::initApplication();
    HiDpiTest tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_hidpi.moc"
