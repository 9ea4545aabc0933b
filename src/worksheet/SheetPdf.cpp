#include "worksheet/SheetPdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "Version.h"
#include "data/PrvkyData.h"
#include "window/ControlNames.h"
#include "window/Layout.h"

namespace worksheet {
namespace {

// The writer's resolution: painter coordinates are 1/720 inch (a tenth of a point).
constexpr int kDpi = 720;
constexpr double kMargin = 10;   // mm around the page, on A4
constexpr double kLineMm = 0.35; // the cells' borders and the lines to write on
// The table's extent in twips: the period numbers from the left edge, the headers from the top,
// to the last column's right edge and the actinoid row's bottom.
constexpr double kTableWidth = 8950, kTableHeight = 5085;
// The empty part of the table between groups 2 and 13 above period 4, where the window shows its
// panels: the sheet's list of elements and the legend stand there.
constexpr QRectF kGap(1330, 20, 4730, 1500);
// A twip at the window's normal size, in mm.
constexpr double kScreenTwipMm = 25.4 / 1440;

double px(double mm) { return mm * kDpi / 25.4; }

QString tr(const char *text) { return QCoreApplication::translate("Worksheet", text); }

QFont font(double points, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

bool isRow(const layout::ControlSpec &row, const char *name) { return qstrcmp(row.name, name) == 0; }

// The rows of the window's table the sheet draws: the cells of the table shown and the headers.
std::vector<layout::ControlSpec> tableRows(int elementCount)
{
    std::vector<layout::ControlSpec> rows;
    auto take = [&](const std::vector<layout::ControlSpec> &from) {
        for (const layout::ControlSpec &row : from) {
            const bool cell = isRow(row, ctl::Z) && row.index >= 1 && row.index <= elementCount;
            if (cell || isRow(row, ctl::Perioda) || isRow(row, ctl::Skupina) || isRow(row, ctl::Popis1) || isRow(row, ctl::Popis2))
                rows.push_back(row);
        }
    };
    take(layout::mainWindow());
    take(layout::cellsAfterMeitnerium());
    return rows;
}

// Hatching of legend entry `index`, drawn over its colour inside `area`: none for the first,
// then lines in four directions and crossed.
void hatch(QPainter &p, const QRectF &area, int index)
{
    const int style = index % 6;
    if (style == 0)
        return;
    const double step = px(2.2);
    p.save();
    p.setClipRect(area);
    p.setPen(QPen(QColor(70, 70, 70), px(0.18)));
    const double w = area.width(), h = area.height();
    auto lines = [&](double dx, double dy) { // direction of the lines, spaced `step` apart
        const double len = std::hypot(w, h);
        for (double t = -len; t <= len; t += step) {
            const QPointF c = area.center() + QPointF(-dy, dx) * t;
            p.drawLine(c - QPointF(dx, dy) * len, c + QPointF(dx, dy) * len);
        }
    };
    if (style == 1 || style == 5)
        lines(1, 0);
    if (style == 2 || style == 5)
        lines(0, 1);
    if (style == 3)
        lines(M_SQRT1_2, -M_SQRT1_2);
    if (style == 4)
        lines(M_SQRT1_2, M_SQRT1_2);
    p.restore();
}

int legendIndex(const Colouring &colouring, const QColor &colour)
{
    for (size_t i = 0; i < colouring.legend.size(); ++i)
        if (colouring.legend[i].colour.rgb() == colour.rgb())
            return int(i);
    return -1;
}

// Texts laid out down columns in `area`, in the largest font from `points` down that fits.
void drawList(QPainter &p, const QRectF &area, const QStringList &entries, double points)
{
    for (double size = points;; size -= 0.5) {
        const QFont f = font(size);
        const QFontMetricsF m(f, p.device());
        double widest = 0;
        for (const QString &e : entries)
            widest = std::max(widest, m.horizontalAdvance(e));
        const double columnWidth = widest + m.horizontalAdvance(QStringLiteral("    "));
        const double line = m.lineSpacing() * 1.1;
        const int rows = std::max(1, int(area.height() / line));
        const int columns = (int(entries.size()) + rows - 1) / rows;
        if (columns * columnWidth <= area.width() || size <= 5) {
            p.setFont(f);
            for (int i = 0; i < entries.size(); ++i) {
                const QRectF cell(area.left() + (i / rows) * columnWidth, area.top() + (i % rows) * line,
                                  columnWidth, line);
                p.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, entries[i]);
            }
            return;
        }
    }
}

// A label, then a line to write on, from `x` to `x + width`; returns where the next may start.
double writingLine(QPainter &p, double x, double baseline, double width, const QString &label)
{
    const QFontMetricsF m(p.font(), p.device());
    p.drawText(QPointF(x, baseline), label);
    const double from = x + m.horizontalAdvance(label) + px(1.5);
    p.drawLine(QPointF(from, baseline + px(0.8)), QPointF(x + width, baseline + px(0.8)));
    return x + width + px(8);
}

void drawPage(QPainter &p, const QSizeF &pageMm, const Request &request, Page page, const Colouring &colouring)
{
    const double f = pageMm.width() / 297.0; // A3 grows everything but the lines by its side's ratio
    const double margin = px(kMargin * f);
    const double pageW = px(pageMm.width()), pageH = px(pageMm.height());
    const std::vector<int> asked = askedElements(request);
    const bool test = request.kind == Kind::Test;
    const QPen line(Qt::black, px(kLineMm), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(line);

    // The header: the title and the variant, then the lines to write on.
    const QString title = request.title.isEmpty() ? defaultTitle(request.kind) : request.title;
    p.setFont(font(16 * f, true));
    const double titleBase = margin + QFontMetricsF(p.font(), p.device()).ascent();
    const QRectF titleLine(margin, margin, pageW - 2 * margin, px(9 * f));
    p.drawText(titleLine, Qt::AlignLeft | Qt::AlignTop, title);
    if (test) {
        const QString variant = page == Page::Key ? tr("Klíč, varianta %1").arg(request.code)
                                                  : tr("Varianta %1").arg(request.code);
        p.drawText(titleLine, Qt::AlignRight | Qt::AlignTop, variant);
    }
    p.setFont(font(11 * f));
    const double writeBase = titleBase + px(10 * f);
    double x = margin;
    x = writingLine(p, x, writeBase, px(95 * f), tr("Jméno:"));
    x = writingLine(p, x, writeBase, px(45 * f), tr("Třída:"));
    writingLine(p, x, writeBase, px(45 * f), tr("Datum:"));

    // The footer: the program and its version, small.
    p.setFont(font(7 * f));
    p.drawText(QRectF(margin, pageH - margin - px(4 * f), pageW - 2 * margin, px(4 * f)),
               Qt::AlignRight | Qt::AlignBottom,
               QStringLiteral("Alkemo %1.%2.%3").arg(version::major).arg(version::minor).arg(version::revision));

    // The table, as large as the rest of the page allows, its twips scaled alike both ways.
    const double top = writeBase + px(5 * f), bottom = pageH - margin - px(5 * f);
    const double scale = std::min((pageW - 2 * margin) / kTableWidth, (bottom - top) / kTableHeight);
    const QPointF origin(margin + (pageW - 2 * margin - kTableWidth * scale) / 2, top);
    auto rect = [&](double left, double topTw, double width, double height) {
        return QRectF(origin.x() + left * scale, origin.y() + topTw * scale, width * scale, height * scale);
    };
    // The window's fonts at the sheet's size: a point on the screen is 20 twips.
    const double fontScale = scale / px(kScreenTwipMm);

    for (const layout::ControlSpec &row : tableRows(request.elementCount)) {
        const QRectF r = rect(row.left, row.top, row.width, row.height);
        if (isRow(row, ctl::Z)) {
            const int n = row.index;
            const auto coloured = colouring.cells.find(n);
            p.fillRect(r, coloured != colouring.cells.end() ? coloured->second : QColor(Qt::white));
            if (coloured != colouring.cells.end())
                hatch(p, r, legendIndex(colouring, coloured->second));
            p.setPen(line);
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
            const bool shown = request.kind == Kind::Symbols ||
                               (page == Page::Key && std::find(asked.begin(), asked.end(), n) != asked.end());
            if (!shown)
                continue;
            p.setFont(font(5.5 * fontScale));
            p.drawText(r.adjusted(px(0.8), px(0.5), 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(n));
            p.setFont(font(row.size * fontScale, true));
            p.drawText(r.adjusted(0, r.height() * 0.22, 0, 0), Qt::AlignHCenter | Qt::AlignTop, catalogue::symbol(n));
            if (page == Page::Key && request.names) {
                const QString name = catalogue::czechName(n).trimmed();
                double size = 4.5 * fontScale;
                while (size > 3 && QFontMetricsF(font(size), p.device()).horizontalAdvance(name) > r.width() - px(0.8))
                    size -= 0.25;
                p.setFont(font(size));
                p.drawText(r.adjusted(0, 0, 0, -px(0.6)), Qt::AlignHCenter | Qt::AlignBottom, name);
            }
        } else {
            QString caption = QString::fromUtf8(row.caption);
            if (isRow(row, ctl::Skupina))
                caption = groups::caption(request.scheme, row.index);
            else if (!row.captionAsIs)
                caption = QCoreApplication::translate(layout::kContext, row.caption);
            p.setFont(font(row.size * fontScale, row.bold));
            const Qt::Alignment align = row.align == layout::Align::Center ? Qt::AlignHCenter : Qt::AlignLeft;
            p.drawText(r, align | Qt::AlignTop | Qt::TextDontClip, caption);
        }
    }

    // In the gap above the transition metals: the legend of the colouring, then the list to place.
    QRectF gap = rect(kGap.left(), kGap.top(), kGap.width(), kGap.height());
    if (!colouring.legend.empty()) {
        p.setFont(font(9 * f));
        const QFontMetricsF m(p.font(), p.device());
        const double swatch = m.height() * 1.2, step = swatch * 1.35;
        double lx = gap.left(), ly = gap.top();
        for (size_t i = 0; i < colouring.legend.size(); ++i) {
            const LegendEntry &entry = colouring.legend[i];
            const double width = swatch + px(1.5) + m.horizontalAdvance(entry.text) + px(4);
            if (lx + width > gap.right() && lx > gap.left()) {
                lx = gap.left();
                ly += step;
            }
            const QRectF box(lx, ly, swatch * 1.6, swatch);
            p.fillRect(box, entry.colour);
            hatch(p, box, int(i));
            p.setPen(QPen(Qt::black, px(0.25)));
            p.drawRect(box);
            p.drawText(QRectF(box.right() + px(1.5), ly, width, swatch), Qt::AlignLeft | Qt::AlignVCenter, entry.text);
            lx += width + swatch * 0.6;
        }
        gap.setTop(ly + step + px(1));
    }
    if (test) {
        p.setPen(Qt::black);
        p.setFont(font(10 * f, true));
        const QString heading = request.names ? tr("Zapište značky těchto prvků na jejich místa v tabulce:")
                                              : tr("Zapište tyto prvky na jejich místa v tabulce:");
        const double headingHeight = QFontMetricsF(p.font(), p.device()).lineSpacing() * 1.2;
        p.drawText(QRectF(gap.left(), gap.top(), gap.width(), headingHeight), Qt::AlignLeft | Qt::AlignVCenter, heading);
        QStringList entries;
        for (size_t i = 0; i < asked.size(); ++i)
            entries << QStringLiteral("%1. %2").arg(i + 1).arg(askedName(asked[i], request.names));
        drawList(p, gap.adjusted(0, headingHeight, 0, 0), entries, 13 * f);
    }
}

} // namespace

QByteArray drawPdf(const Request &request, Page page, const Colouring &colouring)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    const QPageSize size(request.a3 ? QPageSize::A3 : QPageSize::A4);
    writer.setPageLayout(QPageLayout(size, QPageLayout::Landscape, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    writer.setResolution(kDpi);
    writer.setCreator(QStringLiteral("Alkemo %1.%2.%3").arg(version::major).arg(version::minor).arg(version::revision));
    writer.setTitle(request.title.isEmpty() ? defaultTitle(request.kind) : request.title);
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::Antialiasing);
    drawPage(painter, size.size(QPageSize::Millimeter).transposed(), request, page, colouring);
    painter.end();
    return bytes;
}

std::vector<Output> drawFiles(const Request &request, const QString &path, const Colouring &colouring)
{
    std::vector<Output> files{{path, drawPdf(request, Page::Sheet, colouring)}};
    if (request.kind == Kind::Test)
        files.push_back({keyPath(path), drawPdf(request, Page::Key, colouring)});
    return files;
}

QString writeFiles(const std::vector<Output> &files)
{
    for (const Output &file : files) {
        QSaveFile out(file.path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.bytes) != file.bytes.size() || !out.commit())
            return tr("Soubor %1 nelze zapsat: %2").arg(file.path, out.errorString());
    }
    return {};
}

} // namespace worksheet
