#pragma once

#include <QDate>
#include <QString>
#include <optional>

class TProgramUser;
namespace db {
class Database;
}

// Writing basket rows (TB_SEPET). A customer has one row per product, shared
// by whoever writes it (the customer or a sales representative): every write
// looks the pair up and changes the row found, in one write transaction, so
// two users adding the same product at once end with one row.
namespace sepet {

// The statements every basket writer uses.
QString sepetInsertSql(); // qrySepetInsert
QString sepetUpdateSql(); // qrySepetUpdate

struct SepetSatiri {
    int inckeyno = 0;
    double miktar = 0;
    double cepIsk = 0;
    QString kayitId;
    QString spNot;
    double ozelFiyat = 0;
};

// What one write sets.
struct SepetYazimi {
    QString stokKodu;
    double miktar = 0;
    double cepIsk = 0;
    QString spNot; // at most 35 characters are kept
    double ozelFiyat = 0;
};

enum class YazimSonucu { Eklendi, Guncellendi };

// The customer's row for a product, read under an update lock (on SQL
// Server; the embedded engine's write transaction already holds the file).
// Call inside a transaction.
std::optional<SepetSatiri> kilitliSatir(db::Database& db, const QString& cariKodu, const QString& stokKodu);

// Inserts or updates the current customer's row for the product (the
// writer's identity from the session), inside the caller's transaction.
YazimSonucu satirYaz(db::Database& db, const TProgramUser& user, const SepetYazimi& yazim);

// The same in its own write transaction: the look-up and the write are one.
YazimSonucu sepeteYaz(db::Database& db, const TProgramUser& user, const SepetYazimi& yazim);

// One open remainder of an order line (a row of the order-balance list).
struct SiparisBakiyesi {
    QString stokKodu;
    QString fisNo;
    double kalanMiktar = 0;
};

enum class BakiyeEklemeSonucu { Eklendi, SepetteVar };

// Records the cancellation of the remainder (tb_siparisbakiyeislem, "IPTAL",
// state "A", "Sepete eklendi.") and inserts the basket row ("Sipariş
// Bakiyeden") in one transaction: a failure leaves neither. When the
// customer's basket already holds the product nothing is written.
BakiyeEklemeSonucu bakiyeyiSepeteYaz(db::Database& db, const TProgramUser& user,
                                     const SiparisBakiyesi& bakiye, const QDate& bugun);

// A quantity as the messages show it ("general" number format, Turkish).
QString genelSayi(double deger);

} // namespace sepet
