/*
 * Clears the log file at the results log path; a failure shows an exclamation message naming that
 * path.
 */
#include "quiz/LogMenu.h"

#include "quiz/rules/Results.h"
#include "window/ModeHost.h"

namespace results {

void clearLogAsked(ModeHost &host)
{
    const QString path = logPath();
    if (!clearLog(path))
        host.message(clearingFailedText(path), QString(), Dialogs::Icon::Exclamation);
}

} // namespace results
