#include "window/QtCzech.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installQtCzech()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    // The application owns the translator for the rest of its life.
    auto *translator = new QTranslator(app);
    if (!translator->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
