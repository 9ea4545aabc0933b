#pragma once
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <optional>
#include <utility>

#include "core/OleColor.h"
#include "toolkit/Accessible.h"

// The control kinds of the window. Each keeps the looks the program's rules read back:
// its colours as OleColor values, compared exactly, and its position in twips, so that a
// position set in twips reads back unrounded.

// The mouse events of one widget, the way the handlers of the windows want them: a click is a
// left press and a left release inside the widget; any button's press and release are reported too.
class ControlEvents : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void clicked();
    void doubleClicked();
    void mouseMoved();
    void mousePressed(Qt::MouseButton button);
    void mouseReleased(Qt::MouseButton button);
};

// What every widget kind's mouse handlers share: the press that may become a click, and the
// signals, made when first asked for (most controls have no handler that listens).
class MouseHandling
{
public:
    ControlEvents *events(QObject *owner);
    void pressed(const QMouseEvent *event);
    void released(const QWidget *widget, const QMouseEvent *event);
    void doubleClicked(const QMouseEvent *event);
    void moved();

    // While the toolkit's own double-click handling runs: a QWidget takes a double click as a
    // second press, which is neither a press nor the start of a click here.
    bool inDoubleClick = false;

private:
    ControlEvents *m_events = nullptr;
    bool m_pressedInside = false;
};

// Widget class `Widget` handling its own mouse events: the widget's own handling first, then
// the event is accepted, so that it ends here (a click on a cell is no click on the window
// behind it), and the signals go out. Mouse tracking is on, so moves without a button count.
template <typename Widget>
class MouseEvents : public Widget
{
public:
    template <typename... Args>
    explicit MouseEvents(Args &&...args) : Widget(std::forward<Args>(args)...)
    {
        this->setMouseTracking(true);
    }

    ControlEvents *events() { return m_mouse.events(this); }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        Widget::mousePressEvent(event);
        event->accept();
        if (!m_mouse.inDoubleClick)
            m_mouse.pressed(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const QPointer<QWidget> alive(this);
        Widget::mouseReleaseEvent(event); // a button's own click handlers run here
        event->accept();
        if (alive)
            m_mouse.released(this, event);
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        m_mouse.inDoubleClick = true;
        Widget::mouseDoubleClickEvent(event);
        m_mouse.inDoubleClick = false;
        event->accept();
        m_mouse.doubleClicked(event);
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        Widget::mouseMoveEvent(event);
        event->accept();
        m_mouse.moved();
    }
    // Shown by the program (not by a window coming back from its icon), the control is a new
    // object for a screen reader (toolkit/Accessible.h).
    void showEvent(QShowEvent *event) override
    {
        Widget::showEvent(event);
        if (!event->spontaneous())
            accessible::renew(this);
    }

private:
    MouseHandling m_mouse;
};

// The window's client area: its background around and between the controls.
class ClientArea : public MouseEvents<QWidget>
{
public:
    using MouseEvents::MouseEvents;
};

// A control's colours and whether its background shows through.
struct Looks {
    OleColor back = olecolor::kSystemWindow;
    OleColor fore = olecolor::kSystemWindowText;
    bool transparent = false;
};

class Control
{
public:
    Control(QWidget *self, QPalette::ColorRole backRole, QPalette::ColorRole foreRole);
    virtual ~Control() = default;

    QWidget *widget() const { return m_self; }

    OleColor backColor() const { return m_back; }
    void setBackColor(OleColor c);
    OleColor foreColor() const { return m_fore; }
    void setForeColor(OleColor c);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool on);
    // Both colours and the transparency in one palette change; each control starts with it.
    void setLooks(const Looks &looks);

    int leftTw() const { return m_left; }
    int topTw() const { return m_top; }
    int widthTw() const { return m_width; }
    int heightTw() const { return m_height; }
    void setGeometryTw(int left, int top, int width, int height);
    void setLeftTw(int left) { setGeometryTw(left, m_top, m_width, m_height); }

    // The font as designed, its size in the design's points; the control shows it at the
    // window's size (points × zoom).
    void setDesignFont(const QFont &font);
    QFont designFont() const { return m_hasDesignFont ? m_designFont : m_self->font(); }

    // The window's size in percent of the design: geometry, font and lines follow it.
    int zoom() const { return m_zoom; }
    void setZoom(int percent);

    // Whether the control acts itself on this key while it has the focus (Space on a button,
    // Enter on a label pressed like a button): then the key is the control's, and the window's
    // keyboard search and mode see neither its press nor its release.
    virtual bool takesKey(const QKeyEvent &) const { return false; }

protected:
    // What a kind of control redraws at a new size (a picture, a border's width).
    virtual void zoomChanged() {}

private:
    void applyPalette();

    QWidget *m_self;
    QPalette::ColorRole m_backRole;
    QPalette::ColorRole m_foreRole;
    OleColor m_back = olecolor::kSystemWindow;
    OleColor m_fore = olecolor::kSystemWindowText;
    bool m_transparent = false;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    int m_zoom = 100;
    QFont m_designFont;
    bool m_hasDesignFont = false;
};

class Label : public MouseEvents<QLabel>, public Control
{
public:
    explicit Label(QWidget *parent, const Looks &looks = {});
    QString caption() const { return text(); }
    void setCaption(const QString &c)
    {
        setText(c);
        spokenTextsMayHaveChanged();
    }
    // The name a screen reader reads, made by `rule` from what the label shows (its caption,
    // tooltip and colours) when the reader asks for it (toolkit/Accessible.h); the reader is told
    // when a change of the caption, tooltip or colours changes it. Without a rule the caption is
    // the name, as for any label.
    using SpokenName = std::function<QString(const Label &)>;
    void setSpokenName(SpokenName rule);
    bool hasSpokenName() const { return bool(m_spokenName); }
    QString spokenName() const;
    // The description a screen reader reads after the name, made the same way; without a rule
    // it is the tooltip, as for any widget.
    void setSpokenDescription(SpokenName rule);
    bool hasSpokenDescription() const { return bool(m_spokenDescription); }
    QString spokenDescription() const;
    // A reader that listens is told of a new name or description, when what they are made from
    // may have changed otherwise than by the label's own caption, tooltip or colours.
    void spokenTextsMayHaveChanged();
    // The role a screen reader gives the label (a cell of a table, a button); without one a
    // label showing a picture is a graphic, any other static text.
    void setSpokenRole(QAccessible::Role role) { m_spokenRole = role; }
    std::optional<QAccessible::Role> spokenRole() const { return m_spokenRole; }
    // The keyboard can reach the label: it may take the focus, and says so to a screen reader.
    void setKeyboardReaches(bool on) { m_keyboardReaches = on; }
    bool keyboardReaches() const { return m_keyboardReaches || m_activatable; }
    // A label pressed like a button: the Tab key stops at it, and Enter or Space on it are a
    // click (events()->clicked). A screen reader reads it as a button.
    void setActivatable(bool on);
    bool takesKey(const QKeyEvent &event) const override;
    // A mark around the caption where the keyboard is, for those who follow it by sight.
    void setFocusMarked(bool on);
    bool focusMarked() const { return m_focusMarked; }
    void setBorder(bool single);
    bool border() const { return m_border; }
    // A text colour that belongs to what the label shows (the arrows of an orbital box), which
    // the other-text colour leaves alone.
    void setForeColorFixed(bool on) { m_foreColorFixed = on; }
    bool foreColorFixed() const { return m_foreColorFixed; }
    // A picture resource drawn at the label's size. It is drawn when first needed: before the
    // label first shows, or when asked for.
    void setPicture(const char *path);
    QPixmap picture();
    // Draws the caption with `painter` (given the label's painter and the label) instead of as
    // text, on the label's background and under its border; an empty function draws text again.
    using CaptionPainter = std::function<void(QPainter &, const Label &)>;
    void setCaptionPainter(CaptionPainter painter);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void zoomChanged() override;

private:
    void applyBorderMargins();
    const char *m_picturePath = nullptr;
    void indentLikeAFrame();

    CaptionPainter m_captionPainter;
    SpokenName m_spokenName;
    SpokenName m_spokenDescription;
    // The name and description last told of, so that a blink is not told of each time.
    QString m_nameTold, m_descriptionTold;
    std::optional<QAccessible::Role> m_spokenRole;
    bool m_border = false;
    bool m_foreColorFixed = false;
    bool m_keyboardReaches = false;
    bool m_activatable = false;
    bool m_focusMarked = false;
};

class TextBox : public MouseEvents<QLineEdit>, public Control
{
public:
    // A text the program puts into a box that is only read shows from its start, as a long
    // number must: QLineEdit puts the cursor, and the view with it, at the end of every text it
    // is given (of the same text again too, which it reports as no change). A box the user types
    // into keeps the caret at the end of the new text, where the typing goes on.
    explicit TextBox(QWidget *parent, const Looks &looks = {});

    // A box that is only read, pressed like a button: Enter or Space on it are a click
    // (events()->clicked).
    void setActivatable(bool on) { m_activatable = on; }
    bool takesKey(const QKeyEvent &event) const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_activatable = false;
};

class Button : public MouseEvents<QPushButton>, public Control
{
public:
    explicit Button(QWidget *parent, const Looks &looks = {.transparent = true});
    // Space presses the button, as any button; Enter too.
    bool takesKey(const QKeyEvent &event) const override;

protected:
    // The face flat in the button's own colour, in every style.
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

class CheckBox : public MouseEvents<QCheckBox>, public Control
{
public:
    explicit CheckBox(QWidget *parent, const Looks &looks = {});
    int value() const { return isChecked() ? 1 : 0; }
    // Space checks or clears the box.
    bool takesKey(const QKeyEvent &event) const override;

protected:
    void zoomChanged() override;

private:
    QStyle *m_zoomedStyle = nullptr; // the style at a size other than the normal one
};

class FrameBox : public MouseEvents<QGroupBox>, public Control
{
public:
    explicit FrameBox(QWidget *parent, const Looks &looks = {});
};
