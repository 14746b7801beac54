/*
 * Lays out a report over a result set as a Document: pages of text and line items placed in
 * millimetres, each tagged with its band. Layouter is built for one report and one result set and
 * run once; it walks the rows top to bottom, starting each page with the page and column headers,
 * printing a group header when the group value changes, then data rows, a group footer with that
 * group's sums, and finally the summary. Sums are kept per upper-cased field name, and page
 * numbers are written in only after every page exists.
 */
#include "app/core/common/money.h"
#include "app/core/common/tutaryazi.h"
#include "app/core/grid/displayformat.h"
#include "app/core/report/report.h"

#include <QDate>
#include <QRegularExpression>
#include <map>

namespace report {

namespace {

// Millimetres in a point, about 0.3528; a line is 1.7 times the font height, so a 10 pt report has
// 6.0 mm lines.
constexpr double kMmPerPoint = 25.4 / 72.0;

using Sums = QHash<QString, money::Decimal>; // upper-cased field -> sum

// Dates print as dd.MM.yyyy whatever the column format, a date-time loses its time, and a null or
// invalid value prints as nothing.
QString cellText(const QVariant& v, const DisplayFormat& format) {
    if (!v.isValid() || v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    default:
        return format.isEmpty() ? v.toString() : format.format(v);
    }
}

// A value that is null, not numeric or not convertible to a Decimal counts as a default Decimal;
// any other value is rounded to two places before it is summed, so the sums add rounded amounts.
money::Decimal amountOf(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        return {};
    return money::Decimal::fromDouble(d).value_or(money::Decimal()).rounded(2);
}

class Layouter {
public:
    Layouter(const Report& r, const db::ResultSet& rows) : m_r(r), m_rows(rows) {
        QPageLayout page(r.pageSize, r.orientation, QMarginsF());
        m_doc.pageLayout = page;
        m_doc.pageSize = page.fullRect(QPageLayout::Millimeter).size();
        m_doc.fontFamily = r.fontFamily;
        m_lineH = r.fontSize * kMmPerPoint * 1.7;
        m_left = r.margins.left();
        m_width = m_doc.pageSize.width() - r.margins.left() - r.margins.right();
        // The lowest y for content leaves room for the page footer line plus 1.5 mm whenever a
        // footer is set.
        m_bottom =
            m_doc.pageSize.height() - r.margins.bottom() - (r.pageFooter.isEmpty() ? 0 : m_lineH + 1.5);

        double total = 0;
        for (const Column& c : r.columns)
            total += c.width;
        // Columns are only ever shrunk: widths totalling 250 mm on a 190 mm content width get
        // scale 0.76, while a narrower set keeps its widths and the table ends short of the right
        // margin.
        const double scale = total > m_width && total > 0 ? m_width / total : 1.0;
        double x = m_left;
        for (const Column& c : r.columns) {
            m_x.append(x);
            m_w.append(c.width * scale);
            x += c.width * scale;
            // Field indexes are resolved once here; a negative index makes dataRow print that
            // column empty and sum it as a default Decimal.
            m_fields.append(rows.columnIndex(c.field));
            m_formats.append(DisplayFormat(c.format));
        }
        m_tableWidth = x - m_left;
        m_group = r.groupField.isEmpty() ? -1 : rows.columnIndex(r.groupField);
    }

    Document run() {
        newPage();
        QString current;
        bool inGroup = false;
        for (int row = 0; row < m_rows.rowCount(); ++row) {
            if (m_group >= 0) {
                const QString value = cellText(m_rows.at(row, m_group), DisplayFormat());
                // A group breaks whenever the value differs from the previous row's, compared as
                // unformatted text, so the rows must come sorted by the group field; a value that
                // comes back later starts a new group.
                if (!inGroup || value != current) {
                    if (inGroup)
                        groupFooter(current);
                    current = value;
                    inGroup = true;
                    m_groupSums.clear();
                    // Asking for two lines keeps a group header from ending a page with no data
                    // row under it; the header is resolved against the just-cleared sums, so a SUM
                    // token in it gives a default sum.
                    ensure(2 * m_lineH);
                    m_groupTitle = resolve(m_r.groupHeader, m_groupSums, current);
                    textLine(Band::GroupHeader, m_groupTitle, true);
                    // From here on, a page break reprints this header with " (devam)" until
                    // groupFooter clears the flag.
                    m_groupOpen = true;
                }
            }
            dataRow(row);
        }
        if (inGroup)
            groupFooter(current);
        summary();
        finish();
        // Moving the document out leaves this Layouter empty, so run is called only once per
        // instance.
        return std::move(m_doc);
    }

private:
    Page& page() { return m_doc.pages.last(); }

    void addText(Band band, const QRectF& rect, const QString& text, Qt::Alignment align, bool bold,
                 double size = 0, int row = -1) {
        Item it;
        it.band = band;
        it.rect = rect;
        it.text = text;
        it.align = align;
        it.bold = bold;
        it.fontSize = size > 0 ? size : m_r.fontSize;
        it.row = row;
        page().items.append(it);
    }

    // A text whose part after a tab goes to the right edge of `rect`.
    void splitLine(Band band, const QRectF& rect, const QString& text, Qt::Alignment align, bool bold,
                   double size = 0) {
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        if (tab < 0)
            return addText(band, rect, text, align, bold, size);
        // With a tab, the given alignment is ignored: "Tarih\tSayfa" puts Tarih at the left and
        // Sayfa at the right of the same rectangle.
        addText(band, rect, text.left(tab), Qt::AlignLeft, bold, size);
        addText(band, rect, text.mid(tab + 1), Qt::AlignRight, bold, size);
    }

    void addLine(Band band, double y, double x = -1, double width = -1) {
        Item it;
        it.kind = Item::Line;
        it.band = band;
        it.rect = QRectF(x < 0 ? m_left : x, y, width < 0 ? m_width : width, 0);
        page().items.append(it);
    }

    void newPage() {
        m_doc.pages.append(Page());
        m_y = m_r.margins.top();
        // The first header line is the title, bold and centred at 1.5 times the font size with its
        // own line height; headers are resolved with no sums and no group, so only variables, the
        // date and the page tokens are filled in.
        for (int i = 0; i < m_r.pageHeader.size(); ++i) {
            const bool title = i == 0;
            const double size = title ? m_r.fontSize * 1.5 : m_r.fontSize;
            const double h = size * kMmPerPoint * 1.7;
            splitLine(Band::PageHeader, QRectF(m_left, m_y, m_width, h), resolve(m_r.pageHeader[i], {}, QString()),
                      title ? Qt::AlignHCenter : Qt::AlignLeft, title, size);
            if (i < m_r.pageHeaderRight.size() && !m_r.pageHeaderRight[i].isEmpty())
                addText(Band::PageHeader, QRectF(m_left, m_y, m_width, h),
                        resolve(m_r.pageHeaderRight[i], {}, QString()), Qt::AlignRight, false, size);
            m_y += h;
        }
        if (!m_r.pageHeader.isEmpty())
            m_y += 2;
        if (!m_r.columns.isEmpty()) {
            for (int c = 0; c < m_r.columns.size(); ++c)
                addText(Band::ColumnHeader, cell(c), m_r.columns[c].caption, m_r.columns[c].align, true);
            m_y += m_lineH;
            addLine(Band::ColumnHeader, m_y, m_left, m_tableWidth);
            m_y += 0.5;
        }
        if (!m_r.pageFooter.isEmpty()) {
            // The footer sits at a fixed place above the bottom margin, whatever m_y is, inside
            // the space that m_bottom keeps free.
            const double top = m_doc.pageSize.height() - m_r.margins.bottom() - m_lineH;
            addLine(Band::PageFooter, top - 0.5);
            splitLine(Band::PageFooter, QRectF(m_left, top, m_width, m_lineH), resolve(m_r.pageFooter, {}, QString()),
                      Qt::AlignRight, false);
        }
        // A group that goes on over the page break is named again on top.
        if (m_groupOpen)
            textLine(Band::GroupHeader, m_groupTitle + QStringLiteral(" (devam)"), true);
        // Recorded so that ensure can tell a page that has nothing below its headers yet.
        m_pageTop = m_y;
    }

    void textLine(Band band, const QString& text, bool bold) {
        addText(band, QRectF(m_left + 0.8, m_y, m_width - 1.6, m_lineH), text, Qt::AlignLeft, bold);
        m_y += m_lineH;
    }

    QRectF cell(int c) const { return QRectF(m_x[c] + 0.8, m_y, m_w[c] - 1.6, m_lineH); }

    // A new page unless `height` still fits; a fresh page takes anything.
    void ensure(double height) {
        // A block taller than the whole page still goes onto a fresh page instead of forcing new
        // pages forever; the 1e-9 slack stops rounding from breaking a page when the block fits
        // exactly.
        if (m_y + height > m_bottom + 1e-9 && m_y > m_pageTop + 1e-9)
            newPage();
    }

    void dataRow(int row) {
        ensure(m_lineH);
        for (int c = 0; c < m_r.columns.size(); ++c) {
            const Column& col = m_r.columns[c];
            const QVariant v = m_fields[c] >= 0 ? m_rows.at(row, m_fields[c]) : QVariant();
            addText(Band::Data, cell(c), cellText(v, m_formats[c]), col.align, false, 0, row);
            if (col.sum) {
                const money::Decimal a = amountOf(v);
                const QString key = col.field.toUpper();
                // Each summed value is added to both the group and the report totals under the
                // upper-cased field name, the same key that resolve uses for SUM and WORDS.
                m_groupSums[key] = m_groupSums.value(key) + a;
                m_totalSums[key] = m_totalSums.value(key) + a;
            }
        }
        m_y += m_lineH;
    }

    // Caption left of the first summed column, the sums under their columns.
    // On the summary's line a column's own summary text takes the place of its sum.
    void sumsLine(Band band, const QString& caption, const Sums& sums) {
        const bool summary = band == Band::Summary;
        const auto printed = [&](const Column& c) { return c.sum || (summary && !c.summaryText.isEmpty()); };
        int first = -1;
        // The first column that prints on this line bounds the caption; with no such column the
        // caption spans the whole width, and it is dropped when less than 2 mm is left, for
        // example when the first summed column starts 1 mm from the left edge.
        for (int c = 0; c < m_r.columns.size() && first < 0; ++c)
            if (printed(m_r.columns[c]))
                first = c;
        addLine(band, m_y, m_left, m_tableWidth);
        const double captionEnd = first < 0 ? m_left + m_width : m_x[first];
        if (captionEnd > m_left + 2)
            addText(band, QRectF(m_left + 0.8, m_y + 0.3, captionEnd - m_left - 1.6, m_lineH), caption,
                    Qt::AlignLeft, true);
        for (int c = 0; c < m_r.columns.size(); ++c) {
            if (!printed(m_r.columns[c]))
                continue;
            QRectF rect = cell(c);
            rect.translate(0, 0.3);
            if (summary && !m_r.columns[c].summaryText.isEmpty()) {
                addText(band, rect, resolve(m_r.columns[c].summaryText, sums, QString()), m_r.columns[c].align, true);
                continue;
            }
            addText(band, rect,
                    m_formats[c].isEmpty()
                        ? sums.value(m_r.columns[c].field.toUpper()).toString()
                        : m_formats[c].format(sums.value(m_r.columns[c].field.toUpper()).toDouble()),
                    m_r.columns[c].align, true);
        }
        // The 0.6 mm below the sums line is why groupFooter asks ensure for a line plus 0.6, and
        // why summary counts 1.6 together with its own 1 mm gap.
        m_y += m_lineH + 0.6;
    }

    void groupFooter(const QString& group) {
        ensure(m_lineH + 0.6);
        sumsLine(Band::GroupFooter, resolve(m_r.groupFooter, m_groupSums, group), m_groupSums);
        m_groupOpen = false;
        m_y += 1;
    }

    void summary() {
        bool anySum = false;
        for (const Column& c : m_r.columns)
            anySum = anySum || c.sum || !c.summaryText.isEmpty();
        // The whole summary is kept together: one sums line with its 1.6 mm of gaps when any
        // column sums or has a summary text, plus one line per summary line; with neither, nothing
        // is printed.
        const double height = (anySum ? m_lineH + 1.6 : 0) + m_r.summaryLines.size() * m_lineH;
        if (height <= 0)
            return;
        ensure(height);
        m_y += 1;
        if (anySum)
            sumsLine(Band::Summary, resolve(m_r.summaryCaption, m_totalSums, QString()), m_totalSums);
        for (const QString& line : m_r.summaryLines) {
            splitLine(Band::Summary, QRectF(m_left, m_y, m_width, m_lineH), resolve(line, m_totalSums, QString()),
                      Qt::AlignLeft, false);
            m_y += m_lineH;
        }
    }

    // Replaces each [name] token that has no nested brackets: SUM(field) gives the sum in the
    // format of the field's column (the last one if several match), WORDS(field) gives the sum
    // passed through TutarYazi, GROUP gives the group value, Date gives today's date, and a report
    // variable gives its value. For example, "Toplam [SUM(tutar)]" with sums[TUTAR] at 12.5 and no
    // column format becomes "Toplam " followed by that Decimal's text.
    QString resolve(const QString& text, const Sums& sums, const QString& group) const {
        if (!text.contains(QLatin1Char('[')))
            return text;
        static const QRegularExpression var(QStringLiteral(R"(\[([^\[\]]+)\])"));
        QString out;
        qsizetype last = 0;
        for (auto it = var.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            out += text.mid(last, m.capturedStart() - last);
            last = m.capturedEnd();
            const QString name = m.captured(1);
            static const QRegularExpression fn(QStringLiteral(R"(^(SUM|WORDS)\(([^()]+)\)$)"));
            if (const auto f = fn.match(name); f.hasMatch()) {
                const QString field = f.captured(2).trimmed();
                const money::Decimal sum = sums.value(field.toUpper());
                if (f.captured(1) == QLatin1String("WORDS")) {
                    out += TutarYazi(0, sum.toDouble());
                } else {
                    DisplayFormat format;
                    for (int c = 0; c < m_r.columns.size(); ++c)
                        if (m_r.columns[c].field.compare(field, Qt::CaseInsensitive) == 0)
                            format = m_formats[c];
                    out += format.isEmpty() ? sum.toString() : format.format(sum.toDouble());
                }
            } else if (name == QLatin1String("GROUP")) {
                out += group;
            } else if (name == QLatin1String("Date")) {
                out += QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
            } else if (m_r.variables.contains(name)) {
                out += m_r.variables.value(name);
            } else {
                out += m.captured(0); // page numbers are filled in once all pages are known
            }
        }
        return out + text.mid(last);
    }

    void finish() {
        const QString total = QString::number(m_doc.pages.size());
        // Only non-data text is searched, so a data value containing [Page#] prints as it is;
        // pages are numbered from 1.
        for (int p = 0; p < m_doc.pages.size(); ++p)
            for (Item& it : m_doc.pages[p].items)
                if (it.kind == Item::Text && it.band != Band::Data && it.text.contains(QLatin1Char('['))) {
                    it.text.replace(QLatin1String("[Page#]"), QString::number(p + 1));
                    it.text.replace(QLatin1String("[TotalPages#]"), total);
                }
    }

    const Report& m_r;
    const db::ResultSet& m_rows;
    Document m_doc;
    QList<double> m_x, m_w;
    QList<int> m_fields;
    QList<DisplayFormat> m_formats;
    int m_group = -1;
    bool m_groupOpen = false; // a group header printed, its footer not yet
    QString m_groupTitle;
    double m_lineH = 0, m_left = 0, m_width = 0, m_tableWidth = 0, m_bottom = 0, m_y = 0, m_pageTop = 0;
    Sums m_groupSums, m_totalSums;
};

} // namespace

QStringList Page::lines(Band band) const {
    // Text items of one band are grouped by their top edge rounded to 0.01 mm, and each group is
    // joined with | in the order its items were added, giving one string per printed line.
    std::map<qint64, QStringList> byTop; // ordered top to bottom
    for (const Item& it : items)
        if (it.kind == Item::Text && it.band == band)
            byTop[qRound64(it.rect.top() * 100)].append(it.text);
    QStringList out;
    for (const auto& [top, cells] : byTop)
        out.append(cells.join(QLatin1Char('|')));
    return out;
}

Document layout(const Report& report, const db::ResultSet& rows) {
    return Layouter(report, rows).run();
}

} // namespace report
