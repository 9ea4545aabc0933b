#include "quiz/LogMenu.h"

#include <QDir>

#include "quiz/Results.h"
#include "window/ModeHost.h"

namespace results {

void clearLogAsked(ModeHost &host)
{
    const QString path = logPath();
    if (!clearLog(path))
        host.message(QStringLiteral("Log testu se nepodařilo vymazat: do souboru \u201E%1\u201C nelze zapisovat.")
                         .arg(QDir::toNativeSeparators(path)),
                     QString(), Dialogs::Icon::Exclamation);
}

} // namespace results
