#include "core/TestHook.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace testhook {

void holdAt(const char *point)
{
    static const QString folder = qEnvironmentVariable("ALKEMO_TEST_HOLD");
    if (folder.isEmpty())
        return;
    const QString armed = QDir(folder).filePath(QLatin1String(point));
    if (!QFileInfo::exists(armed))
        return;
    QFile held(armed + QStringLiteral(".held"));
    if (!held.open(QIODevice::WriteOnly))
        return;
    held.close();
    const QDeadlineTimer deadline(60 * 1000);
    while (QFileInfo::exists(armed) && !deadline.hasExpired())
        QThread::msleep(5);
}

} // namespace testhook
