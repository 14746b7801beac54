/*
 * Builds a complete send environment for the order tests. Gonderim combines the catalogue data
 * with a page window on TB01's basket sheet and registers a POS sheet whose browser only records
 * addresses. It wires SiparisGonderme with callbacks back into the fixture. Tests set user, props
 * and customer fields, add basket rows with satirEkle, send through gonder, and then inspect
 * messages, questions, order counts and basket rows. The constructor puts four of the k texts into
 * props, so panel and message texts can be compared against them.
 */
#pragma once

// The main window with the basket sheet of TB01 over the catalogue fixture,
// the POS sheet, and the send wired as the program wires them; the
// information dialog, the POS browser and the default browser are scripted.
#include "app/core/db/query.h"
#include "ordering/core/musteri/musteriyukle.h"
#include "ordering/ui/musteri/musterisecimi.h"
#include "ordering/ui/pos/tfrmsanalpossayfasi.h"
#include "ordering/ui/sepet/tfrmsepetsayfasi.h"
#include "ordering/ui/siparis/siparisgonderme.h"
#include "tests/support/katalogfixture.h"
#include "tests/support/sayfapenceresi.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <memory>

namespace gonderimtest {

inline const QString kFatura = QStringLiteral("Fatura kilidi metni");
inline const QString kTum = QStringLiteral("Tüm kilit metni");
inline const QString kLimit = QStringLiteral("Asgari sipariş metni");
inline const QString kKargo = QStringLiteral("Kargo limiti sorusu");
inline const QString kSifir = QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz...");
inline const QString kYetki = QStringLiteral("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır..");
inline const QString kBasari = QStringLiteral("Sipariş Başarıyla Kaydedildi");
inline const QString kHata = QStringLiteral("Sipariş Kaydedilemedi");

inline qint64 kurus(const QVariant& v) {
    // Rounds instead of truncating, so an amount whose binary form lies just below its decimal
    // value still maps to the intended kuruş.
    return qRound64(v.toDouble() * 100);
}

// The POS page's browser, recording what it was handed.
class KayitliTarayici : public PosTarayici {
public:
    using PosTarayici::PosTarayici;
    void adresYukle(const QUrl& adres) override { yuklenen << adres; }
    // Returns the last address loaded, or an empty QUrl before any load.
    QUrl adres() const override { return yuklenen.isEmpty() ? QUrl() : yuklenen.last(); }
    QList<QUrl> yuklenen;
};

struct Gonderim : KatalogVerisi, SayfaPenceresi<TfrmSepetSayfasi> {
    // pos and tarayici stay null until the tabSanalPOS sheet is built through its factory.
    TfrmSanalPosSayfasi* pos = nullptr;
    KayitliTarayici* tarayici = nullptr;
    QList<QUrl> hariciAdresler; // handed to the default browser
    std::unique_ptr<MusteriSecimi> musteriSecimi;
    std::unique_ptr<SiparisGonderme> g;
    // Counts calls of the order-information callback. That callback runs bilgiSirasinda (if set),
    // fills in sevkSekli and a fixed balance code, and returns bilgiCevabi.
    int bilgiSoruldu = 0;
    bool bilgiCevabi = true;
    QString sevkSekli = QStringLiteral("YURTİÇİ KARGO");
    std::function<void()> bilgiSirasinda;

    // Bases are built in the order listed, KatalogVerisi first, which passing kf.t().path() here
    // relies on.
    explicit Gonderim(bool plasiyer = false) : SayfaPenceresi(kf.t().path()) {
        user.CariKodu = QStringLiteral("TB01");
        user.Plasiyermi = plasiyer ? QStringLiteral("E") : QStringLiteral("H");
        user.PlasiyerKodu = plasiyer ? QStringLiteral("P01") : QString();
        user.KullaniciKodu = plasiyer ? QStringLiteral("P01") : QStringLiteral("TB01");
        user.KullaniciTipi = plasiyer ? 1 : 0;
        user.TerninalNo = 1;
        user.SiparisGecebilme = true;
        flags.girisYapildi = true;
        props.FaturaMesaj = kFatura;
        props.TumMesaj = kTum;
        props.SiparisLimitMesaj = kLimit;
        props.KargoLimitMesaj = kKargo;
        props.SanalPosUrl = QStringLiteral("https://pos.example.test/");
        sayfaTanimla(QStringLiteral("tabSepet"));
        // The POS sheet's factory hands it a recording browser and collects external addresses
        // instead of opening anything.
        sheets.set(QStringLiteral("tabSanalPOS"), [this](TfrmListeMain& m) {
            TfrmSanalPosSayfasi::Baglam b;
            b.props = &props;
            b.tarayiciYap = [this](QWidget* parent) { return tarayici = new KayitliTarayici(parent); };
            b.hariciAc = [this](const QUrl& adres) { hariciAdresler << adres; };
            pos = new TfrmSanalPosSayfasi(m, std::move(b));
            return pos;
        });
        // The wiring below uses sayfa and main, so it comes after ac.
        ac();
        SiparisGonderme::Baglam b;
        oturumBaglami(b);
        b.sepet = sayfa;
        // The customer's reload as the program wires it: with the basket in
        // front, it reopens the basket.
        MusteriSecimi::Baglam mb;
        mb.main = main.get();
        mb.dbSirket = &dm.dbSirket;
        mb.user = &user;
        mb.props = &props;
        musteriSecimi = std::make_unique<MusteriSecimi>(std::move(mb));
        b.musteriYukle = [this](const QString& kod, int t) { musteriSecimi->MusteriYukle(kod, t); };
        // Both POS callbacks dereference pos, so they assume the POS sheet has already been built.
        b.sanalPosaGec = [this] { pos->siparisOdemesineGec(); };
        b.sanalPosAc = [this](const QString& adres, bool harici) { pos->adresAc(adres, harici); };
        b.siparisBilgiAl = [this](QString& sevk, QString& bakiye) {
            ++bilgiSoruldu;
            if (bilgiSirasinda)
                bilgiSirasinda();
            sevk = sevkSekli;
            bakiye = QStringLiteral("BVAR");
            return bilgiCevabi;
        };
        g = std::make_unique<SiparisGonderme>(std::move(b));
        // The basket page's siparisGonder hook runs actHemenSiparisExecute on g.
        sayfa->baglam().siparisGonder = [this] { g->actHemenSiparisExecute(); };
        // Putting the basket sheet in front matters for the customer reload, which reopens the
        // basket only in that case.
        main->showSheet(QStringLiteral("tabSepet"));
    }

    qint64 satirEkle(const QString& stok, double miktar, int onay, double cep = 0, double ozel = 0) {
        // Inserts a TB01 basket row as a customer line on terminal 1; onay goes to sp_onay, the
        // tick that the panel counts.
        kf.sql(QStringLiteral("INSERT INTO tb_sepet (cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,"
                              "cep_isk,kayit_id,sp_not,OZELFIYAT,sp_onay) VALUES ('TB01',:S,:M,'H','',1,:CEP,'TB01',"
                              "'',:OZEL,:ONAY)"),
               {{QStringLiteral("S"), stok},
                {QStringLiteral("M"), miktar},
                {QStringLiteral("CEP"), cep},
                {QStringLiteral("OZEL"), ozel},
                {QStringLiteral("ONAY"), onay}});
        // The new row's key is taken to be the largest inckeyno.
        return kf.t().scalar(QStringLiteral("SELECT MAX(inckeyno) FROM tb_sepet")).toLongLong();
    }
    void cari(const QString& durum, bool kargo = false, bool onOdeme = false) {
        // Sets TB01's status, cargo-limit flag and prepayment flag, the flags stored as 1 or 0.
        kf.sql(QStringLiteral("UPDATE tb_carisabit SET DURUMU = :D, IS_KARGOLIMIT = :K, ONODEME = :O WHERE CARI_KOD = 'TB01'"),
               {{QStringLiteral("D"), durum}, {QStringLiteral("K"), kargo ? 1 : 0}, {QStringLiteral("O"), onOdeme ? 1 : 0}});
    }
    void gonder() {
        // Refreshes the basket first, so the send works on the current rows, and then clicks the
        // button.
        sayfa->actSepetOpenExecute();
        main->findChild<QPushButton*>(QStringLiteral("btnHemenGonder"))->click();
    }
    int siparisSayisi() { return kf.t().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu = 'TB01'")).toInt(); }
    QStringList sepet() {
        // Each row comes back as stock|quantity|tick, in insertion order.
        const db::ResultSet r = kf.db().execute(
            QStringLiteral("SELECT stok_kodu || '|' || miktar || '|' || sp_onay FROM tb_sepet WHERE cari_kodu = 'TB01' "
                           "ORDER BY inckeyno"),
            {});
        QStringList out;
        for (int i = 0; i < r.rowCount(); ++i)
            out << r.at(i, 0).toString();
        return out;
    }
    QString genelToplam() const {
        // Returns the grand total as text, in the format shown on screen.
        return main->findChild<QLineEdit*>(QStringLiteral("numGenelToplam"))->text();
    }
};

} // namespace gonderimtest
