#pragma once
#include <QCoreApplication>
#include <QDialog>
#include <QString>
#include <array>

#include "toolkit/Controls.h"

class Dialogs;
class QTimer;

// The program's addresses and the texts of the two link boxes; the address in each box starts
// right after its lead, so the right-button selection follows from these texts.
namespace about {

inline const QString kWebPage = QStringLiteral("https://alkemo.example.org");
inline const QString kWebHost = QStringLiteral("alkemo.example.org");
inline const QString kEmail = QStringLiteral("autori@alkemo.example.org");
// The leads before the addresses, display texts with the blanks that set the addresses apart.
QString urlLead();
QString emailLead();

// Links are blue; the one under the pointer is underlined and reddish.
inline constexpr OleColor kLinkColour = 0xEE0000;
inline constexpr OleColor kLinkHoverColour = 0x000FAA;
inline constexpr OleColor kBackColour = 0xC0FFFF;
inline constexpr OleColor kLineColour = 0x000080;

// The address a new e-mail to the authors is written to, with the version in its subject. The
// subject is the authors' fixed mark for such mail and stays as it is in every language.
QString mailtoAddress();

} // namespace about

// A straight line between two points given in twips, as wide as a border at the window's size.
class LineShape : public QWidget
{
public:
    LineShape(QWidget *parent, int x1, int y1, int x2, int y2, OleColor colour);
    void setZoom(int percent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_x1, m_y1, m_x2, m_y2;
    OleColor m_colour;
    int m_zoom = 100;
};

// The about window: name and version, how the program is built, its terms, the credit, a link
// to the web page and one for an e-mail to the authors, and a little spinning atom.
// showAbout opens it over the main window; tests create it and call its handlers directly.
class dlgAbout : public MouseEvents<QDialog>
{
    Q_DECLARE_TR_FUNCTIONS(dlgAbout)
public:
    // Opened at the main window's size, `zoom` percent of the design.
    dlgAbout(Dialogs &dialogs, QWidget *parent = nullptr, int zoom = 100);

    FrameBox *Frame = nullptr;
    Label *Info = nullptr, *Status = nullptr, *AuthorName = nullptr;
    LineShape *Line = nullptr;
    TextBox *URL = nullptr, *Email = nullptr;
    std::array<Label *, 8> Atom{}; // Atom(1) to Atom(7), the frames of the animation
    QTimer *Timer = nullptr;
    Button *BlankA = nullptr;

    int phase() const { return m_phase; }

    // The texts of the window (the design's Form_Load).
    void fillTexts();
    // The window became the active one, or stopped being it: the atom turns only while it is
    // (Form_Activate, Form_Deactivate).
    void activated();
    void deactivated();
    // One frame of the atom on (Timer_Timer).
    void nextFrame();
    // A click on the web page's or the e-mail's link (URL_Click, Email_Click): true when the
    // desktop took the address; a failure stays quiet.
    bool openWebPage();
    bool writeEmail();
    // The pointer over a link, which shows it underlined, or over the frame (URL_MouseMove,
    // Email_MouseMove, Frame_MouseMove).
    void pointerOnWebPage();
    void pointerOnEmail();
    void pointerOnFrame();
    // A mouse button pressed on a link, and let go (URL_MouseDown, Email_MouseDown, URL_MouseUp,
    // Email_MouseUp).
    void pressOnWebPage(Qt::MouseButton button);
    void pressOnEmail(Qt::MouseButton button);
    void releaseOnWebPage(Qt::MouseButton button);
    void releaseOnEmail(Qt::MouseButton button);

    static bool underlined(const TextBox *link) { return link->font().underline(); }

protected:
    void changeEvent(QEvent *event) override;

private:
    void setLinkLook(TextBox *link, bool hover);
    void selectAddress(TextBox *link, int leadLength, int addressLength);

    Dialogs &m_dialogs;
    int m_phase = 1;
};

// Opens the about window over `parent`, at the main window's size, blocking the input to it, and
// returns; it lives only while it is shown.
void showAbout(Dialogs &dialogs, QWidget *parent, int zoom = 100);
