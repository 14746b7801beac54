#pragma once

#include <QString>

class TProgramUser;
namespace db {
class Database;
}

namespace musteri {

// The database part of loading the current customer: reads the customer's row
// of VW_CARI into the session's customer fields. `CariKodu` takes the code
// even when the view does not know it; every other field is then empty (false).
void MusteriYukle(db::Database& dbSirket, TProgramUser& user, const QString& kod);

// True when more than one account carries the link code.
bool AyniCariVarMi(db::Database& dbSirket, const QString& ayniKod);

// The lock announcement of a customer's state: "B" and "C" have their text,
// any other state none (empty).
QString kilitMesaji(const QString& durumu);

} // namespace musteri
