/*
 * Tests the catalogue database helpers against one shared fixture: the list procedures behind the
 * search boxes, the hint and information procedures, the SQL statements the client sends around a
 * search, and how the search index follows edits to the stock master. initTestCase adds customer
 * order lines and a stock note to the fixture, and the tests that follow read them back. The
 * helper p turns name/value pairs into bound input parameters, and sutun reads one result column
 * as strings. searchFollowsTheStockMaster makes a fixture of its own, so its inserts, renames and
 * deletes do not go through the shared one.
 */
#include "tests/support/katalogfixture.h"
#include "tests/support/testregistry.h"

#include <QTest>

#include <memory>

namespace {

// Builds an input parameter list in the order given. Each name is read as Latin-1, and each type
// comes from paramTypeOf on the value, so {"DOVIZ_ID", 1} binds as the type of an int QVariant.
db::ParamList p(std::initializer_list<std::pair<const char*, QVariant>> values) {
    db::ParamList out;
    for (const auto& [ad, v] : values)
        out.append({QString::fromLatin1(ad), db::paramTypeOf(v), db::ParamDir::Input, v});
    return out;
}

// Collects column c of every row, in row order, as strings. An empty result gives an empty list.
QStringList sutun(const db::ResultSet& r, int c = 0) {
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i)
        out << r.at(i, c).toString();
    return out;
}

// The hint's open purchase-order statement, as the client sends it.
const QString kAcikAlim = QStringLiteral(
    "SELECT MAX(STHAR_TARIH),SUM(STHAR_GCMIK-FIRMA_DOVTUT) FROM TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0)\n"
    "AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='G') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))\n"
    "AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))\n"
    "AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=:STOKKODU\n"
    "GROUP BY STOK_KODU");

} // namespace

class KatalogYardimciTest : public QObject {
    Q_OBJECT
private:
    // Shared by every test function except searchFollowsTheStockMaster. It is created in
    // initTestCase and released in cleanupTestCase, so rows inserted there are visible to all
    // later slots.
    std::unique_ptr<KatalogFixture> f;

private Q_SLOTS:
    void initTestCase() {
        // Expected values elsewhere come from these rows. TB01's open line leaves 10 − 4 = 6,
        // which is what ap_BekleyenSiparisMiktar returns. With TB02's 7 it also makes the 13 of
        // the customer-side statement. The 5 on the 'P' line is excluded by the C_YEDEK6 <> 'P'
        // filter.
        f = std::make_unique<KatalogFixture>();
        // Customer order lines of TSC-1: TB01's open one (10, 4 delivered) and
        // closed one, another customer's.
        f->sql(QStringLiteral(
            "INSERT INTO TBLSIPATRA (SUBE_KODU, STOK_KODU, FISNO, STRA_SIPKONT, STHAR_GCMIK, STHAR_GCMIK2, STHAR_GCKOD, "
            "STHAR_TARIH, DEPO_KODU, STHAR_CARIKOD, STHAR_ACIKLAMA, FIRMA_DOVTUT, C_YEDEK6) VALUES "
            "(0, 'TSC-1', 'STEST1', 1, 10, 10, 'C', '2024-05-02 00:00:00.000', 20, 'TB01', 'TB01', 4, NULL), "
            "(0, 'TSC-1', 'STEST1', 2, 5, 5, 'C', '2024-05-02 00:00:00.000', 20, 'TB01', 'TB01', 0, 'P'), "
            "(0, 'TSC-1', 'STEST2', 1, 7, 7, 'C', '2024-05-03 00:00:00.000', 20, 'TB02', 'TB02', 0, NULL)"));
        // The note that clientStatements reads back through TBLSTOKBIL, with its Turkish letters
        // kept intact.
        f->sql(QStringLiteral("INSERT INTO TBLSTOKBIL (STOK_KODU, BILGI) VALUES ('TSC-1', 'İğne yataklı rulman, 20 x 26 x 12')"));
    }
    void cleanupTestCase() { f.reset(); }

    void listProcedures_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("sutunAdi");
        QTest::addColumn<QStringList>("icerir");
        QTest::addColumn<QStringList>("icermez");
        // The empty string in the "must not contain" list checks that a blank brand is never
        // offered.
        QTest::newRow("brands") << "EXEC ap_Marka" << "MARKA" << QStringList{"ÇAĞLAR", "TESTB"} << QStringList{""};
        QTest::newRow("vehicle makes") << "EXEC ap_AracMarka" << "MARKA" << QStringList{"TESTOTO", "DİĞEROTO"} << QStringList{};
        // The make is passed in lower case but still yields TESTOTO's models, so the procedure
        // matches the make regardless of case.
        QTest::newRow("models of a make, folded") << "EXEC ap_AracModel 'testoto'" << "MODEL"
                                                  << QStringList{"MODEL X", "MODEL Y"} << QStringList{};
        QTest::newRow("main categories") << "EXEC ap_AnaKategori" << "KOD" << QStringList{"01", "10"} << QStringList{};
        // The argument is a LIKE-style prefix. '01%' must return the 01 sub categories and none of
        // the 02 or 10 ones.
        QTest::newRow("sub categories of a main category") << "EXEC ap_AltKategori '01%'" << "KOD"
                                                            << QStringList{"0101", "0105"} << QStringList{"0201", "1001"};
        QTest::newRow("second sub groups") << "EXEC ap_AltKategori2" << "KOD" << QStringList{"BN", "HT"} << QStringList{};
    }
    // Finds the wanted column by name rather than by position. It checks the included and excluded
    // values, then checks that the column has no duplicates.
    void listProcedures() {
        QFETCH(QString, sql);
        QFETCH(QString, sutunAdi);
        QFETCH(QStringList, icerir);
        QFETCH(QStringList, icermez);
        const db::ResultSet r = f->db().execute(sql);
        const QStringList degerler = sutun(r, r.columnIndex(sutunAdi));
        for (const QString& v : icerir)
            QVERIFY2(degerler.contains(v), qPrintable(v));
        for (const QString& v : icermez)
            QVERIFY2(!degerler.contains(v), qPrintable(v));
        // A set built from the values has the same size as the list only when no value repeats.
        QCOMPARE(QSet<QString>(degerler.cbegin(), degerler.cend()).size(), degerler.size());
        // Only the category procedures are checked for a second, description column. They are
        // picked out by the procedure name.
        if (sql.contains(QLatin1String("Kategori")))
            QCOMPARE(r.columnCount(), 2);  // value, description
    }

    void hintAndInformationProcedures_data() {
        QTest::addColumn<QString>("sql");
        // The first cell of the first row is compared as text. "-" stands for a result with no
        // rows.
        QTest::addColumn<QString>("beklenen");  // first value; "-" no row
        QTest::newRow("open order quantity") << "EXEC ap_BekleyenSiparisMiktar 'TSC-1', 'TB01'" << "6";
        // An unknown customer still gets a row, carrying 0, rather than an empty result.
        QTest::newRow("no open order") << "EXEC ap_BekleyenSiparisMiktar 'TSC-1', 'TB09'" << "0";
        QTest::newRow("stock note") << "EXEC ap_GetStokBilgi 'TST-0 986 494.123'" << "Takoz sağ-sol ayrı satılır.";
        QTest::newRow("no stock note") << "EXEC ap_GetStokBilgi 'TSC-1'" << "-";
        // The second argument selects the audience. 0 gives the customer wording; 1 gives the
        // sales-rep wording, which adds the quantity, unit and date.
        QTest::newRow("supplier stock, customer") << "EXEC ap_TedarikciStokAciklama 'TSC-1', 0"
                                                  << "Tedarikçi stoğunda mevcut. Temin süresi 5 gün.";
        QTest::newRow("supplier stock, sales rep") << "EXEC ap_TedarikciStokAciklama 'TSC-1', 1"
                                                   << "Tedarikçi stoğu: 40 ADET (02.05.2024). Temin süresi 5 gün.";
        // A product with no supplier stock gives no row at all, so the expected value is "-".
        QTest::newRow("supplier without stock") << "EXEC ap_TedarikciStokAciklama 'TSD-2', 1" << "-";
    }
    void hintAndInformationProcedures() {
        QFETCH(QString, sql);
        QFETCH(QString, beklenen);
        const db::ResultSet r = f->db().execute(sql);
        // A missing row maps to "-" so that it can be compared in the same way as a value.
        QCOMPARE(r.rowCount() ? r.at(0, 0).toString() : QStringLiteral("-"), beklenen);
    }

    // The statements the client sends around the search, run as it sends them.
    void clientStatements() {
        // Column 1 is the SUM column, so 30 is the open purchase quantity of TSB-XQ7788.
        db::ResultSet r = f->db().execute(kAcikAlim, p({{"STOKKODU", QStringLiteral("TSB-XQ7788")}}));
        QCOMPARE(r.rowCount(), 1);
        QCOMPARE(r.at(0, 1).toDouble(), 30.0);
        // With GROUP BY, a product whose only line is closed yields no group and so no row, not a
        // row of NULLs.
        QCOMPARE(f->db().execute(kAcikAlim, p({{"STOKKODU", QStringLiteral("TSG-5")}})).rowCount(), 0);  // closed line
        // Derives the customer-side variant. Dropping MAX leaves the sum as the only column, which
        // scalar can read, and switching 'G' to 'C' selects the customer order lines inserted in
        // initTestCase.
        QString musteri = kAcikAlim;
        musteri.replace(QLatin1String("SELECT MAX(STHAR_TARIH),SUM(STHAR_GCMIK-FIRMA_DOVTUT)"),
                        QLatin1String("SELECT SUM(STHAR_GCMIK-FIRMA_DOVTUT)"))
            .replace(QLatin1String("STHAR_GCKOD='G'"), QLatin1String("STHAR_GCKOD='C'"));
        // 6 from TB01's open line plus 7 from TB02's line; the 'P' line is filtered out.
        QCOMPARE(f->t().scalar(musteri, p({{"STOKKODU", QStringLiteral("TSC-1")}})).toDouble(), 13.0);

        QVERIFY(f->t().scalar(QStringLiteral("SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID"),
                              p({{"DOVIZ_ID", 1}})).toDouble() > 0);
        // An id with no matching row makes scalar return a null value rather than 0.
        QVERIFY(f->t().scalar(QStringLiteral("SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID"),
                              p({{"DOVIZ_ID", 99}})).isNull());
        QCOMPARE(f->t().scalar(QStringLiteral("select BILGI from TBLSTOKBIL WHERE STOK_KODU=:STOKKODU"),
                               p({{"STOKKODU", QStringLiteral("TSC-1")}})).toString(),
                 QStringLiteral("İğne yataklı rulman, 20 x 26 x 12"));

        // The statement keeps the client's blank lines. KISIT1 holds a quote, a percent sign and a
        // trailing space, and binding it as a parameter must store it unchanged, as the next
        // checks read back.
        f->db().execute(QStringLiteral("INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE)\n\n"
                                       "VALUES(:KULLID,:TERMINALNO,:KISIT1,:SONUC,:AKTIFSURE)"),
                        p({{"KULLID", QStringLiteral("TB01")}, {"TERMINALNO", 2},
                           {"KISIT1", QStringLiteral("[Hızlı Arama]->{o'ring %100} ")}, {"SONUC", 1}, {"AKTIFSURE", 12.5}}));
        // ZAMANI is not set by the insert, yet it must carry today's date when read back.
        r = f->db().execute(QStringLiteral("SELECT KISIT1, SONUC, ZAMANI FROM TB_ARAMA WHERE KULLID = 'TB01'"));
        QCOMPARE(r.rowCount(), 1);
        QCOMPARE(r.at(0, 0).toString(), QStringLiteral("[Hızlı Arama]->{o'ring %100} "));
        QCOMPARE(r.at(0, 2).toDateTime().date(), QDate::currentDate());

        // The supplier list and the lookups read the catalogue view.
        const QStringList markalar = sutun(f->db().execute(
            QStringLiteral("SELECT MARKA FROM VW_LISTE WHERE MARKA IS NOT NULL AND MARKA <> '' GROUP BY MARKA ORDER BY MARKA")));
        QVERIFY(markalar.contains(QStringLiteral("ÇAĞLAR")));
        // The direct view query that the lookups send. Its status and balance must agree with what
        // the search returns for the same product.
        r = f->db().execute(QStringLiteral("SELECT stok_kodu, stok_adi, grup_kodu, kod_1, kod_2, MUADIL_GRUP, MARKA, URETICI_KODU, "
                                           "olcu_br1, SATIS_FIAT1, stok_durum, stok_bakiye FROM vw_liste WHERE 1=1 AND stok_kodu = 'TSC-1'"));
        QCOMPARE(r.rowCount(), 1);
        // The search for "tsc1" is made without the hyphen, and satir picks out the TSC-1 row from
        // its result.
        const QVariantMap liste = KatalogFixture::satir(f->liste({{QStringLiteral("METIN"), QStringLiteral("tsc1")}}),
                                                        QStringLiteral("TSC-1"));
        QCOMPARE(r.at(0, 10), liste.value(QStringLiteral("stok_durum")));
        QCOMPARE(r.at(0, 11).toDouble(), liste.value(QStringLiteral("stok_bakiye")).toDouble());
    }

    // The search index follows the stock master: new, renamed, recoded and
    // deleted products, and a brand change reaches the fitments.
    void searchFollowsTheStockMaster() {
        // A fixture of its own rather than the shared f, so the stock master edits below happen on
        // g.
        KatalogFixture g;
        // Returns only the stock codes of the search result for the given criteria.
        const auto bulunan = [&g](const QVariantMap& kriter) { return KatalogFixture::kodlar(g.liste(kriter)); };
        const auto metin = [](const QString& s) { return QVariantMap{{QStringLiteral("METIN"), s}}; };
        const QStringList yeni{QStringLiteral("TSN-99")};
        g.sql(QStringLiteral("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, URETICI_KODU) VALUES ('TSN-99', 'YENİ EKLENEN PARÇA', 'OE 11')"));
        // "tsn99" finds TSN-99, so the search ignores the hyphen in the code.
        QCOMPARE(bulunan(metin(QStringLiteral("tsn99"))), yeni);
        // Lower-case words from the name, Turkish letters included, find the upper-case STOK_ADI.
        QCOMPARE(bulunan(metin(QStringLiteral("eklenen parça"))), yeni);
        g.sql(QStringLiteral("UPDATE TBLSTSABIT SET STOK_ADI = 'ADI DEĞİŞTİ', URETICI_KODU = 'OE-7788-55' WHERE STOK_KODU = 'TSN-99'"));
        // After the rename, the old name finds nothing, so the index entry is replaced and not
        // added to.
        QCOMPARE(bulunan(metin(QStringLiteral("eklenen"))), QStringList{});
        QCOMPARE(bulunan(metin(QStringLiteral("değişti"))), yeni);
        // The new manufacturer code is found with its dashes left out.
        QCOMPARE(bulunan(metin(QStringLiteral("oe778855"))), yeni);
        g.sql(QStringLiteral("DELETE FROM TBLSTSABIT WHERE STOK_KODU = 'TSN-99'"));
        QCOMPARE(bulunan(metin(QStringLiteral("tsn99"))), QStringList{});

        const QVariantMap markaArac{{QStringLiteral("MARKA"), QStringLiteral("TESTB")},
                                    {QStringLiteral("ARACMARKA"), QStringLiteral("TESTOTO")}};
        // Before the brand change, only TSD-2 carries brand TESTB with a TESTOTO fitment.
        QCOMPARE(bulunan(markaArac), QStringList{QStringLiteral("TSD-2")});
        // Giving TSC-1 brand TESTB must add it to the same brand and vehicle search without
        // touching its fitments.
        g.sql(QStringLiteral("UPDATE TBLSTSABIT SET MARKA = 'TESTB' WHERE STOK_KODU = 'TSC-1'"));
        QCOMPARE(bulunan(markaArac), (QStringList{QStringLiteral("TSC-1"), QStringLiteral("TSD-2")}));
    }
};

PS_TEST(KatalogYardimciTest)
#include "yardimci_test.moc"
