#pragma once
#include <QFileInfo>
#include <QString>

// Alkemo.ini and Alkemo.log are written only where an ordinary file stands, or nothing yet.
// Opening a pipe to write waits until someone reads it, and a device (also behind a link of
// that name) is no place for settings or results and must not be replaced by a file.
inline bool isFileOrNothing(const QString &path)
{
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}
