#pragma once
#include <QByteArray>
#include <QColor>
#include <QString>
#include <map>
#include <vector>

#include "worksheet/SheetRules.h"

// Worksheets drawn as PDF, from the same cell geometry and header rows as the window's table.
namespace worksheet {

// One colour of the colouring shown and what it stands for, as the window's legend says.
struct LegendEntry {
    QString text;
    QColor colour;
};

// The colouring of the table the window shows: the cells' colours and the legend. A cell whose colour is a legend's is also hatched as that legend entry is, so that
// the colours still tell apart printed in grey.
struct Colouring {
    std::map<int, QColor> cells;
    std::vector<LegendEntry> legend;
};

enum class Page { Sheet, Key };

// One landscape page of `request` as a PDF document: the sheet, or a test's answer key.
QByteArray drawPdf(const Request &request, Page page, const Colouring &colouring = {});

// A file to write: where, and the bytes.
struct Output {
    QString path;
    QByteArray bytes;
};

// The sheet at `path` and, for a test, its key beside it (keyPath).
std::vector<Output> drawFiles(const Request &request, const QString &path, const Colouring &colouring = {});

// Writes the files, each whole or not at all; the Czech message of the first that could not be
// written, or empty.
QString writeFiles(const std::vector<Output> &files);

} // namespace worksheet
