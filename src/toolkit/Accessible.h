#pragma once
#include <QAccessible>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QAction;

// What a screen reader reads of the control kinds, beyond what Qt gives every widget. A label has
// an accessible interface of its own, which makes its name (Label::spokenName) and description
// when the reader asks for them, from what the label shows at that moment: there is no name kept
// beside the caption that could fall behind it.
//
// How Qt 6.4 reaches a screen reader on Linux (AT-SPI), and what Orca makes of it, decides what
// is here. Orca speaks what gets the focus, with its description (not for a plain label), and a
// notification when it shows. A change of name or description reaches Orca with the object in
// place of the new text, so it speaks nothing of it; the change is still told, for a reader's
// cache. And Qt tells of a control that shows only that it is "showing", never that it is
// "visible", so a reader that asked about a control while it was hidden goes on taking it for
// hidden: a control that shows is told as a new object.
namespace accessible {

// Makes Qt ask the program's own interfaces (the labels', the stand-ins' of readAs, the
// announcer's) before its own. Called by every label as it is made; only the first call
// installs anything.
void installInterfaces();

// Whether a screen reader listens, so that changes are worth telling.
bool listening();
// A listener in place of a screen reader, for tests (Qt tells nothing where no platform reader
// is, as on the offscreen platform): what the program tells itself (tell, the announcer) goes to
// it, and it counts as a reader that listens. An empty one removes it.
void listenInstead(std::function<void(QAccessibleEvent *)> listener);

// A name from a pattern and a control's caption: "%1" stands for the caption without its blanks,
// so that "Správně: %1" reads "Správně: 3". An empty caption gives no name; a pattern without
// "%1" is the name itself.
QString withCaption(const QString &pattern, const QString &caption);

// A caption as it reads, without its mnemonic mark: "&Log testu" reads "Log testu", "&&" is "&".
QString withoutMnemonic(QString caption);

// The control reads as `role`, named and described by its accessible name and description
// (QWidget::setAccessibleName and setAccessibleDescription), whatever kind of control it is: the
// off-screen box that takes the keys reads as the mode's panel, not as a text box with a text.
void readAs(QWidget *control, QAccessible::Role role);

// The control, just shown, is a new object for a screen reader from now on (see above).
void renew(QWidget *control);

// The menu item, just checked or unchecked, is a new object for a screen reader from now on: its
// name tells its state (SpokenCheckItem).
void renew(QAction *item);

// Tells a screen reader that listens that `control`'s `what` (its name, its description) has
// changed; nothing without one.
void tell(QWidget *control, QAccessible::Event what);

// Says things to a screen reader without moving the focus: a notification that shows, which Orca
// speaks as it comes. What is said while one event is handled is said together, in order, as
// sentences of one notification, once
// it is handled, so that a reader hears one sentence after the focus has moved, not pieces before
// it. It lies outside the window's area, like the box that takes the keys.
class Announcer : public QWidget
{
public:
    explicit Announcer(QWidget *parent);

    void say(const QString &text);
    // Before what is said next, the focus is told again while `control` has it, so that a reader
    // whose attention was elsewhere (in a menu) reads it first, even where the focus did not move.
    void tellFocusFirst(QWidget *control);
    // What is still to be said is not said, and what was said last is forgotten: it belonged to
    // what is over now (a mode that has ended).
    void forget();
    // What was said last: the announcer's name for a screen reader.
    QString said() const { return m_said; }

private:
    void schedule();
    void sayPending();

    QStringList m_pending;
    QPointer<QWidget> m_focusFirst;
    bool m_scheduled = false;
    QString m_said;
};

} // namespace accessible
