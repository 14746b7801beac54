#include "app/core/common/turkce.h"
#include "app/core/db/dberror.h"
#include "app/core/db/query.h"
#include "app/core/session/tprogramuser.h"
#include "catalogue/core/muadil/muadilsorgulari.h"
#include "catalogue/core/tamamlayici/tamamlayicisorgulari.h"
#include "tests/support/katalogfixture.h"
#include "tests/support/testregistry.h"

#include <QTest>

using namespace fixturestok;

namespace {

// The equivalence group of a product, both ways: the maintenance's number
// and the code the search compares.
int muadilId(KatalogFixture& f, const QString& kod) {
    return f.t()
        .scalar(QStringLiteral("SELECT MUADILID FROM TB_STOKSABIT WHERE STOK_KODU = :K"),
                {{QStringLiteral("K"), db::ParamType::String, db::ParamDir::Input, kod}})
        .toInt();
}
QString grupKodu(KatalogFixture& f, const QString& kod) {
    return KatalogFixture::satir(f.liste({{QStringLiteral("METIN"), kod}, {QStringLiteral("ISPLASIYER"), true}}), kod)
        .value(QStringLiteral("muadil_kod"))
        .toString();
}
// What the equivalent search finds for a group code (as a sales rep).
QStringList grupAramasi(KatalogFixture& f, const QString& kod) {
    return KatalogFixture::kodlar(f.liste({{QStringLiteral("MUADIL"), kod}, {QStringLiteral("ISPLASIYER"), true}}));
}
QStringList sirali(QStringList l) {
    l.sort();
    return l;
}

} // namespace

class MuadilDbTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Groups the stock master already has get numbers; a code written there
    // later gets its group's number too.
    void existingGroupsAreNumbered() {
        KatalogFixture f;
        QVERIFY(muadilId(f, A) > 0);
        QCOMPARE(muadilId(f, B), muadilId(f, A));
        QVERIFY(muadilId(f, G) > 0);
        QVERIFY(muadilId(f, G) != muadilId(f, A));
        QCOMPARE(muadilId(f, C), 0);
        f.sql(QStringLiteral("UPDATE TBLSTSABIT SET MUADIL_GRUP = 'mgtest2' WHERE STOK_KODU = 'TSC-1'"));
        QCOMPARE(muadilId(f, C), muadilId(f, G));
        QCOMPARE(sirali(grupAramasi(f, QStringLiteral("MGTEST2"))), sirali({C, G, H}));
    }

    // A new group from the maintenance is found by the equivalent search at
    // once, under the code the search rows carry; taking products out (the
    // last one too) is seen at once as well.
    void maintenanceIsSeenBySearch() {
        KatalogFixture f;
        const int enBuyuk = f.t().scalar(QStringLiteral("SELECT MAX(MUADILID) FROM TB_STOKSABIT")).toInt();
        const int no = muadil::muadilYap(f.db(), {C, D});
        QCOMPARE(no, enBuyuk + 1);
        QCOMPARE(muadilId(f, C), no);
        const QString kod = grupKodu(f, C);
        QCOMPARE(kod, QString::number(no));
        QCOMPARE(grupKodu(f, D), kod);
        QCOMPARE(sirali(grupAramasi(f, kod)), sirali({C, D}));
        // A code search brings the product's equivalents along.
        QCOMPARE(KatalogFixture::kodlar(f.liste({{QStringLiteral("METIN"), C}, {QStringLiteral("ISPLASIYER"), true}})),
                 sirali({C, D}));
        // C is in stock, so D's marker says an equivalent is in stock.
        const QVariantMap d = KatalogFixture::satir(f.liste({{QStringLiteral("METIN"), D}}), D);
        QCOMPARE(d.value(QStringLiteral("muadil")).toInt(), 1);

        muadil::muadildenCikar(f.db(), {D});
        QCOMPARE(grupAramasi(f, kod), QStringList{C});
        QCOMPARE(grupKodu(f, D), QString());
        muadil::muadildenCikar(f.db(), {C});
        QCOMPARE(grupAramasi(f, kod), QStringList());
        QCOMPARE(muadilId(f, C), 0);
        QCOMPARE(grupKodu(f, C), QString());
    }

    // A product already in another group leaves it for the new one; one
    // product alone gets a fresh number of its own.
    void productLeavesItsGroup() {
        KatalogFixture f;
        const int eski = muadilId(f, A);
        const int no = muadil::muadilYap(f.db(), {A, C});
        QVERIFY(no != eski);
        QCOMPARE(muadilId(f, A), no);
        QCOMPARE(grupAramasi(f, QStringLiteral("MGTEST1")), QStringList{B});
        QCOMPARE(sirali(grupAramasi(f, QString::number(no))), sirali({A, C}));
        const int tek = muadil::muadilYap(f.db(), {E});
        QCOMPARE(tek, no + 1);
        QCOMPARE(grupAramasi(f, QString::number(tek)), QStringList{E});
    }

    // The group's rows are one transaction: a row that fails leaves every
    // product where it was, and the number is not used.
    void failureLeavesGroupAsItWas() {
        KatalogFixture f;
        f.sql(QStringLiteral("CREATE TRIGGER TEST_RED BEFORE UPDATE OF MUADILID ON TB_STOKSABIT "
                             "WHEN NEW.STOK_KODU = 'TSC-1' BEGIN SELECT RAISE(ABORT, 'test: refused'); END"));
        const int a = muadilId(f, A);
        QVERIFY_THROWS_EXCEPTION(db::DbError, muadil::muadilYap(f.db(), {A, B, C}));
        QCOMPARE(muadilId(f, A), a);
        QCOMPARE(muadilId(f, B), a);
        QCOMPARE(sirali(grupAramasi(f, QStringLiteral("MGTEST1"))), sirali({A, B}));
        f.sql(QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID = :N WHERE STOK_KODU = 'TSD-2'"), {{QStringLiteral("N"), a}});
        QVERIFY_THROWS_EXCEPTION(db::DbError, muadil::muadildenCikar(f.db(), {A, D, C}));
        QCOMPARE(sirali(grupAramasi(f, QStringLiteral("MGTEST1"))), sirali({A, B, D}));
        QVERIFY(!f.db().inTransaction());
    }

    // ap_MuadilStok: the group's products by code or number, with the
    // search's own values for the customer; a customer does not see products
    // closed to customers.
    void groupProducts_data() {
        QTest::addColumn<bool>("numarayla");
        QTest::addColumn<bool>("plasiyer");
        QTest::newRow("code, customer") << false << false;
        QTest::newRow("number, customer") << true << false;
        QTest::newRow("code, sales rep") << false << true;
    }
    void groupProducts() {
        QFETCH(bool, numarayla);
        QFETCH(bool, plasiyer);
        KatalogFixture f;
        db::Query q(f.db());
        const QString grup = numarayla ? QString::number(muadilId(f, G)) : QStringLiteral("MGTEST2");
        muadil::muadilStokAc(q, QStringLiteral("TB01"), grup, plasiyer);
        QStringList kodlar;
        for (q.first(); !q.eof(); q.next())
            kodlar << q.fieldByName(QStringLiteral("STOK_KODU")).asString();
        const QStringList beklenenKodlar = plasiyer ? QStringList{G, H} : QStringList{G};
        QCOMPARE(kodlar, beklenenKodlar);
        // The values are those the search shows for the same customer.
        const db::ResultSet arama = f.liste({{QStringLiteral("MUADIL"), QStringLiteral("MGTEST2")},
                                             {QStringLiteral("CARIKOD"), QStringLiteral("TB01")},
                                             {QStringLiteral("ISPLASIYER"), plasiyer}});
        const int g = KatalogFixture::kodlar(arama).indexOf(G);
        const int satir = [&] {
            for (int i = 0; i < arama.rowCount(); ++i)
                if (arama.at(i, arama.columnIndex(QStringLiteral("stok_kodu"))).toString() == G)
                    return i;
            return -1;
        }();
        QVERIFY(g >= 0 && satir >= 0);
        q.first();
        for (const char* alan : {"STOK_ADI", "MARKA", "URETICI_KODU", "br1_payda", "br2_payda", "STOKICON", "STOK_DURUM",
                                 "STOK_DURUM1", "STOK_DURUM2", "STOK_BAKIYE", "STOK_BAKIYE1", "STOK_BAKIYE2",
                                 "NETMALIYET", "KDVNETMALIYET", "IMG"})
            QCOMPARE(q.fieldByName(QLatin1String(alan)).asString(),
                     arama.at(satir, arama.columnIndex(QLatin1String(alan))).toString());
        muadil::muadilStokAc(q, QStringLiteral("TB01"), QStringLiteral("YOK-GRUP"), plasiyer);
        QVERIFY(q.isEmpty());
    }

    // ap_HizliStok: by text, brand or group; without criteria the grouped
    // products, a group together.
    void maintenanceList_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("marka");
        QTest::addColumn<QString>("grup");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("code fragment") << "xq77" << "" << "" << QStringList{B};
        QTest::newRow("name words") << "yakıt pompa" << "" << "" << QStringList{D};
        QTest::newRow("short code") << "X7" << "" << "" << QStringList{F};
        QTest::newRow("brand") << "deneme" << "testb" << "" << QStringList{B, D, E};
        QTest::newRow("group code") << "" << "" << "MGTEST2" << QStringList{G, H};
        QTest::newRow("unknown group") << "" << "" << "999999" << QStringList{};
    }
    void maintenanceList() {
        QFETCH(QString, metin);
        QFETCH(QString, marka);
        QFETCH(QString, grup);
        QFETCH(QStringList, beklenen);
        KatalogFixture f;
        db::Query q(f.db());
        muadil::hizliStokAc(q, metin, marka, grup);
        QCOMPARE(sirali(KatalogFixture::kodlar(*q.result())), sirali(beklenen));
    }
    void maintenanceListWithoutCriteria() {
        KatalogFixture f;
        db::Query q(f.db());
        muadil::hizliStokAc(q, {}, {}, {});
        const int n = f.t().scalar(QStringLiteral("SELECT COUNT(*) FROM TB_STOKSABIT WHERE MUADILID > 0")).toInt();
        QCOMPARE(q.recordCount(), qMin(n, 1000));
        int onceki = 0;
        for (q.first(); !q.eof(); q.next()) {
            const int no = q.fieldByName(QStringLiteral("MUADIL_KOD")).asInteger();
            QVERIFY(no > 0);
            QVERIFY(no >= onceki);
            onceki = no;
        }
    }

    // The window's "add": a new row, then the quantity replaced with the
    // row's own discount, note and special price kept.
    void basketWrite() {
        KatalogFixture f;
        TProgramUser u;
        u.CariKodu = QStringLiteral("TB01");
        u.Plasiyermi = QStringLiteral("E");
        u.PlasiyerKodu = QStringLiteral("P07");
        u.TerninalNo = 4;
        QVERIFY(muadil::sepeteYaz(f.db(), u, B, 6));
        const auto deger = [&](const char* alan) {
            return f.t().scalar(QStringLiteral("SELECT %1 FROM TB_SEPET WHERE cari_kodu = 'TB01' AND stok_kodu = '%2'")
                                    .arg(QLatin1String(alan), B));
        };
        QCOMPARE(deger("miktar").toDouble(), 6.0);
        QCOMPARE(deger("kayit_id").toString(), QStringLiteral("P07"));
        QCOMPARE(deger("terminal_no").toInt(), 4);
        QCOMPARE(deger("cep_isk").toDouble(), 0.0);
        f.sql(QStringLiteral("UPDATE TB_SEPET SET cep_isk = 7.5, sp_not = 'acil', OZELFIYAT = 321"));
        QVERIFY(!muadil::sepeteYaz(f.db(), u, QStringLiteral("tsb-xq7788"), 2));
        QCOMPARE(f.t().scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SEPET WHERE cari_kodu = 'TB01'")).toInt(), 1);
        QCOMPARE(deger("miktar").toDouble(), 2.0);
        QCOMPARE(deger("cep_isk").toDouble(), 7.5);
        QCOMPARE(deger("sp_not").toString(), QStringLiteral("acil"));
        QCOMPARE(deger("OZELFIYAT").toDouble(), 321.0);
    }

    void minimumMultiple_data() {
        QTest::addColumn<double>("miktar");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<bool>("gecer");
        QTest::newRow("multiple") << 12.0 << 4.0 << true;
        QTest::newRow("not a multiple") << 10.0 << 4.0 << false;
        QTest::newRow("zero passes") << 0.0 << 4.0 << true;
        QTest::newRow("minimum zero") << 7.0 << 0.0 << true;
        QTest::newRow("fraction rounded up") << 3.2 << 2.0 << true;
    }
    void minimumMultiple() {
        QFETCH(double, miktar);
        QFETCH(double, minimum);
        QFETCH(bool, gecer);
        QCOMPARE(muadil::minimumunKati(miktar, minimum), gecer);
    }

    // The complementary group's member list as the search receives it.
    void memberListText_data() {
        QTest::addColumn<QStringList>("kodlar");
        QTest::addColumn<QString>("metin");
        QTest::newRow("two codes") << QStringList{"A1", "B2"} << " ('A1','B2')";
        QTest::newRow("quote doubled") << QStringList{"O'1"} << " ('O''1')";
        QTest::newRow("Turkish letters") << QStringList{"ŞİŞ-1"} << QString(u" ('" + TurkceCevir(QStringLiteral("ŞİŞ-1")) + u"')");
    }
    void memberListText() {
        QFETCH(QStringList, kodlar);
        QFETCH(QString, metin);
        QCOMPARE(tamamlayici::uyeListesiMetni(kodlar), metin);
    }

    // A product's groups, and the search restricted to a group's members.
    void complementaryGroupsListedAndSearched() {
        KatalogFixture f;
        const int yeni = tamamlayici::grupEkle(f.db(), QStringLiteral("İKİNCİ SET"));
        QVERIFY(tamamlayici::uyeYaz(f.db(), yeni, {}, C));
        QVERIFY(tamamlayici::uyeYaz(f.db(), yeni, {}, QStringLiteral("TSI-7")));
        QVERIFY(!tamamlayici::uyeYaz(f.db(), yeni, {}, QStringLiteral("tsc-1")));  // already a member
        db::Query q(f.db());
        tamamlayici::urunGruplariAc(q, C);
        QStringList gruplar;
        for (q.first(); !q.eof(); q.next())
            gruplar << q.fieldByName(QStringLiteral("aciklama")).asString();
        QCOMPARE(sirali(gruplar), sirali({QStringLiteral("TEST SETİ"), QStringLiteral("İKİNCİ SET")}));
        const QStringList uyeler = tamamlayici::grupUyeleri(f.db(), yeni);
        QCOMPARE(sirali(uyeler), sirali({C, I}));
        const db::ResultSet r =
            f.liste({{QStringLiteral("TAMAMLAYICI"), tamamlayici::uyeListesiMetni(uyeler)}, {QStringLiteral("ISPLASIYER"), true}});
        QCOMPARE(sirali(KatalogFixture::kodlar(r)), sirali({C, I}));
        tamamlayici::grupSil(f.db(), yeni);
        QCOMPARE(tamamlayici::grupUyeleri(f.db(), yeni), QStringList());
        tamamlayici::urunGruplariAc(q, C);
        QCOMPARE(q.recordCount(), 1);
    }
};

PS_TEST(MuadilDbTest)

#include "muadildb_test.moc"
