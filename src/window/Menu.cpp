#include "window/Menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <map>

#include "toolkit/Accessible.h"
#include "window/ControlNames.h"
#include "window/FontsColours.h"
#include "window/GroupNumbering.h"
#include "window/MainWindow.h"
#include "window/ModeController.h"
#include "window/WindowZoom.h"

namespace menu {
namespace {

using Role = FontsColours::Role;

// One of the window's own menu items. A row that is neither chosen nor checkable is a submenu,
// which `fill` gives items that a part of the window makes; a row names its parent by the
// parent's object name, or stands on the menu bar.
struct Row {
    const char *name;
    const char *caption; // marked for translation in the context "Menu"
    const char *parent = nullptr;
    void (*chosen)(MainWindow &) = nullptr;
    bool checkable = false; // a switch the toolkit checks and unchecks itself
    void (*fill)(MainWindow &, QMenu *) = nullptr;
    bool separatorBefore = false; // a line above the item in its menu
};

const Row kRows[] = {
    {ctl::mnuTest, QT_TRANSLATE_NOOP("Menu", "&Test")},
    {ctl::mnuOptions, QT_TRANSLATE_NOOP("Menu", "Na&stavení")},
    {ctl::mnuPismo, QT_TRANSLATE_NOOP("Menu", "Písmo"), ctl::mnuOptions,
     [](MainWindow &w) { w.fontsColours().chooseSymbolFont(); }},
    {ctl::mnuBarvy0, QT_TRANSLATE_NOOP("Menu", "Barvy"), ctl::mnuOptions},
    {ctl::mnuBarvyBgr, QT_TRANSLATE_NOOP("Menu", "Políčko pozadí"), ctl::mnuBarvy0,
     [](MainWindow &w) { w.fontsColours().chooseColour(Role::CellBack); }},
    {ctl::mnuBarvyClick, QT_TRANSLATE_NOOP("Menu", "Políčko po kliknutí"), ctl::mnuBarvy0,
     [](MainWindow &w) { w.fontsColours().chooseColour(Role::Selected); }},
    {ctl::mnuBarvyTemp, QT_TRANSLATE_NOOP("Menu", "Políčko průběžně"), ctl::mnuBarvy0,
     [](MainWindow &w) { w.fontsColours().chooseColour(Role::Marked); }},
    {ctl::mnuBarvy, QT_TRANSLATE_NOOP("Menu", "Pozadí"), ctl::mnuBarvy0,
     [](MainWindow &w) { w.fontsColours().chooseColour(Role::Background); }},
    {ctl::mnuBarvaZn, QT_TRANSLATE_NOOP("Menu", "Písmo značky"), ctl::mnuBarvy0,
     [](MainWindow &w) { w.fontsColours().chooseColour(Role::Symbols); }},
    {ctl::mnuBarvaP, QT_TRANSLATE_NOOP("Menu", "Písmo ostatní"), ctl::mnuBarvy0,
     [](MainWindow &w) { w.fontsColours().chooseColour(Role::OtherText); }},
    {ctl::mnuLog, QT_TRANSLATE_NOOP("Menu", "&Log testu"), ctl::mnuOptions, nullptr, true},
    {ctl::mnuLogClear, QT_TRANSLATE_NOOP("Menu", "&Vymazat log"), ctl::mnuOptions, [](MainWindow &w) { w.askToClearLog(); }},
    {ctl::mnuGr, QT_TRANSLATE_NOOP("Menu", "O&značení skupin"), ctl::mnuOptions, nullptr, false,
     [](MainWindow &w, QMenu *m) { w.groupNumbering().fillMenu(m); }},
    {ctl::mnuZoom, QT_TRANSLATE_NOOP("Menu", "Velikost &okna"), ctl::mnuOptions, nullptr, false,
     [](MainWindow &w, QMenu *m) { w.windowZoom().fillMenu(m); }},
    {ctl::mnuPrvky, QT_TRANSLATE_NOOP("Menu", "&118 prvků"), ctl::mnuOptions,
     [](MainWindow &w) { w.showAllElements(!w.allElementsShown()); }, true},
    {ctl::mnuList, QT_TRANSLATE_NOOP("Menu", "&Pracovní list…"), ctl::mnuOptions, [](MainWindow &w) { w.askForWorksheet(); },
     false, nullptr, true},
    {ctl::mnuAutor, QT_TRANSLATE_NOOP("Menu", "O &autorovi"), nullptr, [](MainWindow &w) { w.askForAbout(); }},
};

QString menuText(const char *caption)
{
    return QCoreApplication::translate("Menu", caption);
}

// An item does nothing while it or a menu it stands in is switched off, however it is reached:
// the tests switch "Barvy" off, as they colour the cells themselves, and the properties view
// "Políčko pozadí", as it colours them by property.
bool switchedOn(const QAction *item)
{
    if (!item->isEnabled())
        return false;
    for (auto *menu = qobject_cast<const QMenu *>(item->parent()); menu;
         menu = qobject_cast<const QMenu *>(menu->parent()))
        if (!menu->menuAction()->isEnabled())
            return false;
    return true;
}

// The eye sees a check mark come or go in a menu that closes; a screen reader hears what changed:
// "118 prvků zapnuto", "Označení skupin: IUPAC". An item that changed is read afresh next time,
// with its new state.
void confirmChecks(MainWindow &window, QMenuBar *bar)
{
    for (QAction *item : bar->findChildren<QAction *>()) {
        if (!item->isCheckable())
            continue;
        QObject::connect(item, &QAction::toggled, item, [item] { accessible::renew(item); });
        QObject::connect(item, &QAction::triggered, &window, [&window, item] {
            const QString name = accessible::withoutMnemonic(item->text());
            const QActionGroup *group = item->actionGroup();
            if (group && group->isExclusive()) {
                const auto *menu = qobject_cast<const QMenu *>(group->parent());
                window.announce(QCoreApplication::translate("Menu", "%1: %2")
                                    .arg(menu ? accessible::withoutMnemonic(menu->title()) : QString(), name));
            } else {
                window.announce((item->isChecked() ? QCoreApplication::translate("Menu", "%1 zapnuto")
                                                   : QCoreApplication::translate("Menu", "%1 vypnuto"))
                                    .arg(name));
            }
        });
    }
}

} // namespace

QFont barFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    return font;
}

void build(MainWindow &window)
{
    QMenuBar *bar = window.menuBar();
    bar->setFont(barFont());
    window.modes().addItems(bar, nullptr);
    std::map<QString, QWidget *> menus;
    for (const Row &row : kRows) {
        QWidget *parent = row.parent ? menus.at(QString::fromLatin1(row.parent)) : bar;
        if (row.separatorBefore)
            if (auto *menu = qobject_cast<QMenu *>(parent))
                menu->addSeparator();
        QAction *action = nullptr;
        if (row.chosen || row.checkable) {
            action = new QAction(menuText(row.caption), parent);
            parent->addAction(action);
            action->setCheckable(row.checkable);
            if (row.chosen)
                QObject::connect(action, &QAction::triggered, &window, [&window, action, chosen = row.chosen] {
                    if (switchedOn(action))
                        chosen(window);
                });
        } else {
            auto *menu = new QMenu(menuText(row.caption), parent);
            action = menu->menuAction();
            parent->addAction(action);
            menus[QString::fromLatin1(row.name)] = menu;
            window.modes().addItems(menu, row.name);
            if (row.fill)
                row.fill(window, menu);
        }
        action->setObjectName(QString::fromLatin1(row.name));
    }
    window.modes().findDisabledItems(bar);
    confirmChecks(window, bar);
}

} // namespace menu
