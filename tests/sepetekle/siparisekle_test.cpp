// The add dialog driven as a user would: the box proposal and the minimum
// rule, a zero price, the existing-row warning and update mode, the pocket
// discount's visibility and its coupling with the price.
#include "app/core/common/scriptedmessenger.h"
#include "app/core/db/dberror.h"
#include "catalogue/core/stokbilgi/tstokbilgi.h"
#include "ordering/ui/sepetekle/parakutusu.h"
#include "ordering/ui/sepetekle/sepeteekleme.h"
#include "ordering/ui/sepetekle/tfrmsiparisekle.h"
#include "tests/sepetekle/sepetfixture.h"
#include "tests/support/testregistry.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The add flow on the fixture: SiparisEkle with a driver that plays the
// user's part once the dialog is shown.
struct Ekleme {
    // Members are built in declaration order, so f and user exist before bilgi's initializer uses
    // them.
    SepetFixture f;
    TProgramUser user;
    TProperties props;
    TStokBilgi bilgi;
    ScriptedMessenger msg;
    // This runs inside goster, after the dialog is shown. If it is left empty, the dialog is only
    // shown and its result is returned untouched.
    std::function<void(TfrmSiparisEkle&)> kullanici;
    // Counts how often the dialog was shown. Zero proves that a check stopped the flow before the
    // dialog opened.
    int acilan = 0;
    std::unique_ptr<SepeteEkleme> ekleme;

    explicit Ekleme(TProgramUser u = SepetFixture::bayi()) : user(std::move(u)), bilgi(f.db(), user) {
        SepeteEkleme::Baglam b;
        b.db = &f.db();
        b.user = &user;
        b.props = &props;
        b.stokBilgi = &bilgi;
        // The lambda captures this, and Baglam holds pointers to members, so an Ekleme must stay
        // where it was built. Copying or moving it would leave those pointers on the old object.
        b.goster = [this](TfrmSiparisEkle& frm) {
            ++acilan;
            frm.show();
            if (kullanici)
                kullanici(frm);
            // Whatever the driver's clicks left in result() becomes goster's answer to
            // SepeteEkleme.
            return frm.result();
        };
        ekleme = std::make_unique<SepeteEkleme>(std::move(b));
    }
    // "liste" means the dialog was opened from a product list. The update test passes "sepet" to
    // show that the existing-row warning is given only from a list.
    bool ekle(const QString& stok, const QString& yer = QStringLiteral("liste")) {
        return ekleme->SiparisEkle(stok, yer);
    }
};

// If the editor is missing, qFatal stops the whole run instead of handing back null. dugme and
// parca return the plain findChild result.
ParaKutusu* kutu(QWidget& w, const char* ad) {
    auto* k = w.findChild<ParaKutusu*>(QString::fromUtf8(ad));
    if (!k)
        qFatal("no %s", ad);
    return k;
}
QPushButton* dugme(QWidget& w, const char* ad) {
    return w.findChild<QPushButton*>(QLatin1String(ad));
}
QWidget* parca(QWidget& w, const char* ad) {
    return w.findChild<QWidget*>(QString::fromUtf8(ad));
}

// Types a value into an editor and leaves it (Tab), as a user would.
void yaz(ParaKutusu* k, const QString& metin) {
    // selectAll makes the typed text replace the current value instead of being appended to it.
    k->setFocus();
    k->selectAll();
    QTest::keyClicks(k, metin);
    // interpretText commits the typed text to the value before editingFinished is emitted
    // directly, so the handlers for leaving an editor run without a real change of focus.
    k->interpretText();
    Q_EMIT k->editingFinished();
}

} // namespace

class SiparisEkleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kutuVeMinimum_data() {
        QTest::addColumn<QString>("stok");
        QTest::addColumn<QString>("miktar");
        QTest::addColumn<bool>("cevap");     // answer to the box question
        QTest::addColumn<bool>("soruldu");   // the box question was asked
        // yazilan is −1 when the dialog is expected to stay open with nothing written; otherwise
        // it is the quantity expected in the basket.
        QTest::addColumn<double>("yazilan"); // -1: the dialog stays open, nothing written
        QTest::addColumn<QString>("mesaj");
        const QString kat = QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda");
        QTest::newRow("box 12: 5 as is") << "KOL-12"
                                         << "5" << true << false << 5.0 << "";
        QTest::newRow("box 12: 6 asks, yes gives 12") << "KOL-12"
                                                      << "6" << true << true << 12.0 << "";
        // Answering no keeps the typed 6 instead of rounding it up to the box of 12.
        QTest::newRow("box 12: 6 asks, no keeps 6") << "KOL-12"
                                                    << "6" << false << true << 6.0 << "";
        QTest::newRow("box 12: 12 as is") << "KOL-12"
                                          << "12" << true << false << 12.0 << "";
        QTest::newRow("box 12: 13 asks, yes gives 24") << "KOL-12"
                                                       << "13" << true << true << 24.0 << "";
        QTest::newRow("box 12: 24 as is") << "KOL-12"
                                          << "24" << true << false << 24.0 << "";
        // Zero is refused without any message or question, and the dialog stays open.
        QTest::newRow("quantity 0 stays open silently") << "KOL-12"
                                                        << "0" << true << false << -1.0 << "";
        QTest::newRow("minimum 5: 12 refused") << "MIN-5"
                                               << "12" << true << false << -1.0 << kat;
        QTest::newRow("minimum 5: 15 accepted") << "MIN-5"
                                                << "15" << true << false << 15.0 << "";
        QTest::newRow("minimum 5: 3 refused") << "MIN-5"
                                              << "3" << true << false << -1.0 << kat;
    }
    void kutuVeMinimum() {
        QFETCH(QString, stok);
        QFETCH(QString, miktar);
        QFETCH(bool, cevap);
        QFETCH(bool, soruldu);
        QFETCH(double, yazilan);
        QFETCH(QString, mesaj);
        Ekleme e;
        // The scripted answer replies to whichever question comes up, here the box question.
        e.msg.answer(cevap);
        bool acikKaldi = false, dugmeEtkin = false;
        e.kullanici = [&](TfrmSiparisEkle& frm) {
            yaz(kutu(frm, "numMiktar"), miktar);
            QTest::mouseClick(dugme(frm, "btnSepeteEkle"), Qt::LeftButton);
            // Read right after the click: a refused add leaves the dialog visible.
            acikKaldi = frm.isVisible();
            dugmeEtkin = dugme(frm, "btnSepeteEkle")->isEnabled();
        };
        // SiparisEkle reports true only when a row was written.
        QCOMPARE(e.ekle(stok), yazilan >= 0);
        QCOMPARE(e.acilan, 1);
        QCOMPARE(e.msg.questions.size(), soruldu ? 1 : 0);
        if (soruldu)
            QCOMPARE(e.msg.questions.first(),
                     QStringLiteral("Ürünün Kolisi 12 ADET Koliye tamamlamak istermisiniz.."));
        QCOMPARE(e.msg.texts(), mesaj.isEmpty() ? QStringList() : QStringList{mesaj});
        QCOMPARE(acikKaldi, yazilan < 0);
        if (yazilan < 0) {
            // After a refusal the add button must stay enabled, so the user can correct the
            // quantity and try again.
            QVERIFY(dugmeEtkin);
            QCOMPARE(e.f.sepet(), QStringList());
        } else {
            // The expected text uses QString::number, like sepet(), so 12.0 is written as "12".
            QCOMPARE(e.f.sepet(), QStringList{stok + u'=' + QString::number(yazilan)});
        }
    }

    void siparisEkleOnKontrolleri_data() {
        QTest::addColumn<QString>("stok");
        QTest::addColumn<bool>("uyariCevabi");
        QTest::addColumn<bool>("acilir");
        QTest::addColumn<QStringList>("mesajlar");
        QTest::addColumn<QStringList>("sorular");
        // The zero-price check comes before the dialog, so the message is shown and nothing opens.
        QTest::newRow("zero price never opens")
            << "SIFIR-1" << true << false
            << QStringList{QStringLiteral(
                   "Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız.")}
            << QStringList();
        // The product's UYARI text is asked as a question, and a no stops the flow before the
        // dialog.
        QTest::newRow("warning declined") << "UYR-1" << false << false << QStringList()
                                          << QStringList{QStringLiteral("Sağ ve sol ayrı satılır")};
        // Even after a yes the dialog opens with no driver, so its unclicked result writes nothing
        // and ekle still returns false.
        QTest::newRow("warning accepted") << "UYR-1" << true << true << QStringList()
                                          << QStringList{QStringLiteral("Sağ ve sol ayrı satılır")};
        // An unknown code must fail its own lookup and report it, even though KOL-12's values are
        // already in the record.
        QTest::newRow("unknown product")
            << "YOK-BOYLE" << true << false
            << QStringList{QStringLiteral("Ürün bilgisi bulunamadı : YOK-BOYLE")} << QStringList();
    }
    void siparisEkleOnKontrolleri() {
        QFETCH(QString, stok);
        QFETCH(bool, uyariCevabi);
        QFETCH(bool, acilir);
        QFETCH(QStringList, mesajlar);
        QFETCH(QStringList, sorular);
        Ekleme e;
        // A previous product leaves its values in the record.
        e.bilgi.StokKodu = QStringLiteral("KOL-12");
        // BilgiGetir fills the shared record, so each row starts with a product already loaded.
        QVERIFY(e.bilgi.BilgiGetir());
        e.msg.answer(uyariCevabi);
        QVERIFY(!e.ekle(stok));
        QCOMPARE(e.acilan, acilir ? 1 : 0);
        QCOMPARE(e.msg.texts(), mesajlar);
        QCOMPARE(e.msg.questions, sorular);
        QCOMPARE(e.f.sepet(), QStringList());
    }

    // An open order of the product (8 ordered, 3 delivered) is asked about
    // only when the setting asks for it.
    void acikSiparisSorusu_data() {
        QTest::addColumn<bool>("ayar");
        QTest::addColumn<bool>("cevap");
        QTest::addColumn<bool>("acilir");
        // With the setting off, the scripted no is never used, so the dialog opens.
        QTest::newRow("setting off") << false << false << true;
        QTest::newRow("asked, yes") << true << true << true;
        QTest::newRow("asked, no") << true << false << false;
    }
    void acikSiparisSorusu() {
        QFETCH(bool, ayar);
        QFETCH(bool, cevap);
        QFETCH(bool, acilir);
        Ekleme e;
        // This inserts an open order for KOL-12. The 5 in the expected question is the 8 ordered
        // less the 3 in the row.
        e.f.sql(QStringLiteral(
            "INSERT INTO TBLSIPATRA (SUBE_KODU, STOK_KODU, FISNO, STRA_SIPKONT, STHAR_GCMIK, STHAR_GCMIK2, "
            "STHAR_GCKOD, STHAR_CARIKOD, FIRMA_DOVTUT) VALUES (0, 'KOL-12', 'SIPT1', 1, 8, 8, 'C', 'SPT01', "
            "3)"));
        e.props.SiparisUyarisi = ayar;
        e.msg.answer(cevap);
        // The return value is not checked: the test only cares whether the dialog opened and which
        // questions were asked.
        e.ekle(QStringLiteral("KOL-12"));
        QCOMPARE(e.acilan, acilir ? 1 : 0);
        QCOMPARE(e.msg.questions,
                 ayar ? QStringList{QStringLiteral(
                            "Bu stok daha önce sipariş geçilmiş ve bakiyede 5 adet bulunmakta. "
                            "Tekrar sipariş geçmek istiyormusunuz...")}
                      : QStringList());
    }

    void musteriSecilmedenEklenmez() {
        TProgramUser u = SepetFixture::plasiyer();
        // A representative with no customer chosen. The flow must stop before the dialog and
        // before writing anything.
        u.CariKodu.clear();
        Ekleme e(u);
        QVERIFY(!e.ekle(QStringLiteral("KOL-12")));
        QCOMPARE(e.acilan, 0);
        QCOMPARE(e.msg.texts(), QStringList{QStringLiteral("Önce müşteri seçiniz.")});
        // Checks that no row was written under an empty customer code.
        QCOMPARE(e.f.deger(QStringLiteral("SELECT COUNT(*) FROM TB_SEPET WHERE cari_kodu = ''")).toInt(), 0);
    }

    void varOlanSatirUyarirVeGuncellemeKipindeAcilir_data() {
        QTest::addColumn<QString>("yer");
        QTest::addColumn<QStringList>("mesajlar");
        QTest::newRow("from a product list")
            << "liste"
            << QStringList{QStringLiteral(
                   "Bu ürün P01 kullanıcı tarafından 7 adet eklenmiş değiştirmek üzeresiniz..")};
        // Opened from the basket, the dialog goes straight to update mode without the warning.
        QTest::newRow("from the basket") << "sepet" << QStringList();
    }
    void varOlanSatirUyarirVeGuncellemeKipindeAcilir() {
        QFETCH(QString, yer);
        QFETCH(QStringList, mesajlar);
        Ekleme e;
        // A row of 7 written by P01, so the dealer's add finds an existing row.
        e.f.sepeteKoy(QStringLiteral("KOL-12"), 7, QStringLiteral("P01"));
        QString baslik, dugmeYazisi, stil;
        double gosterilen = -1;
        e.kullanici = [&](TfrmSiparisEkle& frm) {
            baslik = frm.findChild<QLabel*>(QStringLiteral("lblSepet"))->text();
            dugmeYazisi = dugme(frm, "btnSepeteEkle")->text();
            gosterilen = kutu(frm, "numMiktar")->value();
            stil = kutu(frm, "numMiktar")->styleSheet();
            yaz(kutu(frm, "numMiktar"), QStringLiteral("24"));
            QTest::mouseClick(dugme(frm, "btnSepeteEkle"), Qt::LeftButton);
        };
        QVERIFY(e.ekle(QStringLiteral("KOL-12"), yer));
        QCOMPARE(e.msg.texts(), mesajlar);
        if (!mesajlar.isEmpty())
            QCOMPARE(e.msg.messages.first().kind, int(uyDikkat));
        QCOMPARE(baslik, QStringLiteral("Siparişi Güncelle"));
        QCOMPARE(dugmeYazisi, QStringLiteral("Sepeti Güncelle"));
        // Update mode shows the stored quantity 7 instead of a fresh default.
        QCOMPARE(gosterilen, 7.0);
        // The quantity editor is styled red in update mode.
        QVERIFY(stil.contains(QStringLiteral("rgb(255, 0, 0)")));
        // One row, now the dealer's, with the stored discount, note and special price kept.
        QCOMPARE(e.f.satirSayisi(QStringLiteral("KOL-12")), 1);
        const db::ResultSet r =
            e.f.db().execute(QStringLiteral("SELECT miktar, kayit_id, plasiyermi, terminal_no, cep_isk, "
                                            "sp_not, OZELFIYAT FROM TB_SEPET WHERE cari_kodu = 'SPT01'"));
        QCOMPARE(r.at(0, 0).toDouble(), 24.0);
        // kayit_id becomes bayi()'s CariKodu, and plasiyermi and terminal_no come from bayi(),
        // while cep_isk, sp_not and OZELFIYAT keep the planted 4, 'eski not' and 7.5.
        QCOMPARE(r.at(0, 1).toString(), QStringLiteral("SPT01"));
        QCOMPARE(r.at(0, 2).toString(), QStringLiteral("H"));
        QCOMPARE(r.at(0, 3).toInt(), 3);
        QCOMPARE(r.at(0, 4).toDouble(), 4.0);
        QCOMPARE(r.at(0, 5).toString(), QStringLiteral("eski not"));
        QCOMPARE(r.at(0, 6).toDouble(), 7.5);
    }

    // The dialog opened for a new row while another user added the same
    // product: closing it changes that row instead of adding a second one.
    void baskasininEkledigiSatirGuncellenir() {
        Ekleme e(SepetFixture::plasiyer());
        e.kullanici = [&](TfrmSiparisEkle& frm) {
            // The row is planted while the dialog is already open, which stands in for another
            // user adding the same product at the same time.
            e.f.sepeteKoy(QStringLiteral("MIN-5"), 10, QStringLiteral("SPT01"));
            // 20 is a multiple of MIN-5's minimum of 5, so the minimum rule lets it through.
            yaz(kutu(frm, "numMiktar"), QStringLiteral("20"));
            QTest::mouseClick(dugme(frm, "btnSepeteEkle"), Qt::LeftButton);
        };
        QVERIFY(e.ekle(QStringLiteral("MIN-5")));
        // A single entry with the new quantity shows that the planted row was rewritten rather
        // than joined by a second one.
        QCOMPARE(e.f.sepet(), QStringList{QStringLiteral("MIN-5=20")});
        QCOMPARE(
            e.f.deger(QStringLiteral("SELECT kayit_id FROM TB_SEPET WHERE cari_kodu = 'SPT01'")).toString(),
            QStringLiteral("P01"));
    }

    // A failing write reaches the caller (the application's error handler)
    // and keeps the dialog open with its button usable and nothing written.
    void yazmaHatasindaPencereAcikKalir() {
        SepetFixture f;
        // The RAISE(ABORT) trigger makes every insert into TB_SEPET fail, so the write path's
        // error handling can be tested.
        f.sql(QStringLiteral("CREATE TEMP TRIGGER ps_ret BEFORE INSERT ON TB_SEPET BEGIN SELECT RAISE(ABORT, "
                             "'yazılamadı'); END"));
        TProgramUser u = SepetFixture::bayi();
        TProperties props;
        TStokBilgi s(f.db(), u);
        s.StokKodu = QStringLiteral("MIN-5");
        QVERIFY(s.BilgiGetir());
        // The dialog is built directly, without SepeteEkleme, so FormCloseQuery can be called and
        // its exception caught here.
        TfrmSiparisEkle frm({&s, &f.db(), &u, &props, {}, {}});
        // bilgileriYaz fills the editors from the record; it must run before the editors are read
        // or changed.
        frm.bilgileriYaz();
        frm.show();
        // setValue is enough here, because FormCloseQuery is called directly instead of through a
        // button click.
        kutu(frm, "numMiktar")->setValue(10);
        QVERIFY_THROWS_EXCEPTION(db::DbError, frm.FormCloseQuery(true));
        QVERIFY(frm.isVisible());
        QVERIFY(dugme(frm, "btnSepeteEkle")->isEnabled());
        QVERIFY(!frm.yazildi());
        QCOMPARE(f.sepet(), QStringList());
        // No transaction is left open after the failure, so later statements on this database
        // start clean.
        QVERIFY(!f.db().inTransaction());
    }

    void iptalHicbirSeyYazmaz() {
        Ekleme e;
        e.kullanici = [&](TfrmSiparisEkle& frm) {
            // Twelve is a whole box, so even an add would not ask the box question; the cancel
            // alone decides the outcome here.
            yaz(kutu(frm, "numMiktar"), QStringLiteral("12"));
            QTest::mouseClick(dugme(frm, "btnIptal"), Qt::LeftButton);
        };
        QVERIFY(!e.ekle(QStringLiteral("KOL-12")));
        QCOMPARE(e.f.sepet(), QStringList());
        // Cancelling asks nothing, not even about the box.
        QCOMPARE(e.msg.questions, QStringList());
    }

    void cepIskontoGorunurlugu_data() {
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<bool>("hak");
        QTest::addColumn<QString>("stok");
        QTest::addColumn<bool>("gorunur");
        // The dealer gets CepIsk = true below, so this row shows that the user kind alone hides
        // the discount editors.
        QTest::newRow("dealer never") << false << true << "ISK-10" << false;
        QTest::newRow("rep with the right, limit 10") << true << true << "ISK-10" << true;
        QTest::newRow("rep without the right") << true << false << "ISK-10" << false;
        // KOL-12's ISK_KISIT is 0, so even a representative with the right sees no discount
        // editors.
        QTest::newRow("rep with the right, no limit") << true << true << "KOL-12" << false;
    }
    void cepIskontoGorunurlugu() {
        QFETCH(bool, plasiyer);
        QFETCH(bool, hak);
        QFETCH(QString, stok);
        QFETCH(bool, gorunur);
        TProgramUser u = plasiyer ? SepetFixture::plasiyer(hak) : SepetFixture::bayi();
        // The right is set even for the dealer, so visibility is not decided by CepIsk alone.
        u.CepIsk = hak;
        Ekleme e(u);
        QMap<QString, bool> gorunen;
        QString lblStok;
        e.kullanici = [&](TfrmSiparisEkle& frm) {
            for (const char* ad : {"lblCep", "numCepIsk", "lblFiyat", "numFiyat", "lblNOT", "edtNot"})
                gorunen[QLatin1String(ad)] = parca(frm, ad)->isVisible();
            lblStok = frm.findChild<QLabel*>(QStringLiteral("lblStok"))->text();
        };
        e.ekle(stok);
        for (const char* ad : {"lblCep", "numCepIsk", "lblFiyat", "numFiyat"})
            QCOMPARE(gorunen.value(QLatin1String(ad)), gorunur);
        // While the editors are visible, the label carries the limit, "(10)" for ISK-10.
        QCOMPARE(lblStok, gorunur ? QStringLiteral("Stok Kodu  : (10)") : QStringLiteral("Stok Kodu  :"));
        // The line note follows the user kind (the setting is off).
        QCOMPARE(gorunen.value(QStringLiteral("edtNot")), plasiyer);
        QCOMPARE(gorunen.value(QStringLiteral("lblNOT")), plasiyer);
    }

    // ISK-10's net price is 2.25: 50 % gives 1.125, which goes to the even 1.12.
    void cepIskontoVeFiyat_data() {
        QTest::addColumn<QString>("alan"); // the editor typed in and left
        QTest::addColumn<QString>("deger");
        QTest::addColumn<double>("cep");
        QTest::addColumn<double>("fiyat");
        QTest::newRow("50 % : tie to even 1.12") << "numCepIsk"
                                                 << "50" << 50.0 << 1.12;
        // 2.25 × 0.9 = 2.025, a tie, which goes to the even 2.02.
        QTest::newRow("10 % : 2.025 to 2.02") << "numCepIsk"
                                              << "10" << 10.0 << 2.02;
        // 2.25 × 0.7 = 1.575, a tie, which goes to the even 1.58.
        QTest::newRow("30 % : 1.575 to 1.58") << "numCepIsk"
                                              << "30" << 30.0 << 1.58;
        // The editor takes a comma as the decimal point. (2.25 − 2.00) / 2.25 × 100 = 11.11…,
        // which gives 11.11.
        QTest::newRow("price 2,00 gives 11.11 %") << "numFiyat"
                                                  << "2,00" << 11.11 << 2.0;
        // 0.01 / 2.25 × 100 = 0.444…, which gives 0.44.
        QTest::newRow("price 2,24 gives 0.44 %") << "numFiyat"
                                                 << "2,24" << 0.44 << 2.24;
    }
    void cepIskontoVeFiyat() {
        QFETCH(QString, alan);
        QFETCH(QString, deger);
        QFETCH(double, cep);
        QFETCH(double, fiyat);
        Ekleme e(SepetFixture::plasiyer());
        double ilkFiyat = -1, gorulenCep = -1, gorulenFiyat = -1;
        e.kullanici = [&](TfrmSiparisEkle& frm) {
            // The price editor starts at the net price, 2.25, before anything is typed.
            ilkFiyat = kutu(frm, "numFiyat")->value();
            yaz(kutu(frm, alan.toUtf8().constData()), deger);
            gorulenCep = kutu(frm, "numCepIsk")->value();
            gorulenFiyat = kutu(frm, "numFiyat")->value();
            // ISK-10 has a box and minimum of 1, so a quantity of 1 raises no question.
            yaz(kutu(frm, "numMiktar"), QStringLiteral("1"));
            QTest::mouseClick(dugme(frm, "btnSepeteEkle"), Qt::LeftButton);
        };
        QVERIFY(e.ekle(QStringLiteral("ISK-10")));
        QCOMPARE(ilkFiyat, 2.25);
        QCOMPARE(gorulenCep, cep);
        QCOMPARE(gorulenFiyat, fiyat);
        // The stored cep_isk equals the percent shown in the dialog.
        QCOMPARE(
            e.f.deger(QStringLiteral("SELECT cep_isk FROM TB_SEPET WHERE stok_kodu = 'ISK-10'")).toDouble(),
            cep);
    }

    void netFiyatSifirkenFiyatIskontoyuDegistirmez() {
        SepetFixture f;
        TProgramUser u = SepetFixture::plasiyer();
        TProperties props;
        TStokBilgi s(f.db(), u);
        s.StokKodu = QStringLiteral("ISK-10");
        QVERIFY(s.BilgiGetir());
        // The net price is forced to zero after the lookup, so there is no base to derive a
        // percent from.
        s.NetFiat = 0;
        TfrmSiparisEkle::Baglam b{&s, &f.db(), &u, &props, {}, {}};
        TfrmSiparisEkle frm(b);
        frm.bilgileriYaz();
        frm.show();
        yaz(kutu(frm, "numCepIsk"), QStringLiteral("5"));
        yaz(kutu(frm, "numFiyat"), QStringLiteral("3,00"));
        QCOMPARE(kutu(frm, "numCepIsk")->value(), 5.0);
        // The 3,00 typed into the price does not stay: the price reads 0 and the percent stays at
        // 5.
        QCOMPARE(kutu(frm, "numFiyat")->value(), 0.0);
    }

    void iskontoSiniriAsilamaz() {
        TProgramUser u = SepetFixture::plasiyer();
        // CepIskKisit turns on the check against ISK-10's limit of 10.
        u.CepIskKisit = true;
        Ekleme e(u);
        QStringList ilkMesajlar;
        bool acikKaldi = false;
        e.kullanici = [&](TfrmSiparisEkle& frm) {
            yaz(kutu(frm, "numMiktar"), QStringLiteral("2"));
            // Fifteen is over the limit of 10, so the first add is refused.
            yaz(kutu(frm, "numCepIsk"), QStringLiteral("15"));
            QTest::mouseClick(dugme(frm, "btnSepeteEkle"), Qt::LeftButton);
            acikKaldi = frm.isVisible();
            ilkMesajlar = e.msg.texts();
            // Checked while the dialog is still open: the refusal wrote nothing.
            QCOMPARE(e.f.sepet(), QStringList());
            // Ten equals the limit and is accepted, which closes the dialog.
            yaz(kutu(frm, "numCepIsk"), QStringLiteral("10"));
            QTest::mouseClick(dugme(frm, "btnSepeteEkle"), Qt::LeftButton);
        };
        QVERIFY(e.ekle(QStringLiteral("ISK-10")));
        QVERIFY(acikKaldi);
        QCOMPARE(ilkMesajlar, QStringList{QStringLiteral("En Fazla Yapabileceğiniz iskonto 10 dır.")});
        QCOMPARE(
            e.f.deger(QStringLiteral("SELECT cep_isk FROM TB_SEPET WHERE stok_kodu = 'ISK-10'")).toDouble(),
            10.0);
    }

    void gosterimAdimlari() {
        Ekleme e;
        // With MinSiparisGelsin the quantity starts at the product's minimum, 1 for YOK-1.
        e.props.MinSiparisGelsin = true;
        QMap<QString, bool> gorunen;
        QString durumStili, durum;
        double miktar = -1;
        e.kullanici = [&](TfrmSiparisEkle& frm) {
            for (const char* ad :
                 {"pnlKoli", "pnlResim", "lblOzelFiyat", "numOzelFıyat", "pnlDepo1", "PnlFabrika"})
                gorunen[QString::fromUtf8(ad)] = parca(frm, ad)->isVisible();
            durumStili = parca(frm, "cmbDurum")->styleSheet();
            durum = frm.findChild<QComboBox*>(QStringLiteral("cmbDurum"))->currentData().toString();
            miktar = kutu(frm, "numMiktar")->value();
            QCOMPARE(frm.windowTitle(), QStringLiteral("Sipariş Ekle"));
            QCOMPARE(frm.size(), QSize(470, 509));
        };
        e.ekle(QStringLiteral("YOK-1"));
        // The expected code is compared as given, for a product with no stock row.
        QCOMPARE(durum, QStringLiteral("5YOK"));
        QVERIFY(durumStili.contains(QStringLiteral("rgb(255, 0, 0)")));
        QCOMPARE(gorunen.value(QStringLiteral("pnlKoli")), true); // 4 per box
        QCOMPARE(gorunen.value(QStringLiteral("pnlResim")), false);
        QCOMPARE(gorunen.value(QStringLiteral("numOzelFıyat")), false);
        QCOMPARE(gorunen.value(QStringLiteral("pnlDepo1")), false);
        QCOMPARE(gorunen.value(QStringLiteral("PnlFabrika")), false);
        QCOMPARE(miktar, 1.0); // MinSiparisGelsin

        // ISK-10: a picture, one per box, special price for a user with the right.
        TProgramUser u = SepetFixture::bayi();
        u.IsOzelFiyat = true;
        Ekleme r(u);
        QStringList resim;
        // The default SepeteEkleme is dropped so that a Baglam with resimGoster can be used. The
        // fixture, user and record are kept.
        r.ekleme.reset();
        SepeteEkleme::Baglam b;
        b.db = &r.f.db();
        b.user = &r.user;
        b.props = &r.props;
        b.stokBilgi = &r.bilgi;
        b.resimGoster = [&resim](const QString& kod, const QString& ad) { resim << kod + u'|' + ad; };
        // This returns 0 without any driver, so nothing is written; the lambda only records
        // visibility and clicks the picture.
        b.goster = [&](TfrmSiparisEkle& frm) {
            frm.show();
            gorunen.clear();
            for (const char* ad : {"pnlKoli", "pnlResim", "numOzelFıyat"})
                gorunen[QString::fromUtf8(ad)] = parca(frm, ad)->isVisible();
            // Clicking the picture passes the product code and name to resimGoster.
            QTest::mouseClick(parca(frm, "imgResim"), Qt::LeftButton);
            return 0;
        };
        // The temporary SepeteEkleme copies b, whose lambdas write into resim and gorunen by
        // reference.
        SepeteEkleme(b).SiparisEkle(QStringLiteral("ISK-10"), QStringLiteral("liste"));
        QCOMPARE(gorunen.value(QStringLiteral("pnlKoli")), false);
        QCOMPARE(gorunen.value(QStringLiteral("pnlResim")), true);
        QCOMPARE(gorunen.value(QStringLiteral("numOzelFıyat")), true);
        QCOMPARE(resim, QStringList{QStringLiteral("ISK-10|DEBRİYAJ SETİ")});
    }
};

PS_TEST(SiparisEkleTest)
#include "siparisekle_test.moc"
