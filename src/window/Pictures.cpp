#include "window/Pictures.h"

#include <QPainter>
#include <QSvgRenderer>

static void initPictureResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace pictures {

namespace {

QPixmap draw(QSvgRenderer &svg, QSize size)
{
    if (size.isEmpty())
        size = svg.defaultSize();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    svg.render(&painter);
    return pixmap;
}

QSvgRenderer *open(QSvgRenderer &svg, const char *path)
{
    static const bool loaded = (initPictureResources(), true);
    Q_UNUSED(loaded);
    svg.load(QString::fromLatin1(path));
    return &svg;
}

} // namespace

QPixmap render(const char *path, QSize size)
{
    QSvgRenderer svg;
    return draw(*open(svg, path), size);
}

// The picture is read once and drawn at each size.
QIcon windowIcon()
{
    QSvgRenderer svg;
    open(svg, ":/pictures/icon.svg");
    QIcon icon;
    for (int side : {16, 32, 48})
        icon.addPixmap(draw(svg, QSize(side, side)));
    return icon;
}

QCursor handCursor()
{
    return QCursor(render(":/pictures/hand.svg"), 0, 0);
}

QCursor aboutCursor()
{
    return QCursor(render(":/pictures/about-cursor.svg"), 0, 0);
}

} // namespace pictures
