#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// A class link: settings given in a page's address, "?Stav=Test%20Pozice&Skupiny=IUPAC&Prvky=118",
// by the keys of Alkemo.ini. They apply as if the settings file had them, after its own lines,
// so that a teacher's one link starts the whole class in the same mode and scheme.
namespace classlink {

// The query's settings as lines of Alkemo.ini, "Stav: Test Pozice", in the query's order. Names
// and values are percent-decoded as UTF-8, "+" standing for a space as in a form. A name or value
// that would break a line or make another key (a line break, a ":" in the name) gives no line;
// what the file's reader does with a line (an unknown key, a bad value) stays its business.
QStringList settingsLines(const QString &query);

// The settings file's bytes with `lines` after its own, in its code page and line ends; no file
// yet is a file of those lines only.
QByteArray appended(const QByteArray &file, const QStringList &lines);

} // namespace classlink
