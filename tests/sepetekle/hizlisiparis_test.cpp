// Quick order from a pasted list, and an order balance turned into a basket
// row: what is added, what is refused and why, and that a failure leaves
// nothing half-written.
#include "app/core/common/scriptedmessenger.h"
#include "app/core/db/dberror.h"
#include "catalogue/core/stokbilgi/tstokbilgi.h"
#include "ordering/core/sepetekle/hizlisiparis.h"
#include "ordering/core/sepetekle/sepetkaydi.h"
#include "ordering/ui/sepetekle/sepeteekleme.h"
#include "ordering/ui/sepetekle/tfrmhizlisiparis.h"
#include "tests/sepetekle/sepetfixture.h"
#include "tests/support/testregistry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// "line:STOCK:quantity" for added lines, "line:reason" for refused ones.
QStringList eklenenler(const sepet::HizliSiparisSonucu& s) {
    QStringList out;
    // Lines appear in the order the result holds them, so the expected lists follow that order.
    for (const auto& r : s.eklenenler)
        out << QStringLiteral("%1:%2:%3").arg(r.satirNo).arg(r.stokKodu).arg(r.miktar);
    return out;
}
// Same form without the quantity; aciklama carries the reason a line was refused.
QStringList reddedilenler(const sepet::HizliSiparisSonucu& s) {
    QStringList out;
    for (const auto& r : s.reddedilenler)
        out << QStringLiteral("%1:%2").arg(r.satirNo).arg(r.aciklama);
    return out;
}

// Reason text for a code matching no product, shared by several rows and tests.
const QString kBulunamadi = QStringLiteral("bulunamadı");
// MIN-5's minimum is 5; the same message is expected both below the minimum and for quantities
// that are not multiples of it.
const QString kMinimum = QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda (minimum 5)");

} // namespace

// One fixture serves the whole class: built once in initTestCase and only the basket cleared
// before each test, so any product change a test makes must be undone by that test.
class HizliSiparisTest : public QObject {
    Q_OBJECT
    std::unique_ptr<SepetFixture> f;
    // Default properties handed to every HizliSiparis and SepeteEkleme in the class.
    TProperties props;

private Q_SLOTS:
    void initTestCase() {
        f = std::make_unique<SepetFixture>();
        // 500 more products for the long list.
        f->sql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
                              "INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, URETICI_KODU, OLCU_BR1, "
                              "SATIS_FIAT1, KDV_ORANI, ALT_GRUP2, BR1_PAYDA, BR2_PAYDA) "
                              "SELECT printf('QX-%04d', i), 'TOPLU ÜRÜN ' || i, printf('QO %04d', i), "
                              "'ADET', 10 + i, 20, 'SPT', 1, 1 FROM n"));
    }
    // Runs before each test; it empties TB_SEPET and nothing else.
    void init() { f->sql(QStringLiteral("DELETE FROM TB_SEPET")); }

    // Columns: pasted text, expected "line:code:quantity" for added lines, expected "line:reason"
    // for refused lines, and the basket as "code=quantity" rows read through f->sepet().
    void yapistirilanlar_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("eklenen");
        QTest::addColumn<QStringList>("reddedilen");
        QTest::addColumn<QStringList>("sepet");
        QTest::newRow("tab") << "KOL-12\t24\nMIN-5\t10" << QStringList{"1:KOL-12:24", "2:MIN-5:10"}
                             << QStringList() << QStringList{"KOL-12=24", "MIN-5=10"};
        QTest::newRow("semicolon, CRLF") << "KOL-12;24\r\nMIN-5 ; 15\r\n"
                                         << QStringList{"1:KOL-12:24", "2:MIN-5:15"} << QStringList()
                                         << QStringList{"KOL-12=24", "MIN-5=15"};
        QTest::newRow("Turkish decimal comma and thousands dot")
            << "KOL-12;24,0\nMIN-5;2,5\nYOK-1;1.000" << QStringList{"1:KOL-12:24", "3:YOK-1:1000"}
            << QStringList{"2:Miktar tam sayı olmalı"} << QStringList{"KOL-12=24", "YOK-1=1000"};
        // Line numbers count blank lines too: KOL-12 stands on the third line and is reported as
        // 3.
        QTest::newRow("blank lines skipped")
            << "\n\nKOL-12;5\n   \n\t\n"
            << QStringList{"3:KOL-12:5"} << QStringList() << QStringList{"KOL-12=5"};
        QTest::newRow("unknown code") << "BOYLE-BIR-KOD-YOK;3\nKOL-12;1" << QStringList{"2:KOL-12:1"}
                                      << QStringList{"1:" + kBulunamadi} << QStringList{"KOL-12=1"};
        QTest::newRow("below the minimum")
            << "MIN-5;3" << QStringList() << QStringList{"1:" + kMinimum} << QStringList();
        QTest::newRow("not a multiple of the minimum")
            << "MIN-5;12" << QStringList() << QStringList{"1:" + kMinimum} << QStringList();
        QTest::newRow("zero price") << "SIFIR-1;2" << QStringList()
                                    << QStringList{"1:Fiyatı sıfır olan ürün sipariş geçilemez"}
                                    << QStringList();
        // The OEM code 0986494123 resolves to KOL-12.
        QTest::newRow("OEM code as the search normalises it")
            << "0986494123;12" << QStringList{"1:KOL-12:12"} << QStringList() << QStringList{"KOL-12=12"};
        QTest::newRow("stock code in other case and spacing")
            << "kol 12\t2" << QStringList{"1:KOL-12:2"} << QStringList() << QStringList{"KOL-12=2"};
        // An OEM code matching two products is refused and names both codes.
        QTest::newRow("OEM code of two products")
            << "AB77;1" << QStringList() << QStringList{"1:Birden fazla ürün: OEM-A, OEM-B"} << QStringList();
        // Each line is reported on its own, while the basket holds one MIN-5 row of 5 + 10 = 15;
        // each line's quantity is itself a multiple of 5.
        QTest::newRow("a product twice is summed")
            << "MIN-5;5\nKOL-12;1\nMIN-5;10" << QStringList{"1:MIN-5:5", "2:KOL-12:1", "3:MIN-5:10"}
            << QStringList() << QStringList{"KOL-12=1", "MIN-5=15"};
        // Six refusals in pasted order: no separator, a word as quantity, zero, negative, empty
        // code, and over 1,000,000; nothing reaches the basket.
        QTest::newRow("unreadable lines")
            << "KOL-12\nKOL-12;iki\nKOL-12;0\nKOL-12;-4\n;5\nKOL-12;2000000" << QStringList()
            << QStringList{"1:Satır okunamadı: kod ile miktar TAB veya ; ile ayrılmalı",
                           "2:Miktar okunamadı: iki",
                           "3:Miktar sıfırdan büyük olmalı",
                           "4:Miktar sıfırdan büyük olmalı",
                           "5:Stok kodu yok",
                           "6:Miktar en fazla 1.000.000 olabilir"}
            << QStringList();
        QTest::newRow("quoted fields")
            << "\"KOL-12\";\"3\"" << QStringList{"1:KOL-12:3"} << QStringList() << QStringList{"KOL-12=3"};
        // KOL-12 is taken from the first field and 6 as the quantity, with the name and the empty
        // trailing field passed over.
        QTest::newRow("spreadsheet row with the name between")
            << "KOL-12\tFREN BALATASI\t6\t" << QStringList{"1:KOL-12:6"} << QStringList()
            << QStringList{"KOL-12=6"};
    }
    void yapistirilanlar() {
        QFETCH(QString, metin);
        QFETCH(QStringList, eklenen);
        QFETCH(QStringList, reddedilen);
        QFETCH(QStringList, sepet);
        ScriptedMessenger msg;
        const TProgramUser u = SepetFixture::bayi();
        const auto s = sepet::HizliSiparis(f->db(), u, props).ekle(metin);
        QCOMPARE(eklenenler(s), eklenen);
        QCOMPARE(reddedilenler(s), reddedilen);
        QCOMPARE(f->sepet(), sepet);
        // None of these products asks a confirmation, so no question may be raised.
        QCOMPARE(msg.questions, QStringList());
    }

    // KOL-12 already holds 7 from P01; the pasted 12 replaces it rather than adding to it (12, not
    // 19), and the row count stays 1.
    void sepetteOlanGuncellenir() {
        ScriptedMessenger msg;
        f->sepeteKoy(QStringLiteral("KOL-12"), 7, QStringLiteral("P01"));
        const TProgramUser u = SepetFixture::bayi();
        const auto s = sepet::HizliSiparis(f->db(), u, props).ekle(QStringLiteral("KOL-12;12"));
        QCOMPARE(eklenenler(s), QStringList{QStringLiteral("1:KOL-12:12")});
        QCOMPARE(s.eklenenler.first().aciklama,
                 QStringLiteral("Sepette vardı (P01 kullanıcı tarafından 7 adet); miktar 12 oldu"));
        QCOMPARE(f->satirSayisi(QStringLiteral("KOL-12")), 1);
        // Only miktar comes from the pasted line; the expected 4, "eski not" and 7.5 are not in
        // the pasted text, and kayit_id is expected as SPT01.
        const db::ResultSet r = f->db().execute(QStringLiteral(
            "SELECT miktar, kayit_id, cep_isk, sp_not, OZELFIYAT FROM TB_SEPET WHERE stok_kodu = 'KOL-12'"));
        QCOMPARE(r.at(0, 0).toDouble(), 12.0);
        QCOMPARE(r.at(0, 1).toString(), QStringLiteral("SPT01"));
        QCOMPARE(r.at(0, 2).toDouble(), 4.0);
        QCOMPARE(r.at(0, 3).toString(), QStringLiteral("eski not"));
        QCOMPARE(r.at(0, 4).toDouble(), 7.5);
    }

    void uyariliUrunBirKezSorulur_data() {
        QTest::addColumn<bool>("cevap");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    // UYR-1 on two lines raises one question; yes adds both lines and sums them to 1 + 2 = 3, no
    // refuses both.
    void uyariliUrunBirKezSorulur() {
        QFETCH(bool, cevap);
        ScriptedMessenger msg;
        msg.answer(cevap);
        const TProgramUser u = SepetFixture::bayi();
        const auto s = sepet::HizliSiparis(f->db(), u, props).ekle(QStringLiteral("UYR-1;1\nUYR-1;2"));
        QCOMPARE(msg.questions, QStringList{QStringLiteral("UYR-1 : Sağ ve sol ayrı satılır")});
        QCOMPARE(s.eklenenler.size(), cevap ? 2 : 0);
        QCOMPARE(s.reddedilenler.size(), cevap ? 0 : 2);
        QCOMPARE(f->sepet(), cevap ? QStringList{QStringLiteral("UYR-1=3")} : QStringList());
    }

    // Products closed to customers are not found by a customer's search.
    void musteriyeKapaliUrunBulunmaz() {
        ScriptedMessenger msg;
        // The flag is set on the shared fixture, so the scope guard resets it even when a QCOMPARE
        // fails and returns early.
        f->sql(QStringLiteral("UPDATE TBLSTSABIT SET MUSTERIYE_KAPALI = 1 WHERE STOK_KODU = 'YOK-1'"));
        const auto geriAl = qScopeGuard([this] {
            f->sql(QStringLiteral("UPDATE TBLSTSABIT SET MUSTERIYE_KAPALI = 0 WHERE STOK_KODU = 'YOK-1'"));
        });
        const TProgramUser bayi = SepetFixture::bayi();
        QCOMPARE(reddedilenler(sepet::HizliSiparis(f->db(), bayi, props).ekle(QStringLiteral("YOK-1;4"))),
                 QStringList{"1:" + kBulunamadi});
        // The same line pasted by a representative still finds YOK-1 and adds it.
        const TProgramUser plasiyer = SepetFixture::plasiyer();
        QCOMPARE(eklenenler(sepet::HizliSiparis(f->db(), plasiyer, props).ekle(QStringLiteral("YOK-1;4"))),
                 QStringList{QStringLiteral("1:YOK-1:4")});
    }

    void besYuzSatir() {
        ScriptedMessenger msg;
        QStringList satirlar;
        QStringList beklenen;
        for (int i = 1; i <= 500; ++i) {
            // Quantities run i % 7 + 1, from 1 to 7: i = 1 gives QX-0001 with 2, i = 7 gives 1.
            satirlar << QStringLiteral("QX-%1\t%2").arg(i, 4, 10, QLatin1Char('0')).arg(i % 7 + 1);
            beklenen << QStringLiteral("%1:QX-%2:%3").arg(i).arg(i, 4, 10, QLatin1Char('0')).arg(i % 7 + 1);
        }
        const TProgramUser u = SepetFixture::bayi();
        const auto s = sepet::HizliSiparis(f->db(), u, props).ekle(satirlar.join(u'\n'));
        QCOMPARE(eklenenler(s), beklenen);
        QCOMPARE(s.reddedilenler.size(), 0);
        // Expects 500 basket rows for SPT01, one per pasted line.
        QCOMPARE(f->deger(QStringLiteral("SELECT COUNT(*) FROM TB_SEPET WHERE cari_kodu = 'SPT01'")).toInt(),
                 500);
        // The expected total comes from the same CTE in SQL rather than a fixed number.
        QCOMPARE(
            f->deger(QStringLiteral("SELECT SUM(miktar) FROM TB_SEPET WHERE cari_kodu = 'SPT01'")).toDouble(),
            double(
                f->deger(QStringLiteral(
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
                             "SELECT SUM(i % 7 + 1) FROM n"))
                    .toInt()));
    }

    // A write that fails part-way leaves none of the list in the basket.
    void yazmaHatasindaHicbiriEklenmez() {
        ScriptedMessenger msg;
        // The temp trigger aborts only the MIN-5 insert, which comes after the KOL-12 line, so
        // KOL-12 is expected to be undone as well.
        f->sql(QStringLiteral(
            "CREATE TEMP TRIGGER ps_ret BEFORE INSERT ON TB_SEPET WHEN NEW.stok_kodu = 'MIN-5' "
            "BEGIN SELECT RAISE(ABORT, 'yazılamadı'); END"));
        // Dropping the trigger afterwards lets later tests on the shared fixture insert MIN-5
        // again.
        const auto geriAl = qScopeGuard([this] { f->sql(QStringLiteral("DROP TRIGGER temp.ps_ret")); });
        const TProgramUser u = SepetFixture::bayi();
        QVERIFY_THROWS_EXCEPTION(
            db::DbError, sepet::HizliSiparis(f->db(), u, props).ekle(QStringLiteral("KOL-12;12\nMIN-5;5")));
        QCOMPARE(f->sepet(), QStringList());
        // After the exception no transaction may remain open on the connection.
        QVERIFY(!f->db().inTransaction());
    }

    // The gosterHizli hook receives the result window instead of showing it, reads both tables and
    // the first refusal reason, and presses the copy button.
    void sonucPenceresi() {
        ScriptedMessenger msg;
        const TProgramUser u0 = SepetFixture::bayi();
        TProgramUser u = u0;
        TStokBilgi bilgi(f->db(), u);
        SepeteEkleme::Baglam b;
        b.db = &f->db();
        b.user = &u;
        b.props = &props;
        b.stokBilgi = &bilgi;
        int eklenenSatir = -1, eklenmeyenSatir = -1;
        QString kopya, ilkNeden;
        b.gosterHizli = [&](TfrmHizliSiparis& frm) {
            frm.show();
            eklenenSatir = frm.findChild<QTableWidget*>(QStringLiteral("grdEklenen"))->rowCount();
            auto* red = frm.findChild<QTableWidget*>(QStringLiteral("grdEklenmeyen"));
            eklenmeyenSatir = red->rowCount();
            ilkNeden = red->item(0, 2)->text();
            QTest::mouseClick(frm.findChild<QPushButton*>(QStringLiteral("btnPanoyaKopyala")),
                              Qt::LeftButton);
            kopya = QGuiApplication::clipboard()->text();
            return 0;
        };
        // XX-YOK is unknown, KOL-12 12 is added and MIN-5 3 is below its minimum: one added row,
        // two refused, and the clipboard holds the two refused lines as they were pasted, each
        // with its own separator.
        SepeteEkleme(b).PanodanSepeteEkle(nullptr, QStringLiteral("XX-YOK\t1\nKOL-12\t12\nMIN-5;3"));
        QCOMPARE(eklenenSatir, 1);
        QCOMPARE(eklenmeyenSatir, 2);
        QCOMPARE(ilkNeden, kBulunamadi);
        QCOMPARE(kopya, QStringLiteral("XX-YOK\t1\nMIN-5;3"));
    }

    // A clipboard of only whitespace opens no result window and shows one message of kind
    // uyDikkat.
    void bosPanoMesajVerir() {
        ScriptedMessenger msg;
        TProgramUser u = SepetFixture::bayi();
        TStokBilgi bilgi(f->db(), u);
        SepeteEkleme::Baglam b{&f->db(), &u, &props, &bilgi, nullptr, {}, {}, {}, {}};
        bool gosterildi = false;
        b.gosterHizli = [&](TfrmHizliSiparis&) { return int(gosterildi = true); };
        SepeteEkleme(b).PanodanSepeteEkle(nullptr, QStringLiteral("  \n"));
        QVERIFY(!gosterildi);
        QCOMPARE(msg.messages.size(), 1);
        QCOMPARE(msg.messages.first().kind, int(uyDikkat));
    }
};

// Turning the open remainder of an order line into a basket row.
class SiparisBakiyesiTest : public QObject {
    Q_OBJECT

    struct Kurulum {
        // Members are built in declaration order, so f exists before bilgi and bakiye take f.db(),
        // and u before bilgi takes it.
        SepetFixture f;
        TProgramUser u = SepetFixture::plasiyer();
        TProperties props;
        TStokBilgi bilgi{f.db(), u};
        ScriptedMessenger msg;
        // Query over the fixture's database, filled and opened in the constructor.
        db::Query bakiye{f.db()};

        Kurulum() {
            // One row of constant values: MIN-5, an order number and 15 remaining, opened so the
            // handler has a current row to read.
            bakiye.setSql(
                QStringLiteral("SELECT 'MIN-5' AS stok_kodu, 'SIP000000000042' AS FISNO, 15.0 AS KALANMIK"));
            bakiye.open();
        }
        // Runs the order-balance-to-basket handler against bakiye, with a fresh context each call.
        void calistir() {
            SepeteEkleme::Baglam b{&f.db(), &u, &props, &bilgi, nullptr, {}, {}, {}, {}};
            SepeteEkleme(b).SepeteekleSipariptalKayddaoluturur1Click(bakiye);
        }
        // Counts the cancellation records written for order balances.
        int islemSayisi() {
            return f.deger(QStringLiteral("SELECT COUNT(*) FROM tb_siparisbakiyeislem")).toInt();
        }
    };

private Q_SLOTS:
    // With yes: one confirmation question, one success message of kind uyOlumlu, one basket row of
    // 15, and one cancellation record with IPTAL, status A and terminal 1.
    void ikiSatirBirlikteYazilir() {
        Kurulum k;
        k.msg.answer(true);
        k.calistir();
        QCOMPARE(k.msg.questions,
                 QStringList{QStringLiteral("Sipariş bakiyesi sepete eklenecek onaylıyormusunuz")});
        QCOMPARE(k.msg.texts(),
                 QStringList{QStringLiteral("Sipariş Bakiyesi MIN-5 Kodlu stok 15 adet olarak eklendi")});
        QCOMPARE(k.msg.messages.first().kind, int(uyOlumlu));
        const db::ResultSet s =
            k.f.db().execute(QStringLiteral("SELECT miktar, cep_isk, sp_not, OZELFIYAT, kayit_id, plasiyermi "
                                            "FROM TB_SEPET WHERE cari_kodu = 'SPT01'"));
        QCOMPARE(s.rowCount(), 1);
        QCOMPARE(s.at(0, 0).toDouble(), 15.0);
        QCOMPARE(s.at(0, 2).toString(), QStringLiteral("Sipariş Bakiyeden"));
        QCOMPARE(s.at(0, 4).toString(), QStringLiteral("P01"));
        const db::ResultSet i =
            k.f.db().execute(QStringLiteral("SELECT cari_kod, stok_kodu, siparis_no, kalan_miktar, islem, "
                                            "durum, ACIKLAMA, KAYITID, TERMINALNO, "
                                            "substr(islem_tarih, 1, 10) FROM tb_siparisbakiyeislem"));
        QCOMPARE(i.rowCount(), 1);
        QCOMPARE(i.at(0, 0).toString(), QStringLiteral("SPT01"));
        QCOMPARE(i.at(0, 2).toString(), QStringLiteral("SIP000000000042"));
        QCOMPARE(i.at(0, 3).toDouble(), 15.0);
        QCOMPARE(i.at(0, 4).toString(), QStringLiteral("IPTAL"));
        QCOMPARE(i.at(0, 5).toString(), QStringLiteral("A"));
        QCOMPARE(i.at(0, 6).toString(), QStringLiteral("Sepete eklendi."));
        QCOMPARE(i.at(0, 7).toString(), QStringLiteral("P01"));
        QCOMPARE(i.at(0, 8).toInt(), 1);
        // substr keeps the first ten characters of islem_tarih, compared with today's ISO date.
        QCOMPARE(i.at(0, 9).toString(), QDate::currentDate().toString(Qt::ISODate));
    }

    // MIN-5 is already in SPT01's basket: only a message is shown, no question, no record, and the
    // basket stays at 5.
    void sepetteVarsaHicbirSeyYazilmaz() {
        Kurulum k;
        k.f.sepeteKoy(QStringLiteral("MIN-5"), 5, QStringLiteral("SPT01"));
        k.msg.answer(true);
        k.calistir();
        QCOMPARE(k.msg.texts(), QStringList{QStringLiteral("Bu ürün daha önce sepete eklenmiş..")});
        QCOMPARE(k.msg.questions, QStringList());
        QCOMPARE(k.islemSayisi(), 0);
        QCOMPARE(k.f.sepet(), QStringList{QStringLiteral("MIN-5=5")});
    }

    // Answering no writes neither a basket row nor a cancellation record.
    void vazgecilirse() {
        Kurulum k;
        k.msg.answer(false);
        k.calistir();
        QCOMPARE(k.islemSayisi(), 0);
        QCOMPARE(k.f.sepet(), QStringList());
    }

    // The basket insert fails after the cancellation was recorded: neither stays.
    void sepetYazilamazsaIptalKaydiDaKalmaz() {
        // This trigger aborts every basket insert, so the cancellation record written before it
        // must be rolled back with it and no transaction left open.
        Kurulum k;
        k.f.sql(QStringLiteral("CREATE TEMP TRIGGER ps_ret BEFORE INSERT ON TB_SEPET BEGIN SELECT "
                               "RAISE(ABORT, 'yazılamadı'); END"));
        k.msg.answer(true);
        QVERIFY_THROWS_EXCEPTION(db::DbError, k.calistir());
        QCOMPARE(k.islemSayisi(), 0);
        QCOMPARE(k.f.sepet(), QStringList());
        QVERIFY(!k.f.db().inTransaction());
    }
};

// Registers both test classes with the test runner.
PS_TEST(HizliSiparisTest)
PS_TEST(SiparisBakiyesiTest)
#include "hizlisiparis_test.moc"
