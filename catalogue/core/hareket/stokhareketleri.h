#pragma once

#include "app/core/db/resultset.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Database;
}

namespace katalog {

// A fiscal year of the ERP: the company database holding it and the year.
struct MaliYil {
    QString sirket;  // what the movement procedures receive as YIL
    QString yil;     // what the year list shows
};

// "SELECT SIRKET,YIL FROM TB_STOKTABLO ORDER BY YIL DESC": newest first.
QList<MaliYil> maliYillar(db::Database& db);

// "SELECT ONCEKI_KOD FROM TB_STOKSABIT WHERE STOK_KODU = :STKODU"; empty
// without a row.
QString oncekiKod(db::Database& db, const QString& stokKodu);

// The customer codes of the movements-by-customer list: the linked accounts
// of `ayniCari`, or only `cariKodu` when there are none.
QStringList hareketCarileri(db::Database& db, const QString& ayniCari, const QString& cariKodu);

// "EXEC ap_GetStokHareket :STOKKODU,:SUBEKODU,:YIL,:PLASIYERKODU" with
// branch 0; an empty `plasiyerKodu` is passed as NULL.
db::ResultSetPtr stokHareketleri(db::Database& db, const QString& stokKodu, const QString& yil,
                                 const QString& plasiyerKodu);

// "EXEC ap_GetCariStokHareket :STOKKODU,:CARIKOD,:YIL,:PLASIYERKODU".
db::ResultSetPtr cariStokHareketleri(db::Database& db, const QString& stokKodu, const QString& cariKod,
                                     const QString& yil, const QString& plasiyerKodu);

} // namespace katalog
