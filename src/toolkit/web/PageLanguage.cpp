// The program's numbers in the browser's language, as on the desktop in the system's: a Czech
// browser ("cs-CZ") writes 18,015280. Qt's web platform leaves the C locale, with its point.
#include <QCoreApplication>
#include <QLocale>
#include <emscripten/val.h>

namespace {

void takeTheBrowsersLanguage()
{
    const emscripten::val navigator = emscripten::val::global("navigator");
    const emscripten::val languages = navigator["languages"];
    emscripten::val first = navigator["language"];
    if (languages.isArray() && languages["length"].as<int>() > 0)
        first = languages[0];
    if (!first.isString())
        return;
    const QLocale browser(QString::fromStdString(first.as<std::string>()).replace(QLatin1Char('-'), QLatin1Char('_')));
    if (browser.language() != QLocale::C)
        QLocale::setDefault(browser);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(takeTheBrowsersLanguage)
