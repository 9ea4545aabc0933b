// The about window in the browser says where the program's source is. A page hands its visitor
// the program as object code only (alkemo.wasm), and the GPL asks whoever hands out object code
// that way to say plainly where the corresponding source is to be had. The line stands below the
// frame, as a link of its own, and the window grows by it; the window's own texts stay as on the
// desktop. It lives in the window rather than in the page around it: the window fills the page,
// and the about window is where a user asks what the program is and on what terms.
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPalette>

#include "about/dlgAbout.h"
#include "toolkit/Colours.h"

namespace {

// Where the program's source is published: the web page's folder for it, and the same written
// without the scheme, as the line shows it.
const QString kSourcePath = QStringLiteral("/zdroj/");

void addSourceLine(dlgAbout &about)
{
    // As tall as the terms-of-use line and as wide as the window, at the window's size: the line
    // takes both from the window's own controls, which were laid out at that size.
    const int gap = about.height() - (about.Frame->y() + about.Frame->height());
    auto *line = new QLabel(&about);
    line->setObjectName(QStringLiteral("SourceLink"));
    line->setFont(about.Status->font());
    line->setAlignment(Qt::AlignCenter);
    QPalette p = line->palette();
    p.setColor(QPalette::Link, olecolor::toQColor(about::kLinkColour));
    line->setPalette(p);
    const QString link = QStringLiteral("<a href=\"%1\">%2</a>")
                             .arg((about::kWebPage + kSourcePath).toHtmlEscaped(),
                                  (about::kWebHost + kSourcePath).toHtmlEscaped());
    line->setText(QCoreApplication::translate("dlgAbout", "Zdrojový kód: %1").arg(link));
    line->setTextFormat(Qt::RichText);
    line->setOpenExternalLinks(true); // a new tab of the browser
    line->setAccessibleName(QCoreApplication::translate("dlgAbout", "Zdrojový kód programu"));
    line->setGeometry(0, about.height() - gap / 2, about.width(), about.Status->height());
    about.setFixedSize(about.width(), line->geometry().bottom() + 1 + gap / 2);
    line->show();
}

class AboutWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Each showing is a new window (it goes when closed); it is given its line before it is
        // first shown.
        if (event->type() == QEvent::Polish)
            if (auto *about = dynamic_cast<dlgAbout *>(watched); about && !about->findChild<QLabel *>(kName))
                addSourceLine(*about);
        return false;
    }

private:
    static inline const QString kName = QStringLiteral("SourceLink");
};

void watchAboutWindows()
{
    QCoreApplication::instance()->installEventFilter(new AboutWatch(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchAboutWindows)
