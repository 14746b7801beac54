/*
 * Answers the small stock lookups behind hints and panels, each by running one statement on a
 * fresh db::Query bound to m_db. The two open-order texts share one SQL text: the purchase version
 * is assembled once from its lines, and the customer version is derived from it by string
 * replacement, so both stay in step. ilkSatir binds :STOKKODU, opens the query and reports whether
 * a row came back, and hucre then reads a cell of row 0. A lookup that finds no row answers an
 * empty text or 0.
 */
#include "catalogue/core/stokbilgi/stoksorgulari.h"

#include "app/core/common/turkce.h"
#include "app/core/db/query.h"
#include "catalogue/core/stokbilgi/stokipuclari.h"

#include <QVariant>
#include <exception>

namespace {

// Open incoming ('G') order lines of branch 0 of one stock code that are
// neither fully delivered nor closed ('P'): latest date and open quantity.
const char* const kAcikSatinalmaSatirlari[] = {
    "SELECT MAX(STHAR_TARIH),SUM(STHAR_GCMIK-FIRMA_DOVTUT) FROM TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0)",
    "AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='G') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> "
    "FIRMA_DOVMAL))",
    "AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> "
    "FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))",
    "AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=:STOKKODU",
    "GROUP BY STOK_KODU",
};

// The lines are joined with '\n' because the fragments carry no trailing spaces, so joining them
// directly would glue tokens such as "= 0)" and "AND" together. The function-local static builds
// the text once, on the first call.
const QString& acikSatinalmaSql() {
    static const QString sql = [] {
        QStringList satirlar;
        for (const char* s : kAcikSatinalmaSatirlari)
            satirlar << QString::fromLatin1(s);
        return satirlar.join(QLatin1Char('\n'));
    }();
    return sql;
}

// The same lines over the customers' order lines ('C'), open quantity only.
const QString& acikMusteriSiparisSql() {
    static const QString sql = [] {
        QString s = acikSatinalmaSql();
        // Both replacements must match the text in kAcikSatinalmaSatirlari exactly. If a line
        // there is reworded, QString::replace changes nothing, and this query would still read 'G'
        // lines or return two columns.
        s.replace(QLatin1String("SELECT MAX(STHAR_TARIH),SUM(STHAR_GCMIK-FIRMA_DOVTUT)"),
                  QLatin1String("SELECT SUM(STHAR_GCMIK-FIRMA_DOVTUT)"));
        s.replace(QLatin1String("STHAR_GCKOD='G'"), QLatin1String("STHAR_GCKOD='C'"));
        return s;
    }();
    return sql;
}

// Runs a one-parameter lookup on the stock code; the first row, or none.
bool ilkSatir(db::Query& q, const QString& stokKodu) {
    q.setParam(QStringLiteral("STOKKODU"), db::ParamType::String, stokKodu);
    q.open();
    return !q.eof();
}

// Precondition: ilkSatir returned true, since this reads row 0 of the result.
QVariant hucre(const db::Query& q, int sutun) {
    return q.result()->at(0, sutun);
}

} // namespace

QString StokSorgulari::acikSatinalmaMetni(const QString& stokKodu) {
    db::Query q(m_db);
    q.setSql(acikSatinalmaSql());
    if (!ilkSatir(q, stokKodu))
        return {};
    return katalog::acikSatinalmaYazisi(hucre(q, 0), hucre(q, 1));
}

QString StokSorgulari::acikMusteriSiparisMetni(const QString& stokKodu, bool plasiyer) {
    if (!plasiyer)
        return {};  // only sales reps read the customers' orders: no need to ask
    db::Query q(m_db);
    q.setSql(acikMusteriSiparisSql());
    if (!ilkSatir(q, stokKodu))
        return {};
    // Column 0 is the open quantity here, because the derived SELECT drops MAX(STHAR_TARIH).
    return katalog::acikMusteriSiparisYazisi(hucre(q, 0), plasiyer);
}

QString StokSorgulari::acikSiparisIpucu(const QString& stokKodu, bool plasiyer) {
    // The '\r' is always inserted, so a non-representative with no open purchase line gets just
    // "\r".
    return acikSatinalmaMetni(stokKodu) + QLatin1Char('\r') + acikMusteriSiparisMetni(stokKodu, plasiyer);
}

QString StokSorgulari::stokNotu(const QString& stokKodu) {
    // The note is only a hint: whatever goes wrong, the hint stays empty.
    try {
        db::Query q(m_db);
        q.setSql(QStringLiteral("EXEC ap_GetStokBilgi :STOKKODU"));
        if (!ilkSatir(q, stokKodu))
            return {};
        return db::FieldValue(hucre(q, 0)).asString();
    } catch (const std::exception&) {
        return {};
    }
}

QString StokSorgulari::tedarikciStokMetni(const QString& stokKodu, bool plasiyer) {
    db::Query q(m_db);
    q.setSql(QStringLiteral("EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI"));
    q.setParam(QStringLiteral("PLASIYERMI"), db::ParamType::Boolean, plasiyer);
    if (!ilkSatir(q, stokKodu))
        return {};
    return db::FieldValue(hucre(q, 0)).asString();
}

double StokSorgulari::dovizKuru(int dovizId) {
    db::Query q(m_db);
    q.setSql(QStringLiteral("SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID"));
    q.setParam(QStringLiteral("DOVIZ_ID"), db::ParamType::Integer, dovizId);
    q.open();
    // A missing currency and a stored rate of 0 both come back as 0.
    if (q.eof())
        return 0;
    return q.fieldByName(QStringLiteral("DOVIZ_DEGER")).asFloat();
}

QString StokSorgulari::urunBilgisi(const QString& stokKodu) {
    db::Query q(m_db);
    q.setSql(QStringLiteral("select BILGI from TBLSTOKBIL WHERE STOK_KODU=:STOKKODU"));
    // Unlike the other lookups, the stock code goes through TurkceCevir before it is bound.
    if (!ilkSatir(q, TurkceCevir(stokKodu)))
        return {};
    return q.fieldByName(QStringLiteral("BILGI")).asString();
}
