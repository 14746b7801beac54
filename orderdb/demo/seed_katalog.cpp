/*
 * Fills the catalogue. This covers the reference tables (categories, vehicles, stores, currencies,
 * brands), customer discounts, each product's catalogue fields, fitments, store balances, shelf
 * places, pictures, notes, supplier stock, campaigns and complementary groups. Above the fixture
 * scale it also writes the ERP's open orders and dispatch notes. seedVersion30 runs referanslar,
 * iskontolar and urunler, then belgeler, which needs the Urunler that urunler fills. urunler pairs
 * each TBLSTSABIT row, in rowid order, with the next product from katalog::UrunUretici. Each
 * helper uses its own fixed DemoRandom seed, and bulk data goes through temporary tables written
 * back by one statement each.
 */
#include "orderdb/demo/generator.h"
#include "orderdb/demo/katalogresmi.h"
#include "orderdb/demo/katalogverisi.h"
#include "orderdb/demo/sqlexec.h"
#include "orderdb/functions.h"

#include <QDateTime>
#include <QHash>

#include <map>
#include <optional>

namespace orderdb {

namespace {

QString metin(const char* s) { return QString::fromUtf8(s); }

// Ten colours, indexed by the main category number minus one, with the index clamped to 0 to 9.
const QRgb kKategoriRenkleri[] = {qRgb(192, 57, 43),  qRgb(41, 128, 185), qRgb(127, 140, 141), qRgb(142, 68, 173),
                                  qRgb(243, 156, 18), qRgb(22, 160, 133), qRgb(52, 152, 219),  qRgb(211, 84, 0),
                                  qRgb(44, 62, 80),   qRgb(39, 174, 96)};

const char* const kStokNotlari[] = {"Ürün yeni ambalajında gelmektedir.", "Montaj için özel aparat gerekir.",
                                    "Orijinal kutusunda teslim edilir.", "Sağ ve sol ayrı ayrı satılır.",
                                    "Üretici ürün kodunu değiştirmiştir, eski kod ile aynıdır."};
const char* const kKampanyalar[] = {"Bahar bakım kampanyası", "Fren sistemlerinde net fiyat", "Stok eritme kampanyası",
                                    "Filtre setlerinde indirim"};

void referanslar(sqlite3* db) {
    {
        RowWriter w(db, "TB_ANAKATEGORI", "KOD,ACIKLAMA");
        for (const auto& a : katalog::anaKategoriler())
            w.row({QString::fromLatin1(a.kod), metin(a.ad)});
    }
    {
        RowWriter w(db, "TB_ALTKATEGORI", "KOD,ANA_KOD,ACIKLAMA");
        // ANA_KOD is the first two characters of the sub-category's own code.
        for (const auto& a : katalog::altKategoriler())
            w.row({QString::fromLatin1(a.kod), QString::fromLatin1(a.kod).left(2), metin(a.parca)});
    }
    {
        RowWriter w(db, "TB_ALTKATEGORI2", "KOD,ACIKLAMA");
        w.row({QStringLiteral("BN"), QStringLiteral("BİNEK")});
        w.row({QStringLiteral("HT"), QStringLiteral("HAFİF TİCARİ")});
    }
    {
        RowWriter w(db, "TB_ARAC", "ARAC_ID,MARKA,MODEL");
        for (const auto& a : katalog::araclar())
            w.row({a.id, metin(a.marka), metin(a.model)});
    }
    {
        RowWriter w(db, "TB_ARAMADEPO", "SIRA,DEPO_KODU,DEPO_ADI");
        w.row({0, 20, QStringLiteral("MERKEZ DEPO")});
        w.row({1, 30, QStringLiteral("ANKARA ŞUBE")});
        w.row({2, 90, QStringLiteral("AVRUPA DEPO")});
    }
    {
        RowWriter w(db, "TB_DOVIZ", "DOVIZ_ID,DOVIZ_KODU,DOVIZ_ACIKLAMA,DOVIZ_DEGER,TARIH");
        // All three rates share one timestamp. EUR and USD take their values from katalog
        // constants, and GBP is fixed here.
        const QDateTime t(QDate(2024, 6, 3), QTime(10, 0));
        w.row({1, QStringLiteral("EUR"), QStringLiteral("EURO"), katalog::kEuroKuru, t});
        w.row({2, QStringLiteral("USD"), QStringLiteral("DOLAR"), katalog::kDolarKuru, t});
        w.row({3, QStringLiteral("GBP"), QStringLiteral("STERLİN"), 41.70, t});
    }
    // INSERT OR IGNORE skips a brand that would break a uniqueness constraint on TB_MARKA instead
    // of failing the run.
    SqlStatement marka(db, "INSERT OR IGNORE INTO TB_MARKA (MARKA) VALUES (?)");
    for (const auto& m : katalog::markalar())
        marka.run({metin(m.ad)});
}

// Customer discounts: by condition code, and customer, brand and category
// rows for a few customers.
void iskontolar(SeedContext& ctx) {
    // The first three rows key on the condition code alone, with an empty customer. The rest key
    // on a customer alone, a customer plus a brand, or a customer plus a main group.
    RowWriter w(ctx.db, "TB_ISKONTO", "CARI_KOD,KOSUL_KODU,MARKA,ANA_GRUP,ISK1,ISK2,ISK3,ISK4,ISK7");
    // yok fills the discount levels a row does not set.
    const QVariant yok;
    const QString bos;
    w.row({bos, QStringLiteral("K1"), bos, bos, 5.0, yok, yok, yok, yok});
    w.row({bos, QStringLiteral("K2"), bos, bos, 10.0, yok, 2.0, yok, yok});
    w.row({bos, QStringLiteral("K3"), bos, bos, 15.0, yok, 3.0, yok, yok});
    w.row({QStringLiteral("B1001"), bos, bos, bos, 20.0, yok, 2.0, yok, yok});
    w.row({QStringLiteral("B1001"), bos, QStringLiteral("BOSCH"), bos, yok, 10.0, yok, yok, yok});
    w.row({QStringLiteral("B1001"), bos, bos, QStringLiteral("02"), yok, yok, yok, 5.0, yok});
    w.row({QStringLiteral("B1002"), bos, bos, bos, 12.0, yok, yok, yok, 1.0});
    w.row({QStringLiteral("B1002"), bos, QStringLiteral("TRW"), bos, yok, 8.0, yok, yok, yok});
    DemoRandom rnd(31);
    // Every ninth generated customer, starting at B1005 (B1005, B1014, B1023, …), gets one
    // discount of 5 to 25.
    for (int i = 5; i <= ctx.scale.customers(); i += 9)
        w.row({QStringLiteral("B%1").arg(1000 + i), bos, bos, bos, double(rnd.between(5, 25)), yok, yok, yok, yok});
}

// Filled by urunler and read by belgeler.
struct Urunler {
    std::vector<std::pair<qint64, QString>> satirlar;  // rowid, stock code
    std::vector<QString> ornek;  // every 50th code, for the documents
    std::vector<QString> yoldakiler;  // codes without stock in the main store
};

void urunler(SeedContext& ctx, Urunler& out) {
    {
        // The codes are read first, in rowid order, so the generator's n-th product always lands
        // on the n-th row.
        SqlStatement oku(ctx.db, "SELECT rowid, STOK_KODU FROM TBLSTSABIT ORDER BY rowid");
        while (oku.step())
            out.satirlar.emplace_back(oku.integer(0), oku.text(1));
    }
    // The stock master's fields, fitments and balances are gathered first
    // and written by one statement each (the tables have triggers, and one
    // statement keeps their bookkeeping to one pass).
    execSql(ctx.db, "CREATE TEMP TABLE ps_katalog (rid INTEGER PRIMARY KEY, MARKA, MUADIL_GRUP, ANA_GRUP, ALT_GRUP1, "
                    "ALT_GRUP2, ARAC_ACIKLAMA, ACIKLAMA, ACIKLAMA1, ACIKLAMA2, BR1_PAYDA, BR2_PAYDA, DOVIZ_TIPI, "
                    "DOVIZ_FIAT, ASGARI_STOK, AZAMI_STOK, TEDARIK_TIPI, YENI_URUN, MUSTERIYE_KAPALI, RENK, PUAN, "
                    "ISK_KISIT, UYARI);"
                    "CREATE TEMP TABLE ps_arac (ARAC_ID, MARKA, STOK_KODU);"
                    "CREATE TEMP TABLE ps_depo (STOK_KODU, DEPO_KODU, GIRIS_MIK, CIKIS_MIK)");
    // These writers are held in std::optional so that reset() below can end them before the final
    // statements read their temporary tables.
    std::optional<RowWriter> guncelle(std::in_place, ctx.db, "temp.ps_katalog",
                                      "rid,MARKA,MUADIL_GRUP,ANA_GRUP,ALT_GRUP1,ALT_GRUP2,ARAC_ACIKLAMA,ACIKLAMA,ACIKLAMA1,"
                                      "ACIKLAMA2,BR1_PAYDA,BR2_PAYDA,DOVIZ_TIPI,DOVIZ_FIAT,ASGARI_STOK,AZAMI_STOK,"
                                      "TEDARIK_TIPI,YENI_URUN,MUSTERIYE_KAPALI,RENK,PUAN,ISK_KISIT,UYARI");
    std::optional<RowWriter> arac(std::in_place, ctx.db, "temp.ps_arac", "ARAC_ID,MARKA,STOK_KODU");
    std::optional<RowWriter> depo(std::in_place, ctx.db, "temp.ps_depo", "STOK_KODU,DEPO_KODU,GIRIS_MIK,CIKIS_MIK");
    // These writers go straight to their real tables and live until the function returns.
    RowWriter raf(ctx.db, "TBLSTSABITEK", "STOK_KODU,KULL1S");
    RowWriter resim(ctx.db, "TBLEVRAK", "KOD,DOSYAADI,BILGI");
    RowWriter notlar(ctx.db, "TB_STOKNOT", "STOK_KODU,NOTU,KAYIT_TARIHI");
    RowWriter bilgi(ctx.db, "TBLSTOKBIL", "STOK_KODU,BILGI");
    RowWriter tedarikci(ctx.db, "TB_TEDARIKCISTOK", "STOK_KODU,MIKTAR,TEMIN_GUN,GUNCELLEME");
    RowWriter kampanya(ctx.db, "TB_KAMPANYA", "STOK_KODU,TIPI,FIYAT,ORAN,ACIKLAMA,BASTARIH,BITTARIH");
    RowWriter tamamlayici(ctx.db, "tb_tamamlayici_urundetay", "tamamlayici_id,stok_kodu");
    RowWriter grup(ctx.db, "TB_TAMAMLAYICI_URUN", "TAMAMLAYICI_ID,ACIKLAMA");

    // Group numbers continue after the highest existing TAMAMLAYICI_ID. IFNULL gives 0 on an empty
    // table, so the first new group is 1.
    int sonGrup = 0;
    {
        SqlStatement enBuyuk(ctx.db, "SELECT IFNULL(MAX(TAMAMLAYICI_ID), 0) FROM TB_TAMAMLAYICI_URUN");
        if (enBuyuk.step())
            sonGrup = int(enBuyuk.integer(0));
    }
    // Complementary groups: the parts of one main category for one vehicle
    // make, up to six families each (about one family in seven takes part);
    // a group is made with its second member.
    struct Bekleyen {
        QString ilk;
        int grup = 0, uye = 0;
    };
    // Pending groups, keyed by vehicle make and main group.
    std::map<std::pair<QString, QString>, Bekleyen> gruplar;
    QHash<QString, QString> anaAdlari;
    for (const auto& a : katalog::anaKategoriler())
        anaAdlari.insert(QString::fromLatin1(a.kod), metin(a.ad));

    // One picture per group code, built the first time it is needed and reused for every later
    // product of that group.
    QHash<QString, QByteArray> resimler;
    const QDateTime kayit(QDate(2024, 3, 15), QTime(11, 20));
    const QDateTime kampanyaBasi(QDate(2024, 1, 1), QTime(0, 0));
    DemoRandom rnd(30);
    katalog::UrunUretici uretici;
    for (size_t n = 0; n < out.satirlar.size(); ++n) {
        const qint64 rowid = out.satirlar[n].first;
        const QString& kod = out.satirlar[n].second;
        const katalog::Urun u = uretici.sonraki();
        // One temporary row per product, keyed by rowid. The UPDATE at the end copies it back.
        guncelle->row({rowid, u.marka, u.muadilGrup, u.anaGrup, u.altGrup1, u.altGrup2, u.aracAciklama, u.aciklama,
                       u.aciklama1, u.aciklama2, u.br1Payda, u.br2Payda, u.dovizTipi, u.dovizFiat, u.asgari, u.azami,
                       u.tedarikTipi, u.yeni, u.kapali, u.renk, u.puan, u.iskKisit, u.uyari});
        for (int a : u.araclar)
            arac->row({a, u.marka, kod});

        // Balances: the main store carries most products, the others fewer.
        static const int kVarOlasiligi[] = {90, 60, 40};
        // Stores 20, 30 and 90 hold a row for a product with chances of 90%, 60% and 40%.
        static const int kDepolar[] = {20, 30, 90};
        double anaBakiye = 0;
        for (int d = 0; d < 3; ++d) {
            if (rnd.below(100) >= kVarOlasiligi[d])
                continue;
            // For the main store (d = 0): durum below 65 gives stock above the minimum (asgari + 1
            // to 200), 65 to 74 gives 1 to asgari, and anything else gives 0. Each further store
            // lowers both limits by 10.
            const int durum = rnd.below(100);
            const double bakiye = durum < 65 - 10 * d ? u.asgari + rnd.between(1, 200)
                                  : durum < 75 - 10 * d ? rnd.between(1, int(u.asgari)) : 0;
            // Goods in are the balance plus the goods out, so GIRIS − CIKIS equals the balance.
            // For example, a balance of 150 with 40 out gives 190 in.
            const double cikis = rnd.between(0, 300);
            depo->row({kod, kDepolar[d], bakiye + cikis, cikis});
            if (d == 0)
                anaBakiye = bakiye;
        }
        // A product with stock in the main store gets a shelf place such as "C-07-03". Every other
        // product, including one with no main-store row, goes into yoldakiler.
        if (anaBakiye > 0)
            raf.row({kod, QStringLiteral("%1-%2-%3").arg(QChar(u'A' + rnd.below(8))).arg(rnd.between(1, 40), 2, 10, QLatin1Char('0'))
                              .arg(rnd.between(1, 6), 2, 10, QLatin1Char('0'))});
        else
            out.yoldakiler.push_back(kod);

        // 8% of products get a picture, and one in eight of those get a second file. Both use the
        // shared group picture and names built from aramaMetni(kod).
        if (rnd.below(100) < 8) {
            const int ana = u.anaGrup.toInt() - 1;
            QByteArray& png = resimler[u.grupKodu];
            if (png.isEmpty())
                png = katalog::kategoriResmi(u.grupKodu, kKategoriRenkleri[qBound(0, ana, 9)]);
            const QString dosya = aramaMetni(kod);
            resim.row({kod, QString(dosya + QStringLiteral("_1.png")), png});
            if (rnd.below(8) == 0)
                resim.row({kod, QString(dosya + QStringLiteral("_2.png")), png});
        }
        // 1% of products get a note and 5% get an information text.
        if (rnd.below(100) == 0)
            notlar.row({kod, metin(kStokNotlari[rnd.below(int(std::size(kStokNotlari)))]), kayit});
        if (rnd.below(20) == 0)
            bilgi.row({kod, QStringLiteral("%1\nMarka: %2\nOrijinal numara: %3\nUyumlu araçlar: %4 (%5)\nSatış birimi: %6")
                                .arg(u.ad, u.marka, u.oem, u.aracAciklama, u.aciklama1, u.birim)});
        // 12% get a supplier stock row, a quarter of them with quantity 0.
        if (rnd.below(100) < 12)
            tedarikci.row({kod, rnd.below(4) == 0 ? 0 : rnd.between(5, 500), rnd.between(3, 20), kayit});
        // 1.5% of products get an open-ended campaign. 60% of those are a net price at 80% of
        // fiyat rounded to 0.01, e.g. 125.50 → 100.40. The rest are 10%, 15% or 20% off.
        if (rnd.below(200) < 3) {
            const bool net = rnd.below(10) < 6;
            kampanya.row({kod, net ? 1 : 2, net ? qRound64(u.fiyat * 80) / 100.0 : 0.0, net ? 0.0 : 5.0 * rnd.between(2, 4),
                          metin(kKampanyalar[rnd.below(int(std::size(kKampanyalar)))]), kampanyaBasi, QVariant()});
        }
        // Only the first product of a family, with a 15% chance, takes part. The first one for a
        // key waits in ilk. The second creates the group with the next number and writes both.
        // When a group reaches six members, its sixth member becomes the waiting first of the next
        // group, so it can belong to two groups.
        if (u.aileninIlki && rnd.below(100) < 15) {
            // Vehicle ids are 1-based indexes into katalog::araclar().
            const auto& arac0 = katalog::araclar()[size_t(u.araclar.first() - 1)];
            Bekleyen& b = gruplar[{metin(arac0.marka), u.anaGrup}];
            if (b.ilk.isEmpty()) {
                b.ilk = kod;
            } else if (b.uye < 6) {
                if (b.grup == 0) {
                    b.grup = ++sonGrup;
                    grup.row({b.grup, QStringLiteral("%1 %2 SETİ %3").arg(metin(arac0.marka), anaAdlari.value(u.anaGrup)).arg(b.grup)});
                    tamamlayici.row({b.grup, b.ilk});
                    b.uye = 1;
                }
                tamamlayici.row({b.grup, kod});
                if (++b.uye == 6)
                    b = Bekleyen{kod, 0, 0};
            }
        }
        // Rows 0, 50, 100, … go to ornek, the pool that belgeler draws from.
        if (n % 50 == 0)
            out.ornek.push_back(kod);
    }
    // The temporary writers end here, before the statements below read their tables.
    guncelle.reset();
    arac.reset();
    depo.reset();
    // SQLite's UPDATE … FROM form matches temporary rows to stock rows by rowid. The fitments and
    // balances are then inserted in sorted order, and the temporary tables are dropped.
    execSql(ctx.db,
            "UPDATE TBLSTSABIT SET MARKA = k.MARKA, MUADIL_GRUP = k.MUADIL_GRUP, ANA_GRUP = k.ANA_GRUP, "
            "ALT_GRUP1 = k.ALT_GRUP1, ALT_GRUP2 = k.ALT_GRUP2, ARAC_ACIKLAMA = k.ARAC_ACIKLAMA, ACIKLAMA = k.ACIKLAMA, "
            "ACIKLAMA1 = k.ACIKLAMA1, ACIKLAMA2 = k.ACIKLAMA2, BR1_PAYDA = k.BR1_PAYDA, BR2_PAYDA = k.BR2_PAYDA, "
            "DOVIZ_TIPI = k.DOVIZ_TIPI, DOVIZ_FIAT = k.DOVIZ_FIAT, ASGARI_STOK = k.ASGARI_STOK, "
            "AZAMI_STOK = k.AZAMI_STOK, TEDARIK_TIPI = k.TEDARIK_TIPI, YENI_URUN = k.YENI_URUN, "
            "MUSTERIYE_KAPALI = k.MUSTERIYE_KAPALI, RENK = k.RENK, PUAN = k.PUAN, ISK_KISIT = k.ISK_KISIT, "
            "UYARI = k.UYARI FROM temp.ps_katalog k WHERE TBLSTSABIT.rowid = k.rid;"
            "INSERT INTO TB_STOKARAC (ARAC_ID, MARKA, STOK_KODU) SELECT * FROM temp.ps_arac ORDER BY 1, 2, 3;"
            "INSERT INTO TB_STOKDEPO (STOK_KODU, DEPO_KODU, GIRIS_MIK, CIKIS_MIK) "
            "SELECT * FROM temp.ps_depo ORDER BY 1, 2;"
            "DROP TABLE temp.ps_katalog; DROP TABLE temp.ps_arac; DROP TABLE temp.ps_depo");
}

// The ERP's documents behind the markers and hints: open purchase orders
// for products out of stock (part of them due, at goods receipt), customers'
// open orders and this and last year's dispatch notes. Dated from today.
void belgeler(SeedContext& ctx, const Urunler& u) {
    // belgeler indexes ornek, so with no sample codes no document is written.
    if (u.ornek.empty())
        return;
    DemoRandom rnd(32);
    const QDate bugun = QDate::currentDate();
    const QTime saat(10, 30);
    RowWriter mas(ctx.db, "TBLSIPAMAS", "SUBE_KODU,FTIRSIP,FATIRS_NO,CARI_KODU,TARIH,TIPI,GENELTOPLAM,FATKALEM_ADEDI");
    RowWriter tra(ctx.db, "TBLSIPATRA",
                  "SUBE_KODU,STOK_KODU,FISNO,STRA_SIPKONT,STHAR_GCMIK,STHAR_GCMIK2,STHAR_GCKOD,STHAR_TARIH,STHAR_TESTAR,"
                  "STHAR_NF,STHAR_BF,DEPO_KODU,STHAR_ACIKLAMA,STHAR_CARIKOD,STHAR_FTIRSIP,FIRMA_DOVTUT");
    int no = 0;
    // The pool of purchase-ordered codes is capped both by yoldakiler and by max(20, products /
    // 50). For example, 10000 products give at most 200.
    const size_t siparisli = qMin<size_t>(u.yoldakiler.size(), size_t(qMax(20, ctx.scale.products() / 50)));
    // i advances by 2 per line, so every other code in the pool is ordered. Each order "SA" + 13
    // digits holds up to 20 lines from one random supplier.
    for (size_t i = 0; i < siparisli;) {
        const QString fis = QStringLiteral("SA%1").arg(++no, 13, 10, QLatin1Char('0'));
        const QString tedarikci = QStringLiteral("320-01-%1").arg(rnd.between(1, 40), 3, 10, QLatin1Char('0'));
        const QDateTime tarih(bugun.addDays(-rnd.between(3, 40)), saat);
        int kalem = 0;
        for (; kalem < 20 && i < siparisli; ++kalem, i += 2) {
            const double miktar = 10.0 * rnd.between(1, 10);
            tra.row({0, u.yoldakiler[i], fis, kalem + 1, miktar, miktar, QStringLiteral("G"), tarih,
                     QDateTime(tarih.date().addDays(rnd.between(5, 45)), saat), 0.0, 0.0, 20, tedarikci, tedarikci,
                     QStringLiteral("7"), 0.0});
        }
        // The header is written after its lines so that kalem holds the real line count.
        mas.row({0, QStringLiteral("7"), fis, tedarikci, tarih, 2, 0.0, kalem});
    }
    // Up to 20 customers get dispatch notes, and the first 10 of them get three open orders of
    // four lines each.
    const int musteriler = qMin(20, ctx.scale.customers());
    no = 0;
    for (int m = 1; m <= qMin(10, musteriler); ++m) {
        const QString cari = QStringLiteral("B%1").arg(1000 + m);
        for (int s = 0; s < 3; ++s) {
            const QString fis = QStringLiteral("S%1").arg(++no, 14, 10, QLatin1Char('0'));
            const QDateTime tarih(bugun.addDays(-rnd.between(1, 60)), saat);
            for (int k = 0; k < 4; ++k) {
                const double miktar = rnd.between(1, 12);
                tra.row({0, u.ornek[size_t(rnd.below(int(u.ornek.size())))], fis, k + 1, miktar, miktar,
                         QStringLiteral("C"), tarih, QDateTime(tarih.date().addDays(7), saat), 0.0, 0.0, 20, cari, cari,
                         QStringLiteral("6"), double(rnd.below(int(miktar)))});
            }
            mas.row({0, QStringLiteral("6"), fis, cari, tarih, 2, 0.0, 4});
        }
    }
    RowWriter fat(ctx.db, "TBLFATUIRS", "SUBE_KODU,FTIRSIP,FATIRS_NO,CARI_KODU,TARIH,TIPI,FATKALEM_ADEDI");
    RowWriter har(ctx.db, "TBLSTHAR",
                  "SUBE_KODU,STOK_KODU,FISNO,SIRA,STHAR_GCMIK,STHAR_GCKOD,STHAR_TARIH,DEPO_KODU,STHAR_ACIKLAMA,"
                  "STHAR_CARIKOD,STHAR_FTIRSIP,STHAR_BGTIP");
    no = 0;
    const QDate buYil(bugun.year(), 1, 1);
    for (int m = 1; m <= musteriler; ++m) {
        const QString cari = QStringLiteral("B%1").arg(1000 + m);
        for (int yil = 0; yil < 2; ++yil) {
            for (int belge = 0; belge < 6; ++belge) {
                const QString fis = QStringLiteral("SI%1").arg(++no, 13, 10, QLatin1Char('0'));
                // This year's dates run from the first day of the year up to today; qMax keeps the
                // range at least one day. Last year's dates are one of 365 days from the first day
                // of last year.
                const QDate gun = yil == 0 ? buYil.addDays(rnd.below(qMax(1, int(buYil.daysTo(bugun)) + 1)))
                                           : buYil.addYears(-1).addDays(rnd.below(365));
                for (int k = 0; k < 4; ++k)
                    har.row({0, u.ornek[size_t(rnd.below(int(u.ornek.size())))], fis, k + 1, double(rnd.between(1, 10)),
                             QStringLiteral("C"), QDateTime(gun, saat), 20, cari, cari, QStringLiteral("3"),
                             QStringLiteral("I")});
                // Each dispatch note's header carries FTIRSIP "3" and its four lines.
                fat.row({0, QStringLiteral("3"), fis, cari, QDateTime(gun, saat), 1, 4});
            }
        }
    }
}

} // namespace

// The catalogue: categories, vehicles, stores, rates, the products'
// catalogue fields, fitments, balances, pictures, notes, supplier stock,
// campaigns, complementary groups and customer discounts. The ERP's
// documents are left out of the test fixture, whose document tests count
// those tables' rows.
void seedVersion30(SeedContext& ctx) {
    // A negative cache_size is counted in KiB, so this gives this connection about 1 GiB of page
    // cache for the bulk writes.
    execSql(ctx.db, "PRAGMA cache_size = -1048576");
    referanslar(ctx.db);
    iskontolar(ctx);
    Urunler u;
    urunler(ctx, u);
    // The ERP documents are written only above the fixture's scale.
    if (ctx.scale.factor > DemoScale::fixture().factor)
        belgeler(ctx, u);
    // Inserting 'optimize' into a column that shares its table's name is the form SQLite full-text
    // tables take as a command to merge their index. ANALYZE then samples about 1000 rows per
    // index.
    execSql(ctx.db, "INSERT INTO TB_STOKARAMA_KOD (TB_STOKARAMA_KOD) VALUES ('optimize');"
                    "INSERT INTO TB_STOKARAMA_AD (TB_STOKARAMA_AD) VALUES ('optimize');"
                    "PRAGMA analysis_limit = 1000; ANALYZE;");
}

} // namespace orderdb
