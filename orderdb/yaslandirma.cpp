/*
 * Computes receivable aging in kuruş: the overdue part of a balance laid over the latest debits,
 * the open debits left after credits close them first in first out, the age buckets, and a
 * percentage division with ties to even. yaslandirmaToplamiFn is the SQL scalar function over the
 * first of these. It reads one customer's debits from TBLCAHAR, latest first, and stops as soon as
 * further rows cannot change the answer. It then hands them to gecikmisKisim. Its prepared
 * statement is kept as auxiliary data of the call, so it is reused across the rows of the calling
 * query.
 */
#include "orderdb/yaslandirma.h"

#include "orderdb/engine/sqlitevalues.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <sqlite3.h>

namespace orderdb {

qint64 gecikmisKisim(qint64 bakiyeKurus, QList<VadeliBorc> borclar, QDate bugun, int vadeGun, int ufukGun) {
    if (bakiyeKurus <= 0)
        return 0;
    // Latest due date first, so the balance lies on the newest debits. Example: balance 150000,
    // debits due 10 days ago (100000) and 50 days ago (80000), vadeGun 30. The first takes 100000
    // and is not overdue; the second takes the remaining 50000, which is overdue, so 50000 is
    // answered.
    std::stable_sort(borclar.begin(), borclar.end(),
                     [](const VadeliBorc& a, const VadeliBorc& b) { return a.vade > b.vade; });
    const QDate ufuk = bugun.addDays(-qint64(ufukGun));
    qint64 kalan = bakiyeKurus;
    qint64 gecikmis = 0;
    for (const VadeliBorc& b : borclar) {
        // The walk ends at the first debit without a valid due date or due before the horizon;
        // whatever balance is still left is not counted.
        if (kalan <= 0 || !b.vade.isValid() || b.vade < ufuk)
            break;
        if (b.kurus <= 0)
            continue;
        const qint64 acik = std::min(b.kurus, kalan);
        if (b.vade.daysTo(bugun) > vadeGun)
            gecikmis += acik;
        kalan -= acik;
    }
    return gecikmis;
}

QList<AcikBorc> acikBorclar(const QList<CariHareket>& hareketler, QDate bugun) {
    QList<const CariHareket*> borclar;
    qint64 alacak = 0;
    // All credits are summed first, wherever they stand, and are then spent on the debits; one row
    // may carry both a debit and a credit.
    for (const CariHareket& h : hareketler) {
        alacak += h.alacak;
        if (h.borc > 0)
            borclar.append(&h);
        else
            alacak -= h.borc; // a negative debit is a credit
    }
    // Due-date order, with entry order for ties, is the order in which credits close debits. The
    // pointers refer into `hareketler` and are used only within this call.
    std::sort(borclar.begin(), borclar.end(), [](const CariHareket* a, const CariHareket* b) {
        return a->vade != b->vade ? a->vade < b->vade : a->id < b->id;
    });
    QList<AcikBorc> acik;
    for (const CariHareket* b : borclar) {
        // Credit is spent up to each debit's amount, and a negative credit total closes nothing.
        // Example: credits 1200 and debits of 1000 (due first) and 500: the first closes fully,
        // and the second keeps 300 open.
        const qint64 kapanan = std::clamp<qint64>(alacak, 0, b->borc);
        alacak -= kapanan;
        if (b->borc - kapanan > 0)
            acik.append({*b, b->borc - kapanan, int(b->vade.daysTo(bugun))});
    }
    // The open list is reordered by document date; this does not affect which debits were closed.
    std::sort(acik.begin(), acik.end(), [](const AcikBorc& a, const AcikBorc& b) {
        return a.hareket.tarih != b.hareket.tarih ? a.hareket.tarih < b.hareket.tarih
                                                  : a.hareket.id < b.hareket.id;
    });
    return acik;
}

int yasDilimi(int gun) {
    // Inclusive upper bounds of the six buckets; the -60 check below is the lower bound of bucket
    // 0. Example: 31 is above 0, 15 and 30 and lands in bucket 3.
    static constexpr int kUst[] = {0, 15, 30, 45, 90, 360};
    if (gun < -60 || gun > 360)
        return -1;
    for (int i = 0; i < 6; ++i)
        if (gun <= kUst[i])
            return i;
    return -1;
}

YasDilimleri yasDilimleri(const QList<AcikBorc>& acik) {
    // Zero-initialised; open parts whose days fall outside every bucket add to no sum.
    YasDilimleri s{};
    for (const AcikBorc& a : acik)
        if (const int d = yasDilimi(a.gun); d >= 0)
            s[size_t(d)] += a.acik;
    return s;
}

qint64 yuzdeBolCiftYuvarla(qint64 pay, qint64 payda) {
    const qint64 n = pay * 100;
    qint64 q = n / payda;
    qint64 r = n % payda;
    // C++ division truncates toward zero; this turns it into floor, so the remainder lies in [0,
    // payda). Example: pay -1, payda 8: n is -100, giving q -12 and r -4, which become q -13 and r
    // 4.
    if (r < 0) { // floor division
        --q;
        r += payda;
    }
    // An exact half rounds up only when q is odd. Example: 1/8 is 12.5 hundredths and stays 12;
    // 3/8 is 37.5 and becomes 38; -12.5 from above becomes -12.
    if (2 * r > payda || (2 * r == payda && (q % 2 != 0)))
        ++q;
    return q;
}

namespace {

qint64 toKurus(double amount) {
    // Rounds to the nearest kuruş with halves away from zero, so 19.99 gives 1999 even though the
    // double is not exact.
    return std::llround(amount * 100.0);
}

// Destructor given to sqlite3_set_auxdata, so SQLite finalizes the kept statement.
void finalizeStmt(void* p) {
    sqlite3_finalize(static_cast<sqlite3_stmt*>(p));
}

} // namespace

void yaslandirmaToplamiFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // A NULL code or balance answers 0, not NULL.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_double(ctx, 0);
    const QString kod = valueText(argv[0]);
    const qint64 bakiye = toKurus(sqlite3_value_double(argv[1]));
    const int vadeGun = sqlite3_value_int(argv[2]);
    const int ufukGun = sqlite3_value_int(argv[3]);
    if (bakiye <= 0)
        return sqlite3_result_double(ctx, 0);

    // The function runs once per customer row of the calling query: the
    // reading statement is kept with the call (the horizon is a constant of
    // the calling statement) and finalized with it.
    sqlite3* db = sqlite3_context_db_handle(ctx);
    // Slot 3 binds the cache to the horizon argument, which SQLite keeps only while that argument
    // is constant in the statement; the customer list passes the literal 720.
    auto* stmt = static_cast<sqlite3_stmt*>(sqlite3_get_auxdata(ctx, 3));
    const bool yeni = !stmt;
    if (yeni) {
        static const char kSql[] = "SELECT VADE_TARIHI, BORC FROM TBLCAHAR WHERE CARI_KOD = ?1 AND BORC > 0 "
                                   "ORDER BY VADE_TARIHI DESC, INCKEYNO DESC";
        if (sqlite3_prepare_v2(db, kSql, -1, &stmt, nullptr) != SQLITE_OK)
            return sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
    }
    bindText(stmt, 1, kod);
    QList<VadeliBorc> borclar;
    const QDate bugun = QDate::currentDate();
    const QDate ufuk = bugun.addDays(-qint64(ufukGun));
    qint64 toplam = 0;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const QDate vade = textToDateTime(columnText(stmt, 0)).date();
        const qint64 borc = toKurus(sqlite3_column_double(stmt, 1));
        borclar.append({vade, borc});
        toplam += borc;
        // The row that reaches the balance is kept because it carries the last part of it. A row
        // before the horizon is kept as well, and gecikmisKisim stops at it.
        if (toplam >= bakiye || (vade.isValid() && vade < ufuk))
            break; // older debits cannot change the answer
    }
    // After a step error the result becomes the error, but the statement is still reset and
    // unbound, so a kept statement is ready for the next row.
    const bool hata = rc != SQLITE_ROW && rc != SQLITE_DONE;
    if (hata)
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (!hata)
        sqlite3_result_double(ctx, double(gecikmisKisim(bakiye, borclar, bugun, vadeGun, ufukGun)) / 100.0);
    // Handed over last: SQLite may finalize it at once (see sqlite3_set_auxdata).
    if (yeni)
        sqlite3_set_auxdata(ctx, 3, stmt, finalizeStmt);
}

} // namespace orderdb
