/*
 * Checks TStokBilgi: BilgiGetir fills the product fields for the user's customer, leaves the
 * add-to-basket fields alone and, for an unknown code, changes nothing; SiparisKontrol sums open
 * customer-order quantity for a given customer. Expected prices are not fixed numbers but are read
 * straight from the ap_StokBilgiGetir row for each customer. doldur prefills every field first, so
 * a field left stale or wrongly reset is visible, and alanlar snapshots all fields for a
 * before-and-after comparison.
 */
#include "app/core/db/query.h"
#include "app/core/session/tprogramuser.h"
#include "catalogue/core/stokbilgi/tstokbilgi.h"
#include "tests/support/katalogfixture.h"
#include "tests/support/testregistry.h"

#include <QTest>

#include <memory>

namespace {

// Every field of the object, in declaration order, for whole-object comparisons.
QVariantList alanlar(const TStokBilgi& b) {
    // The two lists compare equal only if every field has the same value.
    return {b.StokKodu,     b.StokAdi,    b.ListeFiat,     b.NetFiat,    b.KdvliNetFiyat, b.StokDurum,
            b.StokDurum1,   b.StokDurum2, b.FabrikaDurum,  b.MinSiparis, b.Yeni,          b.Image,
            b.KoliAdedi,    b.Birim,      b.SiparisMiktar, b.CepIsk,     b.IskontoKisit,  b.KayitNumarasi,
            b.GonderimYeri, b.SatirNot,   b.Uyari,         b.OzelFiyat};
}

// What the add-to-basket flow leaves in the object after a product.
void doldur(TStokBilgi& b) {
    // Every field except StokKodu gets a non-default value, so both "left alone" and "overwritten"
    // can be told apart from a fresh object.
    b.StokAdi = QStringLiteral("ÖNCEKİ ÜRÜN");
    b.ListeFiat = 11;
    b.NetFiat = 12;
    b.KdvliNetFiyat = 13;
    b.StokDurum = QStringLiteral("5YOK");
    b.StokDurum1 = QStringLiteral("4SU");
    b.StokDurum2 = QStringLiteral("3MAL");
    b.FabrikaDurum = 1;
    b.MinSiparis = 3;
    b.Yeni = true;
    b.Image = 1;
    b.KoliAdedi = 6;
    b.Birim = QStringLiteral("KUTU");
    b.SiparisMiktar = 4;
    b.CepIsk = 2.5;
    b.IskontoKisit = 9;
    b.KayitNumarasi = 77;
    b.GonderimYeri = QStringLiteral("DEPO");
    b.SatirNot = QStringLiteral("acil");
    b.Uyari = QStringLiteral("eski uyarı");
    b.OzelFiyat = 10;
}

// The procedure's own row, to check that the object took each column from its place.
db::ResultSet sunucuSatiri(db::Database& db, const QString& kod, const QString& cari) {
    // Returns a copy of the first result set taken before the query goes out of scope; `cari`
    // selects whose prices the row holds.
    db::Query q(db, QStringLiteral("EXEC ap_StokBilgiGetir :STOK_KODU,:CARIKOD"));
    q.setParam(QStringLiteral("STOK_KODU"), kod);
    q.setParam(QStringLiteral("CARIKOD"), cari);
    q.open();
    return *q.result();
}

// Reads the named column of row 0 as a double.
double sayi(const db::ResultSet& r, const char* sutun) {
    return r.at(0, r.columnIndex(QString::fromLatin1(sutun))).toDouble();
}

} // namespace

class TStokBilgiTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KatalogFixture> f;

private Q_SLOTS:
    void initTestCase() {
        f = std::make_unique<KatalogFixture>();
        // Product C gets a value of its own in every column the object reads.
        f->sql(QStringLiteral(
                   "UPDATE TBLSTSABIT SET BR1_PAYDA = 5, BR2_PAYDA = 24, ISK_KISIT = 7, OLCU_BR1 = 'TAKIM', "
                   "UYARI = :UYARI WHERE STOK_KODU = :KOD"),
               {{QStringLiteral("UYARI"), QStringLiteral("Çift olarak sipariş veriniz.")},
                {QStringLiteral("KOD"), fixturestok::C}});
        // A document row for C, which gives Image 1.
        f->sql(
            QStringLiteral("INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES (:KOD, 'c.png', X'89504E47')"),
            {{QStringLiteral("KOD"), fixturestok::C}});
        // Customer order lines of C: TB01 open (10, 4 delivered) and closed, TB02 open.
        f->sql(
            QStringLiteral("INSERT INTO TBLSIPATRA (SUBE_KODU, STOK_KODU, FISNO, STRA_SIPKONT, STHAR_GCMIK, "
                           "STHAR_GCMIK2, STHAR_GCKOD, "
                           "STHAR_TARIH, STHAR_CARIKOD, FIRMA_DOVTUT, C_YEDEK6) VALUES "
                           "(0, 'TSC-1', 'MS1', 1, 10, 10, 'C', '2024-05-02 00:00:00.000', 'TB01', 4, NULL), "
                           "(0, 'TSC-1', 'MS1', 2, 5, 5, 'C', '2024-05-02 00:00:00.000', 'TB01', 0, 'P'), "
                           "(0, 'TSC-1', 'MS2', 1, 7, 7, 'C', '2024-05-03 00:00:00.000', 'TB02', 0, NULL)"));
    }
    void cleanupTestCase() { f.reset(); }

    void fillsEveryFieldForTheCurrentCustomer() {
        TProgramUser user;
        user.CariKodu = QStringLiteral("TB01");
        // The object reads prices for the user's customer, TB01.
        TStokBilgi b(f->db(), user);
        doldur(b);
        b.StokKodu = fixturestok::C;
        QVERIFY(b.BilgiGetir());

        const db::ResultSet tb01 = sunucuSatiri(f->db(), fixturestok::C, QStringLiteral("TB01"));
        const db::ResultSet tb02 = sunucuSatiri(f->db(), fixturestok::C, QStringLiteral("TB02"));
        // Because the two customers' prices differ, matching TB01's row shows that the user's
        // customer was used.
        QVERIFY(sayi(tb01, "NETMALIYET") != sayi(tb02, "NETMALIYET")); // prices depend on the customer
        QCOMPARE(b.StokKodu, fixturestok::C);
        QCOMPARE(b.StokAdi, QStringLiteral("İĞNE YATAKLI RULMAN"));
        QCOMPARE(b.ListeFiat, sayi(tb01, "LISTE_FIAT"));
        QCOMPARE(b.NetFiat, sayi(tb01, "NETMALIYET"));
        QCOMPARE(b.KdvliNetFiyat, sayi(tb01, "KDVNETMALIYET"));
        // Three distinct values show that no price column was assigned to two fields.
        QCOMPARE(QSet<double>({b.ListeFiat, b.NetFiat, b.KdvliNetFiyat}).size(), 3); // no column read twice
        // From the fixture: store 20 holds 10 - 7 = 3, which is critical (2KRT); store 30 holds 60
        // (1VAR); store 90 has an incoming line not yet due (3YOL).
        QCOMPARE((QStringList{b.StokDurum, b.StokDurum1, b.StokDurum2}),
                 (QStringList{QStringLiteral("2KRT"), QStringLiteral("1VAR"), QStringLiteral("3YOL")}));
        // C has a TB_TEDARIKCISTOK row with 40 units.
        QCOMPARE(b.FabrikaDurum, 1); // supplier stock
        QCOMPARE(b.MinSiparis, 5);
        QCOMPARE(b.Image, 1);
        QCOMPARE(b.KoliAdedi, 24);
        QCOMPARE(b.Birim, QStringLiteral("TAKIM"));
        QCOMPARE(b.IskontoKisit, 7);
        QCOMPARE(b.Uyari, QStringLiteral("Çift olarak sipariş veriniz."));
        // The add-to-basket flow's own fields are left alone.
        TStokBilgi once(f->db(), user);
        doldur(once);
        // Compared against a freshly prefilled object instead of repeating doldur's literals.
        QCOMPARE((QVariantList{b.Yeni, b.SiparisMiktar, b.CepIsk, b.KayitNumarasi, b.GonderimYeri, b.SatirNot,
                               b.OzelFiyat}),
                 (QVariantList{once.Yeni, once.SiparisMiktar, once.CepIsk, once.KayitNumarasi,
                               once.GonderimYeri, once.SatirNot, once.OzelFiyat}));

        // Refilled for the next product: nothing of C lingers.
        b.StokKodu = fixturestok::A;
        // A has no warning, no supplier stock and no unit overrides, so every value C left must be
        // replaced, not kept.
        QVERIFY(b.BilgiGetir());
        QCOMPARE(b.StokAdi, QStringLiteral("ŞANZIMAN TAKOZU ÖN TESTARAÇ"));
        QCOMPARE(b.Uyari, QString());
        QCOMPARE(b.FabrikaDurum, 0);
        QCOMPARE(b.MinSiparis, 1);
        QCOMPARE(b.Birim, QStringLiteral("ADET"));
    }

    void unknownProductLeavesTheObjectAsItWas() {
        TProgramUser user;
        user.CariKodu = QStringLiteral("TB01");
        TStokBilgi b(f->db(), user);
        doldur(b);
        b.StokKodu = QStringLiteral("YOK-404");
        const QVariantList once = alanlar(b);
        // An unknown code makes BilgiGetir return false, and the snapshot must match field for
        // field.
        QVERIFY(!b.BilgiGetir());
        QCOMPARE(alanlar(b), once);
    }

    // The quantity is the given customer's, not the current customer's.
    void pendingOrderQuantity_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<double>("miktar");
        // TB01 has 10 ordered with 4 delivered, giving 6; its 5-unit line closed with 'P' is not
        // added.
        QTest::newRow("open line, closed line skipped") << fixturestok::C << "TB01" << 6.0;
        // TB02 has a single open line of 7.
        QTest::newRow("another customer") << fixturestok::C << "TB02" << 7.0;
        QTest::newRow("customer without orders") << fixturestok::C << "TB09" << 0.0;
        QTest::newRow("product without orders") << fixturestok::A << "TB01" << 0.0;
    }
    void pendingOrderQuantity() {
        QFETCH(QString, kod);
        QFETCH(QString, cari);
        QFETCH(double, miktar);
        TProgramUser user;
        // The user is TB02 while some rows ask for TB01, so the result must follow the argument.
        user.CariKodu = QStringLiteral("TB02");
        TStokBilgi b(f->db(), user);
        b.StokKodu = kod;
        QCOMPARE(b.SiparisKontrol(cari), miktar);
    }
};

PS_TEST(TStokBilgiTest)
#include "tstokbilgi_test.moc"
