#include "orderdb/demo/generator.h"
#include "orderdb/demo/sqlexec.h"

#include <QDateTime>
#include <QStringList>
#include <sqlite3.h>

namespace orderdb {

// Equivalence groups as the maintenance makes them (TB_STOKSABIT.MUADILID,
// the search's codes follow): one group of thirty products, every other one
// in stock in the first search store, and ten groups of three with one
// member in stock; two complementary groups of brake and timing parts. The
// first product of the large group gets two thousand movement lines this
// year (the movement list's heaviest case). The test fixture gets none of it.
void seedVersion85(SeedContext& ctx) {
    if (ctx.scale.factor <= DemoScale::fixture().factor)
        return;
    sqlite3* db = ctx.db;
    const QStringList buyuk =
        sqlColumn(db, "SELECT STOK_KODU FROM TBLSTSABIT WHERE rowid % 97 = 5 ORDER BY rowid LIMIT 30");
    const QStringList kucuk =
        sqlColumn(db, "SELECT STOK_KODU FROM TBLSTSABIT WHERE rowid % 89 = 7 ORDER BY rowid LIMIT 30");
    if (buyuk.isEmpty() || kucuk.isEmpty())
        return;
    const QString depo =
        sqlColumn(db, "SELECT DEPO_KODU FROM TB_ARAMADEPO WHERE SIRA = 0").value(0, QStringLiteral("20"));
    const auto bakiye = [&](const QString& kod, double miktar) {
        execSql(db,
                "INSERT OR REPLACE INTO TB_STOKDEPO (STOK_KODU, DEPO_KODU, GIRIS_MIK, CIKIS_MIK) VALUES (?, "
                "?, ?, 0)",
                {kod, depo.toInt(), miktar});
    };
    const auto grupYap = [&](const QStringList& uyeler) {
        execSql(db,
                "UPDATE TB_STOKSABIT SET MUADILID = (SELECT MAX(MUADILID) + 1 FROM TB_STOKSABIT) "
                "WHERE STOK_KODU = ?",
                {uyeler.first()});
        for (const QString& kod : uyeler.mid(1))
            execSql(
                db,
                "UPDATE TB_STOKSABIT SET MUADILID = (SELECT MUADILID FROM TB_STOKSABIT WHERE STOK_KODU = ?) "
                "WHERE STOK_KODU = ?",
                {uyeler.first(), kod});
    };
    grupYap(buyuk);
    for (int i = 0; i < buyuk.size(); ++i)
        bakiye(buyuk[i], i % 2 == 0 ? 25.0 + i : 0.0);
    for (int g = 0; g + 3 <= kucuk.size(); g += 3) {
        grupYap(kucuk.mid(g, 3));
        for (int i = 0; i < 3; ++i)
            bakiye(kucuk[g + i], i == 0 ? 12.0 : 0.0);
    }

    execSql(db, "INSERT INTO TB_TAMAMLAYICI_URUN (ACIKLAMA) VALUES ('FREN BAKIM SETİ')", {});
    const qint64 fren = sqlite3_last_insert_rowid(db);
    execSql(db, "INSERT INTO TB_TAMAMLAYICI_URUN (ACIKLAMA) VALUES ('TRİGER SETİ')", {});
    const qint64 triger = sqlite3_last_insert_rowid(db);
    // Four members each, or as many as a small catalogue has.
    for (int i = 0; i < qMin(4, int(buyuk.size())); ++i)
        execSql(db,
                "INSERT OR IGNORE INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (?, ?)",
                {fren, buyuk[i]});
    for (int i = 0; i < qMin(4, int(kucuk.size())); ++i)
        execSql(db,
                "INSERT OR IGNORE INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (?, ?)",
                {triger, kucuk[i]});

    // Two thousand lines this year for the first product of the large group.
    const QDate bugun = QDate::currentDate();
    const QDate yilBasi(bugun.year(), 1, 1);
    const int gunler = int(yilBasi.daysTo(bugun)) + 1;
    SqlStatement hareket(
        db, "INSERT INTO TBLSTHAR (SUBE_KODU,STOK_KODU,FISNO,SIRA,STHAR_GCMIK,STHAR_GCKOD,STHAR_TARIH,"
            "STHAR_NF,STHAR_BF,STHAR_KDV,DEPO_KODU,STHAR_ACIKLAMA,STHAR_CARIKOD,STHAR_FTIRSIP,STHAR_HTUR,"
            "STHAR_BGTIP) VALUES (0,?,?,1,?,?,?,?,?,20,?,?,?,'1',?,'F')");
    for (int i = 0; i < 2000; ++i) {
        const bool giris = i % 5 == 0;
        const QDateTime zaman(yilBasi.addDays(i * gunler / 2000), QTime(9, 0).addSecs(60 * (i % 480)));
        hareket.run({buyuk.first(), QStringLiteral("H%1").arg(i, 14, 10, QLatin1Char('0')),
                     double(giris ? 40 : 1 + i % 7), giris ? QStringLiteral("G") : QStringLiteral("C"), zaman,
                     100.0, 120.0, depo.toInt(),
                     giris ? QStringLiteral("Alış faturası") : QStringLiteral("Satış faturası"),
                     giris ? QStringLiteral("320-01-001") : QStringLiteral("B%1").arg(1001 + i % 20),
                     giris ? QStringLiteral("A") : QStringLiteral("H")});
    }
}

} // namespace orderdb
