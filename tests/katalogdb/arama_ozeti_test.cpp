// The search's kept summaries (a product's flags, shelf code and store rows, its
// equivalence group's member and in-stock counts) must stay what the tables
// they come from say, whatever writes them; and the equivalents marker read
// from them must be what the members' own stock says.
#include "orderdb/functions.h"
#include "tests/support/katalogfixture.h"
#include "tests/support/testregistry.h"

#include <QTest>

#include <sqlite3.h>

namespace {

using namespace fixturestok;

// Opens the fixture's file directly through the SQLite C API as a second connection, so each
// step's SQL runs exactly as written and the database's own triggers must keep the summaries.
class Ham {
public:
    explicit Ham(const QString& yol) {
        // Opens read-write without the create flag, so it works only on an existing file.
        sqlite3_open_v2(yol.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        // Waits up to 10 seconds for locks held by the fixture's own connection instead of failing
        // at once.
        sqlite3_busy_timeout(m_db, 10000);
        // SQLite looks up custom functions per connection, so the app's functions must be
        // registered on this one too.
        orderdb::registerFunctions(m_db);
        // With recursive triggers on, writes made inside a trigger fire triggers in turn, and
        // REPLACE fires delete triggers for the rows it removes.
        calistir("PRAGMA recursive_triggers=ON");
    }
    ~Ham() { sqlite3_close_v2(m_db); }

    // Returns an empty string on success, otherwise the error message; sqlite3_exec runs each
    // statement in the text in turn and stops at the first that fails.
    QString calistir(const QString& sql) {
        char* hata = nullptr;
        if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &hata) == SQLITE_OK)
            return {};
        const QString m = QString::fromUtf8(hata);
        sqlite3_free(hata);
        return m;
    }
    // Every row as one line of text, in the statement's order.
    QStringList satirlar(const char* sql) {
        QStringList out;
        sqlite3_stmt* st = nullptr;
        // Only the first statement of the text is compiled; a compile error comes back as a single
        // "HATA:" line instead of rows.
        if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK)
            return {QStringLiteral("HATA: ") + QString::fromUtf8(sqlite3_errmsg(m_db))};
        // Stepping stops at the first result that is not a row, errors included, keeping the rows
        // read so far.
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList hucre;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                hucre << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
            out << hucre.join(u'|');
        }
        sqlite3_finalize(st);
        return out;
    }

private:
    sqlite3* m_db = nullptr;
};

// The summaries, and the same worked out again from the tables.
const char kOzet[] =
    "SELECT rid, MUADILID, IMG, STOKNOT, TAMAMLAYICI, TSTOK, RAF_KODU, KAMPANYA, KOSUL, GELEN, SATIS, SEPETTE "
    "FROM TB_STOKARAMA_OZET ORDER BY rid";
// Recomputes each summary column per product, keyed by rowid, so rid must hold the product's
// rowid; the group id is 0 without a group or with an empty group name, flags are EXISTS values 0
// or 1, supplier stock counts only a positive MIKTAR, GELEN only 'G' order lines and SATIS only
// 'C' movement lines.
const char kOzetYeniden[] =
    "SELECT s.rowid, IFNULL((SELECT g.MUADILID FROM TB_MUADILGRUP g WHERE g.MUADIL_GRUP = s.MUADIL_GRUP "
    "AND IFNULL(s.MUADIL_GRUP, '') <> ''), 0), EXISTS (SELECT 1 FROM TBLEVRAK e WHERE e.KOD = s.STOK_KODU), "
    "EXISTS (SELECT 1 FROM TB_STOKNOT n WHERE n.STOK_KODU = s.STOK_KODU), "
    "EXISTS (SELECT 1 FROM tb_tamamlayici_urundetay t WHERE t.stok_kodu = s.STOK_KODU), "
    "EXISTS (SELECT 1 FROM TB_TEDARIKCISTOK t WHERE t.STOK_KODU = s.STOK_KODU AND t.MIKTAR > 0), "
    "IFNULL((SELECT x.KULL1S FROM TBLSTSABITEK x WHERE x.STOK_KODU = s.STOK_KODU), ''), "
    "EXISTS (SELECT 1 FROM TB_KAMPANYA k WHERE k.STOK_KODU = s.STOK_KODU), "
    "EXISTS (SELECT 1 FROM TBLKOSULFIYAT f WHERE f.STOK_KODU = s.STOK_KODU), "
    "EXISTS (SELECT 1 FROM TBLSIPATRA t WHERE t.STOK_KODU = s.STOK_KODU AND t.STHAR_GCKOD = 'G'), "
    "EXISTS (SELECT 1 FROM TBLSTHAR h WHERE h.STOK_KODU = s.STOK_KODU AND h.STHAR_GCKOD = 'C'), "
    "EXISTS (SELECT 1 FROM TB_SEPET b WHERE b.stok_kodu = s.STOK_KODU) FROM TBLSTSABIT s ORDER BY s.rowid";
// Groups with both counts zero are left out, because the join below yields no row for a group
// without members; a group losing its last member must fall to 0 and 0 to disappear on both sides.
const char kGrup[] = "SELECT MUADILID, ADET, ADET_ACIK FROM TB_MUADILGRUP WHERE ADET <> 0 OR ADET_ACIK <> 0 ORDER BY 1";
// COUNT gives all members, and summing the comparison counts those open to customers, each adding
// 1.
const char kGrupYeniden[] =
    "SELECT g.MUADILID, COUNT(*), SUM(s.MUSTERIYE_KAPALI = 0) FROM TB_MUADILGRUP g JOIN TBLSTSABIT s "
    "ON s.MUADIL_GRUP = g.MUADIL_GRUP GROUP BY g.MUADILID ORDER BY 1";
// Stores with both counts zero are left out for the same reason as in kGrup.
const char kDepo[] =
    "SELECT MUADILID, DEPO_KODU, STOKTA, STOKTA_ACIK FROM TB_MUADILDEPO WHERE STOKTA <> 0 OR STOKTA_ACIK <> 0 ORDER BY 1, 2";
// A store row counts only with a positive balance: 5 in and 0 out counts, 4 in and 4 out does not.
const char kDepoYeniden[] =
    "SELECT g.MUADILID, d.DEPO_KODU, COUNT(*), SUM(s.MUSTERIYE_KAPALI = 0) FROM TB_MUADILGRUP g JOIN TBLSTSABIT s "
    "ON s.MUADIL_GRUP = g.MUADIL_GRUP JOIN TB_STOKDEPO d ON d.STOK_KODU = s.STOK_KODU "
    "WHERE d.GIRIS_MIK - d.CIKIS_MIK > 0 GROUP BY 1, 2 ORDER BY 1, 2";
const char kDepoSatiri[] = "SELECT rid, DEPO_KODU, GIRIS_MIK, CIKIS_MIK FROM TB_STOKDEPO_R ORDER BY 1, 2";
// Each store row of a product, with the product's rowid in place of its code, must match the copy
// kept in TB_STOKDEPO_R.
const char kDepoSatiriYeniden[] =
    "SELECT s.rowid, d.DEPO_KODU, d.GIRIS_MIK, d.CIKIS_MIK FROM TB_STOKDEPO d JOIN TBLSTSABIT s ON s.STOK_KODU = d.STOK_KODU "
    "ORDER BY 1, 2";
// The marker as its meaning says: another member the caller may see is in
// stock in one of the three search stores (2 in the list), only members out
// of stock (1), no other member (0).
const char kIsaretYeniden[] =
    "SELECT s.STOK_KODU, CASE WHEN IFNULL(s.MUADIL_GRUP, '') = '' THEN 0 WHEN EXISTS (SELECT 1 FROM TBLSTSABIT m JOIN TB_STOKDEPO d ON d.STOK_KODU = m.STOK_KODU "
    "WHERE m.MUADIL_GRUP = s.MUADIL_GRUP AND m.STOK_KODU <> s.STOK_KODU AND (m.MUSTERIYE_KAPALI = 0 OR :P) "
    "AND d.DEPO_KODU IN (SELECT DEPO_KODU FROM TB_ARAMADEPO) AND d.GIRIS_MIK - d.CIKIS_MIK > 0) THEN 1 "
    "WHEN EXISTS (SELECT 1 FROM TBLSTSABIT m WHERE m.MUADIL_GRUP = s.MUADIL_GRUP AND m.STOK_KODU <> s.STOK_KODU "
    "AND (m.MUSTERIYE_KAPALI = 0 OR :P)) THEN 2 ELSE 0 END FROM TBLSTSABIT s WHERE s.ALT_GRUP2 = 'TST' "
    "AND (s.MUSTERIYE_KAPALI = 0 OR :P) ORDER BY s.STOK_KODU";

} // namespace

// Runs cumulative write steps through Ham and after each compares every kept summary with the same
// figures worked out again from the tables.
class AramaOzetiTest : public QObject {
    Q_OBJECT
private:
    // The list's equivalents markers of the fixture's products, as code|marker.
    static QStringList isaretler(KatalogFixture& f, bool plasiyer) {
        // Lists the "TST" products for one customer code, as a rep or not, and reads each
        // product's muadil column.
        const db::ResultSet r = f.liste({{QStringLiteral("ALTGRUP2"), QStringLiteral("TST")},
                                         {QStringLiteral("CARIKOD"), QStringLiteral("TB01")},
                                         {QStringLiteral("ISPLASIYER"), plasiyer}});
        QStringList out;
        for (const QString& kod : KatalogFixture::kodlar(r))
            out << kod + u'|' + KatalogFixture::satir(r, kod).value(QStringLiteral("muadil")).toString();
        return out;
    }

private Q_SLOTS:
    // Each step is applied on top of the ones before; after each, the kept
    // figures equal the ones worked out from the tables, and the list's
    // markers the ones the members' stock gives, for customers and reps.
    void summariesFollowEveryWrite() {
        KatalogFixture f;
        Ham h(f.t().path());
        // The steps build on each other, e.g. TSX-1 is added, later renamed TSX-9 and finally
        // deleted, so their order matters; several use lower-case codes and group names to
        // exercise writes whose case differs from the stored rows.
        const QList<std::pair<const char*, QString>> adimlar = {
            {"a new product in a group, in stock",
             "INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, ALT_GRUP2, MUADIL_GRUP) VALUES ('TSX-1', 'YENİ', 'TST', 'MGTEST2');"
             "INSERT INTO TB_STOKDEPO (STOK_KODU, DEPO_KODU, GIRIS_MIK, CIKIS_MIK) VALUES ('TSX-1', 20, 5, 0)"},
            {"store rows before their product",
             "INSERT INTO TB_STOKDEPO (STOK_KODU, DEPO_KODU, GIRIS_MIK, CIKIS_MIK) VALUES ('tsy-2', 20, 4, 1), ('TSY-2', 30, 1, 1);"
             "INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, ALT_GRUP2, MUADIL_GRUP) VALUES ('TSY-2', 'YENİ 2', 'TST', 'mgtest2')"},
            {"a balance goes out of stock", "UPDATE TB_STOKDEPO SET CIKIS_MIK = GIRIS_MIK WHERE STOK_KODU = 'TSX-1'"},
            {"and back in", "UPDATE TB_STOKDEPO SET GIRIS_MIK = GIRIS_MIK + 2 WHERE STOK_KODU = 'TSX-1'"},
            {"a balance stays in stock", "UPDATE TB_STOKDEPO SET CIKIS_MIK = 1 WHERE STOK_KODU = 'TSY-2' AND DEPO_KODU = 20"},
            {"stock moves to a store the search does not read", "UPDATE TB_STOKDEPO SET DEPO_KODU = 5 WHERE STOK_KODU = 'TSX-1'"},
            {"a store row replaced",
             "INSERT OR REPLACE INTO TB_STOKDEPO (STOK_KODU, DEPO_KODU, GIRIS_MIK, CIKIS_MIK) VALUES ('TSX-1', 5, 0, 0)"},
            {"a store row deleted", "DELETE FROM TB_STOKDEPO WHERE STOK_KODU = 'TSY-2' AND DEPO_KODU = 20"},
            {"a member closed to customers", "UPDATE TBLSTSABIT SET MUSTERIYE_KAPALI = 1 WHERE STOK_KODU = 'TSY-2'"},
            {"a closed member opened", "UPDATE TBLSTSABIT SET MUSTERIYE_KAPALI = 0 WHERE STOK_KODU = '" + H + "'"},
            {"a product moves to another group", "UPDATE TBLSTSABIT SET MUADIL_GRUP = 'MGTEST1' WHERE STOK_KODU = '" + G + "'"},
            {"a product leaves its group", "UPDATE TBLSTSABIT SET MUADIL_GRUP = NULL WHERE STOK_KODU = '" + A + "'"},
            {"a new group from the stock master", "UPDATE TBLSTSABIT SET MUADIL_GRUP = 'MGYENI' WHERE STOK_KODU = '" + C + "'"},
            {"a group set by the maintenance",
             "UPDATE TB_STOKSABIT SET MUADILID = (SELECT MUADILID FROM TB_MUADILGRUP WHERE MUADIL_GRUP = 'MGYENI') "
             "WHERE STOK_KODU = '" + D + "'"},
            {"a product's code changes", "UPDATE TBLSTSABIT SET STOK_KODU = 'TSX-9' WHERE STOK_KODU = 'TSX-1'"},
            {"a picture, a note, a complementary group, supplier stock and a shelf for it",
             "INSERT INTO TBLEVRAK (KOD, DOSYAADI) VALUES ('tsx-9', 'a.png');"
             "INSERT INTO TB_STOKNOT (STOK_KODU, NOTU) VALUES ('TSX-9', 'not');"
             "INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (1, 'TSX-9');"
             "INSERT INTO TB_TEDARIKCISTOK (STOK_KODU, MIKTAR) VALUES ('TSX-9', 3);"
             "INSERT INTO TBLSTSABITEK (STOK_KODU, KULL1S) VALUES ('TSX-9', 'R-1')"},
            {"one of two pictures goes", "DELETE FROM TBLEVRAK WHERE KOD = '" + A + "' AND INCKEYNO = "
                                         "(SELECT MIN(INCKEYNO) FROM TBLEVRAK WHERE KOD = '" + A + "')"},
            {"the others change or go",
             "UPDATE TBLEVRAK SET KOD = '" + B + "' WHERE KOD = 'TSX-9';"
             "DELETE FROM TB_STOKNOT WHERE STOK_KODU = 'TSX-9';"
             "UPDATE tb_tamamlayici_urundetay SET stok_kodu = '" + B + "' WHERE stok_kodu = 'TSX-9';"
             "UPDATE TB_TEDARIKCISTOK SET MIKTAR = 0 WHERE STOK_KODU = 'TSX-9';"
             "UPDATE TBLSTSABITEK SET KULL1S = 'R-2' WHERE STOK_KODU = 'TSX-9'"},
            {"campaigns, condition prices and incoming order lines come and go",
             "INSERT INTO TB_KAMPANYA (KAMPANYA_ID, STOK_KODU, TIPI, BASTARIH) VALUES (9001, 'tsy-2', 2, '2020-01-01');"
             "INSERT INTO TBLKOSULFIYAT (KOSULKODU, STOK_KODU, FIYAT, BASTARIH) VALUES ('TK', 'TSY-2', 5, '2020-01-01');"
             "INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STRA_SIPKONT, STHAR_GCKOD) VALUES ('TSY-2', 'X1', 1, 'G'), ('TSY-2', 'X2', 1, 'C');"
             "UPDATE TB_KAMPANYA SET STOK_KODU = '" + C + "' WHERE KAMPANYA_ID = 9001;"
             "DELETE FROM TBLKOSULFIYAT WHERE STOK_KODU = '" + A + "';"
             "UPDATE TBLSIPATRA SET STHAR_GCKOD = 'C' WHERE STOK_KODU = '" + F + "';"
             "DELETE FROM TBLSIPATRA WHERE STOK_KODU = '" + C + "'"},
            {"sales lines and basket rows come and go",
             "INSERT INTO TBLSTHAR (STOK_KODU, FISNO, SIRA, STHAR_GCKOD, STHAR_CARIKOD, STHAR_FTIRSIP, STHAR_BGTIP) VALUES "
             "('tsy-2', 'S1', 1, 'C', 'TB01', '1', 'I'), "
             "('TSY-2', 'S2', 1, 'G', 'TB01', '1', 'I');"
             "UPDATE TBLSTHAR SET STHAR_GCKOD = 'G' WHERE STOK_KODU = '" + A + "';"
             "DELETE FROM TBLSTHAR WHERE STOK_KODU = '" + B + "';"
             "INSERT INTO TB_SEPET (cari_kodu, stok_kodu, miktar) VALUES ('TB01', 'tsy-2', 1);"
             "UPDATE TB_SEPET SET stok_kodu = '" + D + "' WHERE stok_kodu = '" + A + "';"
             "DELETE FROM TB_SEPET WHERE stok_kodu = '" + C + "'"},
            {"supplier stock and shelf rows deleted",
             "DELETE FROM TB_TEDARIKCISTOK WHERE STOK_KODU = '" + C + "'; DELETE FROM TBLSTSABITEK WHERE STOK_KODU = '" + A + "'"},
            {"products deleted", "DELETE FROM TBLSTSABIT WHERE STOK_KODU IN ('TSX-9', '" + B + "')"},
        };
        // Before any step, the summaries the file was built with must already agree with the
        // tables.
        QCOMPARE(h.satirlar(kOzet), h.satirlar(kOzetYeniden));  // as the file was made
        QCOMPARE(h.satirlar(kDepoSatiri), h.satirlar(kDepoSatiriYeniden));
        for (const auto& [ad, sql] : adimlar) {
            // A failing step stops the test with its name; later statements in the same step would
            // not have run.
            QVERIFY2(h.calistir(sql).isEmpty(), ad);
            QVERIFY2(h.satirlar(kOzet) == h.satirlar(kOzetYeniden), ad);
            QVERIFY2(h.satirlar(kGrup) == h.satirlar(kGrupYeniden), ad);
            QVERIFY2(h.satirlar(kDepo) == h.satirlar(kDepoYeniden), ad);
            QVERIFY2(h.satirlar(kDepoSatiri) == h.satirlar(kDepoSatiriYeniden), ad);
            // Each step's markers are checked both for a customer and for a rep.
            for (const bool plasiyer : {false, true}) {
                QString sorgu = QString::fromLatin1(kIsaretYeniden);
                // :P is replaced by text, so for a rep "(m.MUSTERIYE_KAPALI = 0 OR 1)" also admits
                // members closed to customers; the query then runs without bound parameters.
                sorgu.replace(QLatin1String(":P"), plasiyer ? QStringLiteral("1") : QStringLiteral("0"));
                // The byte array is kept in a variable so its data stays alive while satirlar
                // reads it.
                const QByteArray u = sorgu.toUtf8();
                QStringList beklenen = h.satirlar(u.constData());
                QStringList gorulen = isaretler(f, plasiyer);
                // Both lists are sorted, so only the code|marker pairs are compared, not the order
                // the list returns them in.
                beklenen.sort();
                gorulen.sort();
                QVERIFY2(gorulen == beklenen,
                         qPrintable(QStringLiteral("%1 (%2): %3 / %4")
                                        .arg(QString::fromLatin1(ad), plasiyer ? QStringLiteral("rep") : QStringLiteral("customer"),
                                             gorulen.join(u' '), beklenen.join(u' '))));
            }
        }
    }
};

PS_TEST(AramaOzetiTest)
#include "arama_ozeti_test.moc"
