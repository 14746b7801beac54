#pragma once

#include "app/core/db/resultset.h"

#include <QString>
#include <optional>

namespace db {
class Database;
}

// The order detail's statements on dbSirket: the customer's balance, the
// profit score, the totals recalculation after a line change, line delete,
// accounting approval, order delete and the representatives to choose from.
// Failures are db::DbError.
namespace siparisdetay {

struct CariBakiye {
    double borc = 0;
    double alacak = 0;
    double bakiye = 0; // |borc - alacak|
};
// The customer's debits and credits from its account movements (tblcahar).
CariBakiye cariBakiye(db::Database& db, const QString& cariKod);

// The margin of an order in percent: (net - purchase) x 100 / net over its
// lines (qryPuanHesap); nullopt when the net total is 0 (no score).
std::optional<double> karMarji(db::Database& db, int siparisNo);
// The score letter of a margin: <= 0 "H", <= 5 "G", <= 10 "F", <= 15 "E",
// <= 20 "D", <= 25 "C", <= 30 "B", above "A" (a bound belongs to the lower band).
QString puanHarfi(double marj);
// The letter of an order; empty when it has no score.
QString siparisPuani(db::Database& db, int siparisNo);

// actAltHesapExecute: the order's header totals from its lines, each line's
// money rounded to kuruş, so the header equals the lines to the kuruş.
void altToplamHesapla(db::Database& db, int siparisNo, const QString& cariKodu);

// "Satir Sil": removes one line.
void satirSil(db::Database& db, qint64 incKeyNo);
// "Muhasebe Onay": approved for accounting by the user.
void muhasebeOnayla(db::Database& db, int siparisNo, const QString& kullaniciKodu);
// "Siparişi Sil": the order leaves the queue (state "S"); nothing is removed.
// False (nothing written) when the order no longer waits.
bool siparisSil(db::Database& db, int siparisNo, const QString& kullaniciKodu);

// EXEC ap_GetPlasiyer: PLASIYER_KODU, PLASIYER_ACIKLAMA.
db::ResultSetPtr plasiyerler(db::Database& db);

// A typed ERP document number is empty or exactly 15 characters.
bool belgeNoGecerli(const QString& belgeNo);

} // namespace siparisdetay
