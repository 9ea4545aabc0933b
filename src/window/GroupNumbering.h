#pragma once
#include <QObject>
#include <array>
#include <optional>

#include "core/GroupSchemes.h"

class Label;
class QAction;
class QActionGroup;
class QMenu;
namespace layout {
class Form;
}

// The numbering of the group headers Skupina(1..18): the three schemes' items of "Označení
// skupin", of which one at the most is checked, and the captions the chosen one puts on the
// headers. A settings file without a scheme leaves none checked.
class GroupNumbering : public QObject
{
    Q_OBJECT
public:
    explicit GroupNumbering(const layout::Form &form, QObject *parent = nullptr);

    // Makes the three items in `menu`: "IUPAC", "IUPAC starý", "CAS".
    void fillMenu(QMenu *menu);
    QAction *item(groups::Scheme scheme) const { return m_items[size_t(scheme)]; }

    // A scheme's menu handler (mnuCAS_Click ...): its captions on the headers, its item checked.
    void choose(groups::Scheme scheme);
    // Checks the scheme's item and leaves the captions alone (start-up without a settings file,
    // whose headers show CAS as designed).
    void check(groups::Scheme scheme);
    // The scheme whose item is checked, if any.
    std::optional<groups::Scheme> chosen() const;
    // The scheme the headers show: the chosen one, or with none chosen CAS, whose captions the
    // headers have as designed.
    groups::Scheme shown() const;
    // Whether the headers 8 to 10 stand for the one Roman group VIII (CAS and the old IUPAC
    // numbering), rather than for three groups of their own (IUPAC).
    bool romanGroupEight() const;

signals:
    // The headers show another scheme: the groups are named in its words from now on.
    void shownChanged();

private:
    std::array<Label *, 19> m_headers{};
    std::array<QAction *, 3> m_items{}; // by groups::Scheme
    QActionGroup *m_group = nullptr;
};
