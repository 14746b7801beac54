#pragma once

#include "app/core/db/query.h"
#include "app/core/report/report.h"

#include <QString>

// The account statement's statements on the order database: the statement
// of the current customer with its totals, the monthly debt table, the
// statement for printing with the customer's header, and the previous year's
// statement with its totals.
namespace ekstre {

// The balance shown beside the totals: the amount and the side it is on.
// Debit equal to credit is a zero credit balance.
struct Bakiye {
    double tutar = 0;
    QString baslik; // "Borç Bakiye" or "Alacak Bakiye"
};
Bakiye bakiyeHesapla(double borc, double alacak);

// The customer's header of a printed statement.
struct EkstreBasligi {
    QString firmaUnvan;
    QString cariKod, cariIsim, cariAdres, cariIl, cariIlce, cariTel;
    double toplamBorc = 0;
    double toplamAlacak = 0;
};

// The printed statement (OncekiSeneHareket, A4): the firm title, the customer,
// one line per movement with the running balance, the totals under the amount
// columns and "Sayfa n / m".
report::Report ekstreRaporu(const EkstreBasligi& baslik);

class EkstreSorgulari {
public:
    explicit EkstreSorgulari(db::Database& db);

    // ap_CariHareket (90 s): rows in spCariHareket(), the totals in its
    // @TBORC and @TALACAK.
    void cariHareketAc(const QString& cariKod);
    db::StoredProc& spCariHareket() { return m_spCariHareket; }

    // "EXEC ap_GetAylikBorc :CARIKOD" into qryAylikBorc().
    void aylikBorcAc(const QString& cariKod);
    db::Query& qryAylikBorc() { return m_qryAylikBorc; }

    // ap_CariHareketDokumu (90 s) for the printed statement; the header's
    // customer fields and totals from its outputs.
    void cariHareketDokumuAc(const QString& cariKod, EkstreBasligi* baslik);
    db::StoredProc& spCariHareketDokumu() { return m_spDokum; }

    // "EXEC ap_OncekiSeneCariHareket :CARIKOD" into qryOncekiSeneHareket(),
    // and the year's debit and credit totals (ap_OncekiSeneCariToplam).
    void oncekiSeneAc(const QString& cariKod);
    db::Query& qryOncekiSeneHareket() { return m_qryOncekiSene; }
    void oncekiSeneToplam(const QString& cariKod, double* borc, double* alacak);

private:
    db::Database& m_db;
    db::StoredProc m_spCariHareket;
    db::Query m_qryAylikBorc;
    db::StoredProc m_spDokum;
    db::Query m_qryOncekiSene;
};

} // namespace ekstre
