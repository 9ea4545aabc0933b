// The fonts of the browser build. A page's program sees none of the machine's fonts: Qt's web
// platform brings DejaVu Sans (the desktop's "Sans Serif" on Debian), and the faces the design
// names come built in. "Arial" is drawn with Liberation Sans, whose letters are as wide as
// Arial's, as fontconfig does on the desktop, so that the layout is the desktop's.
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <cstdio>

namespace {

void addPageFonts()
{
    for (const char *style : {"Regular", "Bold", "Italic", "BoldItalic"}) {
        const QString file = QStringLiteral(":/web-fonts/LiberationSans-%1.ttf").arg(QLatin1String(style));
        if (QFontDatabase::addApplicationFont(file) < 0)
            std::fprintf(stderr, "alkemo: the built-in font %s cannot be read\n", qPrintable(file));
    }
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(addPageFonts)
