/*
 * Implements the two equivalence-group procedures. ap_MuadilStok turns a group, given by its code
 * or its number (grupKodu), into a candidate statement over the stock master. It hands that
 * statement to urunSorgusu, so its rows carry the catalogue search's columns and prices, and then
 * sorts them with stokKodunaGore. ap_HizliStok builds its own candidate statement by ANDing the
 * text, brand and group criteria, and splices it into kHizliStok at {ADAY}. Its text match uses
 * the FTS5 tables TB_STOKARAMA_KOD and TB_STOKARAMA_AD as a trigram prefilter, and instr confirms
 * the substring.
 */
#include "orderdb/procedures/muadil.h"

#include "orderdb/engine/procedures.h"
#include "orderdb/functions.h"
#include "orderdb/procedures/katalogarama.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace orderdb {

namespace {

// An input parameter whose declared type follows the value's own QVariant type.
db::Param girdi(const QString& ad, const QVariant& deger) {
    return {ad, db::paramTypeOf(deger), db::ParamDir::Input, deger};
}

// The group code of a group given by its code or by its number; empty when
// there is no such group.
QString grupKodu(ProcCall& call, const QString& verilen) {
    const QString v = verilen.trimmed();
    if (v.isEmpty())
        return {};
    // The value is tried as a group code first and only then as a number, so "12" finds the group
    // whose code is "12" before the group whose MUADILID is 12.
    const db::ResultSet kod = call.query(QStringLiteral("SELECT MUADIL_GRUP FROM TB_MUADILGRUP WHERE MUADIL_GRUP = :K"),
                                         {girdi(QStringLiteral("K"), v)});
    if (kod.rowCount())
        return kod.at(0, 0).toString();
    bool sayi = false;
    const qlonglong no = v.toLongLong(&sayi);
    // Text that is not a positive integer finds nothing by number.
    if (!sayi || no <= 0)
        return {};
    const db::ResultSet numara = call.query(
        QStringLiteral("SELECT MUADIL_GRUP FROM TB_MUADILGRUP WHERE MUADILID = :N"), {girdi(QStringLiteral("N"), no)});
    return numara.rowCount() ? numara.at(0, 0).toString() : QString();
}

// Up to `enFazla` trigrams of a folded text, spread over it, as FTS5 terms.
QString trigramIfadesi(const QString& metin, int enFazla) {
    // Counts code points, so a character outside the BMP counts once. n is the number of trigrams,
    // which is zero or less for a text under three code points and then gives an empty expression.
    const QList<uint> kod = metin.toUcs4();
    const int n = int(kod.size()) - 2;
    QStringList out;
    for (int k = 0; k < qMin(n, enFazla); ++k) {
        // When there are more trigrams than enFazla, the starts are spread evenly from the first
        // to the last. For example, 10 code points give n = 8, and with enFazla 4 the starts are
        // 0, 2, 4 and 7, so both ends of the text are covered.
        const int i = enFazla >= n ? k : int(qint64(k) * (n - 1) / (enFazla - 1));
        QString t = QString::fromUcs4(reinterpret_cast<const char32_t*>(kod.constData()) + i, 3);
        // Inside an FTS5 string a double quote is written twice, and the quoted form makes the
        // trigram a literal term rather than query syntax.
        t.replace(u'"', QStringLiteral("\"\""));
        const QString terim = u'"' + t + u'"';
        // A repeated trigram is kept once: "aaaa" yields "aaa" at starts 0 and 1 but gives one
        // term.
        if (!out.contains(terim))
            out << terim;
    }
    return out.join(QStringLiteral(" AND "));
}

QString json(const QStringList& liste) {
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(liste)).toJson(QJsonDocument::Compact));
}

db::ResultSet muadilStok(ProcCall& call) {
    const QString kod = grupKodu(call, call.text(QStringLiteral("MUADILID")));
    const bool musteri = !call.value(QStringLiteral("ISPLASIYER")).toBool();
    // Without a group, the candidate statement yields no rows, so the result is empty but still
    // has the search's columns. For a customer, closed products are already left out of the
    // candidates.
    const QString aday = kod.isEmpty()
                             ? QStringLiteral("SELECT NULL WHERE 0")
                             : QStringLiteral("SELECT s.rowid FROM TBLSTSABIT s WHERE s.MUADIL_GRUP = :MUADIL_GRUP") +
                                   (musteri ? QStringLiteral(" AND s.MUSTERIYE_KAPALI = 0") : QString());
    const db::ParamList p = kod.isEmpty() ? db::ParamList{} : db::ParamList{girdi(QStringLiteral("MUADIL_GRUP"), kod)};
    const KatalogSorgusu q = urunSorgusu(aday, p, call.text(QStringLiteral("CARIKOD")), musteri);
    return stokKodunaGore(call.query(q.sql, q.params));
}

const char kHizliStok[] = R"SQL(
SELECT EXISTS (SELECT 1 FROM TBLEVRAK e WHERE e.KOD = s.STOK_KODU) AS IMG,
       s.STOK_KODU, s.STOK_ADI, IFNULL(s.URETICI_KODU, '') AS URETICI_KODU,
       IFNULL((SELECT d.GIRIS_MIK - d.CIKIS_MIK FROM TB_STOKDEPO d
               WHERE d.STOK_KODU = s.STOK_KODU AND d.DEPO_KODU = (SELECT DEPO_KODU FROM TB_ARAMADEPO WHERE SIRA = 0)), 0.0) AS STOK_BAKIYE,
       s.SATIS_FIAT1 AS SATIS1, IFNULL(m.MUADILID, 0) AS MUADIL_KOD, IFNULL(s.MARKA, '') AS MARKA,
       IFNULL(s.GRUP_KODU, '') AS GRUP_KODU, IFNULL(s.KOD_1, '') AS KOD_1, IFNULL(s.KOD_2, '') AS KOD_2,
       '' AS KOD_3, '' AS KOD_4, '' AS KOD_5,
       IFNULL(x.KULL1S, '') AS KULL1S, IFNULL(x.KULL2S, '') AS KULL2S, IFNULL(x.KULL3S, '') AS KULL3S,
       IFNULL(x.KULL4S, '') AS KULL4S, IFNULL(x.KULL5S, '') AS KULL5S, IFNULL(x.KULL6S, '') AS KULL6S,
       IFNULL(x.KULL7S, '') AS KULL7S, IFNULL(x.KULL8S, '') AS KULL8S
FROM ({ADAY}) a JOIN TBLSTSABIT s ON s.rowid = a.rid
     LEFT JOIN TB_STOKSABIT m ON m.STOK_KODU = s.STOK_KODU
     LEFT JOIN TBLSTSABITEK x ON x.STOK_KODU = s.STOK_KODU
ORDER BY IFNULL(m.MUADILID, 0) = 0, IFNULL(m.MUADILID, 0), s.STOK_KODU
LIMIT 1000)SQL";

db::ResultSet hizliStok(ProcCall& call) {
    db::ParamList p;
    QStringList kosullar;  // over the stock master, alias s
    const QString metin = call.text(QStringLiteral("METIN")).trimmed();
    const QString aranan = aramaMetni(metin);
    QString metinAdayi;
    if (!aranan.isEmpty()) {
        // Length is counted in code points of the folded text: three or more take the trigram
        // route, shorter texts an exact match.
        if (aranan.toUcs4().size() >= 3) {
            p << girdi(QStringLiteral("ARANAN"), aranan) << girdi(QStringLiteral("FTS_KOD"), trigramIfadesi(aranan, 4));
            // FTS only narrows the rows to those holding the sampled trigrams (at most four); the
            // instr test then requires the whole folded text inside the code or the OEM code.
            QStringList parcalar{QStringLiteral("SELECT k.rowid AS rid FROM TB_STOKARAMA_KOD(:FTS_KOD) k "
                                                "WHERE instr(k.KOD, :ARANAN) > 0 OR instr(k.OEM, :ARANAN) > 0")};
            // Words under three code points add no FTS term, but they still go into KELIMELER, so
            // NOT EXISTS still demands every word inside the name. When no word reaches three code
            // points, the name branch is left out and only codes are searched.
            const QStringList kelimeler = aramaKelimeleri(metin);
            QStringList terimler;
            for (const QString& w : kelimeler)
                if (w.toUcs4().size() >= 3)
                    terimler << trigramIfadesi(w, 4);
            if (!terimler.isEmpty()) {
                p << girdi(QStringLiteral("FTS_AD"), terimler.join(QStringLiteral(" AND ")))
                  << girdi(QStringLiteral("KELIMELER"), json(kelimeler));
                parcalar << QStringLiteral("SELECT a.rowid AS rid FROM TB_STOKARAMA_AD(:FTS_AD) a WHERE NOT EXISTS "
                                           "(SELECT 1 FROM json_each(:KELIMELER) w WHERE instr(a.AD, w.value) = 0)");
            }
            metinAdayi = parcalar.join(QStringLiteral(" UNION "));
        } else {
            // A short text is compared unfolded, only trimmed, for equality with STOK_KODU or
            // URETICI_KODU.
            p << girdi(QStringLiteral("METIN_T"), metin);
            metinAdayi = QStringLiteral("SELECT rowid AS rid FROM TBLSTSABIT WHERE STOK_KODU = :METIN_T OR URETICI_KODU = :METIN_T");
        }
        kosullar << QStringLiteral("s.rowid IN (%1)").arg(metinAdayi);
    }
    const QString marka = call.text(QStringLiteral("MARKA")).trimmed();
    if (!marka.isEmpty()) {
        p << girdi(QStringLiteral("MARKA_T"), marka);
        // The brand is compared exactly, after trimming only.
        kosullar << QStringLiteral("s.MARKA = :MARKA_T");
    }
    const QString muadil = call.text(QStringLiteral("MUADILID")).trimmed();
    if (!muadil.isEmpty()) {
        // A group that does not exist finds nothing.
        const QString kod = grupKodu(call, muadil);
        if (kod.isEmpty()) {
            // The constant false condition empties the whole AND instead of dropping the
            // criterion.
            kosullar << QStringLiteral("0");
        } else {
            p << girdi(QStringLiteral("MUADIL_GRUP"), kod);
            kosullar << QStringLiteral("s.MUADIL_GRUP = :MUADIL_GRUP");
        }
    }
    QString aday;
    if (kosullar.isEmpty()) {
        // With no criterion, the list holds every product whose TB_STOKSABIT row has a group
        // number above 0.
        aday = QStringLiteral("SELECT s.rowid AS rid FROM TB_STOKSABIT m JOIN TBLSTSABIT s ON s.STOK_KODU = m.STOK_KODU "
                              "WHERE m.MUADILID > 0");
    } else {
        aday = QStringLiteral("SELECT s.rowid AS rid FROM TBLSTSABIT s WHERE ") + kosullar.join(QStringLiteral(" AND "));
    }
    QString sql = QString::fromLatin1(kHizliStok).trimmed();
    // Every criterion value is bound through p; only fixed statement texts are spliced in.
    sql.replace(QLatin1String("{ADAY}"), aday);
    return call.query(sql, p);
}

} // namespace

void registerMuadilProcedures(ProcedureRegistry& registry) {
    const auto metin = [](const char* ad) {
        return ProcParamDecl{QString::fromLatin1(ad), db::ParamType::String, false, true, QString()};
    };
    ProcedureDef stok;
    stok.name = QStringLiteral("ap_MuadilStok");
    stok.params = {metin("CARIKOD"), metin("MUADILID"),
                   ProcParamDecl{QStringLiteral("ISPLASIYER"), db::ParamType::Boolean, false, true, false}};
    stok.writes = false;
    stok.body = muadilStok;
    registry.add(stok);

    ProcedureDef hizli;
    hizli.name = QStringLiteral("ap_HizliStok");
    hizli.params = {metin("METIN"), metin("MARKA"), metin("MUADILID")};
    hizli.writes = false;
    hizli.body = hizliStok;
    registry.add(hizli);
}

} // namespace orderdb
