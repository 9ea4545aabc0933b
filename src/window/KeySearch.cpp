#include "window/KeySearch.h"

#include "data/PrvkyData.h"
#include "toolkit/Controls.h"
#include "toolkit/FormBuilder.h"
#include "window/ControlNames.h"
#include "window/ModeHost.h"

KeySearch::KeySearch(ModeHost &host, const layout::Form &form)
    : m_host(host), m_display(form.get(ctl::Text, 8)), m_frame(form.get(ctl::Frame))
{
}

void KeySearch::hideDisplay()
{
    m_display->hide();
    m_frame->hide();
}

void KeySearch::typed(QChar typed)
{
    if (!m_host.activeConduct().typingSearches || m_host.questions().pending != 0)
        return;
    const char16_t c = typed.unicode();
    if (c < u'0' || c > u'z') {
        m_text.clear();
        hideDisplay();
        return;
    }
    if (c < u'A')
        return; // digits and the signs after them change nothing

    if (m_text.size() == 2) {
        m_text.clear();
        hideDisplay();
    }
    if (m_text.size() == 1)
        m_text += typed.toLower();
    if (m_text.isEmpty())
        m_text = typed.toUpper();

    // Every cell passed without a match so far takes the selection and hover marks off the table.
    // So a match on hydrogen, the first cell, keeps the marks there were (the found cell adds
    // its own); a match on any other cell has cleared them before it is shown, and a text that
    // names no element leaves no marks at all.
    // A second pass before the match would find nothing more to take off, so one is enough.
    const ColourRoles &colours = m_host.colours();
    bool found = false, cleared = false;
    for (int i = 1; i <= m_host.elementCount(); ++i) {
        if (m_text == m_host.cell(i)->text()) {
            m_host.showElement(i);
            found = true;
        }
        if (found || cleared)
            continue;
        cleared = true;
        for (int j = 1; j <= m_host.elementCount(); ++j) {
            Label *cell = m_host.cell(j);
            if (cell->backColor() == colours.BgrA)
                cell->setBackColor(colours.BgrS);
            if (cell->backColor() == colours.BgrT)
                cell->setBackColor(colours.BgrS);
        }
    }

    m_display->show();
    m_frame->show();
    m_display->setText(tr("Najít: %1").arg(m_text));
}
