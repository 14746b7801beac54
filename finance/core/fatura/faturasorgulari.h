#pragma once

#include "app/core/db/query.h"
#include "app/core/report/report.h"

#include <QDateTime>

// The invoice detail's statements: the ERP document's header with the
// customer, its lines, its extra texts and its electronic document; and the
// printed invoice.
namespace fatura {

// The lines of a document kind (FTIRSIP): movement direction and document
// type; kinds other than "1" to "4" have neither.
struct SatirFiltresi {
    QString gckod;
    QString bgtip;
    bool bgtipVar = false;
};
SatirFiltresi satirFiltresi(const QString& ftirsip);

class FaturaSorgulari {
public:
    explicit FaturaSorgulari(db::Database& db);

    // qryFatura: the document of that number, customer and date with the
    // customer's name and address, EBELGEMI and ARATOPLAM; false without one.
    bool faturaAc(const QString& faturaNo, const QString& cariKodu, const QDateTime& tarih);
    db::Query& qryFatura() { return m_qryFatura; }

    // qryFaturaSatir for the open header; the lines with the calculated field
    // ISK1 (the first discount as a percentage) in satirlar().
    void satirlarAc(const QString& faturaNo, const QString& cariKodu);
    db::Query& qryFaturaSatir() { return m_qryFaturaSatir; }
    db::ResultSetPtr satirlar() const { return m_satirlar; }

    // qryFaturaEk: ACIK1 .. ACIK4 of the open header.
    void ekAc(const QString& faturaNo, const QString& cariKodu);
    db::Query& qryFaturaEk() { return m_qryFaturaEk; }

    // "EXEC ap_eBelgeBilgi :BELGENO": false when the document has none.
    bool eBelgeBilgi(const QString& belgeNo, QString* tip, QString* uuid);

    void kapat();

private:
    db::Database& m_db;
    db::Query m_qryFatura;
    db::Query m_qryFaturaSatir;
    db::Query m_qryFaturaEk;
    db::ResultSetPtr m_satirlar;
};

// The printed invoice (FaturaReport): the header of `fatura` (one row of
// qryFatura) as variables, one line per row of the lines, the totals block and
// `yaziIle` ("YALNIZ : " and the amount in words), form code and page numbers
// in the page footer.
report::Report faturaRaporu(const db::DataSet& fatura, const QString& firmaUnvan, const QString& yaziIle);

// "YALNIZ : " followed by the general total in words (TutarYazi, mode 0).
QString yaziIle(double genelToplam);

} // namespace fatura
