#include <QAction>
#include <QDir>

#include "quiz/Results.h"
#include "window/MainWindow.h"

void MainWindow::mnuLog_Click()
{
    ui.mnuLog->setChecked(!ui.mnuLog->isChecked());
}

// Starts the log afresh with its header line; nothing is asked first.
void MainWindow::mnuLogClear_Click()
{
    const QString path = results::logPath();
    if (!results::clearLog(path))
        message(QStringLiteral("Log testu se nepodařilo vymazat: do souboru \u201E%1\u201C nelze zapisovat.")
                    .arg(QDir::toNativeSeparators(path)),
                QString(), Dialogs::Icon::Exclamation);
}
