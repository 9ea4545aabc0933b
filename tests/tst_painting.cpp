#include <QStyleFactory>

#include "TestKit.h"
#include "toolkit/Colours.h"

// What the user sees, pixel by pixel: the arrows of the orbital boxes and the faces of the
// coloured buttons, at 100 % and at a device pixel ratio of 2, the way the window paints them.
namespace {

// The control as it shows at `ratio` device pixels per logical pixel.
QImage render(QWidget *w, qreal ratio)
{
    QImage image(w->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    w->render(&image);
    return image;
}

QString rgb(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// The pixels of one colour that touch each other side by side or one above the other.
struct Blob {
    QRect bounds;
    std::map<int, std::vector<int>> columnsByRow; // row -> its columns, ascending
};

std::vector<Blob> blobsOf(const QImage &image, QRgb colour)
{
    std::vector<Blob> blobs;
    std::vector<char> seen(size_t(image.width() * image.height()), 0);
    auto is = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height()
               && (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    };
    for (int y0 = 0; y0 < image.height(); ++y0)
        for (int x0 = 0; x0 < image.width(); ++x0) {
            if (!is(x0, y0) || seen[size_t(y0 * image.width() + x0)])
                continue;
            Blob blob;
            std::vector<QPoint> todo{{x0, y0}};
            seen[size_t(y0 * image.width() + x0)] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                blob.bounds |= QRect(p, QSize(1, 1));
                blob.columnsByRow[p.y()].push_back(p.x());
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (is(q.x(), q.y()) && !seen[size_t(q.y() * image.width() + q.x())]) {
                        seen[size_t(q.y() * image.width() + q.x())] = 1;
                        todo.push_back(q);
                    }
                }
            }
            for (auto &[row, columns] : blob.columnsByRow)
                std::sort(columns.begin(), columns.end());
            blobs.push_back(blob);
        }
    std::sort(blobs.begin(), blobs.end(), [](const Blob &a, const Blob &b) { return a.bounds.left() < b.bounds.left(); });
    return blobs;
}

// Checks that `blob` is one arrow: a run of rows, each one unbroken span at least `minStroke`
// wide, whose widest rows (the head) stand at the top when it points up and at the bottom when
// it points down. Empty when it is, else what is wrong.
QString arrowFault(const Blob &blob, int minStroke, bool pointsUp)
{
    const int top = blob.bounds.top(), bottom = blob.bounds.bottom();
    int narrowest = INT_MAX, widest = 0;
    std::vector<int> widths;
    for (int y = top; y <= bottom; ++y) {
        const auto row = blob.columnsByRow.find(y);
        if (row == blob.columnsByRow.end())
            return QStringLiteral("row %1 is a gap").arg(y);
        const std::vector<int> &columns = row->second;
        if (columns.back() - columns.front() + 1 != int(columns.size()))
            return QStringLiteral("row %1 is broken").arg(y);
        const int width = int(columns.size());
        widths.push_back(width);
        narrowest = std::min(narrowest, width);
        widest = std::max(widest, width);
    }
    if (narrowest < minStroke)
        return QStringLiteral("the stroke is %1 px wide").arg(narrowest);
    if (widest < narrowest + minStroke)
        return QStringLiteral("the head (%1 px) hardly stands out of the stroke (%2 px)").arg(widest).arg(narrowest);
    if (int(widths.size()) < 3 * minStroke)
        return QStringLiteral("the arrow is only %1 px high").arg(widths.size());
    // The head is in the half where the arrow points and narrows to its tip; the other end is shaft.
    const auto widestRow = size_t(std::max_element(widths.begin(), widths.end()) - widths.begin());
    const int tip = pointsUp ? widths.front() : widths.back();
    const int tail = pointsUp ? widths.back() : widths.front();
    if ((widestRow < widths.size() / 2) != pointsUp)
        return QStringLiteral("the head is not at the %1").arg(pointsUp ? "top" : "bottom");
    if (tip >= widest)
        return QStringLiteral("the head has no tip");
    if (tail != narrowest)
        return QStringLiteral("the %1 end is not the stroke").arg(pointsUp ? "bottom" : "top");
    return {};
}

bool reddish(QRgb c)
{
    return qRed(c) > qGreen(c) + 40 && qRed(c) > qBlue(c) + 40;
}

} // namespace

class PaintingTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> carbon;

private slots:
    void initTestCase()
    {
        carbon = std::make_unique<WindowFixture>();
        testkit::choose(carbon->window().modes().item(Mode::Configuration));
        testkit::click(ui(carbon->window()).Z[6]);
        QCOMPARE(ui(carbon->window()).NazevCfg->caption(), QStringLiteral("Uhlík:"));
    }

    void cleanupTestCase()
    {
        carbon.reset();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }

    // Carbon, 1s2 2s2 2p2: the 2s box holds an up and a down arrow, the first two 2p boxes an up
    // arrow each (one electron per orbital first), the third box is empty.
    void orbitalArrows_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("down");
        for (const qreal ratio : {1.0, 2.0}) {
            const QByteArray at = ratio == 1.0 ? " at 100 %" : " at 200 %";
            QTest::newRow("2s, up and down" + at) << 2 << ratio << true << true;
            QTest::newRow("first 2p, up" + at) << 4 << ratio << true << false;
            QTest::newRow("second 2p, up" + at) << 5 << ratio << true << false;
            QTest::newRow("third 2p, empty" + at) << 6 << ratio << false << false;
        }
    }

    void orbitalArrows()
    {
        QFETCH(int, box);
        QFETCH(qreal, ratio);
        QFETCH(bool, up);
        QFETCH(bool, down);
        Label *label = ui(carbon->window()).Konf[size_t(box)];
        QVERIFY(label->isVisible() && label->border());
        const QImage image = render(label, ratio);

        const QRgb arrowColour = qRgb(0xEE, 0x33, 0x33);
        const std::vector<Blob> arrows = blobsOf(image, arrowColour);
        QCOMPARE(int(arrows.size()), int(up) + int(down));
        const int minStroke = qRound(2 * ratio);
        if (up)
            QVERIFY2(arrowFault(arrows.front(), minStroke, true).isEmpty(),
                     qPrintable(arrowFault(arrows.front(), minStroke, true)));
        if (down)
            QVERIFY2(arrowFault(arrows.back(), minStroke, false).isEmpty(),
                     qPrintable(arrowFault(arrows.back(), minStroke, false)));

        // Nothing else red in the box: no pale glyph of the caption under or beside the arrows.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                if ((c & 0xFFFFFF) != (arrowColour & 0xFFFFFF))
                    QVERIFY2(!reddish(c), qPrintable(QStringLiteral("%1 at %2,%3").arg(rgb(c)).arg(x).arg(y)));
            }
        // The box keeps its black single border.
        QCOMPARE(image.pixel(0, image.height() / 2) & 0xFFFFFF, 0u);
        QCOMPARE(image.pixel(image.width() / 2, 0) & 0xFFFFFF, 0u);
    }

    // The faces of the coloured buttons are their design colours, flat (the cells painted by an
    // oxidation button carry the very same colour), whichever style draws the window.
    void buttonFaces_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<QColor>("face"); // invalid: the palette's button colour

        for (const QString &style : {QStringLiteral("Fusion"), QStringLiteral("Windows")})
            for (const qreal ratio : {1.0, 2.0}) {
                const QString at = QStringLiteral(", %1, %2 %").arg(style).arg(qRound(ratio * 100));
                auto row = [&](const char *what, const char *button, bool hovered, QColor face) {
                    QTest::newRow(qPrintable(what + at)) << style << ratio << QString::fromLatin1(button) << hovered
                                                        << face;
                };
                row("Ox(0) \"– 4\"", "Ox(0)", false, QColor(0xFF, 0x80, 0x80));
                row("Ox(4) \"+ 1\"", "Ox(4)", false, QColor(0x80, 0xFF, 0x80));
                row("keypad \"2\", cell background", "Zn(2)", false, QColor(0xFF, 0xFF, 0x80));
                row("keypad \"2\" under the pointer", "Zn(2)", true, QColor(0xFF, 0xC0, 0xC0));
                row("MrCl \"C\"", "MrCl", false, QColor(0xFF, 0xC0, 0xC0));
                row("btnVl(2) \"Doba objevu\", system face", "btnVl(2)", false, QColor());
            }
    }

    void buttonFaces()
    {
        QFETCH(QString, style);
        QFETCH(qreal, ratio);
        QFETCH(QString, button);
        QFETCH(bool, hovered);
        QFETCH(QColor, face);
        QVERIFY(QStyleFactory::keys().contains(style));
        QApplication::setStyle(QStyleFactory::create(style));
        WindowFixture fx;
        MainWindow &w = fx.window();
        if (button.startsWith(QLatin1String("Ox")))
            testkit::choose(w.modes().item(Mode::Oxidation));
        else if (button.startsWith(QLatin1String("btnVl")))
            testkit::choose(w.modes().item(Mode::Properties));
        else
            testkit::choose(w.modes().item(Mode::MolarMass));
        auto *b = w.client()->findChild<Button *>(button);
        QVERIFY(b);
        QVERIFY(b->isVisible());
        if (hovered)
            testkit::hover(b);
        if (!face.isValid())
            face = b->palette().color(QPalette::Button);
        const QRgb want = face.rgb() & 0xFFFFFF;

        const QImage image = render(b, ratio);
        // Inside the two rings of the edge.
        const int edge = qRound(2 * ratio);
        const QRect inside = image.rect().adjusted(edge, edge, -edge, -edge);
        const int ring = qRound(ratio);
        int flat = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QRgb c = image.pixel(x, y) & 0xFFFFFF;
                const QString where = QStringLiteral("%1 at %2,%3, not %4").arg(rgb(c)).arg(x).arg(y).arg(rgb(want));
                const bool nearEdge = x < inside.left() + ring || x > inside.right() - ring
                                      || y < inside.top() + ring || y > inside.bottom() - ring;
                if (nearEdge) // no caption reaches there
                    QVERIFY2(c == want, qPrintable(where));
                // The caption's ink darkens the face; nothing is lighter than it.
                QVERIFY2(qRed(c) <= qRed(want) && qGreen(c) <= qGreen(want) && qBlue(c) <= qBlue(want),
                         qPrintable(where));
                flat += c == want;
            }
        QVERIFY2(flat * 2 > inside.width() * inside.height(),
                 qPrintable(QStringLiteral("only %1 of %2 pixels flat").arg(flat).arg(inside.width() * inside.height())));
    }

    // A bordered label (a cell, the position test's question, a legend) has a black border one
    // logical pixel wide and, inside it, its own background up to the border, whatever colour its
    // text has: no line of the text colour inside the border at any scale.
    void bordersStayBlack_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("label");
        for (qreal ratio : {1.0, 2.0})
            for (const char *label : {"Z(26)", "TestP", "lblVl(6)"})
                QTest::addRow("%s at %g", label, ratio) << ratio << QString::fromLatin1(label);
    }

    void bordersStayBlack()
    {
        QFETCH(qreal, ratio);
        QFETCH(QString, label);
        // Symbols and other texts in blue, backgrounds as designed.
        const QByteArray ini = "Stav: Test Pozice\r\nFontColorZn: 16711680\r\nFontColor: 16711680\r\n";
        WindowFixture fx(&ini);
        MainWindow &w = fx.window();
        auto *l = w.client()->findChild<Label *>(label);
        QVERIFY(l);
        l->setForeColor(0xFF0000);
        l->setCaption(QStringLiteral("Fe"));
        const QImage image = render(l, ratio);
        const QRgb back = olecolor::toQColor(l->backColor()).rgb() & 0xFFFFFF;
        const int edge = qRound(ratio);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y) & 0xFFFFFF;
                const bool border = x < edge || y < edge || x >= image.width() - edge || y >= image.height() - edge;
                const bool justInside = !border && (x < 2 * edge || y < 2 * edge || x >= image.width() - 2 * edge
                                                    || y >= image.height() - 2 * edge);
                const QString where = QStringLiteral("%1 at %2,%3").arg(rgb(c)).arg(x).arg(y);
                if (border)
                    QVERIFY2(c == 0, qPrintable(where));
                else if (justInside)
                    QVERIFY2(c == back, qPrintable(where));
            }
    }
};

ALKEMO_TEST_MAIN(PaintingTest)
#include "tst_painting.moc"
