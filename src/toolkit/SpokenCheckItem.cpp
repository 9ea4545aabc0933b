#include "toolkit/SpokenCheckItem.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWindow>

#include "toolkit/Accessible.h"

QAccessibleInterface *SpokenCheckItem::of(QAction *action)
{
    if (!action || !action->isCheckable() || action->isSeparator())
        return nullptr;
    for (QObject *owner : action->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(owner))
            return new SpokenCheckItem(action, menu);
    return nullptr;
}

bool SpokenCheckItem::isValid() const
{
    return m_action && m_menu;
}

QObject *SpokenCheckItem::object() const
{
    return m_action;
}

QWindow *SpokenCheckItem::window() const
{
    return m_menu ? m_menu->windowHandle() : nullptr;
}

QAccessibleInterface *SpokenCheckItem::parent() const
{
    return QAccessible::queryAccessibleInterface(m_menu.data());
}

QString SpokenCheckItem::text(QAccessible::Text t) const
{
    if (!m_action)
        return {};
    switch (t) {
    case QAccessible::Name: {
        const QString caption = accessible::withoutMnemonic(m_action->text());
#ifdef Q_OS_WIN
        return caption; // UI Automation tells a reader that the item can be checked, and its state
#else
        return m_action->isChecked() ? caption
                                     : QCoreApplication::translate("SpokenCheckItem", "%1, nezaškrtnuto").arg(caption);
#endif
    }
    case QAccessible::Accelerator: return m_action->shortcut().toString(QKeySequence::NativeText);
    default: return {};
    }
}

QRect SpokenCheckItem::rect() const
{
    if (!m_action || !m_menu)
        return {};
    const QRect r = m_menu->actionGeometry(m_action);
    return QRect(m_menu->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::State SpokenCheckItem::state() const
{
    QAccessible::State s;
    if (!m_action || !m_menu)
        return s;
    s.invisible = !m_menu->isVisible() || !m_action->isVisible();
    s.focusable = true;
    s.focused = m_menu->activeAction() == m_action;
    s.disabled = !m_action->isEnabled();
    s.checkable = true;
    s.checked = m_action->isChecked();
    return s;
}

void *SpokenCheckItem::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
}

QStringList SpokenCheckItem::actionNames() const
{
    return {pressAction(), toggleAction()};
}

void SpokenCheckItem::doAction(const QString &name)
{
    if ((name == pressAction() || name == toggleAction()) && m_action && m_action->isEnabled())
        m_action->trigger();
}
