/*
 * Checks and starts three ways of putting products into the current customer's basket: one product
 * through the TfrmSiparisEkle dialog, an open order balance together with a cancellation request,
 * and lines pasted from the clipboard through HizliSiparis, whose result TfrmHizliSiparis shows.
 * Each needs a selected customer, checked by musteriSecili, and takes the database, user and
 * settings from Baglam. When the goster or gosterHizli hook is set, it shows the dialog in place
 * of a modal exec.
 */
#include "ordering/ui/sepetekle/sepeteekleme.h"

#include "app/core/common/messages.h"
#include "app/core/db/dberror.h"
#include "app/core/db/query.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "catalogue/core/stokbilgi/tstokbilgi.h"
#include "ordering/core/sepetekle/hizlisiparis.h"
#include "ordering/core/sepetekle/sepetkaydi.h"
#include "ordering/ui/sepetekle/tfrmhizlisiparis.h"
#include "ordering/ui/sepetekle/tfrmsiparisekle.h"

#include <QDate>

SepeteEkleme::SepeteEkleme(Baglam baglam) : m_b(std::move(baglam)) {}

bool SepeteEkleme::musteriSecili() const {
    // A basket row always belongs to a customer; without one nothing is written.
    if (!m_b.user->CariKodu.trimmed().isEmpty())
        return true;
    // A blank or whitespace-only CariKodu counts as no customer.
    UyariGoster(QStringLiteral("Önce müşteri seçiniz."), uyDikkat);
    return false;
}

bool SepeteEkleme::SiparisEkle(const QString& sStokkodu, const QString& sGonderimYeri) {
    if (!musteriSecili())
        return false;
    // One shared TStokBilgi record is reused; the code and delivery place are set before
    // BilgiGetir reads the product.
    TStokBilgi& s = *m_b.stokBilgi;
    s.StokKodu = sStokkodu;
    s.GonderimYeri = sGonderimYeri;
    // An unknown product would leave the previous product's values in the
    // record; nothing is offered for it.
    if (!s.BilgiGetir()) {
        UyariGoster(QStringLiteral("Ürün bilgisi bulunamadı : ") + sStokkodu, uyDikkat);
        return false;
    }
    // The product's own warning, when it has one, must be confirmed before going on.
    if (!s.Uyari.isEmpty() && !OnayAl(s.Uyari))
        return false;
    // When SiparisUyarisi is on, SiparisKontrol gives the quantity this customer still has open
    // for the product; a positive quantity asks for confirmation, and 0 or less goes straight on.
    if (m_b.props->SiparisUyarisi) {
        const double q = s.SiparisKontrol(m_b.user->CariKodu);
        if (q > 0 &&
            !OnayAl(QStringLiteral("Bu stok daha önce sipariş geçilmiş ve bakiyede ") + sepet::genelSayi(q) +
                    QStringLiteral(" adet bulunmakta. Tekrar sipariş geçmek istiyormusunuz...")))
            return false;
    }
    // The list price is compared exactly with 0, so any non-zero price passes.
    if (s.ListeFiat == 0) {
        UyariGoster(
            QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız."),
            uyDikkat);
        return false;
    }
    TfrmSiparisEkle::Baglam b;
    b.stokBilgi = &s;
    b.db = m_b.db;
    b.user = m_b.user;
    b.props = m_b.props;
    // Without the aramaGridi hook, the dialog gets the defaults: list, net and VAT-inclusive
    // prices shown, stores hidden.
    b.ayna = m_b.aramaGridi ? m_b.aramaGridi() : AramaGridAyna{};
    b.resimGoster = m_b.resimGoster;
    TfrmSiparisEkle frm(std::move(b), m_b.anaPencere);
    // The dialog is filled before it is shown, both through the hook and through exec.
    frm.bilgileriYaz();
    if (m_b.goster)
        m_b.goster(frm);
    else
        frm.exec();
    // The result is the dialog's own yazildi(), so closing it without writing returns false.
    return frm.yazildi();
}

void SepeteEkleme::SepeteekleSipariptalKayddaoluturur1Click(const db::DataSet& qrySiparisBakiye) {
    // A closed, empty or exhausted dataset returns without a message; otherwise the current row's
    // fields are used.
    if (!qrySiparisBakiye.isOpen() || qrySiparisBakiye.isEmpty() || qrySiparisBakiye.eof() ||
        !musteriSecili())
        return;
    sepet::SiparisBakiyesi b;
    b.stokKodu = qrySiparisBakiye.fieldByName(QStringLiteral("stok_kodu")).asString();
    b.fisNo = qrySiparisBakiye.fieldByName(QStringLiteral("FISNO")).asString();
    b.kalanMiktar = qrySiparisBakiye.fieldByName(QStringLiteral("KALANMIK")).asFloat();
    const QString var = QStringLiteral("Bu ürün daha önce sepete eklenmiş..");
    // A product already locked in this customer's basket gets the "already added" warning before
    // any confirmation is asked.
    if (sepet::kilitliSatir(*m_b.db, m_b.user->CariKodu, b.stokKodu)) {
        UyariGoster(var, uyDikkat);
        return;
    }
    if (!OnayAl(QStringLiteral("Sipariş bakiyesi sepete eklenecek onaylıyormusunuz")))
        return;
    // The cancellation request and the basket row are written together.
    if (sepet::bakiyeyiSepeteYaz(*m_b.db, *m_b.user, b, QDate::currentDate()) ==
        sepet::BakiyeEklemeSonucu::SepetteVar) {
        UyariGoster(var, uyDikkat);
        return;
    }
    UyariGoster(QStringLiteral("Sipariş Bakiyesi ") + b.stokKodu + QStringLiteral(" Kodlu stok ") +
                    sepet::genelSayi(b.kalanMiktar) + QStringLiteral(" adet olarak eklendi"),
                uyOlumlu);
}

void SepeteEkleme::PanodanSepeteEkle(QWidget* parent, const QString& metin) {
    // Blank text is checked before the customer, so an empty clipboard warns even when no customer
    // is selected.
    if (metin.trimmed().isEmpty()) {
        UyariGoster(QStringLiteral("Panoda sepete eklenecek satır yok. Her satırda stok kodu ve miktar "
                                   "(TAB veya ; ile ayrılmış) olmalı."),
                    uyDikkat);
        return;
    }
    if (!musteriSecili())
        return;
    sepet::HizliSiparisSonucu sonuc;
    try {
        sonuc = sepet::HizliSiparis(*m_b.db, *m_b.user, *m_b.props).ekle(metin);
    } catch (const db::DbError& e) {
        UyariGoster(QStringLiteral("Hata : ") + e.message(), uyUyari);
        return;
    }
    // Without a parent, the result dialog falls back to the main window.
    TfrmHizliSiparis frm(sonuc, parent ? parent : m_b.anaPencere);
    if (m_b.gosterHizli)
        m_b.gosterHizli(frm);
    else
        frm.exec();
}
