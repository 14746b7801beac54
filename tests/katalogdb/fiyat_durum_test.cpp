/*
 * Tests the price, discount, stock-state and marker columns of the catalogue search through
 * KatalogFixture. Each test reads one product row with bul, which narrows the list to the test
 * catalogue (second sub group "TST") and a given customer. One shared fixture is built in
 * initTestCase and reused. Most tests only read from it; purchaseAndBasketMarker adds movements
 * and basket rows to it under a fresh customer code for each data row. Tests that change the
 * search-store setting build their own local fixture, so the shared one keeps its default stores.
 */
#include "tests/support/katalogfixture.h"
#include "tests/support/testregistry.h"

#include <QDate>
#include <QTest>

#include <memory>

namespace {

using namespace fixturestok;

// Runs the list for the test catalogue with the customer code and sales-rep flag, then picks the
// row whose stock code is kod through KatalogFixture::satir. Callers check the result for
// emptiness before reading it.
QVariantMap bul(KatalogFixture& f, const QString& kod, const QString& cari, bool plasiyer = false) {
    const db::ResultSet r = f.liste({{QStringLiteral("ALTGRUP2"), QStringLiteral("TST")},
                                     {QStringLiteral("CARIKOD"), cari},
                                     {QStringLiteral("ISPLASIYER"), plasiyer}});
    return KatalogFixture::satir(r, kod);
}

} // namespace

class KatalogFiyatDurumTest : public QObject {
    Q_OBJECT
private:
    // Shared fixture: created once in initTestCase and dropped in cleanupTestCase, so rows added
    // by one test stay visible to later ones.
    std::unique_ptr<KatalogFixture> f;

private Q_SLOTS:
    void initTestCase() {
        // TB03 has condition code TK but no discount row of its own, so only TK's 10 applies to
        // it.
        f = std::make_unique<KatalogFixture>();
        // A customer with the condition code's discount only.
        f->sql(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, KOSUL_KODU) VALUES ('TB03', 'KOŞULLU BAYİ', 'TK')"));
    }
    void cleanupTestCase() { f.reset(); }

    // Discounts by hand from the fixture: TB01 has 20 (own row, over TK's
    // 10) + 10 on ÇAĞLAR + 2 + 5 on category T1; an expired 50 does not count.
    void pricesAfterTheCustomersDiscounts_data() {
        // Seven expected discount rates in column order oran1..ORAN7, then list price, net cost,
        // the customer's price (sizin_fiat) and ISKFIAT.
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QList<double>>("oranlar");
        QTest::addColumn<double>("liste");
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("sizin");
        QTest::addColumn<double>("iskFiat");
        using L = QList<double>;
        // For TB01, sizin is 1.5 times the list price (1000 → 1500) and ISKFIAT is the net with
        // 20% added, rounded to cents: 603.288 → 603.29, then 603.29 × 1.2 = 723.948 → 723.95.
        // Here the chain starts from the condition price 900, not the list price 1000.
        QTest::newRow("condition price, customer, brand and category discounts")  // 900 * .8 * .9 * .98 * .95
            << "TB01" << C << L{20, 10, 2, 5, 0, 0, 0} << 1000.0 << 603.29 << 1500.0 << 723.95;
        // 500 × .8 = 400, × .9 = 360, × .98 = 352.8, × .85 = 299.88. The 15 sits in the sixth slot
        // (ORAN6), not the fourth.
        QTest::newRow("percentage campaign is the sixth discount")  // 500 * .8 * .9 * .98 * .85
            << "TB01" << A << L{20, 10, 2, 0, 0, 15, 0} << 500.0 << 299.88 << 750.0 << 359.86;
        QTest::newRow("another brand: no brand discount")  // 400 * .8 * .98
            << "TB01" << B << L{20, 0, 2, 0, 0, 0, 0} << 400.0 << 313.6 << 600.0 << 376.32;
        // Every rate is zero and the net is the campaign's 250; ISKFIAT is again 250 × 1.2 = 300.
        QTest::newRow("net-price campaign replaces the discounts")
            << "TB01" << E << L{0, 0, 0, 0, 0, 0, 0} << 300.0 << 250.0 << 450.0 << 300.0;
        // For TB03, TB02 and the empty customer, both sizin and ISKFIAT equal the list price and
        // the net, with no 1.5 or 1.2 factor.
        QTest::newRow("condition code's discount on its condition price")  // 900 * .9
            << "TB03" << C << L{10, 0, 0, 0, 0, 0, 0} << 1000.0 << 810.0 << 1000.0 << 810.0;
        QTest::newRow("customer without discounts") << "TB02" << C << L{0, 0, 0, 0, 0, 0, 0} << 1000.0 << 1000.0
                                                    << 1000.0 << 1000.0;
        QTest::newRow("no customer") << "" << B << L{0, 0, 0, 0, 0, 0, 0} << 400.0 << 400.0 << 400.0 << 400.0;
    }
    void pricesAfterTheCustomersDiscounts() {
        QFETCH(QString, cari);
        QFETCH(QString, kod);
        QFETCH(QList<double>, oranlar);
        QFETCH(double, liste);
        QFETCH(double, net);
        QFETCH(double, sizin);
        QFETCH(double, iskFiat);
        const QVariantMap s = bul(*f, kod, cari);
        QVERIFY(!s.isEmpty());
        // The mixed case matches the column names as the grid reads them (see kAlanlar in the list
        // test).
        const char* const adlar[] = {"oran1", "oran2", "oran3", "oran4", "ORAN5", "ORAN6", "ORAN7"};
        for (int i = 0; i < 7; ++i)
            QVERIFY2(qFuzzyCompare(1 + s.value(QString::fromLatin1(adlar[i])).toDouble(), 1 + oranlar[i]), adlar[i]);
        QCOMPARE(s.value(QStringLiteral("LISTE_FIAT")).toDouble(), liste);
        QCOMPARE(s.value(QStringLiteral("netmaliyet")).toDouble(), net);
        // KDVNETMALIYET is the net with 20% VAT rounded to two decimals, for example 313.6 × 1.2 =
        // 376.32.
        QCOMPARE(s.value(QStringLiteral("KDVNETMALIYET")).toDouble(), qRound64(net * 1.2 * 100) / 100.0);
        QCOMPARE(s.value(QStringLiteral("sizin_fiat")).toDouble(), sizin);
        QCOMPARE(s.value(QStringLiteral("ISKFIAT")).toDouble(), iskFiat);
    }

    void stockStatesFromTheThreeStores() {
        QVariantMap s = bul(*f, C, QStringLiteral("TB01"));
        // The three state columns follow the search stores in order: the first store holds 3
        // against a critical level of 5, the second 60, and the third none but with goods on the
        // way.
        QCOMPARE(s.value(QStringLiteral("stok_durum")).toString(), QStringLiteral("2KRT"));   // 3, critical 5
        QCOMPARE(s.value(QStringLiteral("stok_durum1")).toString(), QStringLiteral("1VAR"));  // 60
        QCOMPARE(s.value(QStringLiteral("stok_durum2")).toString(), QStringLiteral("3YOL"));  // none, incoming
        QCOMPARE(s.value(QStringLiteral("stok_bakiye")).toDouble(), 3.0);
        QCOMPARE(s.value(QStringLiteral("stok_bakiye1")).toDouble(), 60.0);
        QCOMPARE(s.value(QStringLiteral("stok_bakiye2")).toDouble(), 0.0);
        // stok_bakiye3 is the total over the three stores: 3 + 60 + 0 = 63.
        QCOMPARE(s.value(QStringLiteral("stok_bakiye3")).toDouble(), 63.0);
        QCOMPARE(s.value(QStringLiteral("GIRISMIK")).toDouble(), 10.0);
        QCOMPARE(s.value(QStringLiteral("CIKISMIK")).toDouble(), 7.0);

        // The stores and their order are the distributor's setting.
        KatalogFixture g;
        // Position 0 now reads store 30 and position 1 store 20. The expectations below show the
        // 60 and the critical 3 trading places between the first two columns. This runs on the
        // local fixture g, so f keeps its store setting.
        g.sql(QStringLiteral("UPDATE TB_ARAMADEPO SET DEPO_KODU = CASE SIRA WHEN 0 THEN 30 WHEN 1 THEN 20 ELSE 90 END"));
        s = bul(g, C, QStringLiteral("TB01"));
        QCOMPARE(s.value(QStringLiteral("stok_durum")).toString(), QStringLiteral("1VAR"));
        QCOMPARE(s.value(QStringLiteral("stok_durum1")).toString(), QStringLiteral("2KRT"));
        QCOMPARE(s.value(QStringLiteral("stok_bakiye")).toDouble(), 60.0);
    }

    // Each row names a product, the sales-rep flag, one result column and the expected value as
    // text.
    void markers_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("equivalent not in stock") << A << false << "muadil" << "2";
        QTest::newRow("equivalent in stock") << B << false << "muadil" << "1";
        QTest::newRow("no equivalence group") << C << false << "muadil" << "0";
        // G's only equivalent is closed to customers, so a customer sees no group (0), while a
        // sales rep sees an out-of-stock equivalent (2).
        QTest::newRow("only equivalent closed to customers") << G << false << "muadil" << "0";
        QTest::newRow("the same for a sales rep") << G << true << "muadil" << "2";
        QTest::newRow("group code") << B << false << "muadil_kod" << "MGTEST1";
        QTest::newRow("in a complementary group") << C << false << "tamamlayici" << "1";
        QTest::newRow("in no complementary group") << B << false << "tamamlayici" << "0";
        QTest::newRow("percentage campaign") << A << false << "KAMPANYA" << "2";
        QTest::newRow("net-price campaign") << E << false << "KAMPANYA" << "1";
        QTest::newRow("campaign ended") << D << false << "KAMPANYA" << "0";
        QTest::newRow("campaign flag") << E << false << "KMP_ACIKLAMA" << "1";
        // A's campaign price: list 500 less the 15% campaign gives 425.
        QTest::newRow("campaign price") << A << false << "KMP_FIAT" << "425";
        QTest::newRow("stock note") << A << false << "STOKNOT" << "1";
        QTest::newRow("no stock note") << C << false << "STOKNOT" << "0";
        QTest::newRow("supplier has stock") << C << false << "TSTOKDURUM" << "1";
        QTest::newRow("supplier has none") << D << false << "TSTOKDURUM" << "0";
        QTest::newRow("picture") << A << false << "IMG" << "1";
        QTest::newRow("no picture") << B << false << "IMG" << "0";
        QTest::newRow("row colour") << E << false << "RENK1" << "2";
        QTest::newRow("shelf") << A << false << "raf_kodu" << "B-07-02";
    }
    void markers() {
        QFETCH(QString, kod);
        QFETCH(bool, plasiyer);
        QFETCH(QString, alan);
        QFETCH(QString, beklenen);
        // Comparing through toString lets numeric and text columns share one expected-value
        // column.
        QCOMPARE(bul(*f, kod, QStringLiteral("TB01"), plasiyer).value(alan).toString(), beklenen);
    }

    // A's stock lies in store 20 only; B is A's equivalent without stock.
    void equivalentsInStockOnlyInTheSearchStores_data() {
        QTest::addColumn<QString>("depolar");  // the three search stores in column order
        QTest::addColumn<QString>("beklenen");  // B's marker
        // B's marker is 1 whenever store 20 is one of the three search stores, whatever its
        // position, and 2 when it is not searched.
        QTest::newRow("A's store first") << "20,30,90" << "1";
        QTest::newRow("A's store third") << "30,90,20" << "1";
        QTest::newRow("A's store not searched") << "30,90,91" << "2";
    }
    void equivalentsInStockOnlyInTheSearchStores() {
        QFETCH(QString, depolar);
        QFETCH(QString, beklenen);
        KatalogFixture g;
        const QStringList d = depolar.split(u',');
        // The store codes are spliced into the statement text; they come only from the fixed data
        // rows above.
        g.sql(QStringLiteral("UPDATE TB_ARAMADEPO SET DEPO_KODU = CASE SIRA WHEN 0 THEN %1 WHEN 1 THEN %2 ELSE %3 END")
                  .arg(d[0], d[1], d[2]));
        QCOMPARE(bul(g, B, QStringLiteral("TB01")).value(QStringLiteral("muadil")).toString(), beklenen);
        // A's marker stays 2 in every case, because its only equivalent, B, has no stock.
        QCOMPARE(bul(g, A, QStringLiteral("TB01")).value(QStringLiteral("muadil")).toString(), QStringLiteral("2"));
    }

    // "1" bought this year, "2" last year, "3" in the basket: the customer's own.
    void purchaseAndBasketMarker_data() {
        QTest::addColumn<QStringList>("olaylar");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("nothing") << QStringList{} << "";
        QTest::newRow("this year") << QStringList{"buyil"} << "1";
        QTest::newRow("last year") << QStringList{"gecenyil"} << "2";
        QTest::newRow("basket") << QStringList{"sepet"} << "3";
        QTest::newRow("this and last year") << QStringList{"buyil", "gecenyil"} << "12";
        QTest::newRow("this year and basket") << QStringList{"buyil", "sepet"} << "13";
        QTest::newRow("last year and basket") << QStringList{"gecenyil", "sepet"} << "23";
        QTest::newRow("all three") << QStringList{"buyil", "gecenyil", "sepet"} << "123";
        QTest::newRow("two years ago") << QStringList{"ikiyil"} << "";
        QTest::newRow("another customer's") << QStringList{"baskasi", "baskasininsepeti"} << "";
        QTest::newRow("an incoming movement") << QStringList{"giris"} << "";
    }
    void purchaseAndBasketMarker() {
        QFETCH(QStringList, olaylar);
        QFETCH(QString, beklenen);
        // Each data row gets a new customer code (IK1, IK2, …), so movements and basket rows left
        // in the shared fixture by earlier rows cannot affect later ones.
        static int sira = 0;
        const QString cari = QStringLiteral("IK%1").arg(++sira);
        const int yil = QDate::currentDate().year();
        // Inserts one movement line of B for the given date and customer; gc is the movement kind,
        // "C" outgoing and "G" incoming.
        const auto hareket = [&](const QString& tarih, const QString& kime, const char* gc) {
            f->sql(QStringLiteral("INSERT INTO TBLSTHAR (STOK_KODU, FISNO, SIRA, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, "
                                  "STHAR_CARIKOD, STHAR_FTIRSIP, STHAR_BGTIP) VALUES (:K, 'IKTEST', 1, 1, :GC, :T, :C, '3', 'I')"),
                   {{QStringLiteral("K"), B}, {QStringLiteral("GC"), QString::fromLatin1(gc)},
                    {QStringLiteral("T"), tarih}, {QStringLiteral("C"), kime}});
        };
        // Puts one unit of B in the given customer's basket.
        const auto sepet = [&](const QString& kime) {
            f->sql(QStringLiteral("INSERT INTO TB_SEPET (cari_kodu, stok_kodu, miktar) VALUES (:C, :K, 1)"),
                   {{QStringLiteral("C"), kime}, {QStringLiteral("K"), B}});
        };
        // Today's date at midnight, so "this year" always falls within the current year.
        const QString bugun = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00.000"));
        // Only outgoing movements of this year or last year count; a date two years back, an
        // incoming movement or another customer's data (cari plus "X") leave the marker empty.
        for (const QString& o : olaylar) {
            if (o == u"buyil")
                hareket(bugun, cari, "C");
            else if (o == u"gecenyil")
                hareket(QStringLiteral("%1-06-15 10:00:00.000").arg(yil - 1), cari, "C");
            else if (o == u"ikiyil")
                hareket(QStringLiteral("%1-06-15 10:00:00.000").arg(yil - 2), cari, "C");
            else if (o == u"giris")
                hareket(bugun, cari, "G");
            else if (o == u"sepet")
                sepet(cari);
            else if (o == u"baskasi")
                hareket(bugun, cari + u'X', "C");
            else if (o == u"baskasininsepeti")
                sepet(cari + u'X');
        }
        // The expected marker joins the digits that apply, always in the order 1, 2, 3, for
        // example "13" for this year plus the basket.
        QCOMPARE(bul(*f, B, cari).value(QStringLiteral("STOKICON")).toString(), beklenen);
    }

    // The add-to-basket flow reads the same values the list shows.
    void stockInformationAgreesWithTheList() {
        // Calls the stock-information procedure for product C and customer TB01 with typed input
        // parameters.
        const db::ResultSet bilgi = f->db().execute(QStringLiteral("EXEC ap_StokBilgiGetir :STOK_KODU,:CARIKOD"),
                                                    {{QStringLiteral("STOK_KODU"), db::ParamType::String, db::ParamDir::Input, C},
                                                     {QStringLiteral("CARIKOD"), db::ParamType::String, db::ParamDir::Input,
                                                      QStringLiteral("TB01")}});
        QCOMPARE(bilgi.rowCount(), 1);
        const QVariantMap liste = bul(*f, C, QStringLiteral("TB01"));
        for (const char* ad : {"STOK_ADI", "LISTE_FIAT", "NETMALIYET", "KDVNETMALIYET", "STOK_DURUM", "STOK_DURUM1",
                               "STOK_DURUM2", "TSTOKDURUM", "BR1_PAYDA", "IMG", "BR2_PAYDA", "OLCU_BR1", "KISIT", "UYARI"}) {
            const int c = bilgi.columnIndex(QString::fromLatin1(ad));
            QVERIFY2(c >= 0, ad);
            // The list row names some columns in another case (netmaliyet against NETMALIYET), so
            // the map is searched without case. The last matching key is kept, and an unmatched
            // name leaves an invalid QVariant that fails the comparison.
            QVariant beklenen;
            for (auto it = liste.cbegin(); it != liste.cend(); ++it)
                if (it.key().compare(QString::fromLatin1(ad), Qt::CaseInsensitive) == 0)
                    beklenen = it.value();
            QCOMPARE(bilgi.at(0, c), beklenen);
        }
        // An unknown code gives an empty result, not an error.
        const db::ResultSet yok = f->db().execute(QStringLiteral("EXEC ap_StokBilgiGetir 'YOK-KOD', 'TB01'"));
        QCOMPARE(yok.rowCount(), 0);
    }
};

PS_TEST(KatalogFiyatDurumTest)
#include "fiyat_durum_test.moc"
