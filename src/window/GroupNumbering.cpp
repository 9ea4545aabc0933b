#include "window/GroupNumbering.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include "toolkit/Controls.h"
#include "toolkit/FormBuilder.h"
#include "window/ControlNames.h"
#include "window/SpokenNames.h"

GroupNumbering::GroupNumbering(const layout::Form &form, QObject *parent) : QObject(parent)
{
    form.fill(m_headers, ctl::Skupina, 1, 18);
    // A header is read as the group it stands for, in the words a speech synthesizer reads
    // rightly ("Skupina 8 A" over the columns of "VIIIB" and "––" alike).
    for (int i = 1; i <= 18; ++i)
        m_headers[size_t(i)]->setSpokenName([this, i](const Label &) { return spoken::groupHeader(i, shown()); });
}

void GroupNumbering::fillMenu(QMenu *menu)
{
    struct Item {
        groups::Scheme scheme;
        const char *name;
        const char *caption;
    };
    static const Item kItems[] = {
        {groups::Scheme::IUPAC, ctl::mnuIUPAC, QT_TRANSLATE_NOOP("Menu", "IUPAC")},
        {groups::Scheme::IUPACOld, ctl::mnuIUPAC_old, QT_TRANSLATE_NOOP("Menu", "IUPAC starý")},
        {groups::Scheme::CAS, ctl::mnuCAS, QT_TRANSLATE_NOOP("Menu", "CAS")},
    };
    // Exclusive: choosing an item unchecks the others, and choosing the checked one keeps it.
    m_group = new QActionGroup(menu);
    m_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (const Item &i : kItems) {
        auto *item = new QAction(QCoreApplication::translate("Menu", i.caption), m_group);
        item->setObjectName(QString::fromLatin1(i.name));
        item->setCheckable(true);
        menu->addAction(item);
        m_items[size_t(i.scheme)] = item;
        connect(item, &QAction::triggered, this, [this, scheme = i.scheme] { choose(scheme); });
    }
}

void GroupNumbering::choose(groups::Scheme scheme)
{
    for (int i = 1; i <= 18; ++i)
        m_headers[size_t(i)]->setText(groups::caption(scheme, i));
    check(scheme);
}

void GroupNumbering::check(groups::Scheme scheme)
{
    const groups::Scheme before = shown();
    item(scheme)->setChecked(true);
    if (shown() != before) {
        for (int i = 1; i <= 18; ++i)
            m_headers[size_t(i)]->spokenTextsMayHaveChanged();
        emit shownChanged();
    }
}

std::optional<groups::Scheme> GroupNumbering::chosen() const
{
    if (const QAction *checked = m_group ? m_group->checkedAction() : nullptr)
        for (groups::Scheme scheme : groups::kAllSchemes)
            if (item(scheme) == checked)
                return scheme;
    return std::nullopt;
}

groups::Scheme GroupNumbering::shown() const
{
    return chosen().value_or(groups::Scheme::CAS);
}

bool GroupNumbering::romanGroupEight() const
{
    return !item(groups::Scheme::IUPAC)->isChecked();
}
