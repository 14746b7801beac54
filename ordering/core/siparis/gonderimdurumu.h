#pragma once

#include <QList>
#include <QString>
#include <optional>

class TProgramUser;
class TProperties;
namespace db {
class Database;
}

namespace siparis {

// What the send of the basket will find, read before the press: the facts
// the send checks, with the send's own texts where it has them.
struct GonderimGercekleri {
    bool yetki = false;            // the session right SiparisGecebilme
    bool plasiyer = false;         // a sales representative works for the customer
    QString durumu;                // the customer's lock state ("B", "C")
    bool kargoLimitAktif = false;  // the customer's cargo limit
    double toplam = 0;             // the basket's "Genel Toplam" of the ticked rows
    std::optional<double> vadeBorcu; // overdue debt the send would warn of

    static GonderimGercekleri oku(const TProgramUser& user, double toplam);
};

// One line of the panel; `engel`: the send will refuse.
struct DurumSatiri {
    QString ad;   // the label's component name
    QString metin;
    bool engel = false;
};

// The lines, in the order the send checks: the right, the minimum order
// (customer users), the freight limit, the overdue debt, the locks, an
// empty selection; "ready" when nothing will refuse the send.
QList<DurumSatiri> gonderimDurumu(const GonderimGercekleri& g, const TProperties& p);

// The overdue debt VadeKontrol would show for the customer (only with the
// warning on); nothing when it is below the limit or cannot be read.
std::optional<double> vadeBorcuOku(db::Database& dbSirket, const QString& cariKodu, const TProperties& p);

} // namespace siparis
