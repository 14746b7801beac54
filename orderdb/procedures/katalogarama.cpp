/*
 * Builds the SQL text and parameters of the catalogue searches and registers them as procedures.
 * listeSorgusu turns the search values into a candidate statement that yields stock-master rowids.
 * tamamla splices that statement into the kSablon template, which adds stock per store, prices,
 * discounts, campaigns and markers for each candidate, and caches the finished text per thread by
 * shape. Values are bound through Kurucu, so the text varies with which criteria are given rather
 * than with most of their values. stokKodunaGore then orders the rows by stock code with the
 * Turkish comparison.
 */
#include "orderdb/procedures/katalogarama.h"

#include "orderdb/engine/procedures.h"
#include "orderdb/functions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>
#include <numeric>

namespace orderdb {

namespace {

// Everything after the candidate rows: stock, prices, discounts, markers.
// {ADAY} is the statement that picks the rows (column rid, the stock
// master's rowid); {STOKTA}, {ADET} and {KENDI} count the equivalents the
// caller may see (a customer: those open to customers);
// {RESIM} the picture column of the catalogue view. A loyalty point is worth
// a quarter lira (STOKPUANDEGER).
const char kSablon[] = R"SQL(WITH
zaman AS MATERIALIZED (
  SELECT strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime') AS SIMDI,
         strftime('%Y', 'now', 'localtime') || '-01-01 00:00:00.000' AS BUYIL,
         (strftime('%Y', 'now', 'localtime') - 1) || '-01-01 00:00:00.000' AS GECENYIL),
depo AS MATERIALIZED (
  SELECT (SELECT DEPO_KODU FROM TB_ARAMADEPO WHERE SIRA = 0) AS D0,
         (SELECT DEPO_KODU FROM TB_ARAMADEPO WHERE SIRA = 1) AS D1,
         (SELECT DEPO_KODU FROM TB_ARAMADEPO WHERE SIRA = 2) AS D2),
cari AS MATERIALIZED (
  SELECT IFNULL(MAX(KOSUL_KODU), '') AS KOSUL_KODU,
         IFNULL(MAX(CASE WHEN kl_carpan > 0 THEN kl_carpan END), 1) AS CARPAN,
         IFNULL(MAX(CASE WHEN kl_iskcarpan > 0 THEN kl_iskcarpan END), 1) AS ISKCARPAN
  FROM tb_carisabit WHERE CARI_KOD = :CARIKOD),
aday(rid) AS MATERIALIZED ({ADAY}),
satir AS MATERIALIZED (
  SELECT s.STOK_KODU, s.STOK_ADI, s.URETICI_KODU, s.MARKA, s.MUADIL_GRUP, s.ANA_GRUP, s.ALT_GRUP1, s.ALT_GRUP2,
         s.ARAC_ACIKLAMA, s.ACIKLAMA, s.ACIKLAMA1, s.ACIKLAMA2, s.OLCU_BR1, s.BR1_PAYDA, s.BR2_PAYDA,
         s.SATIS_FIAT1, s.KDV_ORANI, s.DOVIZ_TIPI, s.DOVIZ_FIAT, s.ASGARI_STOK, s.TEDARIK_TIPI, s.RENK, s.PUAN,
         s.ISK_KISIT, s.UYARI, cari.CARPAN, cari.ISKCARPAN,
         p0.GIRIS_MIK AS G0, p0.CIKIS_MIK AS C0,
         IFNULL(p0.GIRIS_MIK - p0.CIKIS_MIK, 0.0) AS B0,
         IFNULL(p1.GIRIS_MIK - p1.CIKIS_MIK, 0.0) AS B1,
         IFNULL(p2.GIRIS_MIK - p2.CIKIS_MIK, 0.0) AS B2,
         -- Open incoming order lines per store: 0 none, 1 on the way, 2 due (at
         -- goods receipt); the three stores as the digits of one number. This,
         -- the condition price and the campaign are looked up only for
         -- products that have any such rows at all (the summary's flags).
         CASE WHEN IFNULL(z.GELEN, 1) THEN (SELECT MAX(CASE WHEN o.DEPO_KODU = depo.D0 THEN CASE WHEN o.STHAR_TESTAR <= (SELECT SIMDI FROM zaman) THEN 200 ELSE 100 END ELSE 0 END)
               + MAX(CASE WHEN o.DEPO_KODU = depo.D1 THEN CASE WHEN o.STHAR_TESTAR <= (SELECT SIMDI FROM zaman) THEN 20 ELSE 10 END ELSE 0 END)
               + MAX(CASE WHEN o.DEPO_KODU = depo.D2 THEN CASE WHEN o.STHAR_TESTAR <= (SELECT SIMDI FROM zaman) THEN 2 ELSE 1 END ELSE 0 END)
          FROM VW_ACIK_SIPARIS_KALEM o WHERE o.STOK_KODU = s.STOK_KODU AND o.STHAR_GCKOD = 'G') END AS YOL,
         CASE WHEN cari.KOSUL_KODU = '' OR NOT z.KOSUL THEN NULL ELSE (
           SELECT f.FIYAT FROM TBLKOSULFIYAT f
           WHERE f.KOSULKODU = cari.KOSUL_KODU AND f.STOK_KODU = s.STOK_KODU
             AND f.SUBE_KODU = (SELECT SUBE_KODU FROM TB_AYARLAR ORDER BY ID LIMIT 1)
             AND f.BASTARIH <= (SELECT SIMDI FROM zaman) AND (f.BITTARIH IS NULL OR f.BITTARIH >= (SELECT SIMDI FROM zaman))
           ORDER BY f.BASTARIH DESC LIMIT 1) END AS KOSUL_FIAT,
         CASE WHEN IFNULL(z.KAMPANYA, 1) THEN (SELECT k.KAMPANYA_ID FROM TB_KAMPANYA k
          WHERE k.STOK_KODU = s.STOK_KODU AND k.BASTARIH <= (SELECT SIMDI FROM zaman) AND (k.BITTARIH IS NULL OR k.BITTARIH >= (SELECT SIMDI FROM zaman))
          ORDER BY k.BASTARIH DESC, k.KAMPANYA_ID DESC LIMIT 1) END AS KMP_ID,
         IFNULL(z.IMG, 0) AS IMG, IFNULL(z.STOKNOT, 0) AS STOKNOT, IFNULL(z.TAMAMLAYICI, 0) AS TAMAMLAYICI,
         CASE WHEN z.TSTOK THEN '1' ELSE '0' END AS TSTOKDURUM,
         -- Equivalents: NULL none, 1 none of them in stock, 2 one in stock:
         -- the group's members in stock in a search store, less the row's own
         -- product when it is one of them ({KENDI} is 1 when the row's product
         -- is counted among the members the caller may see).
         CASE WHEN IFNULL(z.MUADILID, 0) = 0 THEN NULL
              WHEN EXISTS (SELECT 1 FROM TB_MUADILDEPO g WHERE g.MUADILID = z.MUADILID
                             AND (+g.DEPO_KODU = depo.D0 AND g.{STOKTA} > {KENDI} * IFNULL(p0.GIRIS_MIK - p0.CIKIS_MIK > 0, 0)
                               OR +g.DEPO_KODU = depo.D1 AND g.{STOKTA} > {KENDI} * IFNULL(p1.GIRIS_MIK - p1.CIKIS_MIK > 0, 0)
                               OR +g.DEPO_KODU = depo.D2 AND g.{STOKTA} > {KENDI} * IFNULL(p2.GIRIS_MIK - p2.CIKIS_MIK > 0, 0))) THEN 2
              WHEN (SELECT c.{ADET} FROM TB_MUADILGRUP c WHERE c.MUADILID = z.MUADILID) > {KENDI} THEN 1
         END AS MUADIL_STOK,
         -- The customer's purchases: 10 this year, 1 last year (looked up only
         -- for products sold at all; the basket only for products in one).
         CASE WHEN :CARIKOD = '' OR NOT z.SATIS THEN NULL ELSE (
           SELECT MAX(CASE WHEN h.STHAR_TARIH >= (SELECT BUYIL FROM zaman) THEN 10 ELSE 0 END) + MAX(CASE WHEN h.STHAR_TARIH < (SELECT BUYIL FROM zaman) THEN 1 ELSE 0 END)
           FROM TBLSTHAR h WHERE h.STHAR_CARIKOD = :CARIKOD AND h.STOK_KODU = s.STOK_KODU
             AND h.STHAR_TARIH >= (SELECT GECENYIL FROM zaman) AND h.STHAR_GCKOD = 'C') END AS ALIM,
         CASE WHEN :CARIKOD <> '' AND IFNULL(z.SEPETTE, 1) AND EXISTS (SELECT 1 FROM TB_SEPET b WHERE b.cari_kodu = :CARIKOD AND b.stok_kodu = s.STOK_KODU)
              THEN '3' ELSE '' END AS SEPET,
         IFNULL(z.RAF_KODU, '') AS RAF_KODU
  FROM aday a JOIN TBLSTSABIT s ON s.rowid = a.rid CROSS JOIN depo CROSS JOIN cari
       LEFT JOIN TB_STOKARAMA_OZET z ON z.rid = s.rowid
       LEFT JOIN TB_STOKDEPO_R p0 ON p0.rid = s.rowid AND p0.DEPO_KODU = depo.D0
       LEFT JOIN TB_STOKDEPO_R p1 ON p1.rid = s.rowid AND p1.DEPO_KODU = depo.D1
       LEFT JOIN TB_STOKDEPO_R p2 ON p2.rid = s.rowid AND p2.DEPO_KODU = depo.D2
),
isk AS MATERIALIZED (
  SELECT i.*, (i.CARI_KOD <> '') * 8 + (i.MARKA <> '') * 4 + (i.ANA_GRUP <> '') * 2 + (i.KOSUL_KODU <> '') AS SKOR
  FROM TB_ISKONTO i CROSS JOIN cari
  WHERE i.CARI_KOD IN ('', :CARIKOD) AND i.KOSUL_KODU IN ('', cari.KOSUL_KODU)
    AND (i.BASTARIH IS NULL OR i.BASTARIH <= (SELECT SIMDI FROM zaman)) AND (i.BITTARIH IS NULL OR i.BITTARIH >= (SELECT SIMDI FROM zaman))),
oran AS MATERIALIZED (
  SELECT g.MARKA, g.ANA_GRUP,
    IFNULL((SELECT i.ISK1 FROM isk i WHERE i.ISK1 IS NOT NULL AND i.MARKA IN ('', g.MARKA) AND i.ANA_GRUP IN ('', g.ANA_GRUP)
            ORDER BY i.SKOR DESC, i.ISKONTO_ID DESC LIMIT 1), 0.0) AS R1,
    IFNULL((SELECT i.ISK2 FROM isk i WHERE i.ISK2 IS NOT NULL AND i.MARKA IN ('', g.MARKA) AND i.ANA_GRUP IN ('', g.ANA_GRUP)
            ORDER BY i.SKOR DESC, i.ISKONTO_ID DESC LIMIT 1), 0.0) AS R2,
    IFNULL((SELECT i.ISK3 FROM isk i WHERE i.ISK3 IS NOT NULL AND i.MARKA IN ('', g.MARKA) AND i.ANA_GRUP IN ('', g.ANA_GRUP)
            ORDER BY i.SKOR DESC, i.ISKONTO_ID DESC LIMIT 1), 0.0) AS R3,
    IFNULL((SELECT i.ISK4 FROM isk i WHERE i.ISK4 IS NOT NULL AND i.MARKA IN ('', g.MARKA) AND i.ANA_GRUP IN ('', g.ANA_GRUP)
            ORDER BY i.SKOR DESC, i.ISKONTO_ID DESC LIMIT 1), 0.0) AS R4,
    IFNULL((SELECT i.ISK5 FROM isk i WHERE i.ISK5 IS NOT NULL AND i.MARKA IN ('', g.MARKA) AND i.ANA_GRUP IN ('', g.ANA_GRUP)
            ORDER BY i.SKOR DESC, i.ISKONTO_ID DESC LIMIT 1), 0.0) AS R5,
    IFNULL((SELECT i.ISK6 FROM isk i WHERE i.ISK6 IS NOT NULL AND i.MARKA IN ('', g.MARKA) AND i.ANA_GRUP IN ('', g.ANA_GRUP)
            ORDER BY i.SKOR DESC, i.ISKONTO_ID DESC LIMIT 1), 0.0) AS R6,
    IFNULL((SELECT i.ISK7 FROM isk i WHERE i.ISK7 IS NOT NULL AND i.MARKA IN ('', g.MARKA) AND i.ANA_GRUP IN ('', g.ANA_GRUP)
            ORDER BY i.SKOR DESC, i.ISKONTO_ID DESC LIMIT 1), 0.0) AS R7
  FROM (SELECT DISTINCT IFNULL(MARKA, '') AS MARKA, ANA_GRUP FROM satir) g),
fiyat AS (
  SELECT u.*, k.TIPI AS KMP_TIPI, k.FIYAT AS KMP_NET, k.ORAN AS KMP_ORAN,
         IFNULL(u.KOSUL_FIAT, u.SATIS_FIAT1) AS BAZ,
         CASE WHEN k.TIPI = 1 THEN 0.0 ELSE r.R1 END AS O1,
         CASE WHEN k.TIPI = 1 THEN 0.0 ELSE r.R2 END AS O2,
         CASE WHEN k.TIPI = 1 THEN 0.0 ELSE r.R3 END AS O3,
         CASE WHEN k.TIPI = 1 THEN 0.0 ELSE r.R4 END AS O4,
         CASE WHEN k.TIPI = 1 THEN 0.0 ELSE r.R5 END AS O5,
         CASE WHEN k.TIPI = 1 THEN 0.0 WHEN k.TIPI = 2 THEN k.ORAN ELSE r.R6 END AS O6,
         CASE WHEN k.TIPI = 1 THEN 0.0 ELSE r.R7 END AS O7
  FROM satir u LEFT JOIN oran r ON r.ANA_GRUP = u.ANA_GRUP AND r.MARKA = IFNULL(u.MARKA, '')
       LEFT JOIN TB_KAMPANYA k ON k.KAMPANYA_ID = u.KMP_ID),
net AS (
  SELECT f.*, CASE WHEN f.KMP_TIPI = 1 THEN af_Kurus(f.KMP_NET)
                   ELSE af_Kurus(f.BAZ * (1 - f.O1 / 100.0) * (1 - f.O2 / 100.0) * (1 - f.O3 / 100.0) * (1 - f.O4 / 100.0)
                                 * (1 - f.O5 / 100.0) * (1 - f.O6 / 100.0) * (1 - f.O7 / 100.0)) END AS NET
  FROM fiyat f)
SELECT f.IMG, f.STOK_KODU AS stok_kodu, f.STOK_ADI AS stok_adi, f.STOKNOT, IFNULL(f.URETICI_KODU, '') AS uretici_kodu,
       IFNULL(f.MARKA, '') AS Marka, f.ACIKLAMA, f.ACIKLAMA1, f.ACIKLAMA2,
       CASE WHEN f.ALIM >= 10 THEN '1' ELSE '' END || CASE WHEN f.ALIM % 10 = 1 THEN '2' ELSE '' END || f.SEPET AS STOKICON,
       f.ARAC_ACIKLAMA AS arac_marka,
       CASE f.MUADIL_STOK WHEN 2 THEN 1 WHEN 1 THEN 2 ELSE 0 END AS muadil, f.TAMAMLAYICI AS tamamlayici, CASE WHEN f.KMP_TIPI IS NULL THEN 0 ELSE 1 END AS KMP_ACIKLAMA,
       IFNULL(f.OLCU_BR1, '') AS olcu_br1, f.BR1_PAYDA AS br1_payda, f.BR2_PAYDA AS br2_payda,
       af_StokDurum(f.B0, f.ASGARI_STOK, IFNULL(f.YOL, 0) / 100, f.TEDARIK_TIPI) AS stok_durum,
       af_StokDurum(f.B1, f.ASGARI_STOK, IFNULL(f.YOL, 0) / 10 % 10, f.TEDARIK_TIPI) AS stok_durum1,
       af_StokDurum(f.B2, f.ASGARI_STOK, IFNULL(f.YOL, 0) % 10, f.TEDARIK_TIPI) AS stok_durum2,
       f.TSTOKDURUM, IFNULL(f.G0, 0.0) AS GIRISMIK, IFNULL(f.C0, 0.0) AS CIKISMIK,
       f.B0 AS stok_bakiye, f.B1 AS stok_bakiye1, f.B2 AS stok_bakiye2, f.B0 + f.B1 + f.B2 AS stok_bakiye3,
       IFNULL(f.KMP_TIPI, 0) AS KAMPANYA, f.DOVIZ_FIAT AS DOV_FIAT,
       IFNULL(d.DOVIZ_ACIKLAMA, 'TL') AS DOVIZ_ACIKLAMA,
       f.SATIS_FIAT1 AS LISTE_FIAT,
       CASE f.KMP_TIPI WHEN 1 THEN af_Kurus(f.KMP_NET) WHEN 2 THEN af_Kurus(f.BAZ * (1 - f.KMP_ORAN / 100.0))
                       ELSE 0.0 END AS KMP_FIAT,
       f.PUAN AS STOKPUAN, af_Kurus(f.PUAN * 0.25) AS STOKPUANDEGER,
       f.O1 AS oran1, f.O2 AS oran2, f.O3 AS oran3, f.O4 AS oran4, f.O5 AS ORAN5, f.O6 AS ORAN6, f.O7 AS ORAN7,
       f.NET AS netmaliyet, af_Kurus(f.NET * (1 + f.KDV_ORANI / 100.0)) AS KDVNETMALIYET,
       af_Kurus(f.SATIS_FIAT1 * f.CARPAN) AS sizin_fiat, af_Kurus(f.NET * f.ISKCARPAN) AS ISKFIAT,
       f.RAF_KODU AS raf_kodu, f.RENK AS RENK1, IFNULL(f.MUADIL_GRUP, '') AS muadil_kod,
       f.ISK_KISIT AS KISIT, f.UYARI, f.KDV_ORANI,
       f.BAZ AS BAZ_FIAT{RESIM}
FROM net f LEFT JOIN TB_DOVIZ d ON d.DOVIZ_ID = f.DOVIZ_TIPI)SQL";

// Starts with a comma and a newline so it follows BAZ_FIAT as the last output column. It takes the
// BILGI of the stock code's first TBLEVRAK record by INCKEYNO.
const char kResimSutunu[] =
    ",\n       (SELECT e.BILGI FROM TBLEVRAK e WHERE e.KOD = f.STOK_KODU ORDER BY e.INCKEYNO LIMIT 1) AS STOK_IMG";

// The stock-state condition of the first store, as the rows show it.
const char kIlkDepoDurumu[] =
    "af_StokDurum(IFNULL((SELECT d.GIRIS_MIK - d.CIKIS_MIK FROM TB_STOKDEPO d WHERE d.STOK_KODU = s.STOK_KODU "
    "AND d.DEPO_KODU = (SELECT D0 FROM depo)), 0), s.ASGARI_STOK, IFNULL((SELECT MAX(CASE WHEN o.STHAR_TESTAR <= (SELECT SIMDI FROM zaman) "
    "THEN 2 ELSE 1 END) FROM VW_ACIK_SIPARIS_KALEM o WHERE o.STOK_KODU = s.STOK_KODU AND o.STHAR_GCKOD = 'G' "
    "AND o.DEPO_KODU = (SELECT D0 FROM depo)), 0), s.TEDARIK_TIPI) = :DURUM";

// A campaign is active when it has started and not ended; a NULL end means open-ended. It refers
// to the template's zaman CTE, so it works only inside that statement.
const char kAktifKampanya[] = "k.BASTARIH <= (SELECT SIMDI FROM zaman) AND (k.BITTARIH IS NULL OR k.BITTARIH >= (SELECT SIMDI FROM zaman))";

// The FTS5 terms that narrow a substring search to the rows holding the
// text's trigrams; the caller checks the text itself on the rows found. A
// common trigram makes the index walk its whole list, so few are taken: in a
// part number those with the most digits, the later ones first (a code's
// brand prefix is shared by thousands); in a word, spread over it.
QStringList trigramlar(const QString& metin, int enFazla) {
    // Works on code points. Each three-character window becomes a quoted FTS5 string with its
    // digit count and start. For "AB123" the windows are AB1 (1 digit, at 0), B12 (2, at 1) and
    // 123 (3, at 2), ordered 123, B12, AB1. Text under three characters gives an empty list.
    const QList<uint> kod = metin.toUcs4();
    struct Aday {
        QString ifade;
        int rakam, konum;
    };
    std::vector<Aday> adaylar;
    for (int i = 0; i + 3 <= int(kod.size()); ++i) {
        QString t = QString::fromUcs4(reinterpret_cast<const char32_t*>(kod.constData()) + i, 3);
        const int rakam = int(std::count_if(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit(); }));
        // A double quote inside an FTS5 string is written twice.
        t.replace(u'"', QStringLiteral("\"\""));
        adaylar.push_back({u'"' + t + u'"', rakam, i});
    }
    // With any digit present, every window is sorted. Without digits, windows are sampled at
    // indexes k*(n-1)/(enFazla-1): for 10 windows and enFazla 4 these are 0, 3, 6 and 9.
    const bool rakamli = std::any_of(adaylar.cbegin(), adaylar.cend(), [](const Aday& a) { return a.rakam > 0; });
    if (rakamli) {
        std::stable_sort(adaylar.begin(), adaylar.end(), [](const Aday& a, const Aday& b) {
            return a.rakam != b.rakam ? a.rakam > b.rakam : a.konum > b.konum;
        });
    } else if (int(adaylar.size()) > enFazla) {
        std::vector<Aday> yayilmis;
        for (int k = 0; k < enFazla; ++k)
            yayilmis.push_back(adaylar[size_t(qint64(k) * (qint64(adaylar.size()) - 1) / (enFazla - 1))]);
        adaylar = std::move(yayilmis);
    }
    // Repeated trigrams are taken once and the list is capped at enFazla. "aaaa" yields a single
    // term.
    QStringList out;
    for (const Aday& a : adaylar)
        if (out.size() < enFazla && !out.contains(a.ifade))
            out << a.ifade;
    return out;
}

// Characters, not UTF-16 units: what the trigram index counts.
qsizetype harfSayisi(const QString& s) { return s.toUcs4().size(); }

// Stock codes as the ERP's single-byte Turkish letters write them, back in
// Turkish letters.
QString turkceHarfler(QString s) {
    // Each of the six single-byte letters is replaced by its Turkish letter wherever it occurs;
    // all other characters are left untouched.
    static const std::pair<char16_t, char16_t> kHarfler[] = {{u'Þ', u'Ş'}, {u'þ', u'ş'}, {u'Ý', u'İ'},
                                                             {u'ý', u'ı'}, {u'Ð', u'Ğ'}, {u'ð', u'ğ'}};
    for (const auto& [netsis, turkce] : kHarfler)
        s.replace(QChar(netsis), QChar(turkce));
    return s;
}

// The quoted codes of an SQL list literal " ('A1','B''2')"; text outside
// quotes is ignored.
QStringList tirnakliKodlar(const QString& metin) {
    // A doubled quote inside a code stands for one quote, so 'B''2' gives B'2. A final code
    // without a closing quote is dropped.
    QStringList out;
    QString kod;
    bool icinde = false;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin[i];
        if (!icinde) {
            if (c == u'\'')
                icinde = true;
            continue;
        }
        if (c == u'\'') {
            if (i + 1 < metin.size() && metin[i + 1] == u'\'') {
                kod += c;
                ++i;
            } else {
                out << kod;
                kod.clear();
                icinde = false;
            }
        } else {
            kod += c;
        }
    }
    return out;
}

QString durumKodu(const QString& secim) {
    // Keys are compared trimmed and upper-cased, so " s1" selects the first code. Any other
    // selection gives an empty string, which turns the stock-state filter off.
    static const QHash<QString, QString> kodlar = {
        {QStringLiteral("S1"), QStringLiteral("1VAR")}, {QStringLiteral("S2"), QStringLiteral("2KRT")},
        {QStringLiteral("S3"), QStringLiteral("3YOL")}, {QStringLiteral("S4"), QStringLiteral("4SU")},
        {QStringLiteral("S5"), QStringLiteral("5YOK")}, {QStringLiteral("S6"), QStringLiteral("3ARA")},
        {QStringLiteral("S7"), QStringLiteral("3MAL")}};
    return kodlar.value(secim.trimmed().toUpper());
}

// Reads the named search values and collects the bound parameters in binding order. It keeps only
// a reference to the values, so the hash must outlive the object.
class Kurucu {
public:
    explicit Kurucu(const QHash<QString, QVariant>& degerler) : m_degerler(degerler) {}

    QString metin(const char* ad) const {
        const QVariant v = m_degerler.value(QString::fromLatin1(ad));
        return v.isNull() ? QString() : v.toString();
    }
    // A string is true only for "1", "E" or "true" after trimming, ignoring case, so "0", "H" or
    // "yes" are false. Other types go through QVariant::toBool, and a missing name reads as false.
    bool mantik(const char* ad) const {
        const QVariant v = m_degerler.value(QString::fromLatin1(ad));
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString().trimmed();
            return s == u"1" || s.compare(u"E", Qt::CaseInsensitive) == 0 || s.compare(u"true", Qt::CaseInsensitive) == 0;
        }
        return v.toBool();
    }
    // Each call appends an input parameter whose type follows the value; names are not checked for
    // repeats.
    void bagla(const QString& ad, const QVariant& deger) {
        m_params.append({ad, db::paramTypeOf(deger), db::ParamDir::Input, deger});
    }
    db::ParamList params() const { return m_params; }

private:
    const QHash<QString, QVariant>& m_degerler;
    db::ParamList m_params;
};

// A compact JSON array of the strings, read in SQL through json_each.
QString json(const QStringList& liste) {
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(liste)).toJson(QJsonDocument::Compact));
}

// "col = :P", or for a value ending in "%" a prefix range on the column's
// index; empty when the value gives nothing to compare.
QString esitVeyaOnek(Kurucu& k, const QString& sutun, const QString& deger, const QString& ad) {
    // Trailing percent signs are all stripped and mark a prefix search; a percent sign inside the
    // value stays literal. "AB%" binds "AB" and compares col >= 'AB' and col < 'AB' followed by
    // the highest code point, a range an index can serve. "%" alone binds nothing and gives no
    // condition.
    QString v = deger.trimmed();
    const bool onek = v.endsWith(u'%');
    while (v.endsWith(u'%'))
        v.chop(1);
    if (v.isEmpty())
        return {};
    k.bagla(ad, v);
    if (!onek)
        return sutun + QStringLiteral(" = :") + ad;
    return QStringLiteral("(%1 >= :%2 AND %1 < :%2 || char(1114111))").arg(sutun, ad);
}

// The template with its blanks collapsed and its comment lines left out: the
// statement cache hashes the text on every call.
QString sikistir(const char* sablon) {
    // Each line is whitespace-simplified. Blank lines and lines that begin with "--" after
    // simplifying are dropped, so only whole-line SQL comments are removed.
    QStringList satirlar;
    for (const QString& satir : QString::fromLatin1(sablon).split(u'\n')) {
        const QString t = satir.simplified();
        if (!t.isEmpty() && !t.startsWith(QLatin1String("--")))
            satirlar << t;
    }
    return satirlar.join(u'\n');
}

// CARIKOD is always bound here, after the candidate's own parameters.
KatalogSorgusu tamamla(Kurucu& k, const QString& aday, bool musteri, bool resimli, const QString& cariKod) {
    k.bagla(QStringLiteral("CARIKOD"), cariKod);
    // The statement of each shape is put together once per thread.
    thread_local QHash<QString, QString> hazir;
    // The key is the customer-or-staff letter, the picture letter and the candidate text. Two
    // calls with the same criteria but different values share one statement text.
    const QString anahtar = QLatin1Char(musteri ? 'M' : 'P') + QLatin1Char(resimli ? 'R' : 'L') + aday;
    auto it = hazir.constFind(anahtar);
    if (it == hazir.cend()) {
        // The template is compressed once per process; the per-shape substitutions are done per
        // thread.
        static const QString sablon = sikistir(kSablon);
        QString sql = sablon;
        sql.replace(QLatin1String("{ADAY}"), aday);
        sql.replace(QLatin1String("{STOKTA}"), musteri ? QStringLiteral("STOKTA_ACIK") : QStringLiteral("STOKTA"));
        sql.replace(QLatin1String("{ADET}"), musteri ? QStringLiteral("ADET_ACIK") : QStringLiteral("ADET"));
        sql.replace(QLatin1String("{KENDI}"), musteri ? QStringLiteral("(s.MUSTERIYE_KAPALI = 0)") : QStringLiteral("1"));
        sql.replace(QLatin1String("{RESIM}"), resimli ? QString::fromLatin1(kResimSutunu) : QString());
        // The cache is emptied whole once it reaches 256 shapes, which bounds per-thread memory.
        if (hazir.size() >= 256)
            hazir.clear();
        it = hazir.insert(anahtar, sql);
    }
    // Returns the cached text together with every parameter bound on this Kurucu.
    return {it.value(), k.params()};
}

} // namespace

// Builds the candidate statement in one of three forms: no criterion, filters only, or a text
// search combined with the filters.
KatalogSorgusu listeSorgusu(const QHash<QString, QVariant>& degerler, bool resimli) {
    Kurucu k(degerler);
    const QString arananMetin = k.metin("METIN");
    const QString aranan = aramaMetni(arananMetin);
    // A text search applies only when the normalized search text is non-empty.
    const bool metinli = !aranan.isEmpty();
    // Without ISPLASIYER the caller is treated as a customer: closed products are excluded and
    // equivalents are counted among those open to customers.
    const bool musteri = !k.mantik("ISPLASIYER");

    // Conditions are ANDed. olcutVar records whether anything narrows the search, because no
    // criterion must list nothing.
    QStringList kosullar;  // over the stock master, alias s
    bool olcutVar = metinli;

    // Brand and vehicle.
    const QString marka = k.metin("MARKA").trimmed();
    QString markaKumesi;
    // The brand matches TB_MARKA names whose folded form equals the folded input, or the input
    // exactly as typed.
    if (!marka.isEmpty()) {
        k.bagla(QStringLiteral("MARKA_F"), foldTurkish(marka));
        k.bagla(QStringLiteral("MARKA_T"), marka);
        markaKumesi = QStringLiteral("SELECT MARKA FROM TB_MARKA WHERE af_EngChange(MARKA) = :MARKA_F UNION SELECT :MARKA_T");
        olcutVar = true;
    }
    const QString aracMarka = k.metin("ARACMARKA").trimmed(), aracModel = k.metin("ARACMODEL").trimmed();
    bool aracIcindeMarka = false;
    if (!aracMarka.isEmpty() || !aracModel.isEmpty()) {
        QStringList arac;
        if (!aracMarka.isEmpty()) {
            k.bagla(QStringLiteral("ARACMARKA_F"), foldTurkish(aracMarka));
            arac << QStringLiteral("af_EngChange(MARKA) = :ARACMARKA_F");
        }
        if (!aracModel.isEmpty()) {
            k.bagla(QStringLiteral("ARACMODEL_F"), foldTurkish(aracModel));
            arac << QStringLiteral("af_EngChange(MODEL) = :ARACMODEL_F");
        }
        // The given vehicle brand and model must both match the folded TB_ARAC columns.
        const QString araclar = QStringLiteral("SELECT ARAC_ID FROM TB_ARAC WHERE ") + arac.join(QStringLiteral(" AND "));
        // With a text search the candidates come from the text indexes, so the vehicle is checked
        // per row with EXISTS. Without one, the fitment IN list selects the rows.
        if (metinli) {
            kosullar << QStringLiteral("EXISTS (SELECT 1 FROM TB_STOKARAC sa WHERE sa.STOK_KODU = s.STOK_KODU AND sa.ARAC_ID IN (%1))")
                            .arg(araclar);
        } else {
            // Fitment rows carry the brand: a brand and a vehicle read only that brand's rows.
            aracIcindeMarka = !markaKumesi.isEmpty();
            // When the brand is moved into the fitment subquery, aracIcindeMarka stops it from
            // being added again below.
            kosullar << QStringLiteral("s.STOK_KODU IN (SELECT sa.STOK_KODU FROM TB_STOKARAC sa WHERE sa.ARAC_ID IN (%1)%2)")
                            .arg(araclar, aracIcindeMarka ? QStringLiteral(" AND sa.MARKA IN (%1)").arg(markaKumesi) : QString());
        }
        olcutVar = true;
    }
    if (!markaKumesi.isEmpty() && !aracIcindeMarka)
        kosullar << QStringLiteral("s.MARKA IN (%1)").arg(markaKumesi);

    // Categories.
    const QString anaGrup = k.metin("ANAGRUP").trimmed();
    // A trailing percent sign means a prefix on ANA_GRUP. Otherwise the value matches either
    // ANA_GRUP exactly or an OEM code.
    if (anaGrup.endsWith(u'%')) {
        const QString c = esitVeyaOnek(k, QStringLiteral("s.ANA_GRUP"), anaGrup, QStringLiteral("ANAGRUP_P"));
        if (!c.isEmpty()) {
            kosullar << c;
            olcutVar = true;
        }
    } else if (!anaGrup.isEmpty()) {
        k.bagla(QStringLiteral("ANAGRUP_T"), anaGrup);
        const QString n = aramaMetni(anaGrup);
        QString oem = QStringLiteral("s.URETICI_KODU = :ANAGRUP_T");
        // From three characters upward, the OEM match goes through the trigram index and is
        // confirmed by instr on the OEM text. Shorter values must equal URETICI_KODU exactly.
        if (harfSayisi(n) >= 3) {
            k.bagla(QStringLiteral("ANAGRUP_FTS"), trigramlar(n, 4).join(QStringLiteral(" AND ")));
            k.bagla(QStringLiteral("ANAGRUP_N"), n);
            oem = QStringLiteral("s.rowid IN (SELECT ko.rowid FROM TB_STOKARAMA_KOD(:ANAGRUP_FTS) ko WHERE instr(ko.OEM, :ANAGRUP_N) > 0)");
        }
        kosullar << QStringLiteral("(s.ANA_GRUP = :ANAGRUP_T OR %1)").arg(oem);
        olcutVar = true;
    }
    const QString altGrup1 = k.metin("ALTGRUP1").trimmed();
    // Exact ALTGRUP1 values match either ALT_GRUP1 or GRUP_KODU; a trailing percent sign is a
    // prefix on ALT_GRUP1 only.
    if (altGrup1.endsWith(u'%')) {
        const QString c = esitVeyaOnek(k, QStringLiteral("s.ALT_GRUP1"), altGrup1, QStringLiteral("ALTGRUP1_P"));
        if (!c.isEmpty()) {
            kosullar << c;
            olcutVar = true;
        }
    } else if (!altGrup1.isEmpty()) {
        k.bagla(QStringLiteral("ALTGRUP1_T"), altGrup1);
        kosullar << QStringLiteral("(s.ALT_GRUP1 = :ALTGRUP1_T OR s.GRUP_KODU = :ALTGRUP1_T)");
        olcutVar = true;
    }
    // ALTGRUP2 always goes through esitVeyaOnek, so it can be exact or a prefix and is skipped
    // when empty.
    const QString altGrup2 = esitVeyaOnek(k, QStringLiteral("s.ALT_GRUP2"), k.metin("ALTGRUP2"), QStringLiteral("ALTGRUP2_P"));
    if (!altGrup2.isEmpty()) {
        kosullar << altGrup2;
        olcutVar = true;
    }

    // Equivalence and complementary groups.
    const QString muadil = k.metin("MUADIL").trimmed();
    if (!muadil.isEmpty()) {
        k.bagla(QStringLiteral("MUADIL_T"), muadil);
        kosullar << QStringLiteral("s.MUADIL_GRUP = :MUADIL_T");
        olcutVar = true;
    }
    const QString tamamlayici = k.metin("TAMAMLAYICI").trimmed();
    // A whole number is a complementary group id. Any other text is a single code or a quoted
    // list.
    if (!tamamlayici.isEmpty()) {
        bool sayi = false;
        const qlonglong grup = tamamlayici.toLongLong(&sayi);
        if (sayi) {
            k.bagla(QStringLiteral("TAMAMLAYICI_ID"), grup);
            kosullar << QStringLiteral(
                "s.STOK_KODU IN (SELECT stok_kodu FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = :TAMAMLAYICI_ID)");
        } else {
            // Each code is also added in its Turkish-letter form. The loop stops at the original
            // count so added forms are not converted again, and forms that are unchanged are then
            // removed as duplicates.
            QStringList kodlar = tamamlayici.contains(u'\'') ? tirnakliKodlar(tamamlayici) : QStringList{tamamlayici};
            for (qsizetype i = 0, n = kodlar.size(); i < n; ++i)
                kodlar << turkceHarfler(kodlar[i]);
            kodlar.removeDuplicates();
            k.bagla(QStringLiteral("TAMAMLAYICI_J"), json(kodlar));
            kosullar << QStringLiteral("s.STOK_KODU IN (SELECT value FROM json_each(:TAMAMLAYICI_J))");
        }
        olcutVar = true;
    }

    // Stock state of the first store, campaign, new.
    const QString durum = durumKodu(k.metin("STOKDURUM"));
    // Rows must have the same first-store state that their stock-state column would show.
    if (!durum.isEmpty()) {
        k.bagla(QStringLiteral("DURUM"), durum);
        // The extra conditions follow from the chosen state and add no new restriction. The
        // open-order list is added only when no text search drives the candidates.
        kosullar << QString::fromLatin1(kIlkDepoDurumu);
        // What the state implies, so that the rows come from an index.
        if (durum == u"4SU" || durum == u"3ARA")
            kosullar << (durum == u"4SU" ? QStringLiteral("s.TEDARIK_TIPI = 'S'") : QStringLiteral("s.TEDARIK_TIPI = 'A'"));
        else if (!metinli && (durum == u"3YOL" || durum == u"3MAL"))
            kosullar << QStringLiteral("s.STOK_KODU IN (SELECT o.STOK_KODU FROM VW_ACIK_SIPARIS_KALEM o WHERE o.STHAR_GCKOD = 'G')");
        olcutVar = true;
    }
    // Only products with an active campaign; EXISTS is used when the text drives the search, an IN
    // list otherwise.
    if (k.mantik("KMP")) {
        kosullar << (metinli ? QStringLiteral("EXISTS (SELECT 1 FROM TB_KAMPANYA k WHERE k.STOK_KODU = s.STOK_KODU AND %1)")
                             : QStringLiteral("s.STOK_KODU IN (SELECT k.STOK_KODU FROM TB_KAMPANYA k WHERE %1)"))
                        .arg(QString::fromLatin1(kAktifKampanya));
        olcutVar = true;
    }
    if (k.mantik("YENI")) {
        kosullar << QStringLiteral("s.YENI_URUN = 1");
        olcutVar = true;
    }
    // Customers never see products marked MUSTERIYE_KAPALI, whatever else they search for.
    if (musteri)
        kosullar << QStringLiteral("s.MUSTERIYE_KAPALI = 0");

    // One row limit is bound once and applied to every part and to the union as a whole.
    k.bagla(QStringLiteral("SINIR"), kListeSatirSiniri);
    // The conditions with a leading AND, ready to follow a text match.
    const QString ve = kosullar.isEmpty() ? QString() : QStringLiteral(" AND ") + kosullar.join(QStringLiteral(" AND "));
    QString aday;
    // With no criterion, the candidate yields only a NULL rowid that joins no product, so the list
    // is empty rather than the whole catalogue.
    if (!olcutVar) {
        aday = QStringLiteral("SELECT NULL WHERE 0");
    } else if (!metinli) {
        aday = QStringLiteral("SELECT s.rowid FROM TBLSTSABIT s WHERE ") + kosullar.join(QStringLiteral(" AND ")) +
               QStringLiteral(" LIMIT :SINIR");
    } else {
        // Codes: the stock or OEM code holds the text, or, under three
        // characters, equals it; such a product brings its equivalents.
        QString kodBulunan, kodSatirlari;
        // The code search runs through the trigram index, and instr confirms that the normalized
        // text occurs in KOD or OEM.
        if (harfSayisi(aranan) >= 3) {
            k.bagla(QStringLiteral("ARANAN"), aranan);
            k.bagla(QStringLiteral("FTS_KOD"), trigramlar(aranan, 4).join(QStringLiteral(" AND ")));
            const QString eslesme = QStringLiteral("(instr(k.KOD, :ARANAN) > 0 OR instr(k.OEM, :ARANAN) > 0)");
            // Code matches without the filters, used only to find their equivalence groups.
            kodBulunan = QStringLiteral("SELECT k.rowid AS rid FROM TB_STOKARAMA_KOD(:FTS_KOD) k WHERE ") + eslesme +
                         QStringLiteral(" LIMIT :SINIR");
            kodSatirlari = QStringLiteral("SELECT s.rowid AS rid FROM TB_STOKARAMA_KOD(:FTS_KOD) k JOIN TBLSTSABIT s "
                                          "ON s.rowid = k.rowid WHERE ") + eslesme + ve + QStringLiteral(" LIMIT :SINIR");
        } else {
            // Under three characters, the trimmed raw text must equal the stock code or the OEM
            // code exactly.
            k.bagla(QStringLiteral("METIN_T"), arananMetin.trimmed());
            const QString eslesme = QStringLiteral("(s.STOK_KODU = :METIN_T OR s.URETICI_KODU = :METIN_T)");
            kodBulunan = QStringLiteral("SELECT s.rowid AS rid FROM TBLSTSABIT s WHERE ") + eslesme + QStringLiteral(" LIMIT :SINIR");
            kodSatirlari = QStringLiteral("SELECT s.rowid AS rid FROM TBLSTSABIT s WHERE ") + eslesme + ve + QStringLiteral(" LIMIT :SINIR");
        }
        // The second part lists every product in a non-empty equivalence group of any code match,
        // filtered by the conditions. An equivalent therefore appears even when the matched
        // product itself fails a filter.
        QStringList parcalar{kodSatirlari,
                             QStringLiteral("SELECT s.rowid AS rid FROM TBLSTSABIT s WHERE s.MUADIL_GRUP IN (SELECT g.MUADIL_GRUP "
                                            "FROM (%1) h JOIN TBLSTSABIT g ON g.rowid = h.rid WHERE g.MUADIL_GRUP <> '')%2 LIMIT :SINIR")
                                 .arg(kodBulunan, ve)};
        // Names: every word inside the name; the longest words pick the rows.
        QStringList kelimeler = aramaKelimeleri(arananMetin);
        // Every distinct word must appear in the name, but only the four longest words, each at
        // least three characters, feed the index with up to six trigrams each. If no word is long
        // enough there is no name part.
        kelimeler.removeDuplicates();
        QStringList uzunlar = kelimeler;
        std::stable_sort(uzunlar.begin(), uzunlar.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
        QStringList ifade;
        for (const QString& w : std::as_const(uzunlar).mid(0, 4))
            if (harfSayisi(w) >= 3)
                ifade << trigramlar(w, 6);
        if (!ifade.isEmpty()) {
            k.bagla(QStringLiteral("FTS_AD"), ifade.join(QStringLiteral(" AND ")));
            k.bagla(QStringLiteral("KELIMELER"), json(kelimeler));
            parcalar << QStringLiteral("SELECT s.rowid AS rid FROM TB_STOKARAMA_AD(:FTS_AD) a JOIN TBLSTSABIT s ON s.rowid = a.rowid "
                                       "WHERE NOT EXISTS (SELECT 1 FROM json_each(:KELIMELER) w WHERE instr(a.AD, w.value) = 0)") +
                            ve + QStringLiteral(" LIMIT :SINIR");
        }
        // Each part is wrapped in a subselect so that its own LIMIT is allowed inside the UNION.
        for (QString& p : parcalar)
            p = QStringLiteral("SELECT rid FROM (") + p + u')';
        // UNION removes rowids found by several parts; the outer LIMIT caps the total.
        aday = parcalar.join(QStringLiteral(" UNION ")) + QStringLiteral(" LIMIT :SINIR");
    }
    // A blank CARIKOD becomes an empty string, which the template reads as no customer.
    return tamamla(k, aday, musteri, resimli, k.metin("CARIKOD").trimmed());
}

// One product by its trimmed exact code, in the staff shape without pictures, so closed products
// are found too.
KatalogSorgusu stokBilgiSorgusu(const QString& stokKodu, const QString& cariKod) {
    // Kurucu needs a values hash to refer to, even though nothing is read from it here.
    const QHash<QString, QVariant> yok;
    Kurucu k(yok);
    k.bagla(QStringLiteral("STOK_KODU"), stokKodu.trimmed());
    return tamamla(k, QStringLiteral("SELECT s.rowid FROM TBLSTSABIT s WHERE s.STOK_KODU = :STOK_KODU"), false, false,
                   cariKod.trimmed());
}

// The caller's candidate statement must yield stock-master rowids and may use the template's CTEs.
// Its parameters are bound in the given order, before CARIKOD.
KatalogSorgusu urunSorgusu(const QString& aday, const db::ParamList& adayParametreleri, const QString& cariKod,
                           bool musteri) {
    const QHash<QString, QVariant> yok;
    Kurucu k(yok);
    for (const db::Param& p : adayParametreleri)
        k.bagla(p.name, p.value);
    return tamamla(k, aday, musteri, false, cariKod.trimmed());
}

// Orders the rows by stok_kodu with the Turkish UTF-8 comparison. The input is returned as is when
// the column is missing, there are fewer than two rows, or the rows are already in order.
db::ResultSet stokKodunaGore(db::ResultSet rows) {
    const int kod = rows.columnIndex(QStringLiteral("stok_kodu"));
    const int n = rows.rowCount();
    if (kod < 0 || n < 2)
        return rows;
    // Keys are converted to UTF-8 once, so the comparison does not convert on every call.
    std::vector<QByteArray> anahtar(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r)
        anahtar[size_t(r)] = rows.at(r, kod).toString().toUtf8();
    const auto once = [&anahtar](int a, int b) {
        const QByteArray &x = anahtar[size_t(a)], &y = anahtar[size_t(b)];
        return compareTurkishUtf8(x.constData(), int(x.size()), y.constData(), int(y.size())) < 0;
    };
    std::vector<int> sira(size_t(n), 0);
    std::iota(sira.begin(), sira.end(), 0);
    if (std::is_sorted(sira.cbegin(), sira.cend(), once))
        return rows;
    // A stable sort keeps rows with equal codes in their query order.
    std::stable_sort(sira.begin(), sira.end(), once);
    // The rows are rebuilt cell by cell in column order under the same columns, and rowsAffected
    // is carried over.
    db::ResultSet out(rows.columns());
    out.reserveRows(n);
    const int sutun = rows.columnCount();
    for (const int r : sira)
        for (int c = 0; c < sutun; ++c)
            out.appendCell(std::move(rows.at(r, c)));
    out.setRowsAffected(rows.rowsAffected());
    return out;
}

// ap_Liste and ap_ListeNew differ only in the picture column. Text parameters default to an empty
// string and flags to false.
void registerKatalogProcedures(ProcedureRegistry& registry) {
    const auto metin = [](const char* ad) {
        return ProcParamDecl{QString::fromLatin1(ad), db::ParamType::String, false, true, QString()};
    };
    const auto bit = [](const char* ad) {
        return ProcParamDecl{QString::fromLatin1(ad), db::ParamType::Boolean, false, true, false};
    };
    const QList<ProcParamDecl> listeParametreleri = {
        metin("METIN"),    metin("MARKA"),       metin("CARIKOD"), metin("ANAGRUP"),   metin("ALTGRUP1"),
        metin("ALTGRUP2"), metin("ARACMARKA"),   metin("ARACMODEL"), metin("MUADIL"),  metin("TAMAMLAYICI"),
        metin("STOKDURUM"), bit("KMP"),          bit("YENI"),      bit("ISPLASIYER")};
    for (const bool resimli : {false, true}) {
        ProcedureDef def;
        def.name = resimli ? QStringLiteral("ap_ListeNew") : QStringLiteral("ap_Liste");
        def.params = listeParametreleri;
        def.writes = false;
        // The lambda captures resimli by value, so each registered procedure keeps its own flag.
        def.body = [resimli](ProcCall& call) {
            const KatalogSorgusu q = listeSorgusu(call.values(), resimli);
            return stokKodunaGore(call.query(q.sql, q.params));
        };
        registry.add(def);
    }
    ProcedureDef bilgi;
    bilgi.name = QStringLiteral("ap_StokBilgiGetir");
    bilgi.params = {metin("STOK_KODU"), metin("CARIKOD")};
    bilgi.writes = false;
    // Returns the product's single row with prices for the given customer; an unknown code gives
    // no rows.
    bilgi.body = [](ProcCall& call) {
        const KatalogSorgusu q = stokBilgiSorgusu(call.text(QStringLiteral("STOK_KODU")), call.text(QStringLiteral("CARIKOD")));
        return stokKodunaGore(call.query(q.sql, q.params));
    };
    registry.add(bilgi);
}

} // namespace orderdb
