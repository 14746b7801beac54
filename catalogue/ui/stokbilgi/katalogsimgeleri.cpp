/*
 * Maps catalogue codes to icons drawn from SVG files in the library's resource, and builds the
 * value-to-icon sets the grid columns use. svgSimge draws each file once at every listed size and
 * keeps the result in a function-static cache; every icon function goes through it, and it first
 * makes sure the resource is registered. The code tables give each stock-state and basket code its
 * file, and the column sets pair the icons with fixed descriptions or with hints from
 * stokipuclari.
 */
#include "catalogue/ui/stokbilgi/katalogsimgeleri.h"

#include "catalogue/core/stokbilgi/stokipuclari.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// Q_INIT_RESOURCE may not stand inside a namespace.
static void katalogKaynaklariniKaydet() {
    Q_INIT_RESOURCE(katalogsimgeleri);
}

namespace katalog {

namespace {

// The sizes an icon is drawn at: the grid cell, the legend and larger screens.
constexpr int kBoyutlar[] = {16, 20, 24, 32, 48};

// One icon file of the resource, drawn once per size and kept for the
// program's lifetime (icons are shared by every grid and the legend).
QIcon svgSimge(const char* dosya) {
    // Registration must come before the first renderer opens a ":/katalog/simgeler/" path, or that
    // path finds nothing.
    simgeKaynaklariniKaydet();
    // The cache is keyed by file name. A file that fails to render is cached too, as an empty
    // icon, so it is not tried again.
    static QHash<QString, QIcon> onbellek;
    const QString ad = QString::fromLatin1(dosya);
    const auto it = onbellek.constFind(ad);
    if (it != onbellek.constEnd())
        return *it;
    QIcon icon;
    QSvgRenderer renderer(QStringLiteral(":/katalog/simgeler/") + ad + QStringLiteral(".svg"));
    // A missing or invalid file leaves the icon without pixmaps, so callers get a null QIcon.
    if (renderer.isValid()) {
        for (const int boyut : kBoyutlar) {
            // Each size is drawn into a fresh transparent square. render without a target
            // rectangle fills the whole device, so size 24 gives a 24x24 pixmap.
            QImage image(boyut, boyut, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter);
            // The painter is ended before the image is copied into a pixmap.
            painter.end();
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    onbellek.insert(ad, icon);
    return icon;
}

struct KodSimgesi {
    const char* kod;
    const char* dosya;
    const char* aciklama;  // UTF-8, the image-combo description
};

// Stock-state codes with the descriptions the stock-state filter uses.
constexpr KodSimgesi kStokDurumlari[] = {
    {"1VAR", "stok_var", "Var"},
    {"2KRT", "stok_kritik", "Kritik"},
    {"3YOL", "stok_tedarik", "Tedarik Sürecinde"},
    {"4SU", "stok_siparis_uzerine", "Sipariş İle"},
    {"5YOK", "stok_yok", "Yok"},
    {"3ARA", "stok_arayiniz", "Arayınız"},
    {"3MAL", "stok_mal_kabul", "Mal Kabul Aşamasında"},
};

// The basket codes are the combinations of 1, 2 and 3 in ascending digit order. They have no
// descriptions because their hints come from alimSepetIpucu.
constexpr KodSimgesi kAlimSepet[] = {
    {"1", "alim_1", nullptr},     {"2", "alim_2", nullptr},   {"3", "alim_3", nullptr},
    {"12", "alim_12", nullptr},   {"13", "alim_13", nullptr}, {"23", "alim_23", nullptr},
    {"123", "alim_123", nullptr},
};

// A linear search that returns the first entry whose code matches exactly, or null for any other
// code, the empty one included. The `auto` parameter lets tables of different lengths share the
// search.
const KodSimgesi* bul(const auto& tablo, const QString& kod) {
    for (const KodSimgesi& k : tablo)
        if (kod == QLatin1String(k.kod))
            return &k;
    return nullptr;
}

// An icon set of one value "1" (the marker columns).
QHash<QString, GridIcon> tekDeger(const QIcon& icon, const QString& aciklama) {
    return {{QStringLiteral("1"), GridIcon{icon, aciklama, {}}}};
}

}  // namespace

void simgeKaynaklariniKaydet() {
    // The lambda runs only once, on the first call (function-static initialisation), so the
    // resource is registered once however many icons are asked for.
    static const bool kayitli = [] {
        katalogKaynaklariniKaydet();
        return true;
    }();
    Q_UNUSED(kayitli);
}

QIcon stokDurumSimgesi(const QString& kod) {
    const KodSimgesi* k = bul(kStokDurumlari, kod);
    return k ? svgSimge(k->dosya) : QIcon();
}

QIcon siparisIleSimgesi() {
    return svgSimge("filtre_siparis_ile");
}

QIcon alimSepetSimgesi(const QString& kod) {
    const KodSimgesi* k = bul(kAlimSepet, kod);
    return k ? svgSimge(k->dosya) : QIcon();
}

QIcon muadilSimgesi(int deger) {
    switch (deger) {
    case 1:
        return svgSimge("muadil_stokta");
    case 2:
        return svgSimge("muadil_stokta_yok");
    default:
        return {};
    }
}

QIcon muadilOrtakSimgesi() {
    return svgSimge("muadil_ortak");
}
QIcon tamamlayiciSimgesi() {
    return svgSimge("tamamlayici");
}

QIcon kampanyaSimgesi(int tur) {
    switch (tur) {
    case 1:
        return svgSimge("kampanya_net");
    case 2:
        return svgSimge("kampanya_yuzde");
    default:
        return {};
    }
}

QIcon kampanyaVarSimgesi() {
    return svgSimge("kampanya_var");
}
QIcon notSimgesi() {
    return svgSimge("stok_not");
}
QIcon fabrikaStokSimgesi() {
    return svgSimge("fabrika_stok");
}
QIcon resimVarSimgesi() {
    return svgSimge("resim_var");
}

// The descriptions are decoded as UTF-8 because they hold Turkish letters.
QHash<QString, GridIcon> stokDurumKolonSimgeleri() {
    QHash<QString, GridIcon> out;
    for (const KodSimgesi& k : kStokDurumlari)
        out.insert(QString::fromLatin1(k.kod),
                   GridIcon{svgSimge(k.dosya), QString::fromUtf8(k.aciklama), {}});
    return out;
}

QHash<QString, GridIcon> alimSepetKolonSimgeleri() {
    QHash<QString, GridIcon> out;
    for (const KodSimgesi& k : kAlimSepet) {
        const QString kod = QString::fromLatin1(k.kod);
        out.insert(kod, GridIcon{svgSimge(k.dosya), alimSepetIpucu(kod), {}});
    }
    return out;
}

// When muadilVarYok is false, "1" and "2" both map to the shared icon, but each still gets its own
// hint from muadilIpucu.
QHash<QString, GridIcon> muadilKolonSimgeleri(bool muadilVarYok) {
    QHash<QString, GridIcon> out;
    for (const int deger : {1, 2})
        out.insert(QString::number(deger),
                   GridIcon{muadilVarYok ? muadilSimgesi(deger) : muadilOrtakSimgesi(),
                            muadilIpucu(deger, muadilVarYok),
                            {}});
    return out;
}

QHash<QString, GridIcon> tamamlayiciKolonSimgeleri() {
    return tekDeger(tamamlayiciSimgesi(), tamamlayiciIpucu(1));
}

QHash<QString, GridIcon> kampanyaKolonSimgeleri() {
    QHash<QString, GridIcon> out;
    for (const int tur : {1, 2})
        out.insert(QString::number(tur), GridIcon{kampanyaSimgesi(tur), kampanyaIpucu(tur), {}});
    return out;
}

QHash<QString, GridIcon> kampanyaVarKolonSimgeleri() {
    return tekDeger(kampanyaVarSimgesi(), QStringLiteral("Kampanya açıklaması var"));
}

QHash<QString, GridIcon> notKolonSimgeleri() {
    return tekDeger(notSimgesi(), QStringLiteral("Stok notu var"));
}

QHash<QString, GridIcon> fabrikaStokKolonSimgeleri() {
    return tekDeger(fabrikaStokSimgesi(), QStringLiteral("Tedarikçi stoğu var"));
}

QHash<QString, GridIcon> resimVarKolonSimgeleri() {
    return tekDeger(resimVarSimgesi(), QStringLiteral("Resim var"));
}

}  // namespace katalog
