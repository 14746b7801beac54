/*
 * Holds the fixed list of column-visibility settings and turns one user's stored values into a
 * list of control names, each with a shown or hidden flag. build fills the list, which
 * kolonAyarlari keeps in a static, and ayar and names turn the literals into QStrings. kolonDuzeni
 * walks the list in order and then appends the price-panel and points entries. The price-panel
 * entries depend on numGenel and numSatir entries appended earlier in the same call.
 * KolonDuzeni::gorunur answers from that list by the first entry with the given name.
 */
#include "app/core/grid/kolonayarlari.h"

namespace grid {

namespace {

QStringList names(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* n : list)
        out.append(QString::fromLatin1(n));
    return out;
}

KolonAyari ayar(const char* alan, const char* satir, std::initializer_list<const char*> hedefler, int iskNo = 0) {
    KolonAyari a;
    a.alan = QString::fromLatin1(alan);
    // Captions go through UTF-8 because they contain Turkish letters such as "Ü". Setting names
    // and object names are plain ASCII, so they are read as Latin-1.
    a.satir = QString::fromUtf8(satir);
    a.iskNo = iskNo;
    a.hedefler = names(hedefler);
    return a;
}

// The list order is the settings dialog's row order. The seven discount settings carry iskNo 1..7,
// and kl_TedarikciDurum comes last with an empty caption, so it gets no dialog row.
QList<KolonAyari> build() {
    QList<KolonAyari> list{
        ayar("kl_resim", "Resim", {"grdAramaViewResim"}),
        ayar("kl_stok_kodu", "Stok Kodu", {"grdAramaViewstokkodu"}),
        ayar("kl_stok_adi", "Ürün Adı", {"grdAramaViewStokAdi"}),
        ayar("kl_marka", "Marka", {"grdAramaViewMarka"}),
        ayar("kl_arac", "Araç", {"grdAramaViewArac"}),
        ayar("kl_ureticikodu", "Üretici Kodu", {"grdAramaViewUreticiKodu", "grdv_spt_ureticikodu"}),
        ayar("kl_muadil", "Muadil", {"grdAramaViewmuadil"}),
        ayar("kl_stoknot", "Stok Not", {"grdAramaViewStokNot"}),
        ayar("kl_tamamlayici", "Tamamlayıcı ", {"grdAramaViewtamamlayici"}),
        ayar("kl_birim", "Birim", {"grdAramaViewBirim", "grdv_Spt_birim"}),
        ayar("kl_min_siparisadet", "Min Sip. Adet", {"grdAramaViewMinSipAdet"}),
        ayar("KL_KOLIADEDI", "Koli Adet", {"grdAramaViewKoliAdet"}),
        ayar("kl_stok_durumu", "Stok Durumu", {"grdAramaViewStokDurumu", "grdv_Spt_stokdurum"}),
        ayar("kl_bakiye", "Bakiye", {"grdAramaViewBakiye", "Grdv_Spt_Bakiye", "grdv_sb_StokBakiye"}),
        ayar("kl_kampanya", "Kampanya", {"grdAramaViewKampanya"}),
        ayar("kl_liste_fiyati", "Liste Fiyatı", {"grdAramaViewListeFiyati", "Grdv_Spt_ListeFiyati"}),
        ayar("kl_kampanya_fiyati", "Kampanya Fiyatı", {"grdAramaViewKampanyaFiyati"}),
        ayar("kl_dovizfiat", "Döviz Fiyatı", {"grdAramaViewDovizFiat"}),
        ayar("kl_doviztipi", "Döviz Tipi", {"grdAramaViewDovizTipi"}),
        ayar("kl_isk1", "İsk1", {"grdAramaViewIsk1", "grdv_Spt_isk1", "lblGenel1", "numGenel1"}, 1),
        ayar("kl_isk2", "İsk2", {"grdAramaViewIsk2", "grdv_spt_isk2", "lblGenel2", "numGenel2"}, 2),
        ayar("kl_isk3", "İsk3", {"grdAramaViewIsk3", "grdv_spt_isk3", "lblGenel3", "numGenel3"}, 3),
        ayar("kl_isk4", "İsk4", {"grdAramaViewIsk4", "grdv_spt_isk4", "lblSatir1", "numSatir1"}, 4),
        ayar("kl_isk5", "İsk5", {"grdAramaViewIsk5", "grdv_spt_isk5", "lblSatir2", "numSatir2"}, 5),
        ayar("kl_isk6", "İsk6", {"grdAramaViewIsk6", "grdv_spt_KmpIsk", "lblSatir3", "numSatir3"}, 6),
        ayar("kl_isk7", "İsk7", {"grdAramaViewIsk7", "grdv_spt_isk7", "lblSatir4", "numSatir4"}, 7),
        ayar("kl_net_maliyet", "Net Maliyet", {"grdAramaViewNetMaliyet", "Grdv_Spt_NetFiyat"}),
        ayar("kl_kdv_dahil_net_maliyet", "KDV Dahil Net Maliyet",
             {"grdAramaViewKDVDahilMaliyet", "grdv_Spt_KDVNetFiyat", "Grdv_Spt_KDVNetToplam"}),
        ayar("kl_sizin_fiyatiniz", "Sizin Fiyatınız", {"grdAramaViewSizinFiat"}),
        ayar("kl_isk_fiat", "İsk. Fiyat", {"grdAramaViewIskFiat"}),
        ayar("kl_rafkodu", "Raf Kodu", {"grdAramaViewRafKodu", "grdSepetViewRafKodu"}),
        ayar("kl_TedarikciDurum", "", {"grdAramaViewFabrikaStok", "grdSepetViewFabrikaStok"}),
    };
    // Only the stock-state and balance settings govern extra columns. The first extra column also
    // needs StokDurum 2 or more, and the second needs StokDurum 3.
    for (KolonAyari& a : list) {
        if (a.alan == QLatin1String("kl_stok_durumu")) {
            a.stokDurum2 = names({"grdAramaViewStokDurumu1"});
            a.stokDurum3 = names({"grdAramaViewStokDurumu2"});
        } else if (a.alan == QLatin1String("kl_bakiye")) {
            a.stokDurum2 = names({"grdAramaViewBakiye1"});
            a.stokDurum3 = names({"grdAramaViewBakiye2"});
        }
    }
    return list;
}

// Relies on gorunur, so a name not yet appended counts as hidden. It must therefore run after the
// settings loop has added the numGenel and numSatir entries.
bool anyShown(const KolonDuzeni& d, std::initializer_list<const char*> targets) {
    for (const char* t : targets)
        if (d.gorunur(QString::fromLatin1(t)))
            return true;
    return false;
}

} // namespace

const QList<KolonAyari>& kolonAyarlari() {
    static const QList<KolonAyari> list = build();
    return list;
}

// A linear search that returns the flag of the first entry with this name.
bool KolonDuzeni::gorunur(const QString& hedef) const {
    for (const auto& [name, visible] : gorunurluk)
        if (name == hedef)
            return visible;
    return false;
}

KolonDuzeni kolonDuzeni(const std::optional<KolonAyarDegerleri>& satir, const KolonDuzeniAyarlari& ayarlar) {
    KolonDuzeni d;
    // The row's caption is the price column's caption; an empty one brings
    // back the design caption.
    if (satir)
        d.sizinFiatBasligi = satir->baslik.isEmpty() ? kSizinFiatTasarimBasligi : satir->baslik;
    for (const KolonAyari& a : kolonAyarlari()) {
        // Only 0 and 2 hide; any other stored value shows.
        const int deger = satir ? satir->deger(a.alan) : kdGizli;
        const bool shown = satir && deger != kdGizli && deger != kdKilitli;
        // Example: kl_bakiye stored as 1 with stokDurum 2 shows grdAramaViewBakiye,
        // Grdv_Spt_Bakiye, grdv_sb_StokBakiye and grdAramaViewBakiye1, but hides
        // grdAramaViewBakiye2. Stored as 2, it hides all five.
        for (const QString& t : a.hedefler)
            d.gorunurluk.append({t, shown});
        for (const QString& t : a.stokDurum2)
            d.gorunurluk.append({t, shown && ayarlar.stokDurum >= 2});
        for (const QString& t : a.stokDurum3)
            d.gorunurluk.append({t, shown && ayarlar.stokDurum >= 3});
    }
    // Example: with kl_isk1 shown and kl_isk2 and kl_isk3 hidden, numGenel1 is shown, so genel is
    // true and both pnlGenel panels show.
    const bool genel = anyShown(d, {"numGenel1", "numGenel2", "numGenel3"});
    const bool satirPanel = anyShown(d, {"numSatir1", "numSatir2", "numSatir3"});
    d.gorunurluk.append({QStringLiteral("pnlGenel1"), genel});
    d.gorunurluk.append({QStringLiteral("pnlGenel2"), genel});
    d.gorunurluk.append({QStringLiteral("pnlSatir1"), satirPanel});
    d.gorunurluk.append({QStringLiteral("pnlSatir2"), satirPanel});
    // These entries ignore the row entirely, so they are set the same way when satir is empty.
    d.gorunurluk.append({QStringLiteral("grdAramaViewPuan"), ayarlar.puanUygulamasi});
    d.gorunurluk.append({QStringLiteral("grdAramaViewPuanDeger"), ayarlar.puanDeger});
    d.gorunurluk.append({QStringLiteral("tabPuan"), ayarlar.puanUygulamasi});
    return d;
}

} // namespace grid
