#pragma once
#include <QByteArray>
#include <QFileInfo>
#include <QString>

// Alkemo.ini and Alkemo.log live in the current directory and are opened by their bare names,
// relative to it. The directory's own name may be in any encoding (a Windows ZIP unpacked as it
// was, an ISO-8859-2 share); decoded into a path and encoded again it would not lead back there.

// Alkemo.ini and Alkemo.log are written only where an ordinary file stands, or nothing yet.
// Opening a pipe to write waits until someone reads it, and a device (also behind a link of
// that name) is no place for settings or results and must not be replaced by a file.
inline bool isFileOrNothing(const QString &path)
{
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

namespace localfiles {

// Replaces the file at `path` with `bytes`. Where the directory takes a new file, the bytes go
// into a temporary file beside it, `path` with ".tmp" appended, which then takes the file's
// place: the file is replaced whole or not at all, and a save cut short by a kill leaves at most
// that one temporary file, which the next save replaces. Saves of other instances in the same
// directory (a class sharing a folder, a user with two windows) wait for each other on a lock
// file beside it, `path` with ".lock" appended, which a kill may leave too and the next save
// finds stale; so each replaces the file whole with its own bytes and none takes another's
// temporary file for a leftover. Where the directory takes no new file (a shared class folder
// with the teacher's file at mode 666), or `path` is a link, the file is written in place, one
// instance at a time, and a write that fails part way puts its old bytes back; a link whose file
// does not exist yet gets it made. A file the user may not write keeps its bytes. On Windows,
// where a file another program has open (an instance reading its settings, a virus scanner)
// cannot be replaced, the replacement is tried again for a few seconds. False when the bytes are
// not all in the file.
bool replace(const QString &path, const QByteArray &bytes);

// `path` as a message names it: a relative one within the current directory, with the
// platform's separators; a directory deleted while the program ran is named as it was. Bytes of
// the directory's name that are not UTF-8 are read as a Czech legacy name: 0xA0 to 0xFF as
// ISO-8859-2, 0x80 to 0x9F as Windows-1250, which puts its "š", "ž" and "ť" there (elsewhere the
// two code pages agree on the Czech letters).
QString shown(const QString &path);

// A directory's name as bytes, readable as shown() reads it.
QString readableName(const QByteArray &bytes);

} // namespace localfiles
