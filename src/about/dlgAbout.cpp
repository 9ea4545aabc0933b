#include "about/dlgAbout.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QTimer>
#include <QUrl>

#include "toolkit/Accessible.h"
#include "toolkit/Colours.h"
#include "toolkit/FormBuilder.h"
#include "toolkit/Pictures.h"
#include "toolkit/Platform.h"
#include "toolkit/Twips.h"
#include "Version.h"

namespace about {

QString urlLead()
{
    return QCoreApplication::translate("dlgAbout", "URL               ");
}

QString emailLead()
{
    return QCoreApplication::translate("dlgAbout", "E-mail             ");
}

QString mailtoAddress()
{
    return QStringLiteral("mailto:") + kEmail + QStringLiteral("?subject=Alkemo vz. ") + version::text()
           + QStringLiteral("&body=") + kWebPage + QLatin1Char('/');
}

} // namespace about

namespace {

constexpr int kClientWidth = 4605;
constexpr int kClientHeight = 2520;
constexpr int kAnimationInterval = 90; // ms between two frames of the atom

// The about window's controls, each name written once: its row and the dialog's look-up name it
// through its handle.
namespace ctl {
using layout::ControlId;
constexpr ControlId<FrameBox> Frame{"Frame"};
constexpr ControlId<Label> Info{"Info"};
constexpr ControlId<Label> Status{"Status"};
constexpr ControlId<Label> AuthorName{"AuthorName"};
constexpr ControlId<TextBox> URL{"URL"};
constexpr ControlId<TextBox> Email{"Email"};
constexpr ControlId<Label> Atom{"Atom"};
constexpr ControlId<Button> BlankA{"BlankA"};
} // namespace ctl

std::vector<layout::ControlSpec> aboutRows()
{
    using layout::Align;
    using layout::Cursor;
    using layout::Kind;
    std::vector<layout::ControlSpec> rows;
    rows.push_back({.name = ctl::Frame, .kind = Kind::Frame, .left = 165, .top = 120, .width = 4200, .height = 2250,
                    .back = about::kBackColour, .fore = 0x000080, .size = 9.75, .bold = true, .visible = true});
    rows.push_back({.name = ctl::Info, .left = 240, .top = 300, .width = 2850, .height = 600,
                    .back = about::kBackColour, .visible = true});
    rows.push_back({.name = ctl::Status, .left = 230, .top = 940, .width = 3700, .height = 240,
                    .back = about::kBackColour, .align = Align::Center, .visible = true});
    rows.push_back({.name = ctl::AuthorName, .left = 240, .top = 1340, .width = 3495, .height = 405,
                    .transparent = true, .visible = true});
    rows.push_back({.name = ctl::URL, .kind = Kind::TextBox, .left = 440, .top = 1870, .width = 3500, .height = 195,
                    .back = about::kBackColour, .fore = about::kLinkColour, .cursor = Cursor::Hand,
                    .visible = true, .spoken = QT_TRANSLATE_NOOP("dlgAbout", "Webová stránka programu")});
    // The e-mail line sits right below the web line and is as wide: the boxes must neither cover
    // each other nor cut the address short.
    rows.push_back({.name = ctl::Email, .kind = Kind::TextBox, .left = 265, .top = 2070, .width = 3500, .height = 195,
                    .tip = QT_TRANSLATE_NOOP("dlgAbout", " Send Email to Author "), .back = about::kBackColour,
                    .fore = about::kLinkColour, .cursor = Cursor::Hand, .visible = true,
                    .spoken = QT_TRANSLATE_NOOP("dlgAbout", "E-mail autorům")});
    for (int k = 1; k <= 7; ++k)
        rows.push_back({.name = ctl::Atom, .index = k, .left = 3480, .top = 300, .width = 495, .height = 435,
                        .transparent = true, .picture = pictures::kAtomFrames[k - 1]});
    rows.push_back({.name = ctl::BlankA, .kind = Kind::Button, .left = -240, .top = -240, .width = 75, .height = 195,
                    .caption = "BlankA", .visible = true,
                    .captionAsIs = true, // off the window: never seen, but it has the focus
                    .spoken = QT_TRANSLATE_NOOP("dlgAbout", "O programu Alkemo")});
    return rows;
}

} // namespace

LineShape::LineShape(QWidget *parent, int x1, int y1, int x2, int y2, OleColor colour)
    : QWidget(parent), m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2), m_colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QRect r = twips::rect(qMin(x1, x2), qMin(y1, y2), qAbs(x2 - x1), qAbs(y2 - y1));
    setGeometry(r.x(), r.y(), qMax(1, r.width() + 1), qMax(1, r.height() + 1));
}

// A wider line keeps its first pixel row or column where the thin one runs.
void LineShape::setZoom(int percent)
{
    m_zoom = percent;
    const int w = twips::lineWidth(percent);
    const QRect r = twips::rect(qMin(m_x1, m_x2), qMin(m_y1, m_y2), qAbs(m_x2 - m_x1), qAbs(m_y2 - m_y1), percent);
    setGeometry(r.x(), r.y(), qMax(w, r.width() + w), qMax(w, r.height() + w));
    update();
}

void LineShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPoint origin = pos();
    const QPoint from(twips::toPx(m_x1, m_zoom) - origin.x(), twips::toPx(m_y1, m_zoom) - origin.y());
    const QPoint to(twips::toPx(m_x2, m_zoom) - origin.x(), twips::toPx(m_y2, m_zoom) - origin.y());
    if (m_zoom == twips::kNormalPercent) {
        painter.setPen(olecolor::toQColor(m_colour));
        painter.drawLine(from, to);
        return;
    }
    // Whole pixels: the line as a filled band from its start to its end.
    const int w = twips::lineWidth(m_zoom);
    painter.fillRect(QRect(from, to).normalized().adjusted(0, 0, w - 1, w - 1), olecolor::toQColor(m_colour));
}

dlgAbout::dlgAbout(Dialogs &dialogs, QWidget *parent, int zoom) : MouseEvents<QDialog>(parent), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("dlgAbout"));
    setWindowTitle(tr(" About Aplication"));
    // The caption is the window's as it always was; a screen reader reads the window in Czech.
    setAccessibleName(tr("O programu Alkemo"));
    setModal(true);
    setFixedSize(twips::toPx(kClientWidth, zoom), twips::toPx(kClientHeight, zoom));
    QPalette p = palette();
    p.setColor(QPalette::Window, olecolor::toQColor(about::kBackColour));
    setPalette(p);
    setAutoFillBackground(true);

    const layout::Form form = layout::build(this, aboutRows(), "dlgAbout", zoom);
    Frame = form.get(ctl::Frame);
    Info = form.get(ctl::Info);
    Status = form.get(ctl::Status);
    AuthorName = form.get(ctl::AuthorName);
    URL = form.get(ctl::URL);
    Email = form.get(ctl::Email);
    form.fill(Atom, ctl::Atom, 1, 7);
    BlankA = form.get(ctl::BlankA);
    // A screen reader reads the window's name and where the keys lead, not an off-screen button.
    accessible::readAs(BlankA, QAccessible::Grouping);
    BlankA->setAccessibleDescription(tr("Tabulátorem k odkazům na webovou stránku a e-mail, Esc zavře okno"));
    Line = new LineShape(this, 180, 1230, 4000, 1230, about::kLineColour);
    Line->setObjectName(QStringLiteral("Line"));
    Line->show();
    Line->setZoom(zoom);

    // The links can be selected and copied, not edited.
    for (TextBox *link : {URL, Email}) {
        link->setReadOnly(true);
        link->setCursor(pictures::handCursor());
    }
    // The labels on the frame share its colour; drawn see-through, they also let the frame's
    // caption show whole above them.
    Info->setTransparent(true);
    Info->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Status->setTransparent(true);
    URL->setToolTip(tr(" Connect to Internet WebSite - %1 ").arg(about::kWebHost));
    // The tooltips are the window's English as it always was; a screen reader, which reads a
    // tooltip as the description, hears what they say in Czech.
    URL->setAccessibleDescription(tr("Webová stránka autora"));
    Email->setAccessibleDescription(tr("Napsat autorovi"));

    Timer = new QTimer(this);
    Timer->setInterval(kAnimationInterval);
    connect(Timer, &QTimer::timeout, this, [this] { nextFrame(); });

    connect(URL->events(), &ControlEvents::clicked, this, [this] { openWebPage(); });
    connect(Email->events(), &ControlEvents::clicked, this, [this] { writeEmail(); });
    connect(URL->events(), &ControlEvents::mouseMoved, this, [this] { pointerOnWebPage(); });
    connect(Email->events(), &ControlEvents::mouseMoved, this, [this] { pointerOnEmail(); });
    connect(URL->events(), &ControlEvents::mousePressed, this, [this](Qt::MouseButton b) { pressOnWebPage(b); });
    connect(Email->events(), &ControlEvents::mousePressed, this, [this](Qt::MouseButton b) { pressOnEmail(b); });
    connect(URL->events(), &ControlEvents::mouseReleased, this, [this](Qt::MouseButton b) { releaseOnWebPage(b); });
    connect(Email->events(), &ControlEvents::mouseReleased, this, [this](Qt::MouseButton b) { releaseOnEmail(b); });
    // The rest of the window: the frame, the texts and pictures on it and the window itself.
    std::vector<ControlEvents *> rest = {Frame->events(), Info->events(), Status->events(), AuthorName->events(),
                                         events()};
    for (int k = 1; k <= 7; ++k)
        rest.push_back(Atom[size_t(k)]->events());
    for (ControlEvents *events : rest)
        connect(events, &ControlEvents::mouseMoved, this, [this] { pointerOnFrame(); });

    fillTexts();
}

// It opens and the call returns; closed, it goes (the design unloads it and drops the reference),
// so that every showing starts afresh.
void showAbout(Dialogs &dialogs, QWidget *parent, int zoom)
{
    auto *about = new dlgAbout(dialogs, parent, zoom);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}

void dlgAbout::fillTexts()
{
    Frame->setTitle(tr(" %1 – chemické prvky  %2").arg(kAppTitle, version::text()));
    Info->setCaption(tr("Napsáno v jazyce C++20\nnad knihovnou Qt 6 (Widgets)"));
    Status->setCaption(tr("Zdarma k užívání i šíření ve škole i doma"));
    AuthorName->setCaption(tr("Napsali autoři projektu Alkemo\nDíky všem, kdo hlásí chyby a nápady"));
    URL->setText(about::urlLead() + about::kWebPage);
    Email->setText(about::emailLead() + about::kEmail);
    URL->setCursorPosition(0);
    Email->setCursorPosition(0);
    m_phase = 1;
}

void dlgAbout::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            activated();
        else
            deactivated();
    }
}

// The atom turns only while the window is the active one.
void dlgAbout::activated()
{
    BlankA->setFocus(Qt::OtherFocusReason);
    Timer->start();
}

void dlgAbout::deactivated()
{
    Timer->stop();
}

// One frame on: all pictures start hidden, so the first tick shows Atom(2) and Atom(1) comes
// after a full turn.
void dlgAbout::nextFrame()
{
    if (m_phase >= 1 && m_phase <= 6) {
        Atom[size_t(m_phase)]->hide();
        Atom[size_t(m_phase + 1)]->show();
        ++m_phase;
    } else if (m_phase == 7) {
        Atom[7]->hide();
        Atom[1]->show();
        m_phase = 1;
    }
}

void dlgAbout::setLinkLook(TextBox *link, bool hover)
{
    QFont f = link->designFont();
    f.setUnderline(hover);
    link->setDesignFont(f);
    link->setForeColor(hover ? about::kLinkHoverColour : about::kLinkColour);
}

void dlgAbout::pointerOnWebPage()
{
    setLinkLook(Email, false);
    if (!underlined(URL))
        setLinkLook(URL, true);
}

void dlgAbout::pointerOnEmail()
{
    setLinkLook(URL, false);
    if (!underlined(Email))
        setLinkLook(Email, true);
}

void dlgAbout::pointerOnFrame()
{
    setLinkLook(URL, false);
    setLinkLook(Email, false);
    Email->deselect();
}

bool dlgAbout::openWebPage()
{
    Email->deselect();
    Email->setForeColor(about::kLinkColour);
    return m_dialogs.openUrl(QUrl(about::kWebPage + QLatin1Char('/')));
}

bool dlgAbout::writeEmail()
{
    URL->deselect();
    const bool opened = m_dialogs.openUrl(QUrl(about::mailtoAddress()));
    BlankA->setFocus(Qt::OtherFocusReason);
    return opened;
}

// A right-button press on a link with nothing selected selects its address, ready to copy.
void dlgAbout::selectAddress(TextBox *link, int leadLength, int addressLength)
{
    if (link->hasSelectedText())
        return;
    QGuiApplication::clipboard()->clear();
    link->setSelection(leadLength, addressLength);
}

void dlgAbout::pressOnWebPage(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        selectAddress(URL, int(about::urlLead().size()), int(about::kWebPage.size()));
}

void dlgAbout::pressOnEmail(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        selectAddress(Email, int(about::emailLead().size()), int(about::kEmail.size()));
}

void dlgAbout::releaseOnWebPage(Qt::MouseButton)
{
    URL->deselect();
    BlankA->setFocus(Qt::OtherFocusReason);
}

void dlgAbout::releaseOnEmail(Qt::MouseButton)
{
    Email->deselect();
    BlankA->setFocus(Qt::OtherFocusReason);
}
