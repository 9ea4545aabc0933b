#include "window/ModeController.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <cstring>

#include "toolkit/Controls.h"
#include "toolkit/FormBuilder.h"

ModeController::ModeController(std::vector<ModeRow> rows, const layout::Form &form, QObject *parent)
    : QObject(parent), m_modes(rows.size())
{
    auto control = [&form](const char *name) -> QWidget * {
        return name ? form.get<Control>(name)->widget() : nullptr;
    };
    for (size_t m = 0; m < rows.size(); ++m) {
        Slot &mode = m_modes[m];
        mode.row = std::move(rows[m]);
        mode.marker = control(mode.row.marker);
        mode.guard = control(mode.row.guard);
    }
}

ModeController::~ModeController() = default;

void ModeController::setUnit(ModeId m, std::unique_ptr<ModeUnit> unit)
{
    m_modes[size_t(m)].unit = std::move(unit);
}

void ModeController::addItems(QWidget *menu, const char *name)
{
    for (ModeId m = 0; m < count(); ++m) {
        Slot &mode = m_modes[size_t(m)];
        const char *standsIn = mode.row.menu;
        if ((standsIn == nullptr) != (name == nullptr) || (name && std::strcmp(standsIn, name) != 0))
            continue;
        mode.item = new QAction(QCoreApplication::translate("Menu", mode.row.caption), menu);
        mode.item->setObjectName(QString::fromLatin1(mode.row.item));
        menu->addAction(mode.item);
        connect(mode.item, &QAction::triggered, this, [this, m] { start(m); });
    }
}

void ModeController::findDisabledItems(const QMenuBar *bar)
{
    for (Slot &mode : m_modes)
        for (const char *name : mode.row.disables) {
            QAction *item = bar->findChild<QAction *>(QString::fromLatin1(name));
            Q_ASSERT_X(item, "ModeController", name);
            mode.disables.push_back(item);
        }
}

bool ModeController::isActive(ModeId m) const
{
    return !m_modes[size_t(m)].item->isEnabled();
}

const TableConduct &ModeController::activeConduct() const
{
    const ModeId m = active();
    return m >= 0 ? m_modes[size_t(m)].row.conduct : m_noMode;
}

ModeUnit *ModeController::activeUnit() const
{
    const ModeId m = active();
    return m >= 0 ? m_modes[size_t(m)].unit.get() : nullptr;
}

ModeId ModeController::active() const
{
    for (ModeId m = 0; m < count(); ++m)
        if (isActive(m))
            return m;
    return -1;
}

QString ModeController::spokenName(ModeId m) const
{
    return QCoreApplication::translate("Modes", row(m).spokenName);
}

QString ModeController::spokenKeys(ModeId m) const
{
    return QCoreApplication::translate("Modes", row(m).spokenKeys);
}

QString ModeController::spokenGuard(ModeId guarding) const
{
    const char *text = row(guarding).guardSpoken;
    return text ? QCoreApplication::translate("Modes", text) : QString();
}

void ModeController::start(ModeId m)
{
    // A guard control on screen lets no other mode start.
    for (ModeId other = 0; other < count(); ++other)
        if (other != m && m_modes[size_t(other)].guard && m_modes[size_t(other)].guard->isVisible()) {
            emit startRefused(other);
            return;
        }
    Slot &mode = m_modes[size_t(m)];
    const bool again = isActive(m);
    mode.unit->prepare();
    auto endIfActive = [this](ModeId other, ActiveTest test) {
        QWidget *marker = m_modes[size_t(other)].marker;
        const bool active = test == ActiveTest::Marker && marker ? marker->isVisible() : isActive(other);
        if (active)
            end(other);
    };
    std::vector<bool> named(m_modes.size());
    for (const ModeEnding &e : mode.row.endings) {
        endIfActive(e.mode, e.test);
        named[size_t(e.mode)] = true;
    }
    for (ModeId other = 0; other < count(); ++other)
        if (other != m && !named[size_t(other)])
            endIfActive(other, ActiveTest::MenuItem);
    mode.item->setEnabled(false);
    for (QAction *a : mode.disables)
        a->setEnabled(false);
    mode.unit->setUp();
    if (mode.marker && !mode.row.unitShowsMarker)
        mode.marker->show();
    emit modeStarted(m, again);
}

void ModeController::end(ModeId m)
{
    Slot &mode = m_modes[size_t(m)];
    mode.unit->end();
    mode.item->setEnabled(true);
    for (QAction *a : mode.disables)
        a->setEnabled(true);
    if (mode.marker)
        mode.marker->hide();
    emit modeEnded(m);
}

void ModeController::restore(const QString &stav)
{
    m_restored = stav;
    for (ModeId m = 0; m < count(); ++m) {
        if (stav == QString::fromUtf8(row(m).stav)) {
            start(m);
            return;
        }
    }
}

QString ModeController::savedMode() const
{
    for (ModeId m = 0; m < count(); ++m)
        if (isActive(m))
            return QString::fromUtf8(row(m).stav);
    return m_restored;
}
