#include "orderdb/demo/generator.h"

#include <QDateTime>
#include <QStringList>

namespace orderdb {

// The large basket: dealer B1001's basket grows to 300 products (fewer when
// the catalogue is smaller), about two in three written by the dealer
// (terminals 1 and 2) and the rest by its representative P01, some ticked,
// some with a pocket discount, a note or a special price. Two of its products
// show the awkward cases: one without a price, one with a warning text.
void seedVersion45(SeedContext& ctx) {
    const QStringList held = sqlColumn(ctx.db, "SELECT stok_kodu FROM TB_SEPET WHERE cari_kodu = 'B1001'");
    const QStringList catalogue = sqlColumn(
        ctx.db, "SELECT STOK_KODU FROM TBLSTSABIT WHERE MUSTERIYE_KAPALI = 0 ORDER BY STOK_KODU LIMIT 2000");
    const int wanted = 300 - int(held.size());
    DemoRandom rnd(45);
    QStringList added;
    {
        RowWriter w(ctx.db, "TB_SEPET",
                    "cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,kayit_id,sp_not,"
                    "OZELFIYAT,"
                    "sp_onay,kayit_zamani");
        const QDateTime base(QDate(2024, 3, 4), QTime(8, 45));
        const int step = qMax(1, int(catalogue.size()) / qMax(1, wanted));
        for (int i = 0; i < catalogue.size() && added.size() < wanted; i += step) {
            const QString& kod = catalogue.at(i);
            if (held.contains(kod, Qt::CaseInsensitive))
                continue;
            const int n = int(added.size());
            const bool rep = n % 3 == 2;
            const int terminal = rep ? 1 : (n % 7 == 0 ? 2 : 1);
            w.row({QStringLiteral("B1001"), kod, rnd.between(1, 24),
                   rep ? QStringLiteral("E") : QStringLiteral("H"),
                   rep ? QStringLiteral("P01") : QStringLiteral(""), terminal, rep && n % 5 == 0 ? 2.5 : 0.0,
                   rep ? QStringLiteral("P01") : QStringLiteral("B1001"),
                   n % 11 == 0 ? QStringLiteral("Acil gönderilsin") : QStringLiteral(""),
                   rep && n % 17 == 0 ? rnd.money(50, 400) : 0.0, n % 4 == 0 ? 1 : 0, base.addSecs(45 * n)});
            added << kod;
        }
    }
    if (added.size() >= 2) {
        execSql(ctx.db, "UPDATE TBLSTSABIT SET SATIS_FIAT1 = 0 WHERE STOK_KODU = ?",
                {added.at(added.size() / 3)});
        execSql(
            ctx.db,
            "UPDATE TBLSTSABIT SET UYARI = 'Bu ürün çift olarak sipariş edilmelidir.' WHERE STOK_KODU = ?",
            {added.at(added.size() / 2)});
    }
}

} // namespace orderdb
