#pragma once
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QMenu>
#include <QPointer>

class QAction;

// A menu item that is checked and unchecked ("Log testu", a window size) as a screen reader
// reads it: with its state either way. Over AT-SPI, Qt 6.4 tells a reader that a menu item is
// checked, but never that it can be, and has no role of a check menu item (a check box in a menu
// has no place in it for a reader, which drops it): so Orca says "zaškrtnuto" of a checked item
// and nothing of one that is not, which then sounds like any other item. An unchecked item says
// so in its name, in the word Orca says of a check box ("Log testu, nezaškrtnuto"). Otherwise
// the item reads as Qt reads a menu item. On Windows Qt tells UI Automation that the item can be
// checked (its toggle pattern), and a reader says the state itself: the name is the caption.
class SpokenCheckItem : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    // The interface of `action` where it is a checkable item of a menu, else null.
    static QAccessibleInterface *of(QAction *action);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    SpokenCheckItem(QAction *action, QMenu *menu) : m_action(action), m_menu(menu) {}

    QPointer<QAction> m_action;
    QPointer<QMenu> m_menu;
};
