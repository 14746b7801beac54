/*
 * Reads and writes one user's column-settings row in tb_carisabit or tb_plasiyer.
 * KolonAyarSahibi::of picks the table and the key from the user. The two read functions differ
 * only in their SELECT and parameter name, and both use oku and satirOku to turn the first row
 * into KolonAyarDegerleri. kolonAyarlariniKaydet builds an UPDATE from kKaydedilenler. Values are
 * stored under lower-case column names, so KL_KOLIADEDI and kl_koliadedi reach the same entry.
 */
#include "app/core/grid/kolonayarsorgu.h"

#include "app/core/db/query.h"
#include "app/core/session/tprogramuser.h"

namespace grid {

namespace {

// Ends with a space because gridDegerleriniOku appends its FROM clause directly after it.
const QString kGridAlanlari = QStringLiteral(
    "SELECT kl_baslik,kl_carpan,kl_iskcarpan,kl_resim,kl_stok_kodu,kl_stok_adi,kl_marka,kl_arac,kl_TedarikciDurum,"
    "kl_birim,kl_min_siparisadet,kl_stok_durumu,kl_bakiye,kl_liste_fiyati,kl_ureticikodu,kl_stoknot,kl_isk1,kl_isk2,"
    "kl_isk3,kl_isk4,kl_isk5,kl_isk6,kl_isk7,kl_net_maliyet,kl_kdv_dahil_net_maliyet,kl_sizin_fiyatiniz,kl_isk_fiat,"
    "kl_muadil,kl_tamamlayici,kl_kampanya_fiyati,kl_rafkodu,kl_kampanya,kl_dovizfiat,kl_doviztipi,KL_KOLIADEDI ");

// The saved columns in the statement's order: everything but kl_TedarikciDurum.
const char* const kKaydedilenler[] = {
    "kl_resim", "kl_stok_kodu", "kl_stok_adi", "kl_marka", "kl_arac", "kl_birim", "kl_min_siparisadet",
    "kl_stok_durumu", "kl_bakiye", "kl_liste_fiyati", "kl_kampanya_fiyati", "kl_isk1", "kl_isk2", "kl_isk3",
    "kl_isk4", "kl_isk5", "kl_isk6", "kl_isk7", "kl_ureticikodu", "kl_net_maliyet", "kl_kdv_dahil_net_maliyet",
    "kl_sizin_fiyatiniz", "kl_isk_fiat", "kl_muadil", "kl_tamamlayici", "kl_rafkodu", "kl_kampanya", "kl_dovizfiat",
    "kl_doviztipi", "kl_stoknot", "KL_KOLIADEDI"};

// Reads every setting that kolonAyarlari lists, kl_TedarikciDurum included, even though
// kl_TedarikciDurum is never written back.
KolonAyarDegerleri satirOku(const db::Query& q) {
    KolonAyarDegerleri d;
    d.baslik = q.fieldByName(QStringLiteral("kl_baslik")).asString();
    d.carpan = q.fieldByName(QStringLiteral("kl_carpan")).asFloat();
    d.iskCarpan = q.fieldByName(QStringLiteral("kl_iskcarpan")).asFloat();
    for (const KolonAyari& a : kolonAyarlari())
        d.setDeger(a.alan, q.fieldByName(a.alan).asInteger());
    return d;
}

// When several rows match the code only the first is used. An empty result gives nullopt, and
// kolonDuzeni then hides every governed column.
std::optional<KolonAyarDegerleri> oku(db::Database& db, const QString& sql, const QString& param,
                                      const KolonAyarSahibi& sahip) {
    db::Query q(db, sql);
    q.setParam(param, db::ParamType::String, sahip.kod);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    q.first();
    return satirOku(q);
}

} // namespace

// A customer login without a CariKodu uses its KullaniciKodu as the customer code.
KolonAyarSahibi KolonAyarSahibi::of(const TProgramUser& user) {
    if (user.isPlasiyer())
        return {false, user.KullaniciKodu};
    return {true, user.CariKodu.isEmpty() ? user.KullaniciKodu : user.CariKodu};
}

std::optional<KolonAyarDegerleri> gridDegerleriniOku(db::Database& db, const KolonAyarSahibi& sahip) {
    const QString from = sahip.musteri ? QStringLiteral("from tb_carisabit where cari_kod=:KOD")
                                       : QStringLiteral("from tb_plasiyer where plasiyer_giris_kodu=:KOD");
    return oku(db, kGridAlanlari + from, QStringLiteral("KOD"), sahip);
}

std::optional<KolonAyarDegerleri> kolonAyarlariniOku(db::Database& db, const KolonAyarSahibi& sahip) {
    const QString sql = sahip.musteri ? QStringLiteral("select * from tb_carisabit where cari_kod=:kodu")
                                      : QStringLiteral("select * from tb_plasiyer where plasiyer_giris_kodu=:kodu");
    return oku(db, sql, QStringLiteral("kodu"), sahip);
}

// Each parameter has the same name as its column, for example :kl_isk1, so every SET entry pairs
// with its setParam by name. A setting absent from degerler is written as 0 through deger's
// default.
qint64 kolonAyarlariniKaydet(db::Database& db, const KolonAyarSahibi& sahip, const KolonAyarDegerleri& d) {
    QStringList sets{QStringLiteral("kl_baslik=:kl_baslik"), QStringLiteral("kl_carpan=:kl_carpan"),
                     QStringLiteral("kl_iskcarpan=:kl_iskcarpan")};
    for (const char* alan : kKaydedilenler)
        sets.append(QStringLiteral("%1=:%1").arg(QLatin1String(alan)));
    const QString table = sahip.musteri ? QStringLiteral("tb_carisabit") : QStringLiteral("tb_plasiyer");
    const QString where = sahip.musteri ? QStringLiteral(" WHERE cari_kod=:kod") : QStringLiteral(" WHERE plasiyer_giris_kodu=:kod");
    db::Query q(db, QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(u',') + where);
    q.setParam(QStringLiteral("kl_baslik"), db::ParamType::String, d.baslik);
    q.setParam(QStringLiteral("kl_carpan"), db::ParamType::Float, d.carpan);
    q.setParam(QStringLiteral("kl_iskcarpan"), db::ParamType::Float, d.iskCarpan);
    for (const char* alan : kKaydedilenler)
        q.setParam(QString::fromLatin1(alan), db::ParamType::Integer, d.deger(QString::fromLatin1(alan)));
    q.setParam(QStringLiteral("kod"), db::ParamType::String, sahip.kod);
    return q.execute();
}

} // namespace grid
