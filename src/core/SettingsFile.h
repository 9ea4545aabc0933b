#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/GroupSchemes.h"
#include "core/OleColor.h"

// The six colour roles: the settings the colour menu changes, named as Alkemo.ini names them.
struct ColourRoles {
    OleColor BgrS = 0x80FFFF;      // a cell's background
    OleColor BgrA = 0x8080FF;      // the clicked cell
    OleColor BgrT = 0xC0C0FF;      // a cell marked for the moment, and the lit phase of a blink
    OleColor Bgr = 0xFFC0C0;       // the window's background as chosen
    OleColor FontColor = 0;        // text other than the symbols
    OleColor FontColorZn = 0;      // the element symbols
};

// The element symbols' font (the lines Font, Size, Bold and Italic).
struct SymbolFont {
    QString face = QStringLiteral("Arial");
    double size = 10; // points
    bool bold = false;
    bool italic = false;
};

// The settings the window keeps between runs, with their defaults.
struct Settings {
    QString stav = QStringLiteral("Nazvy"); // the mode
    SymbolFont font;
    ColourRoles colours;
    bool log = false;  // test log switch
    QString skupiny;   // "CAS", "IUPAC", "IUPAC_old" or empty
    int zoom = 100;    // the window size in percent, one of zoom::kPercents
    bool allElements = false; // "118 prvků": the table with every known element, not the designed 109
};

// The text of Alkemo.ini: thirteen "Key: value" lines in Windows-1250 with CR LF line ends, then
// Zoom only when the window is not at its normal size and "Prvky: 118" only when the table shows
// all 118 elements (the file stays as the original program writes it, whose reader skips the
// unknown keys).
namespace settingsfile {

inline const QString kFileName = QStringLiteral("Alkemo.ini");

// At most this much of a file is read; a settings file is a few hundred bytes.
inline constexpr qint64 kMaxBytes = 64 * 1024;
// A longer value is not a setting and its line is ignored. The limit is on the value, not the
// line, so that whatever was read is written in a line that reads back.
inline constexpr int kMaxValueLength = 1024;

// What a line asks the window to do at once, when it is read.
enum class Effect {
    None,
    ApplyBgr,       // paint the window background and the controls on it with Bgr
    ApplyFontColor, // colour the other texts with FontColor
    Scheme,         // run the group-numbering scheme named by the value
};

// The text of a file's bytes. The program writes the code page, and reads it; a file saved by
// Windows' Notepad is read as Notepad saved it: UTF-16 after its byte order mark ("Unicode"),
// UTF-8 after its byte order mark, and UTF-8 when the bytes as a whole are UTF-8 and hold any
// beyond ASCII (Notepad's UTF-8 without the mark, a Linux editor's). A file cut at kMaxBytes may
// end inside a UTF-8 character.
QString decodeText(const QByteArray &bytes);

// The lines of a text: CR LF, LF or a lone CR end a line.
QStringList splitLines(QString text);

// The lines of a file's bytes, of at most kMaxBytes of them.
QStringList decodeLines(const QByteArray &bytes);

// Applies one line to `s` by the read rules. Returns what must happen at once; for Scheme the
// scheme's settings value is put into `scheme`.
Effect readLine(const QString &line, Settings &s, QString *scheme = nullptr);

// The lines for `s`, encoded.
QByteArray write(const Settings &s);

// A whole file read by the read rules: the settings after its last line, and what its lines asked
// to be done at once, which the window does as it applies them (done after the last line, it
// comes to the same).
struct Read {
    Settings settings;
    bool background = false; // a Bgr line: the window and the controls on it take the background
    bool textColour = false; // a FontColor line: the other texts take the colour
    std::optional<groups::Scheme> scheme; // the scheme the last Skupiny line that names one names
};
Read read(const QByteArray &bytes);

// Alkemo.ini in the current directory, read: nothing when there is no ordinary file to read (a
// directory, a pipe or a device is none), or the code page is missing. At most kMaxBytes are read.
std::optional<Read> readFile();

// Replaces Alkemo.ini in the current directory with `bytes` (localfiles::replace); without the
// code page nothing is written, rather than an empty file. False when the bytes are not all in it.
bool saveFile(const QByteArray &bytes);

QString boolWord(bool b);

} // namespace settingsfile
