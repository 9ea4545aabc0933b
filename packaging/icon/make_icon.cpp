// make_icon ICON.svg OUT.ico: draws the SVG at the sizes Windows shows a program's icon at and
// writes them into one icon file, each as a PNG picture (Windows Vista and later read those).
// make_icon ICON.svg OUT.png SIZE: draws it as one PNG of SIZE × SIZE pixels, for the icon theme
// of a Linux desktop (hicolor's SIZExSIZE/apps), which some docks, menus and software centres
// read rather than the SVG.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>

namespace {

// The .ico's pictures: Explorer's and the Start menu's sizes at 100 % to 200 %, and the large one for tiles.
constexpr int kSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};

QByteArray png(QSvgRenderer &svg, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void append16(QByteArray &out, quint16 v)
{
    v = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&v), 2);
}

void append32(QByteArray &out, quint32 v)
{
    v = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&v), 4);
}

} // namespace

namespace {

bool write(const char *path, const QByteArray &bytes)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool onePng = argc == 4;
    if (argc != 3 && !onePng) {
        std::fprintf(stderr, "usage: make_icon ICON.svg OUT.ico\n       make_icon ICON.svg OUT.png SIZE\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "make_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    if (onePng) {
        bool number = false;
        const int size = QByteArray(argv[3]).toInt(&number);
        if (!number || size < 1 || size > 1024) {
            std::fprintf(stderr, "make_icon: %s is no size in pixels\n", argv[3]);
            return 2;
        }
        return write(argv[2], png(svg, size)) ? 0 : 1;
    }

    QList<QByteArray> pictures;
    for (int size : kSizes)
        pictures << png(svg, size);

    // ICONDIR, then one ICONDIRENTRY per picture, then the pictures.
    QByteArray out;
    append16(out, 0);
    append16(out, 1); // an icon, not a cursor
    append16(out, quint16(pictures.size()));
    quint32 offset = 6 + 16 * quint32(pictures.size());
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const int size = kSizes[i];
        out.append(char(size >= 256 ? 0 : size)); // 0 stands for 256
        out.append(char(size >= 256 ? 0 : size));
        out.append(char(0)); // no palette
        out.append(char(0));
        append16(out, 1);  // planes
        append16(out, 32); // bits per pixel
        append32(out, quint32(pictures[i].size()));
        append32(out, offset);
        offset += quint32(pictures[i].size());
    }
    for (const QByteArray &picture : pictures)
        out += picture;
    return write(argv[2], out) ? 0 : 1;
}
