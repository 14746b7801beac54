/*
 * Turns the search panel's criteria into what the search procedure and the search log need.
 * aramaParametreleri maps the criteria, the user and the company code to the fourteen procedure
 * values; yaz binds them by name on a query whose text comes from aramaSql; vrtkontrol says
 * whether a search may start at all. kriterOzeti and bulunamadiMesaji build the log summary and
 * the empty-result message from the same criteria, and aramaGunlugeYaz writes the TB_ARAMA row.
 * AramaGecmisi keeps 21 entries in a shifting array, with a position that only geri and sifirla
 * move.
 */
#include "catalogue/core/arama/aramakriterleri.h"

#include "app/core/db/query.h"
#include "app/core/session/tprogramuser.h"

namespace katalog {

namespace {

// A text as the server gets it: never NULL.
QString metin(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

} // namespace

bool vrtkontrol(const AramaKriterleri& k) {
    for (const QString* s : {&k.hizliArama, &k.ana.yazi, &k.alt1.yazi, &k.alt2.yazi, &k.marka, &k.aracModel,
                             &k.grupKodu, &k.orjinalKodu, &k.aracMarka, &k.muadil, &k.tamamlayici})
        if (!s->isEmpty())
            return true;
    // Index 0 passes this test, so choosing only the blank first stock-state item is enough to
    // allow a search.
    return k.durum.index != -1 || k.kampanya || k.yeni || k.ldYedek;
}

AramaParametreleri aramaParametreleri(const AramaKriterleri& k, const TProgramUser& user, const QString& firma) {
    AramaParametreleri p;
    p.metin = metin(k.hizliArama);
    p.marka = metin(k.marka);
    p.cariKod = metin(user.CariKodu);
    // Unlike the two sub-groups, the main group needs index 1 or more, so its first item sends an
    // empty value. Any other item gets a trailing '%', e.g. value "FR" is sent as "FR%".
    p.anaGrup = k.ana.index >= 1 ? k.ana.deger + QLatin1Char('%') : QStringLiteral("");
    p.altGrup1 = metin(k.alt1.index >= 0 ? k.alt1.deger : QString());
    p.altGrup2 = metin(k.alt2.index >= 0 ? k.alt2.deger : QString());
    p.stokDurum = metin(k.durum.index >= 0 ? k.durum.deger : QString());
    p.aracMarka = metin(k.aracMarka);
    p.aracModel = metin(k.aracModel);
    // These overrides run after the combos have been read, so they replace those values. For the
    // first company code, ticked boxes or a given group code send "E". For the other two, the
    // original code and group code take the place of the main group and sub-group 1.
    if (firma == QLatin1String("dorpak")) {
        if (k.ldYedek)
            p.altGrup1 = QStringLiteral("E");
        if (!k.grupKodu.isEmpty())
            p.altGrup2 = QStringLiteral("E");
    } else if (firma == QLatin1String("Balvin") || firma == QLatin1String("velmora")) {
        p.anaGrup = metin(k.orjinalKodu);
        p.altGrup1 = metin(k.grupKodu);
    }
    p.muadil = metin(k.muadil);
    p.tamamlayici = metin(k.tamamlayici);
    p.kmp = k.kampanya;
    p.yeni = k.yeni;
    p.isPlasiyer = user.isPlasiyer();
    return p;
}

void AramaParametreleri::yaz(db::Query& q) const {
    using db::ParamType;
    const std::pair<const char*, const QString*> metinler[] = {
        {"METIN", &metin},         {"MARKA", &marka},         {"CARIKOD", &cariKod},       {"ANAGRUP", &anaGrup},
        {"ALTGRUP1", &altGrup1},   {"ALTGRUP2", &altGrup2},   {"ARACMARKA", &aracMarka},   {"ARACMODEL", &aracModel},
        {"MUADIL", &muadil},       {"TAMAMLAYICI", &tamamlayici}, {"STOKDURUM", &stokDurum},
    };
    // metin is applied again here, so even a default-built object binds "" rather than NULL.
    for (const auto& [ad, deger] : metinler)
        q.setParam(QLatin1String(ad), ParamType::String, katalog::metin(*deger));
    q.setParam(QStringLiteral("KMP"), ParamType::Boolean, kmp);
    q.setParam(QStringLiteral("YENI"), ParamType::Boolean, yeni);
    q.setParam(QStringLiteral("ISPLASIYER"), ParamType::Boolean, isPlasiyer);
}

QString aramaSql(const QString& prosedur) {
    return QStringLiteral("EXEC ") + prosedur +
           QStringLiteral(" :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,:MUADIL,"
                          ":TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER");
}

QString kriterOzeti(const AramaKriterleri& k) {
    QString s;
    const auto parca = [&s](const char* etiket, const QString& deger) {
        if (!deger.isEmpty())
            s += QString::fromUtf8(etiket) + QStringLiteral("->{") + deger + QStringLiteral("} ");
    };
    parca("[Hızlı Arama]", k.hizliArama);
    parca("[Araç Marka]", k.aracMarka);
    parca("[Araç Model]", k.aracModel);
    // Index 0 is left out of the summary, although vrtkontrol counts it as a criterion.
    if (k.durum.index > 0)
        s += QStringLiteral("[Stok Durumu]->{") + k.durum.yazi + QStringLiteral("} ");
    parca("[Tedarikçi]", k.marka);
    parca("[Ana Ürün Grubu]", k.ana.yazi);
    parca("[Alt Ürün Grubu 1]", k.alt1.yazi);
    parca("[Alt Ürün Grubu 2]", k.alt2.yazi);
    if (k.kampanya)
        s += QStringLiteral("[Kampanya]->{x} ");
    if (k.yeni)
        s += QStringLiteral("[Yeni]->{x} ");
    parca("[Muadil]", k.muadil);
    parca("[Orjinal Kodu]", k.orjinalKodu);
    parca("[Grup Kodu]", k.grupKodu);
    return s;
}

QString bulunamadiMesaji(const AramaKriterleri& k) {
    QString s;
    if (!k.marka.isEmpty())
        s += k.marka + QStringLiteral(" Markalı ");
    if (k.kampanya)
        s += QStringLiteral(" Kampanyalı ");
    if (k.yeni)
        s += QStringLiteral(" Yeni ");
    if (!k.hizliArama.isEmpty())
        s += QLatin1Char(' ') + k.hizliArama + QStringLiteral(" aramalı ");
    // The suffix is added only when some part was written. E.g. brand "TRW" and text "abc" give
    // "TRW Markalı  abc aramalı  ürün bulunamadı.. ", with double blanks where the pieces join.
    if (!s.isEmpty())
        s += QStringLiteral(" ürün bulunamadı.. ");
    return s;
}

GecmisKaydi GecmisKaydi::from(const AramaKriterleri& k) {
    GecmisKaydi g;
    g.hizliArama = k.hizliArama;
    g.kampanya = k.kampanya;
    g.yeni = k.yeni;
    g.durumIndex = k.durum.index;
    g.marka = k.marka;
    g.aracMarka = k.aracMarka;
    g.aracModel = k.aracModel;
    g.orjinalKodu = k.orjinalKodu;
    g.grupKodu = k.grupKodu;
    return g;
}

void AramaGecmisi::ekle(const GecmisKaydi& kayit) {
    // Moves every entry one place toward 0, so the oldest is lost. m_konum is left as it is, so a
    // later "<" counts from the old position.
    for (int i = 0; i < Boyut - 1; ++i)
        m_kayitlar[size_t(i)] = std::move(m_kayitlar[size_t(i) + 1]);
    m_kayitlar[Boyut - 1] = kayit;
}

const GecmisKaydi& AramaGecmisi::geri() {
    // Wraps from 0 to 20, so the first "<" after sifirla returns the newest entry (20), then 19,
    // and so on.
    m_konum = m_konum == 0 ? Boyut - 1 : m_konum - 1;
    return m_kayitlar[size_t(m_konum)];
}

void aramaGunlugeYaz(db::Database& db, const TProgramUser& user, const QString& ozet, int sonuc, double aktifSure) {
    db::Query q(db);
    q.setSql(QStringList{QStringLiteral("INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE)"), QString(),
                         QStringLiteral("VALUES(:KULLID,:TERMINALNO,:KISIT1,:SONUC,:AKTIFSURE)")});
    // metin keeps a null code from being bound as NULL; the summary is guarded the same way below.
    q.setParam(QStringLiteral("KULLID"), db::ParamType::String, metin(user.yazanKodu()));
    q.setParam(QStringLiteral("TERMINALNO"), db::ParamType::Integer, user.TerninalNo);
    q.setParam(QStringLiteral("KISIT1"), db::ParamType::String, metin(ozet));
    q.setParam(QStringLiteral("SONUC"), db::ParamType::Integer, sonuc);
    q.setParam(QStringLiteral("AKTIFSURE"), db::ParamType::Float, aktifSure);
    q.execute();
}

} // namespace katalog
