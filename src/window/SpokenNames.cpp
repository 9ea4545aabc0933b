#include "window/SpokenNames.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

#include "data/PrvkyData.h"
#include "window/TableGeometry.h"

namespace spoken {
namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

} // namespace

// Cells 58 to 71 are the lanthanoids and 90 to 103 the actinoids, each row counted from its
// first cell (cerium, thorium).
QString place(int number, groups::Scheme scheme)
{
    const table::Place p = table::place(number);
    if (p.group != 0)
        return translated(QT_TRANSLATE_NOOP("SpokenNames", "perioda %1, skupina %2"))
            .arg(p.period)
            .arg(groups::spokenGroup(scheme, p.group));
    const bool lanthanoid = p.period == 6;
    return translated(lanthanoid ? QT_TRANSLATE_NOOP("SpokenNames", "perioda %1, lanthanoidy, %2. místo")
                                 : QT_TRANSLATE_NOOP("SpokenNames", "perioda %1, aktinoidy, %2. místo"))
        .arg(p.period)
        .arg(lanthanoid ? number - 57 : number - 89);
}

QString groupHeader(int header, groups::Scheme scheme)
{
    return translated(QT_TRANSLATE_NOOP("SpokenNames", "Skupina %1")).arg(groups::spokenGroup(scheme, header));
}

QString cellName(int number, CellShows shows, groups::Scheme scheme)
{
    const catalogue::ElementRecord *element = catalogue::record(number);
    if (!element)
        return {};
    const QString symbol = QString::fromUtf8(element->symbol);
    switch (shows) {
    case CellShows::Everything:
        return translated(QT_TRANSLATE_NOOP("SpokenNames", "%1, %2, %3"))
            .arg(QString::fromUtf8(element->czechName).trimmed(), symbol)
            .arg(number);
    case CellShows::Symbol:
        return translated(QT_TRANSLATE_NOOP("SpokenNames", "%1, %2")).arg(symbol, place(number, scheme));
    case CellShows::Nothing:
        return translated(QT_TRANSLATE_NOOP("SpokenNames", "Skrytý prvek, %1")).arg(place(number, scheme));
    }
    return {};
}

// Cells change colour on every hover mark and every blink: the state is read from the label and
// each name is made once, when the cell first shows that much in that numbering.
Label::SpokenName cellRule(int number, std::function<groups::Scheme()> scheme)
{
    constexpr size_t kSchemes = std::size(groups::kAllSchemes);
    return [number, scheme = std::move(scheme), names = std::array<QString, 3 * kSchemes>{}](const Label &cell) mutable {
        const QPalette &p = cell.palette();
        const bool symbolShows = p.color(QPalette::WindowText) != p.color(QPalette::Window);
        const CellShows shows = !cell.toolTip().isEmpty() ? CellShows::Everything
                                : symbolShows             ? CellShows::Symbol
                                                          : CellShows::Nothing;
        const groups::Scheme s = scheme();
        QString &name = names[size_t(shows) * kSchemes + size_t(s)];
        if (name.isNull())
            name = cellName(number, shows, s);
        return name;
    };
}

QString elementWord(int number)
{
    return catalogue::czechName(number).trimmed().toLower();
}

QString elementList(const std::vector<int> &numbers, bool withSymbols)
{
    QStringList words;
    for (int n : numbers) {
        if (!catalogue::record(n))
            continue;
        words << (withSymbols ? translated(QT_TRANSLATE_NOOP("SpokenNames", "%1 %2")).arg(elementWord(n), catalogue::symbol(n))
                              : elementWord(n));
    }
    return words.join(QStringLiteral(", "));
}

} // namespace spoken
