/*
 * Exercises the order-tracking stored procedures against the catalogue fixture: order headers and
 * lines by customer and approval state, putting an order back into the basket, open ERP order
 * balances between two dates, and one product's open balances across customers. Each test builds a
 * fresh KatalogFixture and seeds it through the takiptest helpers, siparisler for orders and
 * erpSatirlari for ERP lines. It then runs a procedure through ac or a db::Query and compares
 * whole columns read as text with sutun. Each data-driven slot takes its rows from the matching
 * _data slot through QFETCH.
 */
#include "app/core/db/dberror.h"
#include "app/core/db/query.h"
#include "tests/siparistakip/siparistakipfixture.h"
#include "tests/support/testregistry.h"

#include <QTest>

using namespace takiptest;
using namespace fixturestok;

namespace {

// The 10:00 default keeps a date-only call inside its day, while the ERP rows pass explicit hours
// to sit right at the edges of a day.
QDateTime gun(int y, int m, int d, int saat = 10, int dakika = 0) {
    return QDateTime(QDate(y, m, d), QTime(saat, dakika));
}

// TB01's orders in every state, one of TB02's; lines with and without
// their saved amounts.
void siparisler(KatalogFixture& f) {
    // siparisEkle dates each order 2026-03-(no % 9 + 1), so 101 falls on the 3rd, 102 on the 4th
    // and 106 on the 8th; the newest-first expectations rest on these days.
    siparisEkle(f, {101, QStringLiteral("TB01"), QStringLiteral("H"), QStringLiteral("ilk")});
    siparisEkle(f, {102, QStringLiteral("TB01"), QStringLiteral("X")});
    // Only this transferred order gets an ERP number and a response, and siparisEkle also gives it
    // the approver, transferer and approval time that approvedOrderCarriesTheTransfer checks.
    siparisEkle(f, {103, QStringLiteral("TB01"), QStringLiteral("E"), {}, QStringLiteral("SIP000000000103"),
                    QStringLiteral("Aktarıldı")});
    siparisEkle(f, {104, QStringLiteral("TB01"), QStringLiteral("S")});
    siparisEkle(f, {105, QStringLiteral("TB02"), QStringLiteral("H")});
    siparisEkle(f, {106, QStringLiteral("TB01"), QStringLiteral("H")});
    // 25.00 is 2 × 12.50, and 30.00 adds the fixed 20 % VAT rate that satirEkle writes on every
    // line.
    satirEkle(f, 101, 2, C, 2, 12.50);  // saved without amounts: 25.00, with VAT 30.00
    // 299.97 is 3 × 99.99, and 359.96 is 299.97 × 1.2 rounded to the kuruş.
    satirEkle(f, 101, 1, A, 3, 99.99, 299.97, 359.96);
    satirEkle(f, 106, 1, B, 1, 50, 50, 60);
    // Orders 102 to 105 each get a line, so a state or customer filter that leaks shows up in the
    // detail results as well.
    satirEkle(f, 102, 1, D, 4, 5, 20, 24);
    satirEkle(f, 103, 1, E, 1, 10, 10, 12);
    satirEkle(f, 104, 1, F, 1, 10, 10, 12);
    satirEkle(f, 105, 1, G, 1, 10, 10, 12);
}

// TB01's ERP order lines around the first quarter of 2026, and TB02's.
void erpSatirlari(KatalogFixture& f) {
    const QString tb01 = QStringLiteral("TB01");
    // 10 ordered and 4 delivered leave 6, and this is TB01's only line on 15 January with anything
    // left.
    erpSatiriEkle(f, {QStringLiteral("SF1"), 1, tb01, A, 10, 4, gun(2026, 1, 15)});
    // 5 of 5 delivered leaves nothing, so no balance result shows this line.
    erpSatiriEkle(f, {QStringLiteral("SF1"), 2, tb01, C, 5, 5, gun(2026, 1, 15)});  // delivered
    // At 15:30 on the quarter's last day, this line checks that the end date covers its whole day.
    erpSatiriEkle(f, {QStringLiteral("SF2"), 1, tb01, B, 8, 0, gun(2026, 3, 31, 15, 30)});
    // One hour before the quarter starts, so it stays out of the quarter but is first in the
    // all-dates row.
    erpSatiriEkle(f, {QStringLiteral("SF3"), 1, tb01, D, 3, 0, gun(2025, 12, 31, 23, 0)});
    // Midnight right after the quarter ends, so it stays out of it.
    erpSatiriEkle(f, {QStringLiteral("SF4"), 1, tb01, E, 2, 0, gun(2026, 4, 1, 0, 0)});
    // SF5 and SF6 still have 5 open on A, yet they must stay out of every balance.
    erpSatiriEkle(f, {QStringLiteral("SF5"), 1, tb01, A, 6, 1, gun(2026, 2, 1), QStringLiteral("K")});  // closed
    erpSatiriEkle(f, {QStringLiteral("SF6"), 1, tb01, A, 6, 1, gun(2026, 2, 1), QStringLiteral("H"),
                      QStringLiteral("P")});  // closed by the ERP's own mark
    // TB02's line on branch 1, with 9 ordered and 2 delivered, leaves the 7 that
    // productBalancesOfEveryCustomer expects last.
    erpSatiriEkle(f, {QStringLiteral("SF7"), 1, QStringLiteral("TB02"), A, 9, 2, gun(2026, 2, 1), QStringLiteral("H"),
                      {}, 1});
}

// Both ap_Siparis and ap_SiparisDetay take the customer code first and then the approval state
// letter.
db::ResultSet siparis(KatalogFixture& f, const QString& proc, const QString& cari, const QString& onay) {
    return ac(f, QStringLiteral("EXEC %1 :CARIKOD,:ONAY").arg(proc),
              {{QStringLiteral("CARIKOD"), cari}, {QStringLiteral("ONAY"), onay}});
}

// The dates go as midnight datetimes, so an end day counts whole only if the procedure widens it,
// which the "last day counts whole" row checks; the customer is always TB01.
db::ResultSet bakiye(KatalogFixture& f, const QDate& ilk, const QDate& son) {
    return ac(f, QStringLiteral("EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH"),
              {{QStringLiteral("CARKODS"), QStringLiteral("TB01")},
               {QStringLiteral("ILKTARIH"), QDateTime(ilk, QTime(0, 0))},
               {QStringLiteral("SONTARIH"), QDateTime(son, QTime(0, 0))}});
}

} // namespace

class SiparisTakipProsedurleriTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ordersOfAStateNewestFirst_data() {
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("onay");
        QTest::addColumn<QStringList>("siparisler");
        // A failed transfer is still waiting in the approval queue; a deleted
        // order is in neither list.
        QTest::newRow("waiting") << "TB01" << "H" << QStringList{"106", "102", "101"};
        QTest::newRow("state letter in any case") << "TB01" << "h" << QStringList{"106", "102", "101"};
        QTest::newRow("transferred") << "TB01" << "E" << QStringList{"103"};
        QTest::newRow("customer code in any case") << "tb02" << "H" << QStringList{"105"};
        // TB02 has no transferred order, so the empty result shows that TB01's order 103 does not
        // leak in.
        QTest::newRow("another customer") << "TB02" << "E" << QStringList{};
    }
    void ordersOfAStateNewestFirst() {
        QFETCH(QString, cari);
        QFETCH(QString, onay);
        QFETCH(QStringList, siparisler);
        KatalogFixture f;
        ::siparisler(f);
        // The expected order 106, 102, 101 follows the order dates: the 8th, 4th and 3rd of March.
        QCOMPARE(sutun(siparis(f, QStringLiteral("ap_Siparis"), cari, onay), QStringLiteral("siparis_no")), siparisler);
        // The lines are those of the same orders, each order's lines together.
        const QStringList satirlar = sutun(siparis(f, QStringLiteral("ap_SiparisDetay"), cari, onay),
                                           QStringLiteral("siparis_no"));
        QStringList satirSiparisleri;  // one entry per run of lines of one order
        // If another order's lines split one order's run, that order appears twice here and the
        // comparison below fails.
        for (const QString& no : satirlar)
            if (satirSiparisleri.isEmpty() || satirSiparisleri.constLast() != no)
                satirSiparisleri << no;
        // Both sides are sorted because the detail procedure lists the failed order first, while
        // the header list goes by date alone.
        satirSiparisleri.sort();
        siparisler.sort();
        QCOMPARE(satirSiparisleri, siparisler);
    }

    void approvedOrderCarriesTheTransfer() {
        KatalogFixture f;
        siparisler(f);
        const db::ResultSet r = siparis(f, QStringLiteral("ap_Siparis"), QStringLiteral("TB01"), QStringLiteral("E"));
        // 103 is TB01's only order in state E.
        QCOMPARE(r.rowCount(), 1);
        const SatirOku satir{r, 0};
        QCOMPARE(satir("entegre_no"), QStringLiteral("SIP000000000103"));
        // D01 as approver and transferer and 2026-03-20 09:00 as approval time are what
        // siparisEkle writes for state E.
        QCOMPARE(satir("onaylayan"), QStringLiteral("D01"));
        QCOMPARE(satir("AKTARAN"), QStringLiteral("D01"));
        QCOMPARE(satir("siparis_yanit"), QStringLiteral("Aktarıldı"));
        QCOMPARE(r.at(0, r.columnIndex(QStringLiteral("onay_tarih"))).toDateTime(), gun(2026, 3, 20, 9, 0));
    }

    void linesWithNamesAndAmounts() {
        KatalogFixture f;
        siparisler(f);
        const db::ResultSet r = siparis(f, QStringLiteral("ap_SiparisDetay"), QStringLiteral("TB01"), QStringLiteral("H"));
        // The failed order's lines, then the waiting ones newest first, each in line order.
        QCOMPARE(sutun(r, QStringLiteral("siparis_no")), (QStringList{"102", "106", "101", "101"}));
        QCOMPARE(sutun(r, QStringLiteral("stok_kodu")), (QStringList{D, B, A, C}));
        // Order 101's second line was saved with zero amounts, so 25 and 30 come from 2 × 12.50
        // and the 20 % rate; the other values are the saved ones read back.
        QCOMPARE(sutun(r, QStringLiteral("nettutar")), (QStringList{"20", "50", "299.97", "25"}));
        QCOMPARE(sutun(r, QStringLiteral("kdvnettutar")), (QStringList{"24", "60", "359.96", "30"}));
        QCOMPARE(sutun(r, QStringLiteral("net_fiat")).at(2), QStringLiteral("99.99"));
        // KAYIT_ID is the line's writer, YAZAN from satirEkle, while GONDEREN_ID is the header's
        // sender GND, so each detail row carries fields of its order.
        QCOMPARE(sutun(r, QStringLiteral("KAYIT_ID")).at(0), QStringLiteral("YAZAN"));
        QCOMPARE(sutun(r, QStringLiteral("GONDEREN_ID")).at(0), QStringLiteral("GND"));
        const QString adA = f.t().scalar(QStringLiteral("SELECT STOK_ADI FROM TBLSTSABIT WHERE STOK_KODU = :K"),
                                         {{QStringLiteral("K"), db::ParamType::String, db::ParamDir::Input, A}})
                                .toString();
        // This guard keeps the next comparison from passing on two empty names.
        QVERIFY(!adA.isEmpty());
        QCOMPARE(sutun(r, QStringLiteral("stok_adi")).at(2), adA);
    }

    void orderBackIntoTheBasketMergesByProduct() {
        KatalogFixture f;
        siparisEkle(f, {110, QStringLiteral("TB01"), QStringLiteral("E")});
        satirEkle(f, 110, 1, A, 3, 10);
        satirEkle(f, 110, 2, C, 2, 10);
        satirEkle(f, 110, 3, C, 1, 10, 0, 0, QStringLiteral("acil"));
        // TB01 already holds 2 of A that it wrote itself, and TB02's 7 of C must be left alone by
        // an order of TB01.
        f.sql(QStringLiteral("INSERT INTO TB_SEPET (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                             "terminal_no, kayit_id) VALUES ('TB01', :A, 2, 'H', '', 1, 'TB01'), "
                             "('TB02', :C, 7, 'H', '', 1, 'TB02')"),
              {{QStringLiteral("A"), A}, {QStringLiteral("C"), C}});
        // The query is built once and run again below, with each later run setting only the
        // parameters it changes.
        db::Query q(f.db(), QStringLiteral("EXEC ap_SiparisToSepet :SIPNO,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:KAYITID"));
        q.setParam(QStringLiteral("SIPNO"), db::ParamType::Integer, 110);
        q.setParam(QStringLiteral("PLASIYERMI"), QStringLiteral("E"));
        q.setParam(QStringLiteral("PLASIYERKODU"), QStringLiteral("P01"));
        q.setParam(QStringLiteral("TERMINALNO"), db::ParamType::Integer, 2);
        q.setParam(QStringLiteral("KAYITID"), QStringLiteral("P01"));
        q.execute();
        // A's row keeps its writer and takes 3 more; C's two lines are one new
        // row of the representative.
        QCOMPARE(sepet(f, QStringLiteral("TB01")),
                 (QStringList{C + QStringLiteral("|3.0|E|P01|P01"), A + QStringLiteral("|5.0|H||TB01")}));
        QCOMPARE(sepet(f, QStringLiteral("TB02")), QStringList{C + QStringLiteral("|7.0|H||TB02")});
        // The new row takes the terminal number given in the call, 2.
        QCOMPARE(f.t().scalar(QStringLiteral("SELECT terminal_no FROM TB_SEPET WHERE cari_kodu = 'TB01' AND "
                                             "plasiyermi = 'E'")).toInt(),
                 2);

        // An unknown order, and another customer's order for a customer user,
        // change nothing.
        const QStringList once = sepet(f, QStringLiteral("TB01"));
        // 999 names no order, and the procedure raises an error rather than doing nothing.
        q.setParam(QStringLiteral("SIPNO"), db::ParamType::Integer, 999);
        QVERIFY_THROWS_EXCEPTION(db::DbError, q.execute());
        q.setParam(QStringLiteral("SIPNO"), db::ParamType::Integer, 110);
        // A customer user, with plasiyermi H and writer TB02, asking for TB01's order is refused
        // with an error.
        q.setParam(QStringLiteral("PLASIYERMI"), QStringLiteral("H"));
        q.setParam(QStringLiteral("PLASIYERKODU"), QString());
        q.setParam(QStringLiteral("KAYITID"), QStringLiteral("TB02"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, q.execute());
        // Neither failed call has changed either basket.
        QCOMPARE(sepet(f, QStringLiteral("TB01")), once);
        QCOMPARE(sepet(f, QStringLiteral("TB02")), QStringList{C + QStringLiteral("|7.0|H||TB02")});
    }

    void balancesBetweenTwoDays_data() {
        QTest::addColumn<QDate>("ilk");
        QTest::addColumn<QDate>("son");
        QTest::addColumn<QStringList>("fisler");
        QTest::addColumn<QStringList>("kalan");
        // SF1 leaves 10 − 4 = 6 and SF2 leaves 8; SF1's second line is fully delivered, SF3 and
        // SF4 fall just outside, SF5 and SF6 are closed, and SF7 is another customer's.
        QTest::newRow("quarter") << QDate(2026, 1, 1) << QDate(2026, 3, 31) << QStringList{"SF1", "SF2"}
                                 << QStringList{"6", "8"};
        // SF2 is stamped 15:30 on the end day, yet a midnight end date still takes it.
        QTest::newRow("last day counts whole") << QDate(2026, 3, 31) << QDate(2026, 3, 31) << QStringList{"SF2"}
                                               << QStringList{"8"};
        QTest::newRow("one day") << QDate(2026, 1, 15) << QDate(2026, 1, 15) << QStringList{"SF1"}
                                 << QStringList{"6"};
        QTest::newRow("nothing then") << QDate(2020, 1, 1) << QDate(2020, 12, 31) << QStringList{} << QStringList{};
        // The rows come by date, from SF3 on 2025-12-31 to SF4 on 2026-04-01.
        QTest::newRow("every date, oldest first")
            << QDate(1900, 1, 1) << QDate(2050, 12, 31) << QStringList{"SF3", "SF1", "SF2", "SF4"}
            << QStringList{"3", "6", "8", "2"};
    }
    void balancesBetweenTwoDays() {
        QFETCH(QDate, ilk);
        QFETCH(QDate, son);
        QFETCH(QStringList, fisler);
        QFETCH(QStringList, kalan);
        KatalogFixture f;
        erpSatirlari(f);
        const db::ResultSet r = bakiye(f, ilk, son);
        QCOMPARE(sutun(r, QStringLiteral("FISNO")), fisler);
        QCOMPARE(sutun(r, QStringLiteral("KALANMIK")), kalan);
        // The same dates written as the server's date literals.
        const db::ResultSet yazili = ac(f, QStringLiteral("EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH"),
                                        {{QStringLiteral("CARKODS"), QStringLiteral("TB01")},
                                         {QStringLiteral("ILKTARIH"), ilk.toString(QStringLiteral("yyyyMMdd"))},
                                         {QStringLiteral("SONTARIH"), son.toString(QStringLiteral("yyyyMMdd"))}});
        QCOMPARE(sutun(yazili, QStringLiteral("FISNO")), fisler);
    }

    void balanceCarriesTheSearchColumns() {
        KatalogFixture f;
        erpSatirlari(f);
        const db::ResultSet r = bakiye(f, QDate(2026, 1, 15), QDate(2026, 1, 15));
        QCOMPARE(r.rowCount(), 1);
        const SatirOku b{r, 0};
        // STHAR_GCMIK is the 10 ordered, and TESLIMMIK is the 4 delivered that erpSatiriEkle
        // writes into FIRMA_DOVTUT.
        QCOMPARE(b("STHAR_GCMIK"), QStringLiteral("10"));
        QCOMPARE(b("TESLIMMIK"), QStringLiteral("4"));
        // What the search shows a customer for the same product.
        const QVariantMap liste = KatalogFixture::satir(
            f.liste({{QStringLiteral("METIN"), A}, {QStringLiteral("CARIKOD"), QStringLiteral("TB01")}}), A);
        QCOMPARE(b("stok_Adi"), liste.value(QStringLiteral("stok_adi")).toString());
        QCOMPARE(b("MARKA"), liste.value(QStringLiteral("Marka")).toString());
        QCOMPARE(b("muadil"), liste.value(QStringLiteral("muadil")).toString());
        QCOMPARE(b("muadil_kod"), liste.value(QStringLiteral("muadil_kod")).toString());
        QCOMPARE(b("STOK_DURUM"), liste.value(QStringLiteral("stok_durum")).toString());
        // Checking muadil_kod is non-empty keeps the equality above from passing on two empty
        // strings.
        QVERIFY(!b("muadil_kod").isEmpty());
    }

    void productBalancesOfEveryCustomer_data() {
        QTest::addColumn<int>("sube");
        QTest::addColumn<QStringList>("fisler");
        QTest::addColumn<QStringList>("isimler");
        // Branch 0 returns both customers' open lines on A, while branch 1 returns only SF7, the
        // one line seeded with sube 1; the closed SF5 and SF6 never appear.
        QTest::newRow("every branch") << 0 << QStringList{"SF1", "SF7"}
                                      << QStringList{"TEST BAYİ", "DÜZ BAYİ ERP"};
        QTest::newRow("branch 1") << 1 << QStringList{"SF7"} << QStringList{"DÜZ BAYİ ERP"};
    }
    void productBalancesOfEveryCustomer() {
        QFETCH(int, sube);
        QFETCH(QStringList, fisler);
        QFETCH(QStringList, isimler);
        KatalogFixture f;
        erpSatirlari(f);
        // The ERP's own customer title wins over the order database's.
        f.sql(QStringLiteral("INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM) VALUES ('TB02', 'DÜZ BAYİ ERP')"));
        const db::ResultSet r = ac(f, QStringLiteral("EXEC ap_StokMusteriSiparis :STOKKODU,:SUBEKODU"),
                                   {{QStringLiteral("STOKKODU"), A}, {QStringLiteral("SUBEKODU"), sube}});
        QCOMPARE(sutun(r, QStringLiteral("FISNO")), fisler);
        QCOMPARE(sutun(r, QStringLiteral("CARI_ISIM")), isimler);
        // SF7's 9 − 2 = 7 is the last row in both cases.
        QCOMPARE(sutun(r, QStringLiteral("KALANMIK")).constLast(), QStringLiteral("7"));
    }
};

PS_TEST(SiparisTakipProsedurleriTest)
#include "siparistakipdb_test.moc"
