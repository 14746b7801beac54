/*
 * Sends the current customer's basket as an order. actHemenSiparisExecute drives the whole path.
 * It locks the send controls, writes pending ticks, reloads the customer and the basket, then
 * checks rights, limits, confirmations and locks. After that it either records a payment request
 * and opens the virtual POS, or asks for shipment details and saves the order. A send key is kept
 * between attempts and reused as long as the selection trace from secimIzi is unchanged, and
 * cleared after a successful save. The hooks in Baglam take the place of the dialog, the save and
 * the key generation when they are set.
 */
#include "ordering/ui/siparis/siparisgonderme.h"

#include "app/core/common/messages.h"
#include "app/core/db/database.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "app/ui/widgets/tradiogroup.h"
#include "ordering/core/sepet/sepetsorgulari.h"
#include "ordering/ui/sepet/tfrmsepetsayfasi.h"
#include "ordering/ui/siparis/tfrmsiparisbilgi.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QUuid>

namespace {

// The send button and its action stay disabled while a send runs.
class GonderimKilidi {
public:
    // The flag is set here and cleared in the destructor, so every return from the send re-enables
    // the controls. The button and action are found by object name, and either is skipped when
    // absent. QPointer turns one that is destroyed meanwhile into null.
    GonderimKilidi(bool& bayrak, TfrmSepetSayfasi* sayfa) : m_bayrak(bayrak) {
        m_bayrak = true;
        if (sayfa) {
            m_dugme = sayfa->findChild<QPushButton*>(QStringLiteral("btnHemenGonder"));
            m_eylem = sayfa->findChild<QAction*>(QStringLiteral("actHemenSiparis"));
        }
        if (m_dugme)
            m_dugme->setEnabled(false);
        if (m_eylem)
            m_eylem->setEnabled(false);
    }
    ~GonderimKilidi() {
        if (m_dugme)
            m_dugme->setEnabled(true);
        if (m_eylem)
            m_eylem->setEnabled(true);
        m_bayrak = false;
    }

private:
    bool& m_bayrak;
    QPointer<QPushButton> m_dugme;
    QPointer<QAction> m_eylem;
};

} // namespace

SiparisGonderme::SiparisGonderme(Baglam baglam, QObject* parent) : QObject(parent), m_b(std::move(baglam)) {}

double SiparisGonderme::secilenToplam() const {
    // The basket's "Genel Toplam": the server totals the ticked rows.
    if (!m_b.sepet->sorgular().acik())
        return 0;
    return m_b.sepet->sorgular().toplamlar().genelToplam();
}

// Builds a selection trace: customer, the all-flag, and a sorted list of key:quantity for rows
// with sp_onay 1. For example, customer C1, tumu false, with keys 12 (qty 3) and 5 (qty 1) ticked
// gives "C1|0|12:3,5:1".
QString SiparisGonderme::secimIzi() const {
    const db::ResultSetPtr r = m_b.sepet->sorgular().sonuc();
    QStringList satirlar;
    if (r) {
        const int cOnay = r->columnIndex(QStringLiteral("sp_onay"));
        const int cKey = r->columnIndex(QStringLiteral("INCKEYNO"));
        const int cMiktar = r->columnIndex(QStringLiteral("miktar"));
        // If the sp_onay or INCKEYNO column is missing, the loop never runs and the trace lists no
        // rows.
        for (int i = 0; cOnay >= 0 && cKey >= 0 && i < r->rowCount(); ++i)
            if (r->at(i, cOnay).toInt() == 1)
                satirlar << r->at(i, cKey).toString() + u':' +
                                QString::number(cMiktar < 0 ? 0.0 : r->at(i, cMiktar).toDouble());
    }
    // Sorting makes the trace independent of the order the rows were returned in.
    satirlar.sort();
    const sepet::SepetKapsami k = m_b.sepet->kapsam();
    return k.cariKodu + u'|' + (k.tumu ? u'1' : u'0') + u'|' + satirlar.join(u',');
}

siparis::SiparisBasligi SiparisGonderme::baslik() const {
    const TProgramUser& u = *m_b.user;
    siparis::SiparisBasligi b;
    b.cariKodu = u.CariKodu;
    b.plasiyermi = u.Plasiyermi;
    b.plasiyerKodu = u.PlasiyerKodu;
    b.terminalNo = u.TerninalNo;
    b.tumu = m_b.sepet->kapsam().tumu;
    b.siparisNot = m_b.sepet->siparisNotu()->toPlainText();
    b.gonderenId = u.isPlasiyer() ? u.PlasiyerKodu : u.CariKodu;
    const TRadioGroup* yer = m_b.sepet->sevkiyatYeri();
    // Branch and warehouse are filled only when a shipping place is selected. The branch is the
    // first character of its value and the warehouse is its tag.
    if (yer && yer->itemIndex() >= 0) {
        b.subeKodu = yer->item(yer->itemIndex()).value.left(1);
        b.depoKodu = yer->item(yer->itemIndex()).tag;
    }
    return b;
}

void SiparisGonderme::VadeKontrol() {
    if (!m_b.props->Vade_UyariSistemi)
        return;
    double tutar = 0;
    // When the setting is off, when there is no overdue debt, or when the lookup throws, nothing
    // is shown and sending goes on.
    try {
        if (!VadeGecmisBorcGetir(tutar))
            return;
    } catch (const std::exception&) {
        return; // a warning never stops the work
    }
    UyariGoster(siparis::vadeMesaji(tutar, m_b.props->Vade_Mesaj), uyDikkat);
}

bool SiparisGonderme::VadeGecmisBorcGetir(double& tutar) {
    return siparis::VadeGecmisBorcGetir(*m_b.dbSirket, m_b.user->CariKodu, m_b.props->Vade_GecmisGun,
                                        m_b.props->Vade_AltLimit, tutar);
}

bool SiparisGonderme::OdemeYonlendirmeGetir(const QString& cariKodu, bool nakliye, double& tutar) {
    return siparis::OdemeYonlendirmeGetir(*m_b.dbSirket, cariKodu, secilenToplam(), nakliye,
                                          m_b.user->isPlasiyer(), tutar);
}

bool SiparisGonderme::SiparisBilgiAl(QString& sevkSekli, QString& bakiyeTakibi) {
    // A set hook replaces the dialog. On cancel the outputs are left untouched and false is
    // returned.
    if (m_b.siparisBilgiAl)
        return m_b.siparisBilgiAl(sevkSekli, bakiyeTakibi);
    const db::ResultSetPtr satirlar =
        siparis::SevkSekilleri(*m_b.dbSirket, m_b.user->CariKodu, m_b.user->isPlasiyer());
    TfrmSiparisBilgi dlg(satirlar, m_b.props->BakiyeTakibi,
                         m_b.props->FCompanyBr.compare(QLatin1String("selvar"), Qt::CaseInsensitive) == 0,
                         m_b.main);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    sevkSekli = dlg.sevkSekli();
    bakiyeTakibi = dlg.bakiyeTakibi();
    return true;
}

void SiparisGonderme::actHemenSiparisExecute() {
    // The flag held by the lock turns a second press during a send into a no-op.
    if (m_gonderiliyor || !m_b.sepet)
        return; // one press, one send
    GonderimKilidi kilit(m_gonderiliyor, m_b.sepet);
    TProgramUser& u = *m_b.user;
    const TProperties& p = *m_b.props;

    // 1-2. The pending ticks, then the customer and its basket afresh, the
    // basket read once: reloading the customer reopens it when its sheet is
    // in front, else it is reopened here.
    const int acilis = m_b.sepet->acilisSayisi();
    m_b.sepet->onaylariYaz();
    if (m_b.musteriYukle)
        m_b.musteriYukle(u.CariKodu, u.TerninalNo);
    if (m_b.sepet->acilisSayisi() == acilis)
        m_b.sepet->actSepetOpenExecute();
    const double toplam = secilenToplam();

    if (!u.SiparisGecebilme) {
        UyariGoster(QStringLiteral("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır.."),
                    uyDikkat);
        return;
    }
    // For example, with a limit of 500 and a ticked total of 420, a customer is shown the limit
    // message and nothing is sent.
    if (!u.isPlasiyer() && p.SiparisLimitAktif && toplam < p.SiparisLimitTutar) {
        UyariGoster(p.SiparisLimitMesaj, uyDikkat);
        return;
    }
    bool nakliye = false;
    // Below the cargo limit the order carries nakliye, and declining the confirmation ends the
    // send.
    if (u.KargoLimitAktif && toplam < p.KargoLimitTutar) {
        nakliye = true;
        if (!OnayAl(p.KargoLimitMesaj))
            return;
    }
    if (p.IsCokluSube) {
        const TRadioGroup* yer = m_b.sepet->sevkiyatYeri();
        const QString ad = yer && yer->itemIndex() >= 0 ? yer->item(yer->itemIndex()).caption : QString();
        if (!OnayAl(QStringLiteral("Sipariş ") + ad + QStringLiteral(" geçilecek eminmisiniz?")))
            return;
    }
    // This runs after every confirmation above. The state locks, the zero check and a cancelled
    // shipment dialog below can still end the send after it has run.
    m_b.sepet->spSepetPost();
    VadeKontrol();
    if (p.FaturaKilit && u.Durumu == QLatin1String("B")) {
        UyariGoster(p.FaturaMesaj, uyDikkat);
        return;
    }
    if (p.TumKilit && u.Durumu == QLatin1String("C")) {
        UyariGoster(p.TumMesaj, uyDikkat);
        return;
    }
    // The total is compared in cents, so 0.004 rounds to 0 and is treated as nothing ticked.
    if (qRound64(toplam * 100) == 0) {
        UyariGoster(QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."), uyDikkat);
        return;
    }

    siparis::SiparisBasligi b = baslik();
    b.nakliye = nakliye;
    double odenecek = 0;
    // On this path no order is saved and the send key is not touched.
    if (OdemeYonlendirmeGetir(u.CariKodu, nakliye, odenecek)) {
        if (m_b.sanalPosaGec)
            m_b.sanalPosaGec();
        const qint64 odemeNo = siparis::OdemeIstekKaydet(*m_b.dbSirket, b, odenecek);
        UyariGoster(QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz."), uyOlumlu);
        if (m_b.sanalPosAc)
            m_b.sanalPosAc(siparis::odemeAdresi(p.SanalPosUrl, odemeNo), p.PosExternal);
        return; // no order here; the basket stays as it is
    }

    if (!m_b.sepet->sorgular().acik() || m_b.sepet->sorgular().bos())
        return;
    QString sevkSekli, bakiye;
    if (!SiparisBilgiAl(sevkSekli, bakiye))
        return;
    b.sevkFirma = sevkSekli;
    b.sevkTipi = p.BakiyeTakibi ? bakiye : QString();
    const QString iz = secimIzi();
    // A retry with the same trace reuses the key. A changed selection, or the first attempt, gets
    // a new one.
    if (m_anahtar.isEmpty() || iz != m_secimIzi) {
        m_anahtar = m_b.anahtarUret ? m_b.anahtarUret() : QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_secimIzi = iz;
    }
    b.gonderimAnahtari = m_anahtar;
    try {
        if (m_b.siparisKaydet)
            m_b.siparisKaydet(b);
        else
            siparis::SiparisKaydet(*m_b.dbSirket, b);
    } catch (const std::exception&) {
        UyariGoster(QStringLiteral("Sipariş Kaydedilemedi"), uyDikkat);
        return; // the note, the basket and the token stay
    }
    // After success the key and trace are cleared so the next order gets a new key. The note is
    // emptied and the basket reopened.
    m_anahtar.clear();
    m_secimIzi.clear();
    UyariGoster(QStringLiteral("Sipariş Başarıyla Kaydedildi"), uyOlumlu);
    m_b.sepet->siparisNotu()->clear();
    m_b.sepet->actSepetOpenExecute();
}
