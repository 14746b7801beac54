#include "app/core/db/dberror.h"
#include "orderdb/demo/generator.h"
#include "orderdb/demo/sqlexec.h"
#include "orderdb/engine/sqlitevalues.h"

#include <QDateTime>
#include <QStringList>
#include <sqlite3.h>

namespace orderdb {

namespace {

QStringList kodlar(sqlite3* db, const QByteArray& sql) {
    QStringList out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
        throw db::DbError(QString::fromUtf8(sqlite3_errmsg(db)));
    while (sqlite3_step(st) == SQLITE_ROW)
        out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return out;
}

void calistir(sqlite3* db, const char* sql, std::initializer_list<QVariant> degerler) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        throw db::DbError(QString::fromUtf8(sqlite3_errmsg(db)));
    int i = 1;
    for (const QVariant& v : degerler)
        bindValue(st, i++, v);
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw db::DbError(QString::fromUtf8(sqlite3_errmsg(db)));
}

} // namespace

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
    const QStringList buyuk = kodlar(db, "SELECT STOK_KODU FROM TBLSTSABIT WHERE rowid % 97 = 5 ORDER BY rowid LIMIT 30");
    const QStringList kucuk = kodlar(db, "SELECT STOK_KODU FROM TBLSTSABIT WHERE rowid % 89 = 7 ORDER BY rowid LIMIT 30");
    if (buyuk.isEmpty() || kucuk.isEmpty())
        return;
    const QString depo = kodlar(db, "SELECT DEPO_KODU FROM TB_ARAMADEPO WHERE SIRA = 0").value(0, QStringLiteral("20"));
    const auto bakiye = [&](const QString& kod, double miktar) {
        calistir(db, "INSERT OR REPLACE INTO TB_STOKDEPO (STOK_KODU, DEPO_KODU, GIRIS_MIK, CIKIS_MIK) VALUES (?, ?, ?, 0)",
                 {kod, depo.toInt(), miktar});
    };
    const auto grupYap = [&](const QStringList& uyeler) {
        calistir(db,
                 "UPDATE TB_STOKSABIT SET MUADILID = (SELECT MAX(MUADILID) + 1 FROM TB_STOKSABIT) "
                 "WHERE STOK_KODU = ?",
                 {uyeler.first()});
        for (const QString& kod : uyeler.mid(1))
            calistir(db,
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

    calistir(db, "INSERT INTO TB_TAMAMLAYICI_URUN (ACIKLAMA) VALUES ('FREN BAKIM SETİ')", {});
    const qint64 fren = sqlite3_last_insert_rowid(db);
    calistir(db, "INSERT INTO TB_TAMAMLAYICI_URUN (ACIKLAMA) VALUES ('TRİGER SETİ')", {});
    const qint64 triger = sqlite3_last_insert_rowid(db);
    // Four members each, or as many as a small catalogue has.
    for (int i = 0; i < qMin(4, int(buyuk.size())); ++i)
        calistir(db, "INSERT OR IGNORE INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (?, ?)",
                 {fren, buyuk[i]});
    for (int i = 0; i < qMin(4, int(kucuk.size())); ++i)
        calistir(db, "INSERT OR IGNORE INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (?, ?)",
                 {triger, kucuk[i]});

    // Two thousand lines this year for the first product of the large group.
    const QDate bugun = QDate::currentDate();
    const QDate yilBasi(bugun.year(), 1, 1);
    const int gunler = int(yilBasi.daysTo(bugun)) + 1;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db,
                           "INSERT INTO TBLSTHAR (SUBE_KODU,STOK_KODU,FISNO,SIRA,STHAR_GCMIK,STHAR_GCKOD,STHAR_TARIH,"
                           "STHAR_NF,STHAR_BF,STHAR_KDV,DEPO_KODU,STHAR_ACIKLAMA,STHAR_CARIKOD,STHAR_FTIRSIP,STHAR_HTUR,"
                           "STHAR_BGTIP) VALUES (0,?,?,1,?,?,?,?,?,20,?,?,?,'1',?,'F')",
                           -1, &st, nullptr) != SQLITE_OK)
        throw db::DbError(QString::fromUtf8(sqlite3_errmsg(db)));
    for (int i = 0; i < 2000; ++i) {
        const bool giris = i % 5 == 0;
        const QDateTime zaman(yilBasi.addDays(i * gunler / 2000), QTime(9, 0).addSecs(60 * (i % 480)));
        const std::initializer_list<QVariant> d = {
            buyuk.first(), QStringLiteral("H%1").arg(i, 14, 10, QLatin1Char('0')), double(giris ? 40 : 1 + i % 7),
            giris ? QStringLiteral("G") : QStringLiteral("C"), zaman, 100.0, 120.0, depo.toInt(),
            giris ? QStringLiteral("Alış faturası") : QStringLiteral("Satış faturası"),
            giris ? QStringLiteral("320-01-001") : QStringLiteral("B%1").arg(1001 + i % 20),
            giris ? QStringLiteral("A") : QStringLiteral("H")};
        int k = 1;
        for (const QVariant& v : d)
            bindValue(st, k++, v);
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) {
            const QString hata = QString::fromUtf8(sqlite3_errmsg(db));
            sqlite3_finalize(st);
            throw db::DbError(hata);
        }
    }
    sqlite3_finalize(st);
}

} // namespace orderdb
