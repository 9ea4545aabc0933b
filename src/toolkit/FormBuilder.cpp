#include "toolkit/FormBuilder.h"

#include <QCoreApplication>
#include <optional>

#include "toolkit/Accessible.h"
#include "toolkit/Controls.h"
#include "toolkit/Pictures.h"

namespace layout {
namespace {

Control *create(QWidget *area, const ControlSpec &row)
{
    const Looks looks{.back = row.back, .fore = row.fore, .transparent = row.transparent};
    switch (row.kind) {
    case Kind::Label: return new Label(area, looks);
    case Kind::TextBox: return new TextBox(area, looks);
    case Kind::Button: return new Button(area, looks);
    case Kind::CheckBox: return new CheckBox(area, looks);
    case Kind::Frame: return new FrameBox(area, looks);
    }
    return nullptr;
}

Qt::Alignment alignment(Align a)
{
    switch (a) {
    case Align::Left: return Qt::AlignLeft;
    case Align::Center: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

void setCaption(Control *c, const QString &text)
{
    if (auto *l = dynamic_cast<Label *>(c))
        l->setText(text);
    else if (auto *t = dynamic_cast<TextBox *>(c))
        t->setText(text);
    else if (auto *b = dynamic_cast<QAbstractButton *>(c->widget()))
        b->setText(text);
    else if (auto *f = dynamic_cast<FrameBox *>(c))
        f->setTitle(text);
}

// The control's name for a screen reader. A label's is made from its caption whenever a reader
// asks; the other kinds keep the captions they are made with.
void speak(Control *c, const QString &spoken)
{
    if (auto *label = dynamic_cast<Label *>(c)) {
        label->setSpokenName([spoken](const Label &l) { return accessible::withCaption(spoken, l.caption()); });
        return;
    }
    QString caption;
    if (auto *b = dynamic_cast<QAbstractButton *>(c->widget()))
        caption = b->text();
    c->widget()->setAccessibleName(accessible::withCaption(spoken, caption));
}

} // namespace

Control *Form::control(const char *name, int index) const
{
    const auto it = m_controls.find({QString::fromLatin1(name), index});
    return it == m_controls.end() ? nullptr : it->second;
}

QString objectName(const QString &name, int index)
{
    return index >= 0 ? name + u'(' + QString::number(index) + u')' : name;
}

Form build(QWidget *area, const std::vector<ControlSpec> &rows, const char *context, int percent)
{
    Form form(area);
    extend(form, rows, context, percent);
    return form;
}

void extend(Form &form, const std::vector<ControlSpec> &rows, const char *context, int percent)
{
    auto shown = [context](const char *text, bool asIs) {
        if (asIs || !*text)
            return QString::fromUtf8(text);
        return QCoreApplication::translate(context, text);
    };
    QWidget *area = form.area();
    // Each cursor picture is drawn once and shared by every control that shows it.
    std::optional<QCursor> hand, about;
    for (const ControlSpec &row : rows) {
        Control *c = create(area, row);
        QWidget *w = c->widget();
        const QString name = QString::fromLatin1(row.name);
        w->setObjectName(objectName(name, row.index));
        c->setZoom(percent);
        c->setGeometryTw(row.left, row.top, row.width, row.height);
        QFont font(QString::fromLatin1(row.face));
        font.setPointSizeF(row.size);
        font.setBold(row.bold);
        c->setDesignFont(font);
        if (*row.caption) // a new control has no text yet; a text box would lay out its empty text anew
            setCaption(c, shown(row.caption, row.captionAsIs));
        w->setToolTip(shown(row.tip, row.tipAsIs));
        if (*row.spoken)
            speak(c, shown(row.spoken, false));
        if (auto *l = dynamic_cast<Label *>(c)) {
            l->setAlignment(alignment(row.align) | Qt::AlignTop);
            l->setBorder(row.border);
            l->setWordWrap(row.wordWrap);
            if (row.picture)
                l->setPicture(row.picture);
        } else if (auto *t = dynamic_cast<TextBox *>(c)) {
            t->setAlignment(alignment(row.align) | Qt::AlignVCenter);
            t->setFrame(false);
            t->setTextMargins(0, 0, 0, 0);
        }
        switch (row.cursor) {
        case Cursor::Default: break;
        case Cursor::Hand:
            if (!hand)
                hand = pictures::handCursor();
            w->setCursor(*hand);
            break;
        case Cursor::About:
            if (!about)
                about = pictures::aboutCursor();
            w->setCursor(*about);
            break;
        case Cursor::Help: w->setCursor(Qt::WhatsThisCursor); break;
        }
        w->setVisible(row.visible);
        form.add(name, row.index, c);
    }
}

} // namespace layout
