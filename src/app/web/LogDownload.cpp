// "Stáhnout log", the browser's own item at the end of "Nastavení": the test log goes to the
// user's downloads as Alkemo.log, byte for byte as the program keeps it. A browser may delete a
// site's stored data (Safari after seven days without a visit), so a log that matters is
// downloaded to be kept. The item is enabled while there is a log.
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <emscripten.h>

#include "app/web/WindowShown.h"
#include "quiz/rules/Results.h"
#include "window/ControlNames.h"

namespace {

// The bytes handed to the browser as a download of that name (a link with the download
// attribute, clicked).
EM_JS(void, alkemo_download, (const char *name, const char *bytes, int size), {
    var data = HEAPU8.slice(bytes, bytes + size);
    var url = URL.createObjectURL(new Blob([data], { type: 'application/octet-stream' }));
    var link = document.createElement('a');
    link.href = url;
    link.download = UTF8ToString(name);
    link.style.display = 'none';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
});

void downloadTheLog()
{
    QFile log(results::logPath());
    if (!log.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = log.readAll();
    const QByteArray name = QFileInfo(log.fileName()).fileName().toUtf8();
    alkemo_download(name.constData(), bytes.constData(), int(bytes.size()));
}

void addTheItem()
{
    page::whenWindowShown([](MainWindow &window) {
        auto *options = window.menuBar()->findChild<QAction *>(QString::fromLatin1(ctl::mnuOptions.name));
        QMenu *menu = options ? options->menu() : nullptr;
        if (!menu)
            return;
        auto *item = new QAction(QCoreApplication::translate("Menu", "&Stáhnout log"), menu);
        item->setObjectName(QStringLiteral("mnuLogDownload"));
        menu->addAction(item);
        QObject::connect(item, &QAction::triggered, &window, downloadTheLog);
        QObject::connect(menu, &QMenu::aboutToShow, item,
                         [item] { item->setEnabled(QFileInfo(results::logPath()).isFile()); });
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(addTheItem)
