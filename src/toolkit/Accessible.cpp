#include "toolkit/Accessible.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QTimer>
#include <utility>

#include "toolkit/Controls.h"
#include "toolkit/SpokenCheckItem.h"

namespace accessible {
namespace {

// The dynamic property that holds the role readAs gave a control.
constexpr const char *kReadAs = "alkemoReadAs";

// A label as a screen reader sees it: its name is the label's spoken name now, or its caption, and
// its description the label's spoken description where it has a rule for one; its role the one
// it was given, or as Qt's own interface for labels has it, a graphic for a picture and static
// text for any other. A label the keyboard reaches (a cell of the table, a label pressed like a
// button) says that it can take the focus, whichever cell the Tab key stops at now.
class SpokenLabel : public QAccessibleWidget
{
public:
    explicit SpokenLabel(Label *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override
    {
        if (const std::optional<QAccessible::Role> given = label()->spokenRole())
            return *given;
        return label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (label()->keyboardReaches())
            s.focusable = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return label()->spokenName();
        if (t == QAccessible::Description && label()->hasSpokenDescription())
            return label()->spokenDescription();
        return QAccessibleWidget::text(t);
    }

private:
    const Label *label() const { return static_cast<const Label *>(widget()); }
};

class SpokenAnnouncer : public QAccessibleWidget
{
public:
    explicit SpokenAnnouncer(Announcer *announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Announcer *>(widget())->said();
        return QAccessibleWidget::text(t);
    }
};

// Asked before Qt's own factory, being installed after it. A checkable menu item gets its own
// (SpokenCheckItem), every other action Qt's. Every label gets its interface, a
// label without a spoken name too: Qt keeps the interface an object first got, and a label is
// asked for one as soon as it gets its first caption, before its spoken name is set.
QAccessibleInterface *interfaceOf(const QString &, QObject *object)
{
    if (auto *action = qobject_cast<QAction *>(object))
        return SpokenCheckItem::of(action);
    if (auto *label = dynamic_cast<Label *>(object))
        return new SpokenLabel(label);
    if (auto *announcer = dynamic_cast<Announcer *>(object))
        return new SpokenAnnouncer(announcer);
    auto *widget = qobject_cast<QWidget *>(object);
    const QVariant role = object ? object->property(kReadAs) : QVariant();
    if (widget && role.isValid())
        return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
    return nullptr;
}

} // namespace

namespace {
std::function<void(QAccessibleEvent *)> &listenerInstead()
{
    static std::function<void(QAccessibleEvent *)> listener;
    return listener;
}
} // namespace

bool listening()
{
    return listenerInstead() || QAccessible::isActive();
}

void listenInstead(std::function<void(QAccessibleEvent *)> listener)
{
    listenerInstead() = std::move(listener);
}

void installInterfaces()
{
    static const bool installed = (QAccessible::installFactory(interfaceOf), true);
    Q_UNUSED(installed);
}

QString withCaption(const QString &pattern, const QString &caption)
{
    if (!pattern.contains(QLatin1String("%1")))
        return pattern;
    const QString shown = caption.trimmed();
    return shown.isEmpty() ? QString() : pattern.arg(shown);
}

QString withoutMnemonic(QString caption)
{
    const QChar stand = QChar(0xFFFF); // a non-character, which no caption holds
    return caption.replace(QStringLiteral("&&"), stand).remove(QLatin1Char('&')).replace(stand, QLatin1Char('&'));
}

void readAs(QWidget *control, QAccessible::Role role)
{
    installInterfaces();
    control->setProperty(kReadAs, int(role));
    // An interface the control already has (Qt makes one for any change it tells of, a name set
    // while the control was made) is dropped: the next question makes the one of this role.
    if (QAccessibleInterface *before = QAccessible::queryAccessibleInterface(control))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
}

void renew(QWidget *control)
{
    if (!accessible::listening() || control->isWindow())
        return;
    if (QAccessibleInterface *before = QAccessible::queryAccessibleInterface(control))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
}

void renew(QAction *item)
{
    if (!accessible::listening())
        return;
    if (QAccessibleInterface *before = QAccessible::queryAccessibleInterface(item))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
}

void tell(QWidget *control, QAccessible::Event what)
{
    if (!accessible::listening())
        return;
    QAccessibleEvent event(control, what);
    if (listenerInstead())
        listenerInstead()(&event);
    else
        QAccessible::updateAccessibility(&event);
}

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    installInterfaces();
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(-10, -10, 1, 1);
}

void Announcer::say(const QString &text)
{
    if (text.isEmpty())
        return;
    m_pending << text;
    schedule();
}

void Announcer::tellFocusFirst(QWidget *control)
{
    m_focusFirst = control;
    schedule();
}

void Announcer::forget()
{
    m_pending.clear();
    m_said.clear();
}

void Announcer::schedule()
{
    if (!std::exchange(m_scheduled, true))
        QTimer::singleShot(0, this, [this] { sayPending(); });
}

// The focus first, where it is told again; then the notification shows.
void Announcer::sayPending()
{
    m_scheduled = false;
    if (QWidget *focus = std::exchange(m_focusFirst, nullptr); focus && focus->hasFocus())
        tell(focus, QAccessible::Focus);
    if (m_pending.isEmpty())
        return;
    m_said = m_pending.join(QStringLiteral(". "));
    m_pending.clear();
    renew(this); // a new object, whose name a reader has not kept
    tell(this, QAccessible::ObjectShow);
}

} // namespace accessible
