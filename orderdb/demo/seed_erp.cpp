#include "app/core/common/sifre.h"
#include "app/core/db/dberror.h"
#include "orderdb/demo/generator.h"
#include "orderdb/demo/sqlexec.h"

#include <sqlite3.h>

namespace orderdb {

// The ERP side of the demo: the company database's login with its default
// (empty) password, the ERP user the demo staff carry (NETSIS / netsis), the
// customers copied from the order database's customer cards, condition
// pricing on branch 1 (off on branch 2) with prices of the condition codes
// K1-K3 for every fourth of the first 2000 products, and series "A" as the
// default numbering of orders and dispatch notes.
void seedVersion10(SeedContext& ctx) {
    {
        RowWriter w(ctx.db, "TBLVTKULLANICI", "KULLANICI_ADI,SIFRE_OZETI");
        w.row({QStringLiteral("UMABQPGQ"), SifreOzeti(QString())});
    }
    {
        RowWriter w(ctx.db, "TBLNETKULLANICI", "KULLANICI_ADI,SIFRE_OZETI");
        w.row({QStringLiteral("NETSIS"), SifreOzeti(QStringLiteral("netsis"))});
    }
    {
        RowWriter w(ctx.db, "TBLSFATUPRM", "SUBE_KODU,C_YEDEK16");
        w.row({1, QStringLiteral("E")});
        w.row({2, QStringLiteral("H")});
    }
    {
        RowWriter w(ctx.db, "TBLBELGESERI", "FTIRSIP,SERI,SON_NO,VARSAYILAN");
        w.row({QStringLiteral("6"), QStringLiteral("A"), 0, QStringLiteral("E")});
        w.row({QStringLiteral("3"), QStringLiteral("A"), 0, QStringLiteral("E")});
    }
    execSql(ctx.db,
         "INSERT INTO TBLCASABIT (CARI_KOD,CARI_ISIM,CARI_ADRES,CARI_IL,CARI_ILCE,CARI_TEL,PLASIYER_KODU,"
         "KOSULKODU,SUBE_KODU) "
         "SELECT CARI_KOD,CARI_ISIM,ADRES1,IL,ILCE,TELEFON,PLASIYER_KODU,KOSUL_KODU,1 FROM tb_carisabit");

    execSql(ctx.db,
         "INSERT INTO TBLKOSULFIYAT (KOSULKODU,STOK_KODU,SUBE_KODU,FIYAT,ODEGUN,BASTARIH) "
         "SELECT K.KOD, S.STOK_KODU, 1, ROUND(S.SATIS_FIAT1 * K.CARPAN, 2), K.GUN, '2024-01-01 00:00:00.000' "
         "FROM TBLSTSABIT S, (SELECT 'K1' AS KOD, 0.95 AS CARPAN, 30 AS GUN UNION ALL SELECT 'K2', 0.90, 60 "
         "UNION ALL SELECT 'K3', 0.85, 90) K WHERE S.rowid % 4 = 1 AND S.rowid <= 2000 ORDER BY S.rowid, "
         "K.KOD");
}

} // namespace orderdb
