#include "views/ConfigView.h"

#include <algorithm>

#include "data/PrvkyData.h"
#include "toolkit/Colours.h"
#include "toolkit/FormBuilder.h"
#include "views/ArrowKeys.h"
#include "views/OrbitalArrows.h"
#include "window/ControlNames.h"
#include "window/ModeHost.h"

namespace {

constexpr QChar kUpArrow = QChar(0x2191);
constexpr QChar kDownArrow = QChar(0x2193);

// The number of orbitals of a subshell from the letter its name ends with; 0 for no subshell.
int orbitals(const QString &subshell)
{
    if (subshell.isEmpty())
        return 0;
    switch (subshell.back().unicode()) {
    case 's': return 1;
    case 'f': return 7;
    case 'd': return 5;
    case 'p': return 3;
    default: return 0;
    }
}

// An orbital box shows the arrows of its caption drawn, solid at every size; an empty box shows
// nothing but its background and border, whatever colour its text had.
void paintOrbitalBox(QPainter &painter, const Label &box)
{
    const QString caption = box.caption();
    orbital::paintArrows(painter, box.rect(), caption.contains(kUpArrow), caption.contains(kDownArrow),
                         olecolor::toQColor(box.foreColor()), box.zoom());
}

} // namespace

ConfigControls ConfigControls::find(const layout::Form &form)
{
    ConfigControls ui;
    ui.NazevCfg = form.get(ctl::NazevCfg);
    ui.Pr = form.get(ctl::Pr);
    form.fill(ui.Konf, ctl::Konf, 1, 20);
    form.fill(ui.Konfig, ctl::Konfig, 1, 10);
    return ui;
}

ConfigView::ConfigView(ModeHost &host, const ConfigControls &controls) : host(host), ui(controls) {}

void ConfigView::setUp()
{
    for (int i = 1; i <= 20; ++i) {
        ui.Konf[size_t(i)]->setEnabled(true);
        ui.Konf[size_t(i)]->show();
    }
    for (int i = 1; i <= 10; ++i) {
        ui.Konfig[size_t(i)]->setEnabled(true);
        ui.Konfig[size_t(i)]->show();
    }
    // Right after start-up no element has been looked up yet: show one of the first hundred.
    int shown = host.element().number;
    if (shown == 0)
        shown = std::min(100, int(host.random() * 100 + 1));
    ui.NazevCfg->show();
    ui.Pr->show();
    host.showElement(shown); // which makes it the current element
}

void ConfigView::end()
{
    for (int i = 1; i <= 20; ++i) {
        ui.Konf[size_t(i)]->hide();
        ui.Konf[size_t(i)]->setEnabled(false);
    }
    for (int i = 1; i <= 10; ++i) {
        ui.Konfig[size_t(i)]->hide();
        ui.Konfig[size_t(i)]->setEnabled(false);
    }
    ui.NazevCfg->hide();
    ui.Pr->hide();
}

void ConfigView::click(int index, const QString &configuration)
{
    host.selectCell(index);

    ui.NazevCfg->setCaption(host.czechName(index).trimmed() + QLatin1Char(':'));
    ui.Pr->setCaption(QString::number(index));

    // One field a label: core number, core symbol, then subshell and count up to four times.
    for (int i = 1; i <= 10; ++i)
        ui.Konfig[size_t(i)]->setCaption(QString());
    qsizetype p = 0;
    for (int i = 1; i <= 10; ++i) {
        const qsizetype q = configuration.indexOf(QLatin1Char(':'), p);
        if (q < 0)
            break;
        ui.Konfig[size_t(i)]->setCaption(configuration.mid(p, q - p));
        p = q + 1;
    }

    for (int i = 1; i <= 20; ++i) {
        Label *box = ui.Konf[size_t(i)];
        box->setCaption(QString());
        box->setBorder(false);
        box->setTransparent(true);
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QFont font = box->designFont();
        font.setPointSizeF(7);
        font.setBold(false);
        box->setDesignFont(font);
        box->setGeometryTw(box->leftTw(), 460, box->widthTw(), 200);
        box->setCaptionPainter({});
        box->setForeColorFixed(false);
    }

    // Konfig(J + 2) names a subshell and Konfig(J + 3) holds its electrons, for the four pairs
    // after the core; each subshell's title takes the next box label, even where it is skipped.
    DiagramPlace at{0, 1560};
    for (int J = 1; J <= 7; J += 2) {
        at.title += 1;
        const QString subshell = ui.Konfig[size_t(J + 2)]->caption();
        if (const int n = orbitals(subshell))
            at = drawSubshell(at, subshell, ui.Konfig[size_t(J + 3)]->caption().toInt(), n);
    }
}

QString ConfigView::cellDescription(int index) const
{
    const catalogue::ElementRecord *r = catalogue::record(index);
    if (!r || !*r->configuration)
        return {};
    // Core number, core symbol, then subshells with their counts.
    const QStringList fields = QString::fromUtf8(r->configuration).split(QLatin1Char(':'));
    QStringList parts;
    if (fields.size() > 1 && !fields.at(1).trimmed().isEmpty())
        parts << QLatin1Char('[') + fields.at(1).trimmed() + QLatin1Char(']');
    for (qsizetype i = 2; i + 1 < fields.size(); i += 2)
        parts << fields.at(i).trimmed() + fields.at(i + 1).trimmed();
    return tr("konfigurace %1").arg(parts.join(QLatin1Char(' ')));
}

ConfigView::DiagramPlace ConfigView::drawSubshell(DiagramPlace at, const QString &name, int electrons,
                                                  int orbitalCount)
{
    const int K = at.title, N = orbitalCount;
    int X = at.left, E = electrons;
    Label *title = ui.Konf[size_t(K)];
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(9);
    titleFont.setBold(true);
    title->setDesignFont(titleFont);
    title->setForeColor(host.colours().FontColor);
    title->setTransparent(true);
    title->setCaption(name);
    title->setAlignment(Qt::AlignRight | Qt::AlignTop);
    title->setGeometryTw(X + 20, 450, title->widthTw(), 210);
    X = X + 300;

    // One electron in every orbital first, then the second ones from the left (Hund's rule).
    for (int o = 1; o <= N; ++o) {
        Label *box = ui.Konf[size_t(K + o)];
        box->setLeftTw(X);
        X = X + 235;
        box->setBorder(true);
        box->setTransparent(false);
        box->setCaptionPainter(paintOrbitalBox);
        if (E > 0) {
            setArrows(K + o, QStringLiteral(" ") + kUpArrow);
            E = E - 1;
        }
    }
    for (int o = 1; o <= N; ++o) {
        if (E > 0) {
            setArrows(K + o, ui.Konf[size_t(K + o)]->caption() + kDownArrow);
            E = E - 1;
        }
    }
    return {K + N, X};
}

void ConfigView::setArrows(int i, const QString &caption)
{
    Label *box = ui.Konf[size_t(i)];
    box->setForeColor(kArrowColour);
    box->setCaption(caption);
    box->setForeColorFixed(true);
}

bool ConfigView::holdsArrows(int i) const
{
    return i >= 1 && i <= 20 && ui.Konf[size_t(i)]->foreColorFixed();
}

void ConfigView::keyUp(KeyCode keyCode)
{
    if (const int to = arrowkeys::elementAfter(host.element().number, keyCode, host.elementCount()))
        host.showElement(to);
}
