#pragma once

#include "app/core/grid/kolonayarlari.h"

#include <optional>

class TProgramUser;
namespace db {
class Database;
}

namespace grid {

// Where a user's column settings live: tb_carisabit by customer code for a
// customer login, tb_plasiyer by account code for sales reps and staff.
struct KolonAyarSahibi {
    bool musteri = true;
    QString kod;
    static KolonAyarSahibi of(const TProgramUser& user);
};

// The settings row as the grid layout reads it (the setting columns named
// one by one); nullopt when the user has no row. A setting column missing on
// the server raises the database error.
std::optional<KolonAyarDegerleri> gridDegerleriniOku(db::Database& db, const KolonAyarSahibi& sahip);

// The settings row as the settings dialog reads it ("select *").
std::optional<KolonAyarDegerleri> kolonAyarlariniOku(db::Database& db, const KolonAyarSahibi& sahip);

// Writes every setting but kl_TedarikciDurum, with the title and the two
// multipliers; answers the rows changed.
qint64 kolonAyarlariniKaydet(db::Database& db, const KolonAyarSahibi& sahip, const KolonAyarDegerleri& degerler);

} // namespace grid
