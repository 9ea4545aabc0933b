// The class link: settings in the page's address ("?Stav=Test%20Pozice&Skupiny=IUPAC") are put
// after the lines of Alkemo.ini before the window reads it, as if the file had them. The address
// then loses them, so that a reload keeps what the pupil has changed since.
#include <QCoreApplication>
#include <QFile>
#include <emscripten/val.h>

#include "core/ClassLink.h"
#include "core/LocalFiles.h"
#include "core/SettingsFile.h"

namespace {

void applyClassLink()
{
    using emscripten::val;
    const val location = val::global("location");
    const QString query = QString::fromStdString(location["search"].as<std::string>());
    const QStringList lines = classlink::settingsLines(query);
    if (lines.isEmpty())
        return;
    QByteArray bytes;
    if (QFile file(settingsfile::kFileName); file.open(QIODevice::ReadOnly))
        bytes = file.read(settingsfile::kMaxBytes);
    localfiles::replace(settingsfile::kFileName, classlink::appended(bytes, lines));
    const val address = location["pathname"].call<val>("concat", location["hash"]);
    val::global("history").call<void>("replaceState", val::null(), val(""), address);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(applyClassLink)
