#include "orderdb/demo/generator.h"
#include "orderdb/demo/katalogverisi.h"
#include "orderdb/demo/sqlexec.h"

#include <QDateTime>

namespace orderdb {

// The distributor's branches and the ERP's stock master: the demo catalogue's
// codes, names, OEM codes, group codes and list prices (the catalogue step of
// version 30 adds the rest of each product from the same stream).
void seedVersion1(SeedContext& ctx) {
    // The catalogue is written in one transaction: keep it in memory until
    // the commit (up to 1 GB, which the million-product catalogue needs).
    execSql(ctx.db, "PRAGMA cache_size = -1048576");
    {
        RowWriter w(ctx.db, "TB_AYARLAR", "ID,SUBE_KODU,DEPO_KODU,SUBE_ADI");
        w.row({1, 1, 20, QStringLiteral("MERKEZ DEPO")});
    }
    {
        RowWriter w(ctx.db, "TB_SUBELER", "SUBE_KODU,DEPO_KODU,SUBE_ADI");
        w.row({1, 20, QStringLiteral("MERKEZ DEPO")});
        w.row({2, 30, QStringLiteral("ANKARA ŞUBE")});
    }
    // Gathered first and moved in one statement: the stock master's triggers
    // (the search index) then run inside a single statement.
    execSql(ctx.db, "CREATE TEMP TABLE ps_urun (STOK_KODU, STOK_ADI, GRUP_KODU, URETICI_KODU, OLCU_BR1, SATIS_FIAT1, "
                    "KDV_ORANI, KAYITTARIHI)");
    {
        RowWriter w(ctx.db, "temp.ps_urun",
                    "STOK_KODU,STOK_ADI,GRUP_KODU,URETICI_KODU,OLCU_BR1,SATIS_FIAT1,KDV_ORANI,KAYITTARIHI");
        // Counted in UTC: the same times on every machine, whatever its time zone.
        const QDateTime base(QDate(2024, 1, 1), QTime(9, 0), Qt::UTC);
        katalog::UrunUretici uretici;
        for (int i = 0; i < ctx.scale.products(); ++i) {
            const katalog::Urun u = uretici.sonraki();
            w.row({u.kod, u.ad, u.grupKodu, u.oem, u.birim, u.fiyat, 20.0, base.addSecs(qint64(i) * 37)});
        }
    }
    execSql(ctx.db, "INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, GRUP_KODU, URETICI_KODU, OLCU_BR1, SATIS_FIAT1, "
                    "KDV_ORANI, KAYITTARIHI) SELECT * FROM temp.ps_urun ORDER BY rowid; DROP TABLE temp.ps_urun");
}

} // namespace orderdb
