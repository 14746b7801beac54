/*
 * Tests the basket queries in sepet::SepetSorgulari directly against the catalogue fixture
 * database, with no window. It covers the money helpers in orderdb::kurus, each row's prices and
 * totals, the stock state and marker fields matched against what the product search computes,
 * Turkish case matching of stock codes, and the user and whole-basket scopes of showing, ticking
 * and deleting. It also covers deleting a single row and moving rows to another customer. Each
 * test builds a fresh KatalogFixture, inserts basket rows with satirEkle and opens a
 * SepetSorgulari over its database. It then reads back the result set, the totals or the TB_SEPET
 * table. Money is compared in whole kuruş, so two sums that differ only in a double's last bits
 * still compare equal.
 */
#include "app/core/db/dberror.h"
#include "app/core/db/query.h"
#include "orderdb/procedures/sepet.h"
#include "tests/sepet/sepetfixture.h"
#include "tests/support/testregistry.h"

#include <QTest>

#include <memory>

using namespace sepettest;
using namespace fixturestok;

namespace {

// Opens the basket in the scope built from the user and tumu (false for the user's own rows, true
// for the whole basket) and returns by value the result that the open left in s.
db::ResultSet ac(sepet::SepetSorgulari& s, const TProgramUser& u, bool tumu) {
    s.ac(sepet::SepetKapsami::kullanicidan(u, tumu));
    return *s.sonuc();
}

// The stock codes of every row, sorted, so that comparisons do not depend on the order the query
// returns rows in.
QStringList kodlar(const db::ResultSet& r) {
    QStringList out;
    for (const QVariant& v : sutun(r, QStringLiteral("stok_kodu")))
        out << v.toString();
    out.sort();
    return out;
}

} // namespace

class SepetProsedurleriTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // deger is the amount, basamak the number of decimals kept, and olcekli the expected integer
    // after scaling by ten to the power basamak.
    void decimalRoundingOfAmounts_data() {
        QTest::addColumn<double>("deger");
        QTest::addColumn<int>("basamak");
        QTest::addColumn<qint64>("olcekli");
        // Binary doubles would put these below the half.
        QTest::newRow("0.285 to kuruş") << 0.285 << 2 << qint64(29);
        // 1.005 is stored as slightly less than 1.005, so rounding the double times 100 directly
        // would give 100 instead of 101.
        QTest::newRow("1.005 to kuruş") << 1.005 << 2 << qint64(101);
        // A negative half goes away from zero: -267.5 becomes -268, not -267.
        QTest::newRow("negative half away from zero") << -2.675 << 2 << qint64(-268);
        // Just under the half: 1234.49 scaled stays 1234.
        QTest::newRow("below the half") << 12.3449 << 2 << qint64(1234);
        // A whole number is scaled exactly: 7 with three decimals is 7000.
        QTest::newRow("whole number") << 7.0 << 3 << qint64(7000);
    }
    void decimalRoundingOfAmounts() {
        QFETCH(double, deger);
        QFETCH(int, basamak);
        QFETCH(qint64, olcekli);
        QCOMPARE(orderdb::kurus::olcekli(deger, basamak), olcekli);
    }

    // Multiplies and then divides in integers, rounding half away from zero. For example, 29988 ×
    // 875 = 26239500, and divided by 1000 that is 26239.5, which becomes 26240; with 874 the
    // quotient is 26209.512, which becomes 26210.
    void productOfAmountsRoundsHalfAwayFromZero() {
        QCOMPARE(orderdb::kurus::carpBolYuvarla(29988, 875, 1000), qint64(26240)); // 262.395
        // The negative product gives -26240 and not -26239, so halves round away from zero rather
        // than upwards.
        QCOMPARE(orderdb::kurus::carpBolYuvarla(-29988, 875, 1000), qint64(-26240));
        QCOMPARE(orderdb::kurus::carpBolYuvarla(29988, 874, 1000), qint64(26210)); // 262.095
    }

    // Customer TB01's rows priced as the order lines they become: the
    // search's base price (A 500, B 400 list; C 900 condition) and discounts
    // (A 20, 10, 2 and a 15 % campaign; B 20, 2; C 20, 10, 2, 5), the row's
    // pocket discount compounded into the sixth; a special price or a
    // net-price campaign (E 250) as such. Unit prices exact, amounts rounded
    // once per row; VAT 20 %.
    void rowsPricedAsTheSearchThenTheRowsOwnDiscount_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<double>("miktar");
        QTest::addColumn<double>("cep");
        QTest::addColumn<double>("ozel");
        QTest::addColumn<double>("liste");
        QTest::addColumn<double>("birimNet");
        QTest::addColumn<double>("birimKdvli");
        QTest::addColumn<double>("brutToplam");
        QTest::addColumn<double>("netToplam");
        QTest::addColumn<double>("kdvliToplam");
        // Traced: 500 × .8 = 400, × .9 = 360, × .98 = 352.8, × .85 = 299.88. With VAT that is
        // 359.856. Three units give a gross of 1500, a net of 899.64 and 1079.568 with VAT, which
        // is rounded once to 1079.57.
        QTest::newRow("discount chain only") // 500 x .8 x .9 x .98 x .85
            << A << 3.0 << 0.0 << 0.0 << 500.0 << 299.88 << 359.856 << 1500.0 << 899.64 << 1079.57;
        // B: 400 × .8 = 320, × .98 = 313.60, and the 2.5 % pocket discount makes 305.76. Seven
        // units come to 2140.32, and with VAT 2568.384, which rounds to 2568.38.
        QTest::newRow("pocket discount after the chain") // 313.60 x .975
            << B << 7.0 << 2.5 << 0.0 << 400.0 << 305.76 << 366.912 << 2800.0 << 2140.32 << 2568.38;
        // The unit price 262.395 stays exact, and only the row amount rounds, to 262.40. The
        // expected 314.88 equals 262.40 × 1.2, whereas 314.874 would round to 314.87, so the
        // amount with VAT is built on the rounded net.
        QTest::newRow("half kuruş of a pocket discount rounds up once") // 299.88 x .875
            << A << 1.0 << 12.5 << 0.0 << 500.0 << 262.395 << 314.874 << 500.0 << 262.40 << 314.88;
        // The 5 % pocket discount is not applied under a special price, and even the gross amount
        // uses that price: 2 × 555.55 = 1111.10, not 2 × 1000.
        QTest::newRow("special price replaces the price and discounts")
            << C << 2.0 << 5.0 << 555.55 << 1000.0 << 555.55 << 666.66 << 1111.10 << 1111.10 << 1333.32;
        // C's condition price of 900 goes through its chain: × .8 = 720, × .9 = 648, × .98 =
        // 635.04, × .95 = 603.288. The gross of 3600 is 900 × 4, although the list price is 1000.
        QTest::newRow("condition price with its discounts") // 603.288 x 4 = 2413.152
            << C << 4.0 << 0.0 << 0.0 << 1000.0 << 603.288 << 723.9456 << 3600.0 << 2413.15 << 2895.78;
        // The campaign's net price of 250 replaces the list price of 300 in the gross as well: 4 ×
        // 250 = 1000.
        QTest::newRow("net-price campaign")
            << E << 4.0 << 0.0 << 0.0 << 300.0 << 250.0 << 300.0 << 1000.0 << 1000.0 << 1200.0;
    }
    // QTEST compares each field against the column of the same name in the current data row; for
    // doubles the comparison is QTest's fuzzy one.
    void rowsPricedAsTheSearchThenTheRowsOwnDiscount() {
        QFETCH(QString, kod);
        QFETCH(double, miktar);
        QFETCH(double, cep);
        QFETCH(double, ozel);
        KatalogFixture f;
        // Each row is written by the representative, unticked, with the row's own pocket discount
        // and special price.
        satirEkle(f, QStringLiteral("TB01"), kod, miktar, plasiyer, 0, cep, ozel);
        sepet::SepetSorgulari s(f.db());
        // The whole-basket scope is used, so the representative's row is found while the dealer is
        // logged in.
        const QVariantMap r = satir(ac(s, kullanici(bayi1), true), kod);
        QVERIFY(!r.isEmpty());
        QTEST(r.value(QStringLiteral("Liste_fiat")).toDouble(), "liste");
        QTEST(r.value(QStringLiteral("NETMALIYET")).toDouble(), "birimNet");
        QTEST(r.value(QStringLiteral("KDVNETMALIYET")).toDouble(), "birimKdvli");
        QTEST(r.value(QStringLiteral("BRUTTOPLAM")).toDouble(), "brutToplam");
        QTEST(r.value(QStringLiteral("NETTOPLAM")).toDouble(), "netToplam");
        QTEST(r.value(QStringLiteral("KDVLINETTOPLAM")).toDouble(), "kdvliToplam");
    }

    // Stock states, markers, colours and shelf as the search shows them for
    // the same customer.
    void stockStatesAndMarkersAsTheSearchComputesThem() {
        KatalogFixture f;
        // One row per product, all written by the dealer on terminal 1.
        for (const QString& k : {A, B, C, D, E, F, G, I})
            satirEkle(f, QStringLiteral("TB01"), k, 1, bayi1);
        sepet::SepetSorgulari s(f.db());
        const db::ResultSet sepetSonucu = ac(s, kullanici(bayi1), true);
        // The product search for the same customer and subgroup is the reference that the basket's
        // fields must agree with.
        const db::ResultSet arama = f.liste({{QStringLiteral("ALTGRUP2"), QStringLiteral("TST")},
                                             {QStringLiteral("CARIKOD"), QStringLiteral("TB01")}});
        // Pairs of column names, basket first and search second; some pairs differ only in the
        // letter case of the name.
        const std::pair<const char*, const char*> alanlar[] = {{"stok_durum", "stok_durum"},
                                                               {"stok_durum1", "stok_durum1"},
                                                               {"stok_durum2", "stok_durum2"},
                                                               {"TSTOKDURUM", "TSTOKDURUM"},
                                                               {"muadil", "muadil"},
                                                               {"KAMPANYA", "KAMPANYA"},
                                                               {"RENK1", "RENK1"},
                                                               {"raf_kodu", "raf_kodu"},
                                                               {"muadil_kod", "muadil_kod"},
                                                               {"STOK_BAKIYE", "stok_bakiye"},
                                                               {"STOK_ADI", "stok_adi"},
                                                               {"ORAN1", "oran1"},
                                                               {"ORAN6", "ORAN6"},
                                                               {"uretici_kodu", "uretici_kodu"}};
        for (const QString& k : {A, B, C, D, E, F, G, I}) {
            const QVariantMap b = satir(sepetSonucu, k), a = KatalogFixture::satir(arama, k);
            QVERIFY2(!b.isEmpty() && !a.isEmpty(), qPrintable(k));
            // The values are compared as text, so the same value held as different types by the
            // two queries still matches.
            for (const auto& [sepetAlani, aramaAlani] : alanlar)
                QVERIFY2(b.value(QLatin1String(sepetAlani)).toString() ==
                             a.value(QLatin1String(aramaAlani)).toString(),
                         qPrintable(k + u' ' + QLatin1String(sepetAlani)));
            // The basket holds the picture as a "1" or "0" flag, while the search holds a number
            // that counts as a picture when it is above zero.
            QCOMPARE(b.value(QStringLiteral("IMG")).toString(),
                     a.value(QStringLiteral("IMG")).toInt() > 0 ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }

    // The four outputs are the sums of the ticked rows, to the kuruş.
    void totalsEqualTheSumOfTheRows_data() {
        QTest::addColumn<QString>("cari");
        QTest::addColumn<bool>("demo");
        // The test inserts eight rows of its own for this dealer.
        QTest::newRow("mixed rows of one dealer") << "TB01" << false;
        // No rows are inserted for the demo dealer; the test relies on the basket rows the fixture
        // already holds for B1001.
        QTest::newRow("the demo dealer's large basket") << "B1001" << true;
    }
    void totalsEqualTheSumOfTheRows() {
        QFETCH(QString, cari);
        QFETCH(bool, demo);
        KatalogFixture f;
        if (!demo) {
            // Quantities and pocket discounts are indexed by the product's position in the loop;
            // pocket discounts such as 12.5, 7.25 and 3.33 produce half and odd kuruş.
            const double miktarlar[] = {3, 7, 1, 13, 2, 9, 11, 5};
            const double cepler[] = {0, 2.5, 12.5, 0, 7.25, 0, 3.33, 0};
            int i = 0;
            for (const QString& k : {A, B, C, D, E, F, G, I}) {
                // Odd positions are written by the representative and even ones by the dealer.
                // Positions 0, 3 and 6 stay unticked, and position 3 (D) gets a special price with
                // three decimals.
                satirEkle(f, cari, k, miktarlar[i], i % 2 ? plasiyer : bayi1, i % 3 ? 1 : 0, cepler[i],
                          i == 3 ? 123.456 : 0);
                ++i;
            }
        }
        sepet::SepetSorgulari s(f.db());
        const db::ResultSet r = ac(s, kullanici(bayi1, cari), true);
        // More than 7 rows means that all eight inserted rows came back; for the demo dealer, more
        // than 50.
        QVERIFY(r.rowCount() > (demo ? 50 : 7));
        qint64 brut = 0, net = 0, kdvli = 0;
        int isaretsiz = 0;
        for (int i = 0; i < r.rowCount(); ++i) {
            // Unticked rows are counted, but they stay out of the sums that the totals are checked
            // against.
            if (r.at(i, r.columnIndex(QStringLiteral("sp_onay"))).toInt() != 1) {
                ++isaretsiz;
                continue;
            }
            // Each row's amount is turned into kuruş before it is added, so the sum is exact.
            brut += kurus(r.at(i, r.columnIndex(QStringLiteral("BRUTTOPLAM"))));
            net += kurus(r.at(i, r.columnIndex(QStringLiteral("NETTOPLAM"))));
            kdvli += kurus(r.at(i, r.columnIndex(QStringLiteral("KDVLINETTOPLAM"))));
        }
        const sepet::SepetToplamlari t = s.toplamlar();
        QCOMPARE(kurus(t.brutTutar), brut);
        // The total discount is whatever separates gross from net.
        QCOMPARE(kurus(t.brutTutar) - kurus(t.toplamIsk), net);
        // The VAT is the difference between the net sum with VAT and the net sum without it.
        QCOMPARE(kurus(t.kdv), kdvli - net);
        QCOMPARE(kurus(t.genelToplam()), kdvli);
        // A non-negative row discount is required only for the demo basket.
        QVERIFY(t.satirIsk >= 0 || !demo);
        // Both kinds of rows must be present, or the check that unticked rows stay out would prove
        // nothing.
        QVERIFY(isaretsiz > 0 && brut > 0); // both kinds of rows were there
    }

    // A basket row finds its product by the database's Turkish case rules:
    // "tsik-1" is the product "TSİK-1", not "TSIK-1".
    void rowFindsItsProductByTurkishCase() {
        KatalogFixture f;
        // Product C is renamed with a capital dotted İ.
        f.sql(QStringLiteral("UPDATE TBLSTSABIT SET STOK_KODU = 'TSİK-1' WHERE STOK_KODU = '%1'").arg(C));
        // The basket row names the product in lower case; under Turkish case rules "i" pairs with
        // "İ", so the row matches only the renamed product.
        satirEkle(f, QStringLiteral("TB01"), QStringLiteral("tsik-1"), 2, bayi1, 1);
        sepet::SepetSorgulari s(f.db());
        const db::ResultSet r = ac(s, kullanici(bayi1, QStringLiteral("TB01")), true);
        // Exactly one row comes back; a non-empty product name and a positive gross show that it
        // joined its product and was priced.
        QCOMPARE(r.rowCount(), 1);
        QVERIFY(!r.at(0, r.columnIndex(QStringLiteral("STOK_ADI"))).toString().isEmpty());
        QVERIFY(s.toplamlar().brutTutar > 0);
    }

    void emptyBasketHasNoRowsAndZeroTotals() {
        KatalogFixture f;
        sepet::SepetSorgulari s(f.db());
        // The test requires that TB02 has no basket rows in the fixture; the totals must then be
        // zero.
        QCOMPARE(ac(s, kullanici(bayi1, QStringLiteral("TB02")), true).rowCount(), 0);
        const sepet::SepetToplamlari t = s.toplamlar();
        QCOMPARE(t.brutTutar, 0.0);
        QCOMPARE(t.toplamIsk, 0.0);
        QCOMPARE(t.kdv, 0.0);
        QCOMPARE(t.satirIsk, 0.0);
    }

    // "Kullanıcı Sepeti" is the rows this user wrote on this terminal; "Tüm
    // Sepet" every row of the customer. The same for showing, ticking all
    // and deleting; another customer's rows are never touched.
    void scopeOfShowingTickingAndDeleting_data() {
        QTest::addColumn<int>(
            "yazan"); // 0 dealer terminal 1, 1 dealer terminal 2, 2 representative, 3 as 0 without a code
        QTest::addColumn<bool>("tumu");
        QTest::addColumn<QStringList>("kapsam");
        // The dealer on terminal 1 wrote A and D.
        QTest::newRow("dealer, terminal 1, own rows") << 0 << false << QStringList{A, D};
        QTest::newRow("dealer, terminal 2, own rows") << 1 << false << QStringList{B};
        QTest::newRow("representative, own rows") << 2 << false << QStringList{C};
        QTest::newRow("whole basket") << 0 << true << QStringList{A, B, C, D};
        // Case 3 logs in like case 0 but with a null representative code, where bayi1 carries an
        // empty string; the scope must come out the same.
        QTest::newRow("dealer without a representative code, as the login leaves it")
            << 3 << false << QStringList{A, D};
    }
    void scopeOfShowingTickingAndDeleting() {
        QFETCH(int, yazan);
        QFETCH(bool, tumu);
        QFETCH(QStringList, kapsam);
        // Sorted, because kodlar returns sorted codes.
        kapsam.sort();
        const Yazan yazanlar[] = {bayi1, bayi2, plasiyer};
        KatalogFixture f;
        // Four rows for TB01 by three writers, and one row for TB02 that no call in this test may
        // touch.
        satirEkle(f, QStringLiteral("TB01"), A, 1, bayi1);
        satirEkle(f, QStringLiteral("TB01"), B, 2, bayi2);
        satirEkle(f, QStringLiteral("TB01"), C, 3, plasiyer);
        satirEkle(f, QStringLiteral("TB01"), D, 4, bayi1);
        satirEkle(f, QStringLiteral("TB02"), A, 5, bayi1);
        // Case 3 reuses the dealer on terminal 1 and differs only in the representative code
        // cleared below.
        TProgramUser u = kullanici(yazanlar[yazan == 3 ? 0 : yazan]);
        if (yazan == 3)
            u.PlasiyerKodu = QString();
        sepet::SepetSorgulari s(f.db());
        QCOMPARE(kodlar(ac(s, u, tumu)), kapsam);

        // Ticks every row in the scope. The check below reads the table for both customers, so a
        // tick that reached TB02's row would show up.
        s.tumunuSec(sepet::SepetKapsami::kullanicidan(u, tumu), true);
        const db::ResultSet secili =
            f.db().execute(QStringLiteral("SELECT stok_kodu FROM tb_sepet WHERE sp_onay = 1 AND cari_kodu IN "
                                          "('TB01', 'TB02') ORDER BY stok_kodu"),
                           {});
        QCOMPARE(kodlar(secili), kapsam);

        // Deletes in the same scope. The rows left for TB01 are all four minus the scope, read
        // back through the whole-basket scope.
        s.sepetSil(sepet::SepetKapsami::kullanicidan(u, tumu));
        QStringList kalan{A, B, C, D};
        kalan.sort();
        for (const QString& k : kapsam)
            kalan.removeOne(k);
        QCOMPARE(kodlar(ac(s, u, true)), kalan);
        // The other customer's row survives every deletion.
        QCOMPARE(
            f.t().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = 'TB02'")).toInt(),
            1);
    }

    void rowDeletionTakesOnlyThatRow() {
        KatalogFixture f;
        satirEkle(f, QStringLiteral("TB01"), A, 1, bayi1);
        const qint64 b = satirEkle(f, QStringLiteral("TB01"), B, 2, bayi1);
        sepet::SepetSorgulari s(f.db());
        // Deletes by the key that satirEkle returned; only A remains, with quantity 1 and no tick.
        s.satirSil(b);
        QCOMPARE(sepetTablosu(f), QStringList{QStringLiteral("TB01|%1|1|0").arg(A)});
    }

    // The ticked rows move; a product the target already holds adds to its
    // row; unticked rows stay; the user scope moves only the user's rows.
    void moveToAnotherCustomerMergesRows_data() {
        QTest::addColumn<bool>("tumSepet");
        QTest::addColumn<QStringList>("sonuc");
        // Whole basket: the ticked A (3) merges into TB02's A (2) to make 5, and the merged row
        // keeps the target's tick of 0. The ticked B arrives still ticked, and the unticked C
        // stays with TB01.
        QTest::newRow("whole basket")
            << true
            << QStringList{QStringLiteral("TB01|%1|4|0").arg(C), QStringLiteral("TB02|%1|1|1").arg(B),
                           QStringLiteral("TB02|%1|5|0").arg(A)};
        // Representative's scope: only the representative's ticked A moves and merges; the
        // dealer's ticked B stays with TB01.
        QTest::newRow("representative's rows")
            << false
            << QStringList{QStringLiteral("TB01|%1|1|1").arg(B), QStringLiteral("TB01|%1|4|0").arg(C),
                           QStringLiteral("TB02|%1|5|0").arg(A)};
    }
    void moveToAnotherCustomerMergesRows() {
        QFETCH(bool, tumSepet);
        KatalogFixture f;
        // TB02 already holds an unticked row for A, so a moved A must add to it rather than form a
        // second row.
        satirEkle(f, QStringLiteral("TB02"), A, 2, bayi1);
        satirEkle(f, QStringLiteral("TB01"), A, 3, plasiyer, 1);
        satirEkle(f, QStringLiteral("TB01"), B, 1, bayi1, 1);
        satirEkle(f, QStringLiteral("TB01"), C, 4, plasiyer, 0);
        sepet::SepetSorgulari s(f.db());
        // Moves from TB01 to TB02 with P01 as the representative code, in the whole basket or the
        // user scope.
        s.cariDegistir(QStringLiteral("TB01"), QStringLiteral("TB02"), QStringLiteral("P01"), tumSepet);
        QTEST(sepetTablosu(f), "sonuc");
    }

    void moveIsRefusedForTheSameOrAnUnknownCustomer_data() {
        QTest::addColumn<QString>("yeni");
        QTest::newRow("same code") << "TB01";
        // The customer code is compared regardless of letter case, so this counts as the same
        // customer.
        QTest::newRow("same code in other letters") << "tb01";
        QTest::newRow("empty") << "";
        // A code that belongs to no customer.
        QTest::newRow("unknown customer") << "YOK-999";
    }
    void moveIsRefusedForTheSameOrAnUnknownCustomer() {
        QFETCH(QString, yeni);
        KatalogFixture f;
        satirEkle(f, QStringLiteral("TB01"), A, 3, plasiyer, 1);
        const QStringList once = sepetTablosu(f);
        sepet::SepetSorgulari s(f.db());
        // Each refusal is raised as a db::DbError, and the table afterwards is exactly as it was.
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 s.cariDegistir(QStringLiteral("TB01"), yeni, QStringLiteral("P01"), true));
        QCOMPARE(sepetTablosu(f), once);
    }
};

PS_TEST(SepetProsedurleriTest)
#include "sepetdb_test.moc"
