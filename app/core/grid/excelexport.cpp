/*
 * Writes a grid's rows into one xlsx worksheet through libxlsxwriter, optionally with the detail
 * rows of each master row. Sheet wraps the workbook in constant-memory mode, so rows must be
 * written strictly in increasing order. It keeps one cell format per number-format code and turns
 * every library error into an ExportError that names the file. writeXlsx prepares each Level's
 * formats, writes the master header, then each master row followed by a detail header and its
 * detail rows one outline level deeper, then the master footer. Last it closes the workbook, which
 * finishes the file.
 */
#include "app/core/grid/excelexport.h"

#include "app/core/grid/displayformat.h"
#include "app/core/grid/summary.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <numeric>
#include <xlsxwriter.h>

namespace grid {

QString xlsxFileName(const QString& chosen) {
    const QFileInfo info(chosen);
    const QString suffix = info.suffix().toLower();
    // 'rapor.XLSX' stays as it is, 'rapor.xls' becomes 'rapor.xlsx', and 'rapor.csv' becomes
    // 'rapor.csv.xlsx'.
    if (suffix == QLatin1String("xlsx"))
        return chosen;
    if (suffix == QLatin1String("xls"))
        return chosen + u'x';
    // Any other ending (a date "12.05.2024", another format's ".csv") is part
    // of the name: the file still gets the extension of what it holds.
    return chosen + QStringLiteral(".xlsx");
}

// Every row of the result in stored order, from 0 to rowCount-1.
std::vector<int> ExportTable::allRows(const db::ResultSet& result) {
    std::vector<int> rows(size_t(result.rowCount()));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

namespace {

class Sheet {
public:
    explicit Sheet(const QString& path) : m_path(path) {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;  // rows stream to a temporary file
        const QByteArray tmp = QDir::tempPath().toLocal8Bit();
        options.tmpdir = const_cast<char*>(tmp.constData());
        const QByteArray file = QFile::encodeName(path);
        m_book = workbook_new_opt(file.constData(), &options);
        // The throw leaves the constructor, so no destructor runs for a null book.
        if (!m_book)
            fail(QStringLiteral("çalışma kitabı oluşturulamadı"));
        m_sheet = workbook_add_worksheet(m_book, nullptr);
        m_bold = workbook_add_format(m_book);
        format_set_bold(m_bold);
        m_dateFormat = numberFormat(QStringLiteral("dd.mm.yyyy"));
        m_timeFormat = numberFormat(QStringLiteral("dd.mm.yyyy hh:mm:ss"));
    }
    ~Sheet() {
        if (m_book)
            workbook_close(m_book);  // only after a failure: nothing worth reporting
    }

    // The normal finish: closing writes the file and its error is reported. m_book is cleared
    // before any throw, so the destructor does not close the book a second time.
    void close() {
        const lxw_error err = workbook_close(m_book);
        m_book = nullptr;
        if (err != LXW_NO_ERROR)
            fail(QString::fromUtf8(lxw_strerror(err)));
    }

    // One format per distinct code, shared by every cell that uses it. An empty code gives null,
    // which means the default format.
    lxw_format* numberFormat(const QString& code) {
        if (code.isEmpty())
            return nullptr;
        auto it = m_formats.find(code);
        if (it == m_formats.end()) {
            lxw_format* f = workbook_add_format(m_book);
            format_set_num_format(f, code.toUtf8().constData());
            it = m_formats.insert(code, f);
        }
        return it.value();
    }

    // Each sheet column gets its width once. The master's widths are set first, so a detail column
    // at the same index keeps the master width. Widths are divided by 7, with a minimum of 2.
    void setColumnWidths(const QList<ExportColumn>& columns, int first) {
        for (int c = 0; c < columns.size(); ++c) {
            const int col = first + c;
            if (col < m_widthSet.size() && m_widthSet[col])
                continue;
            m_widthSet.resize(qMax(m_widthSet.size(), col + 1));
            m_widthSet[col] = true;
            worksheet_set_column(m_sheet, lxw_col_t(col), lxw_col_t(col), qMax(2.0, columns[c].width / 7.0), nullptr);
        }
    }

    // Level-0 rows keep the default. Deeper rows get the outline level that lets the spreadsheet
    // fold the details under their master row.
    void startRow(int level) {
        if (level > 0) {
            lxw_row_col_options o{};
            o.level = uint8_t(level);
            worksheet_set_row_opt(m_sheet, lxw_row_t(m_row), LXW_DEF_ROW_HEIGHT, nullptr, &o);
        }
    }

    void header(const QList<ExportColumn>& columns, int first, int level) {
        startRow(level);
        for (int c = 0; c < columns.size(); ++c)
            check(worksheet_write_string(m_sheet, row(), col(first + c), columns[c].caption.toUtf8().constData(), m_bold));
        ++m_row;
    }

    // Null cells stay blank. Dates are written as spreadsheet dates, those at midnight with the
    // date-only format. Numbers take the column's number format.
    void cell(int column, const QVariant& v, lxw_format* numeric) {
        if (!v.isValid() || v.isNull())
            return;
        switch (v.typeId()) {
        case QMetaType::QDateTime:
        case QMetaType::QDate: {
            const QDateTime dt = v.toDateTime();
            lxw_datetime d{dt.date().year(), dt.date().month(), dt.date().day(), dt.time().hour(), dt.time().minute(),
                           dt.time().second() + dt.time().msec() / 1000.0};
            check(worksheet_write_datetime(m_sheet, row(), col(column), &d,
                                           dt.time() == QTime(0, 0) ? m_dateFormat : m_timeFormat));
            return;
        }
        case QMetaType::Bool:
            check(worksheet_write_boolean(m_sheet, row(), col(column), v.toBool(), nullptr));
            return;
        case QMetaType::QString:
            // Numeric text becomes a number only in a column that has a number format; everywhere
            // else it stays text.
            if (numeric) {
                bool ok = false;
                const double d = v.toString().trimmed().toDouble(&ok);
                if (ok) {
                    check(worksheet_write_number(m_sheet, row(), col(column), d, numeric));
                    return;
                }
            }
            check(worksheet_write_string(m_sheet, row(), col(column), v.toString().toUtf8().constData(), nullptr));
            return;
        case QMetaType::QByteArray:
            return;  // pictures are not exported
        default: {
            bool ok = false;
            const double d = v.toDouble(&ok);
            // Values that convert to a number are written as numbers, the rest as their text.
            if (ok)
                check(worksheet_write_number(m_sheet, row(), col(column), d, numeric));
            else
                check(worksheet_write_string(m_sheet, row(), col(column), v.toString().toUtf8().constData(), nullptr));
        }
        }
    }

    void boldText(int column, const QString& text) {
        check(worksheet_write_string(m_sheet, row(), col(column), text.toUtf8().constData(), m_bold));
    }
    void nextRow() { ++m_row; }

private:
    lxw_row_t row() const {
        // The row index is checked on every write, so an export with too many rows fails with a
        // message.
        if (m_row > int(LXW_ROW_MAX) - 1)
            throw ExportError(QStringLiteral("Satır sayısı bir çalışma sayfasının sınırını aşıyor"));
        return lxw_row_t(m_row);
    }
    static lxw_col_t col(int c) { return lxw_col_t(c); }
    void check(lxw_error err) {
        if (err != LXW_NO_ERROR)
            fail(QString::fromUtf8(lxw_strerror(err)));
    }
    [[noreturn]] void fail(const QString& why) {
        throw ExportError(QStringLiteral("%1 dosyası yazılamadı: %2").arg(QDir::toNativeSeparators(m_path), why));
    }

    QString m_path;
    lxw_workbook* m_book = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    lxw_format* m_bold = nullptr;
    lxw_format* m_dateFormat = nullptr;
    lxw_format* m_timeFormat = nullptr;
    QHash<QString, lxw_format*> m_formats;
    QList<bool> m_widthSet;
    int m_row = 0;
};

// One table being written, with its number formats in column order. byKey is filled only for the
// detail level.
struct Level {
    const ExportTable& table;
    QList<lxw_format*> formats;
    QMultiHash<QString, int> byKey;  // detail rows by key, in view order
};

// Formats are made before any row is written, one entry per column, so formats[c] matches
// columns[c].
void prepare(Sheet& sheet, Level& level) {
    for (const ExportColumn& c : level.table.columns)
        level.formats.append(sheet.numberFormat(DisplayFormat(c.displayFormat).excelFormat()));
}

void writeRow(Sheet& sheet, const Level& level, int resultRow, int first, int outline) {
    sheet.startRow(outline);
    const db::ResultSet& r = *level.table.result;
    for (int c = 0; c < level.table.columns.size(); ++c) {
        const int field = level.table.columns[c].field;
        // A column whose field is outside the result is left blank.
        if (field >= 0 && field < r.columnCount())
            sheet.cell(first + c, r.at(resultRow, field), level.formats[c]);
    }
    sheet.nextRow();
}

void writeFooter(Sheet& sheet, const Level& level, int first, int outline) {
    const ExportTable& t = level.table;
    if (t.summaries.isEmpty())
        return;
    sheet.startRow(outline);
    for (const ExportSummary& s : t.summaries) {
        if (s.column < 0 || s.column >= t.columns.size())
            continue;
        // The summary is computed over the exported rows of the table, using the column's field.
        const QVariant v = summaryValue(s.kind, *t.result, t.columns[s.column].field, &t.rows);
        if (s.text.isEmpty()) {
            if (v.isValid())
                sheet.cell(first + s.column, v, sheet.numberFormat(DisplayFormat(s.displayFormat).excelFormat()));
            continue;
        }
        // A footer with a text is written as the footer shows it: the text,
        // then the value in its display format.
        const QString value = v.isValid() ? DisplayFormat(s.displayFormat).format(v.toDouble()) : QString();
        // Without a value only the trimmed text remains.
        sheet.boldText(first + s.column, QString(s.text + u' ' + value).trimmed());
    }
    sheet.nextRow();
}

} // namespace

void writeXlsx(const QString& path, const ExportTable& table) {
    if (!table.result)
        throw ExportError(QStringLiteral("Aktarılacak veri yok"));
    Sheet sheet(path);
    Level master{table, {}, {}};
    prepare(sheet, master);
    sheet.setColumnWidths(table.columns, 0);

    std::unique_ptr<Level> detail;
    const ExportTable* d = table.detail.get();
    // The detail is written only when both key columns exist in their results; otherwise the
    // master is exported alone.
    const bool linked = d && d->result && table.masterKey >= 0 && d->detailKey >= 0 &&
                        table.masterKey < table.result->columnCount() && d->detailKey < d->result->columnCount();
    if (linked) {
        detail = std::make_unique<Level>(Level{*d, {}, {}});
        prepare(sheet, *detail);
        // Detail columns start one column to the right of the master's.
        sheet.setColumnWidths(d->columns, 1);
        // QMultiHash hands back the last inserted first: insert backwards.
        for (auto it = d->rows.rbegin(); it != d->rows.rend(); ++it)
            detail->byKey.insert(d->result->at(*it, d->detailKey).toString(), *it);
    }

    sheet.header(table.columns, 0, 0);
    for (const int row : table.rows) {
        writeRow(sheet, master, row, 0, 0);
        if (!detail)
            continue;
        // Rows match when their key values have the same text. A master row with no detail rows
        // gets no detail header.
        const QList<int> lines = detail->byKey.values(table.result->at(row, table.masterKey).toString());
        if (lines.isEmpty())
            continue;
        // Each group repeats the detail header, indented one column and at outline level 1.
        sheet.header(d->columns, 1, 1);
        for (const int line : lines)
            writeRow(sheet, *detail, line, 1, 1);
    }
    // The footer sums up the master table only.
    writeFooter(sheet, master, 0, 0);
    // Must come last, because an error while finishing the file is thrown from here. After an
    // earlier exception the destructor closes the book without reporting.
    sheet.close();
}

} // namespace grid
