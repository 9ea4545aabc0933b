#pragma once
#include <memory>

#include "toolkit/Platform.h"

// The dialogs the main window opens over itself (its messages, the font and colour choosers),
// through the desktop's (or a test's) Dialogs, counted from their opening until their callback:
// coming back from one, the window's activation leaves the focus where the code that opened it
// has put it.
class OwnDialogs : public Dialogs
{
public:
    explicit OwnDialogs(std::shared_ptr<Dialogs> dialogs) : m_dialogs(std::move(dialogs)) {}

    bool anyOpen() const { return m_open > 0; }

    void message(QWidget *parent, const QString &text, const QString &title, Icon icon, Closed closed) override
    {
        ++m_open;
        m_dialogs->message(parent, text, title, icon, [this, closed = std::move(closed)] {
            --m_open;
            if (closed)
                closed();
        });
    }
    void chooseColor(QWidget *parent, OleColor initial, const std::array<OleColor, 16> &customColours,
                     ColourChosen chosen) override
    {
        ++m_open;
        m_dialogs->chooseColor(parent, initial, customColours, [this, chosen = std::move(chosen)](auto colour) {
            --m_open;
            chosen(colour);
        });
    }
    void chooseFont(QWidget *parent, const FontChoice &initial, FontChosen chosen) override
    {
        ++m_open;
        m_dialogs->chooseFont(parent, initial, [this, chosen = std::move(chosen)](auto font) {
            --m_open;
            chosen(font);
        });
    }
    bool openUrl(const QUrl &url) override { return m_dialogs->openUrl(url); }

private:
    std::shared_ptr<Dialogs> m_dialogs;
    int m_open = 0; // dialogs opened and not yet closed
};
