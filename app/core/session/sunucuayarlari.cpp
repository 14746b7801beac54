/*
 * Loads the distributor's settings row from tb_ayarlar into TProperties and passes each part to
 * the window through SunucuAyarGorunumu. It then applies the controls that depend on the user's
 * kind and shows the customer's representative. Satir wraps the open query with typed readers by
 * column name. uygula copies the first block of columns. ReadServerSettings continues with the
 * branch list, the "E"-flag columns, the POS image and the banners.
 */
#include "app/core/session/sunucuayarlari.h"

#include "app/core/common/kod6.h"
#include "app/core/common/pngload.h"
#include "app/core/db/query.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {

// renk returns nothing for a null column, so a null colour is never taken as 0.
class Satir {
public:
    explicit Satir(db::Query& q) : m_q(q) {}
    QString s(const char* c) const { return m_q.fieldByName(QLatin1String(c)).asString(); }
    bool b(const char* c) const { return m_q.fieldByName(QLatin1String(c)).asBoolean(); }
    bool e(const char* c) const { return s(c) == QLatin1String("E"); }  // "E" columns: exactly "E"
    qint32 i(const char* c) const { return m_q.fieldByName(QLatin1String(c)).asInteger(); }
    double f(const char* c) const { return m_q.fieldByName(QLatin1String(c)).asFloat(); }
    std::optional<qint32> renk(const char* c) const {
        const db::FieldValue v = m_q.fieldByName(QLatin1String(c));
        return v.isNull() ? std::nullopt : std::optional<qint32>(v.asInteger());
    }
    // The raw bytes of a binary column, used for the POS image.
    QByteArray blob(const char* c) const { return m_q.fieldByName(QLatin1String(c)).value().toByteArray(); }
    bool isNull(const char* c) const { return m_q.fieldByName(QLatin1String(c)).isNull(); }

private:
    db::Query& m_q;
};

// Calls the view right after setting the values it needs, so each view call sees settings already
// filled for it.
void uygula(const Satir& r, TProperties& p, SunucuAyarGorunumu& ui) {
    // 1-3
    p.katalogAdresi = r.s("teccat_adres");
    p.KatalogButonu = r.b("ISKATALOG");
    p.KatalogButonAdi = r.s("KATALOG_NAME");
    ui.katalogButonu(p.KatalogButonu, p.KatalogButonAdi);
    p.vtHostName = r.s("VTSUNUCU_ADRES");
    p.vtUserName = r.s("VTSUNUCU_USER");
    // The stored server password goes through Coz6 before it is kept in the settings.
    p.vtPassword = Coz6(r.s("VTSUNUCU_PASSWORD"));
    p.AktarimSirketi = r.s("vtsunucu_dbase");
    p.websiteadresi = r.s("WEBADRESI");
    p.SeriNo = r.s("SERINO");
    p.Versiyon = r.s("VERSIYON");
    p.YaziHizi = r.i("YAZIHIZI");
    // 4
    QString* kolon[] = {&p.IskKolon1, &p.IskKolon2, &p.IskKolon3, &p.IskKolon4,
                        &p.IskKolon5, &p.IskKolon6, &p.IskKolon7};
    // Builds the column names ISK1NAME to ISK7NAME and fills IskKolon1 to IskKolon7 in that order.
    for (int k = 0; k < 7; ++k)
        *kolon[k] = r.s(QByteArray("ISK" + QByteArray::number(k + 1) + "NAME").constData());
    p.KmpIskontosu = r.s("KMPISKONTOSU");
    p.CepIsk = r.s("CEPISKNAME");
    // 5
    p.DovizVisible = r.b("DOVIZ_ISVISIBLE");
    p.IsHesapPassword = r.b("HDOKUM_ISPASSWORD");
    p.IsIrsaliye = r.b("ISIRSALIYE");
    p.FaturaKilit = r.b("FATURA_KILIT");
    p.IsSepetSorgu = r.b("ISSEPETSORGU");
    p.IsPrintCheck = r.b("ISPRINTCHECK");
    p.FaturaMesaj = r.s("FATURA_MESAJ");
    p.TumKilit = r.b("TUM_KILIT");
    p.TumMesaj = r.s("TUM_MESAJ");
    p.Company = r.s("PRG_BASLIK");
    // 6
    p.MinSiparisGelsin = r.b("ISMINSIPARIS");
    p.IsPlasiyerChange = r.b("ISPLSCHANGE");
    p.SiparisLimitAktif = r.b("IS_SIPARISLIMIT");
    p.KargoLimitAktif = r.b("IS_KARGOLIMIT");
    p.SiparisLimitMesaj = r.s("SIPARIS_LIMITMESAJ");
    p.KargoLimitMesaj = r.s("KARGO_LIMITMESAJ");
    p.SiparisLimitTutar = r.f("SIPARIS_LIMITTUTAR");
    p.KargoLimitTutar = r.f("KARGO_LIMITTUTAR");
    // 7
    p.Yaslandirma = r.b("YASLANDIRMA");
    p.IrsaliyeOzelBasim = r.b("IRSALIYE_OZELDIZAYN");
    p.KdvDahil = r.b("KDVDAHIL");
    p.SiparisBakiyeGorunsun = r.b("ISSIPARISBAKIYE");
    p.WebOem = r.b("WEBOEM");
    // 8
    p.BannerSure = r.i("BANNER_SURE");
    // BANNER_TEKRAR below 100 is raised to 100, so 40 gives 100 and 250 stays 250. The left
    // banner, right banner and footer all share the result.
    p.BannerLeftTekrar = qMax(100, r.i("BANNER_TEKRAR"));
    p.BannerRightTekrar = p.BannerLeftTekrar;
    p.FootherTekrar = p.BannerLeftTekrar;
    p.YYaziTekrar = r.i("YAZI_TEKRAR");
    // 9
    p.Vade_UyariSistemi = r.b("VADE_UYARI");
    p.Vade_AltLimit = r.f("VADE_ALTLIMIT");
    p.Vade_GecmisGun = r.i("VADE_GECMISGUN");
    p.Vade_Mesaj = r.s("VADE_MESAJ");
    // 10
    p.BakiyeTakibi = r.b("ISBAKIYETAKIBI");
    p.KalemNot = r.b("ISKALEMNOT");
    p.CokluCari = r.b("COKLUCARI");
    p.ProjeKodu = r.s("PROJE_KODU");
    p.ProjeAktif = r.b("IS_PROJE");
    p.AktarimTipi = r.s("AKTARIM_TIPI");
    p.DekSeriNo = r.s("DEK_SERINO");
    p.AktarimAktif = r.b("IS_AKTARIM");
    p.MuadilVarYok = r.b("MUADILVARYOK");
    p.EkrarKarartma = r.b("EKRAN_KARARTMA");
    p.MuadilUygulama = r.b("MUADIL_AYRIEKRAN");
    // 11
    p.ProgramBilgi = r.s("PRG_BILGI");
    ui.bilgiMetni(p.ProgramBilgi);
    // 12
    p.IsCokluSube = r.b("IS_COKLUSUBE");
    p.PuanUygulamasi = r.b("PUAN_AKTIF");
    p.PuanDeger = r.b("PUAN_URUN");
    p.MuadilCokluEkleme = r.b("MUADILCOKLUEKLEME");
    p.SiparisDegisim = r.b("SIPARIS_DEGISIM");
    p.SiparisIskontoDegistiremesin = r.b("SIPARIS_ISKONTODEGISTIREMESIN");
    p.PosExternal = r.b("SANALPOS_EXTERNAL");
    p.IadeAktif = r.b("IADE_AKTIF");
    p.CekSenetBugunUyari = r.b("CEKSENET_BUGUN_UYARI");
    p.IadeUrl = r.s("IADEURL");
    p.SepetRehber_HizliCari = r.b("SEPET_HIZLICARI");
    p.AylikBorcGoster = r.b("AYLIKBORC_GOSTER");
    ui.aylikBorcPaneli(p.AylikBorcGoster);
    // 13
    p.KatalogGorunum = r.b("KATALOG_GORUNUM");
    if (p.KatalogGorunum)
        ui.katalogGorunumu();
    // 14
    p.Renk1 = r.renk("RENK1");
    p.Renk2 = r.renk("RENK2");
    p.Renk3 = r.renk("RENK3");
    // renkler gets RENK1 to RENK3 in order, each empty when its column is null.
    ui.renkler({p.Renk1, p.Renk2, p.Renk3});
    // 15
    ui.iadeButonu(r.b("IADE_AKTIF"), p.PosExternal);
    // 16
    p.SanalPos = r.b("SANALPOS_ISACTIVE");
    p.SanalPosUrl = r.s("SANALPOS_WEB_ADRESYENI");
}

} // namespace

// Each option's value joins SUBE_KODU and DEPO_KODU with no separator: codes "01" and "3" give
// "013" with tag 3. A DEPO_KODU that is not a number gives tag 0.
QList<SubeSecenegi> LoadBranches(db::Database& db, bool cokluSube) {
    db::Query q(db, cokluSube ? QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_SUBELER")
                              : QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_AYARLAR"));
    q.open();
    QList<SubeSecenegi> out;
    for (q.first(); !q.eof(); q.next()) {
        const QString depo = q.fieldByName(QStringLiteral("DEPO_KODU")).asString();
        out.append({q.fieldByName(QStringLiteral("SUBE_ADI")).asString(),
                    q.fieldByName(QStringLiteral("SUBE_KODU")).asString() + depo, depo.toInt()});
    }
    return out;
}

// Otherwise the first matching row's ACIKLAMA, CEPTEL and EMAIL become the name, mobile and mail.
std::optional<Temsilci> ShowRepresentative(db::Database& db, const QString& kod) {
    db::Query q(db, QStringLiteral("SELECT * FROM TB_PLSKAYIT WHERE KOD=:KOD"));
    q.setParam(QStringLiteral("KOD"), kod);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return Temsilci{q.fieldByName(QStringLiteral("ACIKLAMA")).asString(), q.fieldByName(QStringLiteral("CEPTEL")).asString(),
                    q.fieldByName(QStringLiteral("EMAIL")).asString()};
}

// Traced: 0 or a negative value gives 1000, 30 gives 30000, and anything over 86400 seconds gives
// 86400000, so the result always fits an int.
int bannerAraligi(qint64 saniye) {
    constexpr qint64 kEnAz = 1000, kEnCok = 24 * 3600 * 1000;
    if (saniye <= 0 || saniye > kEnCok / 1000)
        return int(saniye <= 0 ? kEnAz : kEnCok);
    return int(saniye * 1000);
}

// Only spaces are stripped, so a number with dashes, brackets or a +90 prefix fails the pattern
// and gives an empty URL. A valid number gets a 9 put before its leading 0.
QUrl mesajBaglantisi(const QString& cep) {
    QString numara = cep;
    numara.remove(u' ');
    // A Turkish mobile number written 0XXXXXXXXXX; anything else opens nothing.
    static const QRegularExpression gecerli(QStringLiteral("^0\\d{10}$"));
    if (!gecerli.match(numara).hasMatch())
        return {};
    QUrl url(QStringLiteral("https://api.whatsapp.com/send"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("phone"), QLatin1Char('9') + numara);
    url.setQuery(query);
    return url;
}

void ReadServerSettings(db::Database& db, TProperties& p, const TProgramUser& user, SunucuAyarGorunumu& ui) {
    db::Query q(db, QStringLiteral("select * from tb_ayarlar"));
    q.open();
    // With no settings row, the properties keep their previous values and the view gets none of
    // the calls up to the POS image.
    if (!q.isEmpty()) {
        const Satir r(q);
        uygula(r, p, ui);
        // 17
        ui.subeler(LoadBranches(db, p.IsCokluSube), p.IsCokluSube);
        // 18
        p.SeriOtomatik = r.e("SERIOTOGELSIN");
        p.MuhasebeOnay = r.e("MUHASEBEONAY");
        // Replaces the Yaslandirma value uygula read from YASLANDIRMA, so YASLANDIRMACIKSIN
        // decides it.
        p.Yaslandirma = r.e("YASLANDIRMACIKSIN");
        p.MusteriAdiCubugu = r.e("MUSTERIISIM");
        ui.musteriAdiCubugu(p.MusteriAdiCubugu);
        p.YuruyenYaziAktif = r.e("YURUYENYAZI");
        ui.yuruyenYazi(p.YuruyenYaziAktif);
        // 19
        if (!r.isNull("POS_IMAGE")) {
            // The image bytes stay in the settings, and the buffer reads them in place to decode
            // the PNG for the view.
            p.PosResmi = r.blob("POS_IMAGE");
            QBuffer buffer(&p.PosResmi);
            ui.posResmi(PNGLoadImage(buffer));
        }
        // 20
        p.FooterIsActive = r.e("ALTBANNER");
        // The footer call always goes out, carrying its flag; the top banner call below is made
        // only when USTBANNER is "E".
        ui.altBanner(p.FooterIsActive, bannerAraligi(p.BannerSure));
        // 21
        p.FiyatPaneli = r.e("FIYATSEKMESI");
        ui.fiyatPaneli(p.FiyatPaneli);
        p.MuadilGelsin = r.e("MUADILGELSIN");
        p.SiparisUyarisi = r.e("SIPARIS_UYARISI");
        // 22
        p.UstBanner = r.e("USTBANNER");
        if (p.UstBanner)
            ui.ustBanner(bannerAraligi(p.BannerSure));
    }
    // 23-25
    if (user.KullaniciTipi == 2)
        ui.personel(user.SiparisMessage, user.PosMessage);
    // A kind-2 user whose Plasiyermi is "E" gets both calls. The representative lookup always
    // runs, even with an empty CariPlasiyerKodu.
    if (user.isPlasiyer())
        ui.plasiyer(user.IsOzelFiyat);
    ui.temsilci(ShowRepresentative(db, user.CariPlasiyerKodu));
}
