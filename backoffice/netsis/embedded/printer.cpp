/*
 * Builds a printable page for a saved sales order or dispatch note and writes it out as a PDF.
 * documentHtml reads the header row and its lines from the kind's tables, joined to the customer
 * and stock master tables, and turns them into HTML with every database text escaped. Print lays
 * that HTML out in a QTextDocument and writes an A4 PDF into the print folder. It checks that the
 * file really exists, remembers its path, and, when a printer name is set, prints the same
 * laid-out document there. Every failure is raised as db::DbError.
 */
#include "backoffice/netsis/embedded/printer.h"

#include "app/core/db/dberror.h"
#include "app/core/db/query.h"
#include "backoffice/netsis/embedded/tables.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocument>

namespace netsis::embedded {

namespace {

// Turkish grouping and comma decimals with exactly two decimals, e.g. 1234.5 gives "1.234,50".
QString money(double v) {
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(v, 'f', 2);
}
// The 'g' format with 12 significant digits drops trailing zeros, so whole quantities and VAT
// rates print without decimals, e.g. 3.0 gives "3" and 2.5 gives "2,5".
QString quantity(double v) {
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(v, 'g', 12);
}
// Applied to every database text before it goes into the HTML, so characters such as < and & show
// as text and are not read as markup.
QString esc(const QString& s) {
    return s.toHtmlEscaped();
}

} // namespace

EmbeddedPrinter::EmbeddedPrinter(CompanyPtr company, QString folder, QString printerName)
    : m_company(std::move(company)), m_folder(std::move(folder)), m_printerName(std::move(printerName)) {
    // An empty folder falls back to a subfolder of the user's documents location.
    if (m_folder.isEmpty())
        m_folder = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                       .filePath(QStringLiteral("Netsis Belgeleri"));
}

QString EmbeddedPrinter::documentHtml(DocumentKind kind, const QString& documentNo,
                                      const QString& customerCode) {
    const KindTables& t = tablesOf(kind);
    db::Database& db = m_company->database();
    // A document is found by kind code, number and customer code together. The outer join keeps
    // the header even when the customer code has no row in TBLCASABIT.
    db::Query h(
        db, QStringLiteral("SELECT H.FATIRS_NO, H.CARI_KODU, H.TARIH, H.BRUTTUTAR, H.SAT_ISKT, H.KDV, "
                           "H.GENELTOPLAM, H.ACIKLAMA, H.PLA_KODU, C.CARI_ISIM, C.CARI_ADRES, C.CARI_IL, "
                           "C.CARI_ILCE FROM %1 H LEFT OUTER JOIN TBLCASABIT C ON C.CARI_KOD = H.CARI_KODU "
                           "WHERE H.FTIRSIP = :FTIRSIP AND H.FATIRS_NO = :NO AND H.CARI_KODU = :CARI")
                .arg(t.headerTable));
    h.setParam(QStringLiteral("FTIRSIP"), t.ftirsip);
    h.setParam(QStringLiteral("NO"), documentNo);
    h.setParam(QStringLiteral("CARI"), customerCode);
    h.open();
    if (h.isEmpty())
        throw db::DbError(QStringLiteral("Basılacak belge bulunamadı: %1 %2").arg(documentNo, customerCode));
    // The column name is inserted into the SQL text, not bound, so it must stay one of these two
    // fixed names.
    const QString order =
        kind == DocumentKind::SalesOrder ? QStringLiteral("STRA_SIPKONT") : QStringLiteral("SIRA");
    // Lines are matched on number and kind, and on STHAR_ACIKLAMA holding the customer code,
    // mirroring the header's customer filter.
    db::Query l(db, QStringLiteral(
                        "SELECT L.STOK_KODU, S.STOK_ADI, L.STHAR_GCMIK, L.STHAR_BF, L.STHAR_NF, L.STHAR_KDV "
                        "FROM %1 L LEFT OUTER JOIN TBLSTSABIT S ON S.STOK_KODU = L.STOK_KODU "
                        "WHERE L.FISNO = :NO AND L.STHAR_FTIRSIP = :FTIRSIP AND L.STHAR_ACIKLAMA = :CARI "
                        "ORDER BY L.%2")
                        .arg(t.lineTable, order));
    l.setParam(QStringLiteral("NO"), documentNo);
    l.setParam(QStringLiteral("FTIRSIP"), t.ftirsip);
    l.setParam(QStringLiteral("CARI"), customerCode);
    l.open();

    // Both helpers read the current header row: f gives escaped text, m gives formatted money.
    auto f = [&h](const char* name) { return esc(h.fieldByName(QLatin1String(name)).asString()); };
    auto m = [&h](const char* name) { return money(h.fieldByName(QLatin1String(name)).asFloat()); };
    const QString date =
        h.fieldByName(QStringLiteral("TARIH")).asDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    // QString::arg with ten arguments fills %1 to %10 in order. The customer's district and
    // province appear as "%4 / %5".
    QString html =
        QStringLiteral(
            "<html><body style='font-family:sans-serif; font-size:9pt'>"
            "<h2 style='text-align:center'>%1</h2>"
            "<table width='100%'><tr><td><b>%2</b><br>%3<br>%4 / %5<br>Cari Kodu: %6</td>"
            "<td align='right'>Belge No: <b>%7</b><br>Tarih: %8<br>Plasiyer: %9<br>%10</td></tr></table><br>")
            .arg(esc(t.title), f("CARI_ISIM"), f("CARI_ADRES"), f("CARI_ILCE"), f("CARI_IL"), f("CARI_KODU"),
                 f("FATIRS_NO"), date, f("PLA_KODU"), f("ACIKLAMA"));
    html += QStringLiteral("<table width='100%' border='1' cellspacing='0' cellpadding='3'><tr>"
                           "<th>Stok Kodu</th><th>Stok Adı</th><th>Miktar</th><th>Brüt Fiyat</th>"
                           "<th>Net Fiyat</th><th>KDV %</th><th>Tutar</th></tr>");
    // Each line's amount is computed here as quantity times net price, e.g. 3 × 12.5 gives
    // "37,50". It is not read from the line table.
    for (l.first(); !l.eof(); l.next()) {
        const double qty = l.fieldByName(QStringLiteral("STHAR_GCMIK")).asFloat();
        const double net = l.fieldByName(QStringLiteral("STHAR_NF")).asFloat();
        html +=
            QStringLiteral("<tr><td>%1</td><td>%2</td><td align='right'>%3</td><td align='right'>%4</td>"
                           "<td align='right'>%5</td><td align='right'>%6</td><td align='right'>%7</td></tr>")
                .arg(esc(l.fieldByName(QStringLiteral("STOK_KODU")).asString()),
                     esc(l.fieldByName(QStringLiteral("STOK_ADI")).asString()), quantity(qty),
                     money(l.fieldByName(QStringLiteral("STHAR_BF")).asFloat()), money(net),
                     quantity(l.fieldByName(QStringLiteral("STHAR_KDV")).asFloat()), money(qty * net));
    }
    // The totals are the header's stored columns; they are not summed from the lines printed
    // above.
    html += QStringLiteral("</table><br><table align='right' cellpadding='2'>"
                           "<tr><td>Brüt Toplam</td><td align='right'>%1</td></tr>"
                           "<tr><td>İskonto</td><td align='right'>%2</td></tr>"
                           "<tr><td>KDV</td><td align='right'>%3</td></tr>"
                           "<tr><td><b>Genel Toplam</b></td><td align='right'><b>%4</b></td></tr></table>"
                           "</body></html>")
                .arg(m("BRUTTUTAR"), m("SAT_ISKT"), m("KDV"), m("GENELTOPLAM"));
    return html;
}

void EmbeddedPrinter::Print(DocumentKind kind, const QString& documentNo, const QString& customerCode) {
    QTextDocument doc;
    doc.setHtml(documentHtml(kind, documentNo, customerCode));

    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(m_folder))
        throw db::DbError(QStringLiteral("Baskı klasörü oluşturulamadı: %1").arg(m_folder));
    // Any character other than ASCII letters, digits, '_', '.' and '-' becomes '_'. For example,
    // kind code "6", number "A/1" and customer "C 01" give "6_A_1_C_01.pdf".
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_.-]"));
    const QString name =
        QStringLiteral("%1_%2_%3.pdf")
            .arg(tablesOf(kind).ftirsip, QString(documentNo).replace(unsafe, QStringLiteral("_")),
                 QString(customerCode).replace(unsafe, QStringLiteral("_")));
    const QString path = QDir(m_folder).filePath(name);
    // Removing an earlier file of the same name makes the check below judge only this print's
    // output.
    QFile::remove(path);
    {
        // This PDF printer lives only inside the block, so it has been destroyed before the file
        // is examined.
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setOutputFileName(path);
        pdf.setDocName(name);
        doc.print(&pdf);
    }
    // QTextDocument::print returns nothing, so a missing or empty file is the only sign the PDF
    // was not written.
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0)
        throw db::DbError(QStringLiteral("Belge PDF olarak yazılamadı: %1").arg(path));
    // Set only after a checked write; when Print throws earlier, lastFile keeps the previous path.
    m_lastFile = path;

    if (m_printerName.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(m_printerName);
    // A name the system does not know is refused. The printer must be valid and must report
    // exactly the name that was asked for.
    if (!printer.isValid() || printer.printerName() != m_printerName)
        throw db::DbError(QStringLiteral("Yazıcı bulunamadı: %1").arg(m_printerName));
    printer.setDocName(name);
    doc.print(&printer);
}

} // namespace netsis::embedded
