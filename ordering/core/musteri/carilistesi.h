#pragma once

#include "app/core/db/resultset.h"
#include "app/core/db/types.h"

#include <QStringList>

namespace db {
class Database;
}

namespace musteri {

// The filter modes of the quick customer list.
enum class CariFiltre { Tumu, Sepet, Online, Ara };

struct CariListeIstegi {
    CariFiltre filtre = CariFiltre::Tumu;
    QString araMetni;               // the "Ara" text as typed
    QStringList plasiyerCariKisit;  // ready conditions from the server's own record, in order
    int vadeGecmisGun = 0;          // Vade_GecmisGun: the overdue threshold in days
    QString veritabani;             // KDatabase: the order database's name
};

struct CariListeSorgusu {
    QStringList satirlar;
    db::ParamList params;
};

// The statement of the quick customer list: customers with balance and
// overdue part, narrowed by the mode and the sales rep's restriction, ordered
// by code. Typed text travels as a parameter. "Online" asks the server's
// connection list; the embedded database answers from its own list of live
// client connections.
CariListeSorgusu cariListeSorgusu(const CariListeIstegi& istek, db::EngineKind motor);

// Runs the statement (qrySolPanel).
db::ResultSetPtr CariListeGetir(db::Database& dbSirket, const CariListeIstegi& istek);

} // namespace musteri
