#include "toolkit/Controls.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "toolkit/Accessible.h"
#include "toolkit/Colours.h"
#include "toolkit/DevicePixels.h"
#include "toolkit/Pictures.h"
#include "toolkit/Twips.h"

ControlEvents *MouseHandling::events(QObject *owner)
{
    if (!m_events)
        m_events = new ControlEvents(owner);
    return m_events;
}

void MouseHandling::pressed(const QMouseEvent *event)
{
    m_pressedInside = event->button() == Qt::LeftButton;
    if (m_events)
        emit m_events->mousePressed(event->button());
}

void MouseHandling::released(const QWidget *widget, const QMouseEvent *event)
{
    const bool click = m_pressedInside && event->button() == Qt::LeftButton
                       && widget->rect().contains(event->position().toPoint());
    m_pressedInside = false;
    if (!m_events)
        return;
    emit m_events->mouseReleased(event->button());
    if (click)
        emit m_events->clicked();
}

void MouseHandling::doubleClicked(const QMouseEvent *event)
{
    if (m_events && event->button() == Qt::LeftButton)
        emit m_events->doubleClicked();
}

void MouseHandling::moved()
{
    if (m_events)
        emit m_events->mouseMoved();
}

namespace {

// The keys that press what has the focus: Enter (of either kind) and Space, without a modifier
// but the keypad's.
bool isPressKey(const QKeyEvent &event)
{
    if (event.modifiers() & ~Qt::KeypadModifier)
        return false;
    const int key = event.key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

} // namespace

Control::Control(QWidget *self, QPalette::ColorRole backRole, QPalette::ColorRole foreRole)
    : m_self(self), m_backRole(backRole), m_foreRole(foreRole)
{
}

void Control::setBackColor(OleColor c)
{
    if (m_back == c)
        return;
    m_back = c;
    applyPalette();
}

void Control::setForeColor(OleColor c)
{
    if (m_fore == c)
        return;
    m_fore = c;
    applyPalette();
}

void Control::setTransparent(bool on)
{
    m_transparent = on;
    applyPalette();
}

void Control::setLooks(const Looks &looks)
{
    m_back = looks.back;
    m_fore = looks.fore;
    m_transparent = looks.transparent;
    applyPalette();
}

void Control::setGeometryTw(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    m_self->setGeometry(twips::rect(left, top, width, height, m_zoom));
}

void Control::setDesignFont(const QFont &font)
{
    m_designFont = font;
    m_hasDesignFont = true;
    m_self->setFont(twips::font(font, m_zoom));
}

void Control::setZoom(int percent)
{
    if (percent == m_zoom)
        return;
    m_zoom = percent;
    m_self->setGeometry(twips::rect(m_left, m_top, m_width, m_height, m_zoom));
    if (m_hasDesignFont)
        setDesignFont(m_designFont);
    zoomChanged();
}

namespace {

// Whether the palette already holds `colour` for `role` in every group, set on the widget itself.
bool holds(const QPalette &p, QPalette::ColorRole role, const QColor &colour)
{
    const QBrush brush(colour);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        if (!p.isBrushSet(group, role) || p.brush(group, role) != brush)
            return false;
    return true;
}

} // namespace

void Control::applyPalette()
{
    const QColor back = olecolor::toQColor(m_back);
    const QColor fore = olecolor::toQColor(m_fore);
    const QPalette &current = m_self->palette();
    // A new colour value often gives the colour the control already has (black for the system's
    // window text, say); a new palette would then change nothing and only cost its making.
    const bool unchanged = holds(current, m_backRole, back) && holds(current, m_foreRole, fore)
                           && (m_foreRole != QPalette::WindowText || holds(current, QPalette::Text, fore))
                           && (m_backRole != QPalette::Button || holds(current, QPalette::Window, back));
    if (!unchanged) {
        QPalette p = current;
        p.setColor(m_backRole, back);
        p.setColor(m_foreRole, fore);
        if (m_foreRole == QPalette::WindowText)
            p.setColor(QPalette::Text, fore);
        if (m_backRole == QPalette::Button)
            p.setColor(QPalette::Window, back);
        m_self->setPalette(p);
    }
    m_self->setBackgroundRole(m_backRole); // buttons and check boxes fill with Button otherwise
    m_self->setAutoFillBackground(!m_transparent);
    m_self->update();
}

Label::Label(QWidget *parent, const Looks &looks)
    : MouseEvents<QLabel>(parent), Control(this, QPalette::Window, QPalette::WindowText)
{
    setLooks(looks);
    accessible::installInterfaces();
}

// The border is drawn here, not by the frame: the frame would draw it in the text colour, which
// at a higher scale shows as a coloured line inside the black one. The margin and the indent
// keep the text where a one-pixel frame puts it (a framed label indents its text by half an "x").
void Label::setBorder(bool single)
{
    if (m_border == single)
        return;
    m_border = single;
    applyBorderMargins();
    indentLikeAFrame();
    update();
}

void Label::applyBorderMargins()
{
    const int margin = m_border ? twips::lineWidth(zoom()) : 0;
    setContentsMargins(margin, margin, margin, margin);
}

// A picture is drawn afresh from its source at the new size.
void Label::zoomChanged()
{
    if (m_border)
        applyBorderMargins();
    if (m_picturePath) {
        setPixmap(QPixmap());
        if (isVisible())
            picture();
    }
}

void Label::indentLikeAFrame()
{
    setIndent(m_border ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : -1);
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_border)
        indentLikeAFrame();
    else if (event->type() == QEvent::PaletteChange)
        spokenTextsMayHaveChanged();
}

bool Label::event(QEvent *event)
{
    const bool handled = MouseEvents<QLabel>::event(event);
    if (event->type() == QEvent::ToolTipChange)
        spokenTextsMayHaveChanged();
    return handled;
}

void Label::setSpokenName(SpokenName rule)
{
    m_spokenName = std::move(rule);
    spokenTextsMayHaveChanged();
}

QString Label::spokenName() const
{
    return m_spokenName ? m_spokenName(*this) : text();
}

void Label::setSpokenDescription(SpokenName rule)
{
    m_spokenDescription = std::move(rule);
    spokenTextsMayHaveChanged();
}

QString Label::spokenDescription() const
{
    return m_spokenDescription ? m_spokenDescription(*this) : toolTip();
}

// QLabel tells of a new caption itself; the rules' texts are told of here. A reader keeps a
// label's name and description once read and Qt 6.4 does not tell it the new ones (see
// toolkit/Accessible.h): a label whose rule gives a new text is a new object for the reader, so
// that a cell of a test never goes on reading as the element it was before. One that still has
// the focus once the change is over (an answered cell, not a cell a mode's start leaves) is told
// to have it again, and so read anew.
void Label::spokenTextsMayHaveChanged()
{
    if (!accessible::listening() || (!m_spokenName && !m_spokenDescription))
        return;
    const QString name = m_spokenName ? spokenName() : QString();
    const QString description = m_spokenDescription ? spokenDescription() : QString();
    if (name == m_nameTold && description == m_descriptionTold)
        return;
    m_nameTold = name;
    m_descriptionTold = description;
    accessible::renew(this);
    accessible::tell(this, QAccessible::NameChanged);
    if (hasFocus())
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                accessible::tell(this, QAccessible::Focus);
        });
}

void Label::setActivatable(bool on)
{
    m_activatable = on;
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    if (on && !m_spokenRole)
        m_spokenRole = QAccessible::Button;
}

bool Label::takesKey(const QKeyEvent &event) const
{
    return m_activatable && isPressKey(event);
}

void Label::keyPressEvent(QKeyEvent *event)
{
    if (takesKey(*event)) {
        event->accept();
        if (!event->isAutoRepeat())
            emit events()->clicked();
        return;
    }
    MouseEvents<QLabel>::keyPressEvent(event);
}

void Label::setFocusMarked(bool on)
{
    if (m_focusMarked == on)
        return;
    m_focusMarked = on;
    update();
}

// A single border is the window frame's black line, whatever colour the text has.
void Label::paintEvent(QPaintEvent *event)
{
    if (m_picturePath && isVisible())
        picture();
    if (m_captionPainter) {
        QPainter painter(this);
        m_captionPainter(painter, *this);
    } else {
        QLabel::paintEvent(event);
    }
    if (border() || m_focusMarked) {
        // Four filled edges: the same pixels as an outline, at a fraction of the cost.
        QPainter painter(this);
        DevicePixels pixels(painter);
        const int line = pixels.width(twips::lineWidth(zoom()));
        const QRect all = pixels.snap(rect());
        if (border())
            pixels.frame(all, line, Qt::black, Qt::black);
        // The keyboard's mark: a band twice as wide as the border inside it, in the colour the
        // desktop marks a selection with, on any background a cell may have.
        if (m_focusMarked) {
            const QColor mark = palette().color(QPalette::Active, QPalette::Highlight);
            pixels.frame(all.adjusted(line, line, -line, -line), 2 * line, mark, mark);
        }
    }
}

void Label::setCaptionPainter(CaptionPainter painter)
{
    if (!painter && !m_captionPainter)
        return;
    m_captionPainter = std::move(painter);
    update();
}

void Label::setPicture(const char *path)
{
    m_picturePath = path;
    setScaledContents(true);
    if (isVisible())
        picture();
}

// Drawn at the label's own size in device pixels, sharp on any screen and at any window size;
// drawn again when the window comes to a screen of another pixel ratio.
QPixmap Label::picture()
{
    if (m_picturePath && (pixmap().isNull() || pixmap().devicePixelRatio() != devicePixelRatioF()))
        setPixmap(pictures::render(m_picturePath, size(), devicePixelRatioF()));
    return pixmap();
}

void Label::showEvent(QShowEvent *event)
{
    picture();
    MouseEvents<QLabel>::showEvent(event);
}

// A cursor that lands at the end of the text, without a selection, in a box that is only read and
// has not the keyboard focus, was put there by a new text: it goes back to the start. A selection
// (the names view's copying, the about window's addresses) and a box the user works in are left
// alone.
TextBox::TextBox(QWidget *parent, const Looks &looks)
    : MouseEvents<QLineEdit>(parent), Control(this, QPalette::Base, QPalette::Text)
{
    setLooks(looks);
    connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
        if (now != 0 && now == text().size() && isReadOnly() && !hasFocus() && !hasSelectedText())
            setCursorPosition(0);
    });
}

bool TextBox::takesKey(const QKeyEvent &event) const
{
    return m_activatable && isPressKey(event);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (takesKey(*event)) {
        event->accept();
        if (!event->isAutoRepeat())
            emit events()->clicked();
        return;
    }
    MouseEvents<QLineEdit>::keyPressEvent(event);
}

Button::Button(QWidget *parent, const Looks &looks)
    : MouseEvents<QPushButton>(parent), Control(this, QPalette::Button, QPalette::ButtonText)
{
    setLooks(looks);
}

bool Button::takesKey(const QKeyEvent &event) const
{
    return isPressKey(event);
}

// Outside a dialog a push button takes no Enter of its own.
void Button::keyPressEvent(QKeyEvent *event)
{
    if (isPressKey(*event) && event->key() != Qt::Key_Space) {
        event->accept();
        if (!event->isAutoRepeat())
            click();
        return;
    }
    MouseEvents<QPushButton>::keyPressEvent(event);
}

// Styles shade a button's face (Fusion runs a gradient of lighter tints of it); the buttons of
// this window show their colour itself: an oxidation button the colour it paints the cells with,
// a keypad button the cells' background or, under the pointer, their mark.
// The face is that colour flat inside a raised edge of two rings, sunken while pressed, and the
// style draws the caption (shifted while pressed where the style does so) and the focus frame.
void Button::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QPalette &pal = option.palette;
    const bool sunken = option.state & (QStyle::State_Sunken | QStyle::State_On);
    painter.fillRect(rect(), pal.button());
    // Two rings of whole device pixels.
    DevicePixels pixels(painter);
    const QRect all = pixels.snap(rect());
    const int w = pixels.width(twips::lineWidth(zoom()));
    const QRect inner = all.adjusted(w, w, -w, -w);
    if (sunken) {
        pixels.frame(all, w, pal.color(QPalette::Shadow), pal.color(QPalette::Light));
        pixels.frame(inner, w, pal.color(QPalette::Dark), pal.color(QPalette::Button));
    } else {
        pixels.frame(all, w, pal.color(QPalette::Light), pal.color(QPalette::Shadow));
        pixels.frame(inner, w, pal.color(QPalette::Button), pal.color(QPalette::Dark));
    }

    const QStyleOptionButton whole = option;
    option.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &whole, this);
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(whole);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &whole, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

CheckBox::CheckBox(QWidget *parent, const Looks &looks)
    : MouseEvents<QCheckBox>(parent), Control(this, QPalette::Window, QPalette::WindowText)
{
    setLooks(looks);
}

bool CheckBox::takesKey(const QKeyEvent &event) const
{
    return event.key() == Qt::Key_Space && !(event.modifiers() & ~Qt::KeypadModifier);
}

namespace {

// The application's style with a check box's square and the gap after it grown with the window,
// as the box's text grows: a style sizes them in pixels of its own.
class ZoomedIndicatorStyle : public QProxyStyle
{
public:
    ZoomedIndicatorStyle(int percent, QObject *owner)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), m_percent(percent)
    {
        setParent(owner);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int normal = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_CheckBoxLabelSpacing: return twips::toPx(normal * twips::kPerPixel, m_percent);
        default: return normal;
        }
    }

private:
    int m_percent;
};

} // namespace

// At the normal size the box is drawn by the application's style itself, as designed.
void CheckBox::zoomChanged()
{
    if (m_zoomedStyle)
        m_zoomedStyle->deleteLater();
    m_zoomedStyle = nullptr;
    if (zoom() == twips::kNormalPercent) {
        setStyle(nullptr);
        return;
    }
    m_zoomedStyle = new ZoomedIndicatorStyle(zoom(), this);
    setStyle(m_zoomedStyle);
}

FrameBox::FrameBox(QWidget *parent, const Looks &looks)
    : MouseEvents<QGroupBox>(parent), Control(this, QPalette::Window, QPalette::WindowText)
{
    setLooks(looks);
}
