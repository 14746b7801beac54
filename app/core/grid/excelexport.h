#pragma once

#include "app/core/db/resultset.h"

#include <QList>
#include <QString>
#include <memory>
#include <stdexcept>
#include <vector>

namespace grid {

// A spreadsheet export that could not be written (file in use, no rights).
class ExportError : public std::runtime_error {
public:
    explicit ExportError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The file name a chosen name is written as: it always ends in ".xlsx",
// which takes the place of ".xls" and is added to any other name (also one
// ending in a date's digits or another format's extension).
QString xlsxFileName(const QString& chosen);

struct ExportColumn {
    QString caption;
    int field = -1;         // column of the result; -1 writes an empty cell
    int width = 64;         // pixels on the screen
    QString displayFormat;  // the grid's display format; carried as the number format
};

struct ExportSummary {
    int column = 0;  // index into ExportTable::columns
    int kind = 0;    // grid::SummaryKind
    QString text;    // with a text the cell holds text and value as the footer shows them
    QString displayFormat;
};

// One level of a grid as it is exported: its columns in view order, all its
// rows in view order, its footer, and optionally the detail level whose rows
// follow each master row (matched by key, outlined one level deeper).
struct ExportTable {
    QList<ExportColumn> columns;
    db::ResultSetPtr result;
    std::vector<int> rows;  // result rows in view order
    QList<ExportSummary> summaries;
    std::shared_ptr<const ExportTable> detail;
    int masterKey = -1;  // field of this table matched against...
    int detailKey = -1;  // ...this field of the detail table

    // Every row of the result, in its own order.
    static std::vector<int> allRows(const db::ResultSet& result);
};

// Writes the table as an .xlsx workbook with one sheet: a bold header row,
// the rows with their display formats as number formats (dates as dates),
// after each master row its detail rows with their own header, then the
// footer. Throws ExportError when the file cannot be written.
void writeXlsx(const QString& path, const ExportTable& table);

} // namespace grid
