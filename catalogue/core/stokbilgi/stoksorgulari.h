#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Database;
}

// The small server lookups behind hints and panels; each runs one statement
// on a temporary query. Lookups that find no row answer an empty text or 0.
class StokSorgulari {
public:
    explicit StokSorgulari(db::Database& db) : m_db(db) {}

    // Open incoming (purchase) order lines of branch 0 ("G"), latest date and
    // open quantity: acikSatinalmaYazisi(...) or empty.
    QString acikSatinalmaMetni(const QString& stokKodu);
    // Open customer order lines ("C"): acikMusteriSiparisYazisi(...) or empty.
    QString acikMusteriSiparisMetni(const QString& stokKodu, bool plasiyer);
    // The hint of the first stock-state column for anyone but a customer:
    // purchase text, "\r", customer-order text.
    QString acikSiparisIpucu(const QString& stokKodu, bool plasiyer);
    // "EXEC ap_GetStokBilgi :STOKKODU": first column of the first row; any failure: empty.
    QString stokNotu(const QString& stokKodu);
    // "EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI": first column of the first row.
    QString tedarikciStokMetni(const QString& stokKodu, bool plasiyer);
    // "SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID"; 0 without a row.
    double dovizKuru(int dovizId);
    // The product's long information text "BILGI" of TBLSTOKBIL (the stock
    // code passed through TurkceCevir); empty without a row.
    QString urunBilgisi(const QString& stokKodu);

private:
    db::Database& m_db;
};
