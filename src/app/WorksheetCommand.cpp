#include "app/WorksheetCommand.h"

#include <QCoreApplication>
#include <cstdio>

#include "core/SettingsFile.h"
#include "data/PrvkyData.h"
#include "worksheet/SheetPdf.h"

namespace app {
namespace {

QString tr(const char *text) { return QCoreApplication::translate("Worksheet", text); }

int fail(const QString &message, int code)
{
    std::fprintf(stderr, "alkemo: %s\n", message.toLocal8Bit().constData());
    return code;
}

} // namespace

int writeWorksheet(const WorksheetArguments &arguments)
{
    worksheet::Request request;
    const std::optional<worksheet::Kind> kind = worksheet::kindFromWord(arguments.kind, &request.count);
    if (!kind)
        return fail(tr("neznámý druh listu „%1“; možnosti jsou blank, symbols a test:N (N je počet prvků)")
                        .arg(arguments.kind),
                    2);
    request.kind = *kind;
    if (arguments.path.isEmpty())
        return fail(tr("chybí jméno souboru PDF"), 2);
    if (!arguments.variant.isNull()) {
        const std::optional<QString> code = worksheet::normalisedCode(arguments.variant);
        if (!code)
            return fail(tr("kód varianty „%1“ nelze použít: musí mít 1 až 8 písmen bez diakritiky nebo číslic")
                            .arg(arguments.variant),
                        2);
        request.code = *code;
    }
    request.title = arguments.title.trimmed();
    request.a3 = arguments.a3;
    request.names = arguments.names;
    request.lanthanoids = arguments.lanthanoids;
    request.actinoids = arguments.actinoids;

    // The table as the window would show it from the same folder.
    if (const std::optional<settingsfile::Read> read = settingsfile::readFile()) {
        request.scheme = read->scheme.value_or(groups::Scheme::CAS);
        request.elementCount = read->settings.allElements ? catalogue::kKnownElements : catalogue::kDesignedElements;
    } else {
        request.elementCount = catalogue::kDesignedElements;
    }
    if (const QString problem = worksheet::problem(request); !problem.isEmpty())
        return fail(problem, 2);

    const std::vector<worksheet::Output> files = worksheet::drawFiles(request, arguments.path);
    if (const QString problem = worksheet::writeFiles(files); !problem.isEmpty())
        return fail(problem, 1);
    for (const worksheet::Output &file : files)
        std::printf("%s\n", file.path.toLocal8Bit().constData());
    return 0;
}

} // namespace app
