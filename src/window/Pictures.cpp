#include "window/Pictures.h"

#include <QPainter>
#include <QSvgRenderer>

static void initPictureResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace pictures {

QPixmap render(const char *path, QSize size)
{
    static const bool loaded = (initPictureResources(), true);
    Q_UNUSED(loaded);
    QSvgRenderer svg(QString::fromLatin1(path));
    if (size.isEmpty())
        size = svg.defaultSize();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    svg.render(&painter);
    return pixmap;
}

QIcon windowIcon()
{
    QIcon icon;
    for (int side : {16, 32, 48})
        icon.addPixmap(render(":/pictures/icon.svg", QSize(side, side)));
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
