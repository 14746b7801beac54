/*
 * Transfers confirmed orders from the company database into the ERP as sales orders, then marks
 * them as transferred. Before any ERP work, an order is claimed by writing a fresh random token
 * and the current time into its row, so two runs do not transfer it at once. The claim is renewed
 * just before the ERP document is built, and released with the error text if the transfer fails.
 * If the ERP already has an order described by this order number for the same customer, that
 * document's number is reused. Marking clears the claim and records the ERP number in one
 * transaction.
 */
#include "backoffice/core/aktarim/siparisaktarimi.h"

#include "app/core/common/messages.h"
#include "app/core/db/dberror.h"
#include "app/core/db/query.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tpropertiesfields.h"
#include "backoffice/core/netsisislemleri.h"

#include <QUuid>

// clang-format off
const QStringList SiparisAktarimi::SiparisOnaySql = {
    QStringLiteral("select CAST((CASE WHEN ISNULL(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) AS BIT) AS ISKOSUL,siparis_no,cari_kodu,cari_isim,tarih,plasiyermi,tb_siparis.plasiyer_kodu,muhasebe_onay,tb_siparis.kosul_kodu,ISNAKLIYE,"),
    QStringLiteral("tb_carisabit.plasiyer_kodu as kart_plasiyer_kodu,siparis_not,brut_toplam,tb_siparis.iskonto,CARICARPAN,SUBE_KODU,DEPO_KODU,NAKLIYE_TUTAR,"),
    QStringLiteral("(tb_siparis.iskonto-genel_isk1t-genel_isk2t-genel_isk3t) as satir_isk,(brut_toplam-tb_siparis.iskonto) as aratoplam,"),
    QStringLiteral("kdv,genel_toplam,vade,genel_isk1t,genel_isk2t,genel_isk3t,genel_isk1o,genel_isk2o"),
    QStringLiteral(",genel_isk3o,kayit_carikodu,SEVKTIPI,SEVKFIRMA from tb_siparis,tb_carisabit where siparis_no=:siparis_no"),
    QStringLiteral("and tb_siparis.cari_kodu=tb_carisabit.cari_kod")};
const QString SiparisAktarimi::SiparisOnayDetaySql = QStringLiteral("EXEC ap_SiparisDetayKalem :siparis_no ");
const QStringList SiparisAktarimi::SiparisOnayUpdateSql = {
    QStringLiteral("UPDATE "), QStringLiteral("tb_siparis"), QStringLiteral("SET "),
    QStringLiteral("siparis_yanit = :siparis_yanit,"), QStringLiteral("onaylanmis = :onaylanmis,"),
    QStringLiteral("onay_tarih = GETDATE(),"), QStringLiteral("aktaran = :aktaran,"),
    QStringLiteral("entegre = :entegre,"), QStringLiteral("entegre_no = :entegre_no"),
    QStringLiteral("WHERE "), QStringLiteral("siparis_no = :siparis_no")};
// An order counts as waiting only while onaylanmis is 'H'. Marking sets it to 'E', which ends any
// further transfer.
const QString SiparisAktarimi::OnayBekliyorSql =
    QStringLiteral("select siparis_no from tb_siparis where onaylanmis='H' and siparis_no=:siparis_no");
// clang-format on

namespace {

using db::ParamType;

const QString kUyari = QStringLiteral("Netsis Uyari Mesajı: %1");

// Shows the busy indicator for the scope.
class Mesgul {
public:
    // Calls the callback with true on entry and with false when the scope is left, including by an
    // exception. An empty function is never called.
    explicit Mesgul(const std::function<void(bool)>& f) : m_f(f) {
        if (m_f)
            m_f(true);
    }
    ~Mesgul() {
        if (m_f)
            m_f(false);
    }
    Mesgul(const Mesgul&) = delete;
    Mesgul& operator=(const Mesgul&) = delete;

private:
    // Only a reference is held, so the function passed in must outlive the guard. In mmNetsisAktar
    // it is a member of m_b.
    const std::function<void(bool)>& m_f;
};

// A text for the ERP's own SQL (its query object takes no parameters).
QString sqlMetni(const QString& s) {
    // Doubles single quotes and wraps the text in quotes: a'b becomes 'a''b'.
    return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

QString alan(const db::Query& q, const char* ad) {
    return q.fieldByName(QLatin1String(ad)).asString();
}

} // namespace

SiparisAktarimi::SiparisAktarimi(Baglam baglam) : m_b(std::move(baglam)) {}

bool SiparisAktarimi::OnayBekliyorMu(int siparisNo) {
    db::Query q(*m_b.dbSirket, OnayBekliyorSql);
    q.setParam(QStringLiteral("siparis_no"), ParamType::Integer, siparisNo);
    q.open();
    return !q.isEmpty();
}

bool SiparisAktarimi::mmNetsisAktar(const QList<int>& siparisNolar) {
    // An empty selection shows a warning and returns before asking for confirmation.
    if (siparisNolar.isEmpty()) {
        UyariGoster(QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz..."), uyDikkat);
        return false;
    }
    if (!OnayAl(QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz")))
        return false;
    // The busy indicator stays on for the whole loop. Each order goes through aktar with only its
    // number and series set. A skipped result is ignored, and an exception from one order stops
    // the remaining orders.
    Mesgul mesgul(m_b.mesgul);
    for (int no : siparisNolar) {
        Istek istek;
        istek.siparisNo = no;
        istek.seri = m_b.props->SeriNo;
        aktar(istek);
    }
    return true;
}

bool SiparisAktarimi::talepEt(int siparisNo, bool kilitliyiAtla) {
    db::Query q(*m_b.dbSirket);
    // The claim succeeds only when exactly one row changes. That needs an unconfirmed order,
    // unlocked unless kilitliyiAtla is set, with no claim or one older than talepSuresi seconds.
    // With talepSuresi 300, a claim stamped ten minutes ago has lapsed and is taken over.
    q.setSql(QStringLiteral(
        "UPDATE tb_siparis SET aktarim_kilidi = :aktarim_kilidi, aktarim_zamani = GETDATE() "
        "WHERE siparis_no = :siparis_no AND onaylanmis = 'H' AND (:kilit_bak = 0 OR kilitli = 'H') "
        "AND (aktarim_kilidi IS NULL OR aktarim_zamani IS NULL "
        "OR aktarim_zamani < DATEADD(second, :sure, GETDATE()))"));
    q.setParam(QStringLiteral("aktarim_kilidi"), ParamType::String, m_talep);
    q.setParam(QStringLiteral("siparis_no"), ParamType::Integer, siparisNo);
    q.setParam(QStringLiteral("kilit_bak"), ParamType::Integer, kilitliyiAtla ? 1 : 0);
    // The value is negated so DATEADD looks back in time. A negative talepSuresi counts as 0, so
    // any claim stamped before now counts as lapsed.
    q.setParam(QStringLiteral("sure"), ParamType::Integer, -qMax(0, m_b.talepSuresi));
    return q.execute() == 1;
}

bool SiparisAktarimi::talebiYenile(int siparisNo) {
    db::Query q(*m_b.dbSirket);
    // Renews only this run's own claim. Zero rows means another run took the order or it has been
    // confirmed.
    q.setSql(QStringLiteral("UPDATE tb_siparis SET aktarim_zamani = GETDATE() WHERE siparis_no = :siparis_no "
                            "AND aktarim_kilidi = :aktarim_kilidi AND onaylanmis = 'H'"));
    q.setParam(QStringLiteral("siparis_no"), ParamType::Integer, siparisNo);
    q.setParam(QStringLiteral("aktarim_kilidi"), ParamType::String, m_talep);
    return q.execute() == 1;
}

void SiparisAktarimi::talebiBirak(int siparisNo, const QString& hata) {
    try {
        db::Query q(*m_b.dbSirket);
        // Matching on this run's token leaves a claim another run now holds untouched. The error
        // text is stored in HATAACK.
        q.setSql(QStringLiteral("UPDATE tb_siparis SET aktarim_kilidi = NULL, aktarim_zamani = NULL, "
                                "HATAACK = :HATAACK WHERE siparis_no = :siparis_no "
                                "AND aktarim_kilidi = :aktarim_kilidi"));
        q.setParam(QStringLiteral("HATAACK"), ParamType::String, hata);
        q.setParam(QStringLiteral("siparis_no"), ParamType::Integer, siparisNo);
        q.setParam(QStringLiteral("aktarim_kilidi"), ParamType::String, m_talep);
        q.execute();
    } catch (const db::DbError& e) {
        // The claim lapses on its own; the transfer's failure is what the user must see.
        qWarning("Aktarım talebi bırakılamadı: %s", e.what());
    }
}

void SiparisAktarimi::isaretle(int siparisNo, const QString& belgeNo, const QString& cevap) {
    // Clearing the claim and the confirming update commit together. If either step throws, commit
    // is never reached.
    db::Transaction tx(*m_b.dbSirket);
    db::Query talep(*m_b.dbSirket);
    talep.setSql(QStringLiteral("UPDATE tb_siparis SET aktarim_kilidi = NULL, aktarim_zamani = NULL, "
                                "HATAACK = NULL WHERE siparis_no = :siparis_no AND onaylanmis = 'H'"));
    talep.setParam(QStringLiteral("siparis_no"), ParamType::Integer, siparisNo);
    // This clear does not check the token, only that the order is still unconfirmed. Zero rows
    // means another run has already confirmed it.
    if (talep.execute() != 1) {
        // Another run marked the order after our claim lapsed: say so, the
        // ERP order just saved is one too many.
        db::Query q(*m_b.dbSirket,
                    QStringLiteral("select entegre_no from tb_siparis where siparis_no=:siparis_no"));
        q.setParam(QStringLiteral("siparis_no"), ParamType::Integer, siparisNo);
        q.open();
        throw db::DbError(QStringLiteral("%1 numaralı sipariş başka bir kullanıcı tarafından %2 numarasıyla "
                                         "aktarılmış; %3 numaralı Netsis siparişi fazladan oluştu.")
                              .arg(siparisNo)
                              .arg(q.isEmpty() ? QString() : alan(q, "entegre_no"), belgeNo));
    }
    db::Query q(*m_b.dbSirket);
    q.setSql(SiparisOnayUpdateSql);
    q.setParam(QStringLiteral("siparis_yanit"), ParamType::String, cevap);
    q.setParam(QStringLiteral("onaylanmis"), ParamType::String, QStringLiteral("E"));
    // With no user, the aktaran column is stored as an empty string.
    q.setParam(QStringLiteral("aktaran"), ParamType::String, m_b.user ? m_b.user->KullaniciKodu : QString());
    q.setParam(QStringLiteral("entegre"), ParamType::String, QStringLiteral("E"));
    q.setParam(QStringLiteral("entegre_no"), ParamType::String, belgeNo);
    q.setParam(QStringLiteral("siparis_no"), ParamType::Integer, siparisNo);
    q.execute();
    tx.commit();
}

SiparisAktarimi::Sonuc SiparisAktarimi::aktar(const Istek& istek) {
    const int no = istek.siparisNo;
    // Cleared first, so a caller that reads it after a skip sees no number.
    m_sonBelgeNo.clear();
    db::Query baslik(*m_b.dbSirket);
    baslik.setSql(SiparisOnaySql);
    baslik.setParam(QStringLiteral("siparis_no"), ParamType::Integer, no);
    // Both the header and the lines are read before the ERP session opens. The lines query is
    // walked again below in its own order.
    baslik.open();
    db::Query kalemler(*m_b.dbSirket, SiparisOnayDetaySql);
    kalemler.setParam(QStringLiteral("siparis_no"), ParamType::Integer, no);
    kalemler.open();
    // A missing order, or one already confirmed, is skipped without being claimed.
    if (baslik.isEmpty() || !OnayBekliyorMu(no))
        return Sonuc::Atlandi;

    // Each attempt gets a new token; the claim, talebiYenile and talebiBirak all match on this
    // value.
    m_talep = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!talepEt(no, istek.kilitliyiAtla))
        return Sonuc::Atlandi;

    const TPropertiesFields& p = *m_b.props;
    bool isaretlendi = false;
    // Any DbError after the claim releases it, unless the order has already been marked, and is
    // then rethrown.
    try {
        NetsisSession oturum(*m_b.netsis);
        // The document's customer: the order's recording customer, or the
        // ordering customer when the order has none (sent by a representative).
        QString cari = alan(baslik, "kayit_carikodu");
        if (cari.isEmpty())
            cari = alan(baslik, "cari_kodu");
        Sonuc sonuc = Sonuc::Aktarildi;
        QString belgeNo;
        try {
            // The ERP session opens on the order's branch code.
            oturum.open(baslik.fieldByName(QStringLiteral("SUBE_KODU")).asInteger());
            auto sorgu = oturum.kernel()->NewQuery(oturum.sirket());
            // Looks for an existing ERP order described by this order number for the same
            // customer, such as one saved by an earlier run that failed before marking. A
            // non-empty number skips creating the document.
            sorgu->Open(QStringLiteral("SELECT ISNULL(MAX(FATIRS_NO),'') AS FATIRS_NO FROM TBLSIPAMAS WHERE "
                                       "FTIRSIP = '6' AND ACIKLAMA = ") +
                        sqlMetni(QString::number(no)) + QStringLiteral(" AND CARI_KODU = ") + sqlMetni(cari));
            belgeNo = sorgu->FieldByName(QStringLiteral("FATIRS_NO")).AsText();
            sorgu.reset();
            if (!belgeNo.isEmpty()) {
                sonuc = Sonuc::Isaretlendi;
            } else {
                // An explicit document number is used first. Only when none is given and numaraAl
                // is set does the ERP supply the next number for the series; otherwise it stays
                // empty.
                QString numara = istek.belgeNo;
                if (numara.isEmpty() && istek.numaraAl)
                    numara = NetsisIslemleri::GetFaturaNo(oturum.kernel(), oturum.sirket(), istek.seri);
                const int sube = baslik.fieldByName(QStringLiteral("SUBE_KODU")).asInteger();
                // Conditions apply only when the ERP allows them for the branch and the order's
                // customer card has a condition code (ISKOSUL).
                const bool kosul = NetsisIslemleri::KosulKontrol(oturum.kernel(), oturum.sirket(), sube) &&
                                   baslik.fieldByName(QStringLiteral("ISKOSUL")).asBoolean();
                // Renewing right before the document is built gives the claim a full period again
                // before the slow ERP work. If the claim has been lost, the order is skipped with
                // nothing written.
                if (!talebiYenile(no))
                    return Sonuc::Atlandi; // taken over after our claim lapsed
                auto belge = oturum.kernel()->NewDocument(oturum.sirket(), netsis::DocumentKind::SalesOrder);
                belge->SetOptionA(0);
                netsis::IHeader* h = belge->Header();
                const QDate tarih = istek.tarih.isValid() ? istek.tarih : QDate::currentDate();
                h->setDocumentNo(numara);
                m_sonBelgeNo = numara;
                h->setCustomerCode(cari);
                for (int d : {1, 3, 4, 5, 2})
                    h->setDate(d, tarih);
                h->setVatIncluded(p.KdvDahil);
                if (kosul) {
                    belge->UseConditions();
                    belge->ApplyConditions();
                } else {
                    belge->SetOptionB(true);
                }
                if (istek.plasiyerKodu)
                    h->setSalesRepCode(*istek.plasiyerKodu);
                h->setSalesRepCode(alan(baslik, "kart_plasiyer_kodu"));
                h->setDescription(QString::number(no));
                h->setExtra(3, alan(baslik, "SEVKTIPI"));
                h->setExtra(4, alan(baslik, "SEVKFIRMA"));
                const QString notu = alan(baslik, "siparis_not");
                // The note is split into 100-character slices: a 250-character note fills fields
                // 8, 9 and 10 with 100, 100 and 50 characters.
                h->setExtra(8, notu.mid(0, 100));
                h->setExtra(9, notu.mid(100, 100));
                h->setExtra(10, notu.mid(200, 100));
                // Extra field 11 holds the representative code when the order was entered by a
                // representative, otherwise the recording customer.
                h->setExtra(11, alan(baslik, "plasiyermi") == QLatin1String("E")
                                    ? alan(baslik, "plasiyer_kodu")
                                    : alan(baslik, "kayit_carikodu"));
                if (baslik.fieldByName(QStringLiteral("ISNAKLIYE")).asBoolean()) {
                    h->setExtra(14, QStringLiteral("NAKLİYE YAZILACAK"));
                    h->setFreightAmount(baslik.fieldByName(QStringLiteral("NAKLIYE_TUTAR")).asFloat());
                }
                if (p.FCompanyBr == QLatin1String("velmora"))
                    h->setFirmFlag(QStringLiteral("E"));
                if (p.ProjeAktif)
                    h->setProjectCode(p.ProjeKodu);
                // CARICARPAN scales every line's kind price: a price of 10 with a multiplier of
                // 1.2 gives 12.
                const double carpan = baslik.fieldByName(QStringLiteral("CARICARPAN")).asFloat();
                int index = 0;
                for (kalemler.first(); !kalemler.eof(); kalemler.next(), ++index) {
                    netsis::IFatKalem* kalem =
                        belge->AddLine(NetsisIslemleri::ReelCode(alan(kalemler, "STOK_KODU")));
                    kalem->setQuantity(kalemler.fieldByName(QStringLiteral("MIKTAR")).asFloat());
                    // ref is the document line at the same index, taken from the condition lines
                    // when conditions apply. The kind code and price come from that line, not from
                    // the order's own line.
                    netsis::IFatKalem* ref = kosul ? belge->ConditionLineAt(index) : belge->LineAt(index);
                    kalem->setWarehouseCode(kalemler.fieldByName(QStringLiteral("DEPO_KODU")).asInteger());
                    kalem->setKindCode(ref->KindCode());
                    kalem->setKindCode2(ref->KindCode());
                    kalem->setKindPrice(ref->KindPrice() * carpan);
                    kalem->setVatRate(kalemler.fieldByName(QStringLiteral("KDV_ORANI")).asFloat());
                    for (int i = 1; i <= 6; ++i)
                        kalem->setDiscount(i, kalemler.fieldByName(QStringLiteral("isk%1").arg(i)).asFloat());
                    kalem->setGrossPrice(kalemler.fieldByName(QStringLiteral("brutfiyat")).asFloat());
                    if (kosul) {
                        kalem->setPaymentDays(ref->PaymentDays());
                        kalem->setDueDate(ref->DueDate());
                    }
                    kalem->setNote(alan(kalemler, "sp_not"));
                    if (p.ProjeAktif)
                        kalem->setProjectCode(p.ProjeKodu);
                }
                belge->Save();
                // The number is read back from the header after Save, so it is the number the ERP
                // kept.
                belgeNo = h->DocumentNo();
                m_sonBelgeNo = belgeNo;
                // The callback is told before marking, so a caller learns the ERP number even if
                // marking then fails.
                if (m_b.belgeKaydedildi)
                    m_b.belgeKaydedildi(no, belgeNo);
            }
            m_sonBelgeNo = belgeNo;
            // Marking runs for both a reused document number and a newly saved one.
            isaretle(no, belgeNo, istek.cevap);
            // From here on, a failure no longer releases the claim, because marking has already
            // cleared it.
            isaretlendi = true;
            if (istek.isaretlendi)
                istek.isaretlendi();
            // Printing comes after marking, so a print failure still throws but leaves the order
            // marked.
            if (istek.bas) {
                QString basNo, basCari;
                try {
                    basNo = belgeNo;
                    basCari = alan(baslik, "cari_kodu");
                } catch (const db::DbError& e) {
                    throw db::DbError(QStringLiteral("Sipariş Basılamadı. Hata mesaji: %1").arg(e.message()));
                }
                NetsisIslemleri::SiparisBas(oturum.kernel(), oturum.sirket(), basNo, basCari);
            }
        } catch (const db::DbError& e) {
            // Every DbError from this block, including one from isaretle, gets the ERP warning
            // prefix before the outer catch sees it.
            throw db::DbError(kUyari.arg(e.message()));
        }
        return sonuc;
    } catch (const db::DbError& e) {
        // Released with the wrapped message, so HATAACK holds the prefixed text.
        if (!isaretlendi)
            talebiBirak(no, e.message());
        // Exceptions that are not DbError skip this catch, so the claim is not released and stays
        // until it lapses.
        throw;
    }
}
