/*
 * Builds customer account statements from the TBLCAHAR movements and registers them as procedures,
 * plus a SQL function that counts a document's electronic documents. ekstre does the shared work.
 * It sums everything before the period into an opening balance and reads the tracking settings and
 * the customer's salesperson. It then streams the period's movements directly through sqlite3 into
 * a result set with a running balance. All money is kept as integer kuruş, so totals and balances
 * add exactly. The procedure bodies wrap ekstre with a different year or output, except aylikBorc,
 * which spreads the open balance over due months on its own.
 */
#include "orderdb/procedures/cariekstre.h"

#include "app/core/db/dberror.h"
#include "orderdb/engine/embeddedengine.h"
#include "orderdb/engine/procedures.h"
#include "orderdb/engine/sqlitevalues.h"
#include "orderdb/procedures/yardimci.h"

#include <QDateTime>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sqlite3.h>

namespace orderdb {

namespace {

using T = db::ParamType;

// Rounds to whole hundredths, half away from zero: 12.34 gives 1234 and -0.005 worth of rounding
// goes to the larger magnitude; a null or non-numeric variant reads as 0.
qint64 kurus(const QVariant& v) {
    return std::llround(v.toDouble() * 100.0);
}
// Code comparison ignores surrounding blanks and case, so " ft" maps like "FT". An unknown code
// comes back trimmed and upper-cased ("xy" gives "XY") rather than empty, so the row still shows a
// type.
QString ekranTuru(const QString& kod) {
    static const QString b = QStringLiteral("B"), c = QStringLiteral("C"), d = QStringLiteral("D"),
                         g = QStringLiteral("G"), j = QStringLiteral("J");
    const QString k = kod.trimmed().toUpper();
    if (k == QLatin1String("FT"))
        return b;
    if (k == QLatin1String("IA"))
        return c;
    if (k == QLatin1String("TH"))
        return d;
    if (k == QLatin1String("CK"))
        return g;
    if (k == QLatin1String("KC"))
        return j;
    return k;
}

// The carrier's tracking address of a shipment: the last six characters of
// the document number as the carrier's order number. Empty unless the
// carrier's address is an http(s) address.
QString kargoAdresi(const QString& taban, const QString& musteriNo, const QString& belgeNo) {
    // Without a valid http or https base that has a host, no link is built, and the caller then
    // leaves both KARGO and KARGOHTML empty for the row.
    QUrl url(taban.trimmed());
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
        url.host().isEmpty())
        return QString();
    QString yol = url.path();
    // Trailing slashes are removed first so the fixed page path is joined with exactly one slash:
    // a base path "/x//" becomes "/x/iactive/...".
    while (yol.endsWith(QLatin1Char('/')))
        yol.chop(1);
    url.setPath(yol + QStringLiteral("/iactive/mngkargo_gonderitakip.asp"));
    QUrlQuery q;
    // right(6) uses a shorter number whole, so "ABC0001234" gives "001234" and "A12" gives "A12".
    // Values are percent-encoded before being added, and FullyEncoded output keeps that encoding.
    q.addQueryItem(QStringLiteral("txtSiparisNo"),
                   QString::fromUtf8(QUrl::toPercentEncoding(belgeNo.right(6))));
    q.addQueryItem(QStringLiteral("musterino"), QString::fromUtf8(QUrl::toPercentEncoding(musteriNo)));
    url.setQuery(q);
    return url.toString(QUrl::FullyEncoded);
}

// Half-open period: movements with bas <= TARIH < son.
struct Donem {
    QDate bas; // first day
    QDate son; // first day after
};

// Calendar year of today's year minus geri: 0 is this year, 1 the previous. For year Y it covers
// Y-01-01 00:00 up to but not including (Y+1)-01-01.
Donem yil(int geri) {
    const int y = QDate::currentDate().year() - geri;
    return {QDate(y, 1, 1), QDate(y + 1, 1, 1)};
}

// The statement rows and the kuruş totals of all debit and credit shown, the opening row included.
struct Ekstre {
    db::ResultSet rows;
    qint64 borc = 0;
    qint64 alacak = 0;
};

// CARIKOD is read from the call. The queries must run in this order: the opening sum first,
// because bakiye starts from it, then the lookups the row loop needs.
Ekstre ekstre(ProcCall& call, const Donem& d) {
    const QString cari = call.text(QStringLiteral("CARIKOD"));
    const QDateTime bas(d.bas, QTime(0, 0));
    const QDateTime son(d.son, QTime(0, 0));
    Ekstre e;
    e.rows =
        db::ResultSet({QStringLiteral("TARIH"), QStringLiteral("BELGE_NO"), QStringLiteral("ACIKLAMA"),
                       QStringLiteral("PLASIYER_KODU"), QStringLiteral("VADE_TARIHI"), QStringLiteral("BORC"),
                       QStringLiteral("ALACAK"), QStringLiteral("BAKIYE"), QStringLiteral("EBELGE"),
                       QStringLiteral("KARGO"), QStringLiteral("UUID"), QStringLiteral("TIP"),
                       QStringLiteral("KARGOHTML"), QStringLiteral("HAREKET_TURU")});

    // Sums rounded kuruş of every movement dated before the period. IFNULL makes a customer with
    // no earlier movements give 0 and 0 rather than NULL, so row 0 always exists.
    const db::ResultSet devir = call.query(
        QStringLiteral("SELECT IFNULL(SUM(ROUND(BORC * 100)), 0), IFNULL(SUM(ROUND(ALACAK * 100)), 0) "
                       "FROM TBLCAHAR WHERE CARI_KOD = :CARI AND TARIH < :BAS"),
        {param("CARI", cari), param("BAS", bas)});
    // Positive means a net debit: 50000 kuruş debit against 20000 credit gives 30000.
    const qint64 devirBakiye = devir.at(0, 0).toLongLong() - devir.at(0, 1).toLongLong();

    const db::ResultSet ayar = call.query(
        QStringLiteral(
            "SELECT IFNULL(KARGOTAKIP_ADRES, ''), IFNULL(KARGOTAKIP_MUSTERINO, '') FROM TB_AYARLAR "
            "ORDER BY ID LIMIT 1"),
        db::ParamList());
    // Only the first settings row by ID is used. With no settings row the base is empty, and
    // kargoAdresi then builds no links.
    const QString kargoTaban = ayar.rowCount() ? ayar.at(0, 0).toString() : QString();
    const QString kargoMusteri = ayar.rowCount() ? ayar.at(0, 1).toString() : QString();

    const db::ResultSet plasiyer = call.query(
        QStringLiteral("SELECT IFNULL(PLASIYER_KODU, '') FROM tb_carisabit WHERE CARI_KOD = :CARI"),
        {param("CARI", cari)});
    // Fallback salesperson for movements whose own PLASIYER_KODU is NULL; empty when the customer
    // has no master row.
    const QString cariPlasiyer = plasiyer.rowCount() ? plasiyer.at(0, 0).toString() : QString();

    const db::ResultSet sayi = call.query(
        QStringLiteral(
            "SELECT COUNT(*) FROM TBLCAHAR WHERE CARI_KOD = :CARI AND TARIH >= :BAS AND TARIH < :SON"),
        {param("CARI", cari), param("BAS", bas), param("SON", son)});
    // Capacity for the period's movements plus one possible opening row.
    e.rows.reserveRows(sayi.at(0, 0).toInt() + 1);
    qint64 bakiye = 0;
    // The opening row is added only for a nonzero carry-over and goes into one column by sign. A
    // carry-over of -30000 becomes ALACAK 300.00 with BAKIYE -300.00. Its amounts enter the
    // totals, so the last BAKIYE equals borc minus alacak.
    if (devirBakiye != 0) {
        const qint64 b = devirBakiye > 0 ? devirBakiye : 0;
        const qint64 a = devirBakiye < 0 ? -devirBakiye : 0;
        e.borc += b;
        e.alacak += a;
        bakiye = devirBakiye;
        e.rows.appendRow({bas, QString(), QStringLiteral("Devir"), QString(), bas, tl(b), tl(a), tl(bakiye),
                          QString(), QString(), QString(), QString(), QString(), QStringLiteral("A")});
    }

    // The year's movements straight from SQLite: a long statement is read
    // once, without an intermediate result.
    static const char kSql[] =
        "SELECT h.TARIH, IFNULL(h.BELGE_NO, ''), IFNULL(h.ACIKLAMA, ''), h.PLASIYER_KODU, h.VADE_TARIHI, "
        "CAST(ROUND(h.BORC * 100) AS INTEGER), CAST(ROUND(h.ALACAK * 100) AS INTEGER), "
        "IFNULL(h.HAREKET_TURU, ''), e.UUID, e.TIP, "
        "IFNULL(k.ACIK2, '') "
        "FROM TBLCAHAR h "
        "LEFT JOIN TB_EBELGE e ON e.BELGE_NO = h.BELGE_NO AND e.CARI_KOD = h.CARI_KOD "
        "LEFT JOIN TBLFATUEK k ON k.FKOD = '1' AND k.FATIRSNO = h.BELGE_NO AND k.CKOD = h.CARI_KOD "
        "WHERE h.CARI_KOD = ?1 AND h.TARIH >= ?2 AND h.TARIH < ?3 ORDER BY h.TARIH, h.INCKEYNO";
    sqlite3* db = call.engine().handle();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, kSql, -1, &st, nullptr) != SQLITE_OK)
        throw db::DbError(QString::fromUtf8(sqlite3_errmsg(db)));
    // Finalizes the statement on every exit, including the throws during stepping.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> kapat(st, sqlite3_finalize);
    // Period bounds are bound as the text dateTimeToText produces, so the range compares text.
    // SQLITE_TRANSIENT makes SQLite copy the buffers.
    const QByteArray basText = dateTimeToText(bas).toUtf8(), sonText = dateTimeToText(son).toUtf8();
    bindText(st, 1, cari);
    sqlite3_bind_text(st, 2, basText.constData(), int(basText.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, sonText.constData(), int(sonText.size()), SQLITE_TRANSIENT);

    // Reads a column as a QString through columnText.
    const auto metin = [st](int c) { return columnText(st, c); };
    // Consecutive movements share their dates: each text is read into a date once.
    QByteArray sonTarihMetni[2];
    // Slot 0 caches TARIH and slot 1 caches VADE_TARIHI. Each slot keeps the last raw text and its
    // parsed value, and they change together.
    QVariant sonTarih[2];
    const auto tarih = [&](int c, int slot) {
        // A NULL column gives an empty text, which yields a null QVariant rather than a parsed
        // date.
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        // fromRawData only wraps SQLite's buffer for the comparison. That buffer is valid only
        // until the next step, so a changed text is deep-copied into the slot.
        const QByteArray t = QByteArray::fromRawData(p ? p : "", p ? sqlite3_column_bytes(st, c) : 0);
        if (t != sonTarihMetni[slot]) {
            sonTarihMetni[slot] = QByteArray(t.constData(), t.size());
            sonTarih[slot] = t.isEmpty() ? QVariant() : QVariant(textToDateTime(QString::fromLatin1(t)));
        }
        return sonTarih[slot];
    };
    // One shared marker string for the EBELGE and KARGO cells.
    const QString getir = QStringLiteral("Getir");
    int rc;
    // Each row adds its kuruş to the totals and the running balance. With an opening of 30000, a
    // 10000 debit and then a 25000 credit give BAKIYE 400.00 and then 150.00.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const qint64 b = sqlite3_column_int64(st, 5);
        const qint64 a = sqlite3_column_int64(st, 6);
        e.borc += b;
        e.alacak += a;
        bakiye += b - a;
        const QString tur = ekranTuru(metin(7));
        const QString belge = metin(1);
        // A row counts as having an electronic document only when the join found a non-empty UUID;
        // otherwise UUID and TIP are left empty even if present.
        const bool ebelge = sqlite3_column_type(st, 8) != SQLITE_NULL && sqlite3_column_bytes(st, 8) > 0;
        QString kargo;
        // A tracking link is considered only for type "B" rows whose invoice-extra ACIK2 is
        // non-blank after trimming, and still depends on a usable base address.
        if (tur == QLatin1String("B") && sqlite3_column_bytes(st, 10) > 0 && !metin(10).trimmed().isEmpty())
            kargo = kargoAdresi(kargoTaban, kargoMusteri, belge);
        // A NULL movement salesperson falls back to the customer's; an empty string is kept as it
        // is.
        const QString pls = sqlite3_column_type(st, 3) == SQLITE_NULL ? cariPlasiyer : metin(3);
        // Exactly fourteen cells per row in the header's column order; adding or reordering a
        // column means changing both places.
        e.rows.appendCell(tarih(0, 0));
        e.rows.appendCell(belge);
        e.rows.appendCell(metin(2));
        e.rows.appendCell(pls);
        e.rows.appendCell(tarih(4, 1));
        e.rows.appendCell(tl(b));
        e.rows.appendCell(tl(a));
        e.rows.appendCell(tl(bakiye));
        e.rows.appendCell(ebelge ? getir : QString());
        e.rows.appendCell(kargo.isEmpty() ? QString() : getir);
        e.rows.appendCell(ebelge ? metin(8) : QString());
        e.rows.appendCell(ebelge ? metin(9) : QString());
        e.rows.appendCell(std::move(kargo));
        e.rows.appendCell(tur);
    }
    // Any step result other than DONE is thrown as an error, discarding the rows built so far.
    if (rc != SQLITE_DONE)
        throw db::DbError(QString::fromUtf8(sqlite3_errmsg(db)));
    return e;
}

// The current year's statement, with the debit and credit totals set in the TBORC and TALACAK
// outputs.
db::ResultSet cariHareket(ProcCall& call) {
    Ekstre e = ekstre(call, yil(0));
    call.setOutput(QStringLiteral("TBORC"), tl(e.borc));
    call.setOutput(QStringLiteral("TALACAK"), tl(e.alacak));
    return std::move(e.rows);
}

// The outputs are set after the statement is built. When the customer has no master row, every
// detail output is an empty string.
db::ResultSet cariHareketDokumu(ProcCall& call) {
    db::ResultSet rows = cariHareket(call);
    const db::ResultSet c = call.query(
        QStringLiteral("SELECT IFNULL(CARI_ISIM, ''), IFNULL(ADRES1, ''), IFNULL(IL, ''), IFNULL(ILCE, ''), "
                       "IFNULL(TELEFON, '') FROM tb_carisabit WHERE CARI_KOD = :CARI"),
        {param("CARI", call.text(QStringLiteral("CARIKOD")))});
    // Names in the same order as the selected columns; index i pairs name and column.
    const char* const adlar[] = {"CARIISIM", "CARIADRES", "CARIL", "CARIILCE", "CARITEL"};
    for (int i = 0; i < 5; ++i)
        call.setOutput(QString::fromLatin1(adlar[i]), c.rowCount() ? c.at(0, i).toString() : QString());
    return rows;
}

// No totals outputs: only the rows of the previous year.
db::ResultSet oncekiSeneHareket(ProcCall& call) {
    return std::move(ekstre(call, yil(1)).rows);
}

// One row holding the previous year's debit and credit totals, opening row included.
db::ResultSet oncekiSeneToplam(ProcCall& call) {
    const Ekstre e = ekstre(call, yil(1));
    db::ResultSet out({QStringLiteral("BORC"), QStringLiteral("ALACAK")});
    out.appendRow({tl(e.borc), tl(e.alacak)});
    return out;
}

// Spreads the customer's whole open balance over the due months of the debits, most recent due
// dates first.
db::ResultSet aylikBorc(ProcCall& call) {
    const QString cari = call.text(QStringLiteral("CARIKOD"));
    const db::ResultSet t = call.query(
        QStringLiteral(
            "SELECT IFNULL(SUM(ROUND(BORC * 100)), 0) - IFNULL(SUM(ROUND(ALACAK * 100)), 0) FROM TBLCAHAR "
            "WHERE CARI_KOD = :CARI"),
        {param("CARI", cari)});
    // Net all-time balance in kuruş. A zero or credit balance returns the two columns with no
    // rows.
    qint64 kalan = t.at(0, 0).toLongLong();
    db::ResultSet out({QStringLiteral("SURE"), QStringLiteral("BORCT")});
    if (kalan <= 0)
        return out;
    // Debits are ordered latest due date first, with ties broken by the newest entry, so the
    // balance is assigned to the newest debits.
    const db::ResultSet borclar = call.query(
        QStringLiteral("SELECT VADE_TARIHI, BORC FROM TBLCAHAR WHERE CARI_KOD = :CARI AND BORC > 0 "
                       "ORDER BY VADE_TARIHI DESC, INCKEYNO DESC"),
        {param("CARI", cari)});
    std::map<QDate, qint64> aylar; // first day of the month -> open amount
    // Each debit takes at most what is left. With a balance of 15000 and debits of 10000 (March),
    // 8000 (February) and 7000 (January), March gets 10000, February 5000, and January nothing.
    for (int i = 0; i < borclar.rowCount() && kalan > 0; ++i) {
        const qint64 acik = std::min(kurus(borclar.at(i, 1)), kalan);
        // Amounts are grouped under the first day of their due month.
        const QDate vade = borclar.at(i, 0).toDateTime().date();
        aylar[QDate(vade.year(), vade.month(), 1)] += acik;
        kalan -= acik;
    }
    // std::map orders by month, so the rows come out oldest month first.
    for (const auto& [ay, k] : aylar) {
        // SURE runs from the first to the last day of the month; addMonths(1).addDays(-1) gives
        // 29.02 in a leap year.
        const QString sure = ay.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ") +
                             ay.addMonths(1).addDays(-1).toString(QStringLiteral("dd.MM.yyyy"));
        out.appendRow({sure, tl(k)});
    }
    return out;
}

} // namespace

// SQL function with two arguments. If either argument is NULL it returns 0 without querying;
// otherwise it returns the count of matching TB_EBELGE rows.
void eBelgeFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_int(ctx, 0);
    sqlite3* db = sqlite3_context_db_handle(ctx);
    sqlite3_stmt* stmt = nullptr;
    // Prepared and finalized on each call, using the connection the function runs in.
    static const char kSql[] = "SELECT COUNT(*) FROM TB_EBELGE WHERE BELGE_NO = ?1 AND CARI_KOD = ?2";
    if (sqlite3_prepare_v2(db, kSql, -1, &stmt, nullptr) != SQLITE_OK)
        return sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
    bindText(stmt, 1, valueText(argv[0]));
    bindText(stmt, 2, valueText(argv[1]));
    // COUNT(*) always yields one row, so a non-ROW result is reported as an SQL error carrying the
    // connection's message.
    if (sqlite3_step(stmt) == SQLITE_ROW)
        sqlite3_result_int(ctx, sqlite3_column_int(stmt, 0));
    else
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
    // Runs on both paths, so the statement is released after success or error.
    sqlite3_finalize(stmt);
}

// Every procedure takes CARIKOD. Numeric outputs are declared Float with 0.0 and text outputs
// String with an empty default, matching the setOutput calls in the bodies.
void registerCariEkstreProcedures(ProcedureRegistry& registry) {
    const auto sayi = [](const char* ad) { return cikti(ad, T::Float, 0.0); };
    const auto metin = [](const char* ad) { return cikti(ad, T::String, QString()); };
    const QList<ProcParamDecl> cari = {girdi("CARIKOD")};
    registry.add(
        {QStringLiteral("ap_CariHareket"), cari + QList{sayi("TBORC"), sayi("TALACAK")}, cariHareket, false});
    registry.add({QStringLiteral("ap_CariHareketDokumu"),
                  cari + QList{sayi("TBORC"), sayi("TALACAK"), metin("CARIISIM"), metin("CARIADRES"),
                               metin("CARIL"), metin("CARIILCE"), metin("CARITEL")},
                  cariHareketDokumu, false});
    registry.add({QStringLiteral("ap_OncekiSeneCariHareket"), cari, oncekiSeneHareket, false});
    registry.add({QStringLiteral("ap_OncekiSeneCariToplam"), cari, oncekiSeneToplam, false});
    registry.add({QStringLiteral("ap_GetAylikBorc"), cari, aylikBorc, false});
}

} // namespace orderdb
