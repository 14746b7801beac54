/*
 * Loads one product's server data for the current customer into the public fields of TStokBilgi.
 * Each method reads StokKodu, so the caller sets it before calling. BilgiGetir and SepetKotrol
 * take the customer from m_user.CariKodu, while SiparisKontrol takes it as an argument. BilgiGetir
 * fills the catalogue fields and SepetKotrol the basket fields, and GonderimYeri decides whether
 * SepetKotrol warns about an existing basket row.
 */
#include "catalogue/core/stokbilgi/tstokbilgi.h"

#include "app/core/common/messages.h"
#include "app/core/db/query.h"
#include "app/core/session/tprogramuser.h"

#include <QLocale>

bool TStokBilgi::BilgiGetir() {
    db::Query q(m_db);
    q.setSql(QStringLiteral("EXEC ap_StokBilgiGetir :STOK_KODU,:CARIKOD"));
    q.setParam(QStringLiteral("STOK_KODU"), db::ParamType::String, StokKodu);
    q.setParam(QStringLiteral("CARIKOD"), db::ParamType::String, m_user.CariKodu);
    q.open();
    if (q.eof())
        return false; // unknown product: keep what the object held

    const auto alan = [&q](const char* ad) { return q.fieldByName(QString::fromLatin1(ad)); };
    StokAdi = alan("STOK_ADI").asString();
    // Field names differ from column names: NETMALIYET fills NetFiat, BR1_PAYDA fills MinSiparis,
    // BR2_PAYDA fills KoliAdedi and IMG fills Image.
    ListeFiat = alan("LISTE_FIAT").asFloat();
    NetFiat = alan("NETMALIYET").asFloat();
    KdvliNetFiyat = alan("KDVNETMALIYET").asFloat();
    StokDurum = alan("STOK_DURUM").asString();
    StokDurum1 = alan("STOK_DURUM1").asString();
    StokDurum2 = alan("STOK_DURUM2").asString();
    FabrikaDurum = alan("TSTOKDURUM").asInteger();
    MinSiparis = alan("BR1_PAYDA").asInteger();
    Image = alan("IMG").asInteger();
    KoliAdedi = alan("BR2_PAYDA").asInteger();
    Birim = alan("OLCU_BR1").asString();
    IskontoKisit = alan("KISIT").asInteger();
    Uyari = alan("UYARI").asString();
    return true;
}

double TStokBilgi::SiparisKontrol(const QString& sCariKod) {
    db::Query q(m_db);
    q.setSql(QStringLiteral("EXEC ap_BekleyenSiparisMiktar :STOKKODU,:CARIKODU"));
    q.setParam(QStringLiteral("STOKKODU"), db::ParamType::String, StokKodu);
    q.setParam(QStringLiteral("CARIKODU"), db::ParamType::String, sCariKod);
    q.open();
    if (q.eof())
        return 0;
    // Reads the first column of the first row by position, whatever name the procedure gives it.
    return db::FieldValue(q.result()->at(0, 0)).asFloat();
}

void TStokBilgi::SepetKotrol() {
    db::Query q(m_db);
    q.setSql(QStringList{QStringLiteral("SELECT inckeyno,miktar,cep_isk,kayit_id,sp_not,OZELFIYAT from tb_sepet where stok_kodu=:stok_kodu"),
                         QStringLiteral("and cari_kodu=:cari_kodu")});
    q.setParam(QStringLiteral("stok_kodu"), db::ParamType::String, StokKodu);
    q.setParam(QStringLiteral("cari_kodu"), db::ParamType::String, m_user.CariKodu);
    q.open();
    // KayitNumarasi is not reset here, so it is meaningful only while Yeni is false.
    if (q.eof()) {
        Yeni = true;
        SiparisMiktar = 0;
        CepIsk = 0;
        SatirNot.clear();
        OzelFiyat = 0;
        return;
    }
    // miktar is read once and used both in the warning text and as SiparisMiktar.
    const double miktar = q.fieldByName(QStringLiteral("miktar")).asFloat();
    if (GonderimYeri == QLatin1String("liste")) {
        // Turkish locale without grouping and 'g' with 15 digits, so 1250.5 shows as "1250,5" and
        // 3 shows as "3".
        QLocale tr(QLocale::Turkish, QLocale::Turkey);
        tr.setNumberOptions(QLocale::OmitGroupSeparator);
        UyariGoster(QStringLiteral("Bu ürün ") + q.fieldByName(QStringLiteral("kayit_id")).asString() +
                        QStringLiteral(" kullanıcı tarafından ") + tr.toString(miktar, 'g', 15) +
                        QStringLiteral(" adet eklenmiş değiştirmek üzeresiniz.."),
                    uyDikkat);
    }
    Yeni = false;
    SiparisMiktar = miktar;
    CepIsk = q.fieldByName(QStringLiteral("cep_isk")).asFloat();
    KayitNumarasi = q.fieldByName(QStringLiteral("inckeyno")).asInteger();
    SatirNot = q.fieldByName(QStringLiteral("sp_not")).asString();
    OzelFiyat = q.fieldByName(QStringLiteral("OZELFIYAT")).asFloat();
}
