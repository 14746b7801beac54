#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <array>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace orderdb {

// One debit of a customer's account with its due date.
struct VadeliBorc {
    QDate vade;
    qint64 kurus = 0; // amount in kuruş
};

// The overdue part of a balance, in kuruş. The balance is taken as made of the
// latest debits (collections close the oldest first), so it is laid over the
// debits from the latest due date backwards. The part lying on a debit whose
// due date is more than `vadeGun` days before `bugun` is overdue. Only debits
// due within `ufukGun` days before `bugun` are looked at; a balance that they
// do not explain is not counted. A balance of zero or less has no overdue part.
// `borclar` may come in any order.
qint64 gecikmisKisim(qint64 bakiyeKurus, QList<VadeliBorc> borclar, QDate bugun, int vadeGun, int ufukGun);

// One account movement (TBLCAHAR) as the aging reads it.
struct CariHareket {
    qint64 id = 0; // INCKEYNO: the order of entry
    QDate tarih;
    QDate vade;
    QString belgeNo;
    QString aciklama;
    qint64 borc = 0;   // kuruş
    qint64 alacak = 0; // kuruş
};

// The open part of one debit after the customer's credits.
struct AcikBorc {
    CariHareket hareket;
    qint64 acik = 0; // kuruş, > 0
    int gun = 0;     // days since the due date: > 0 overdue, 0 due today, < 0 not yet due
};

// Aging as a finance system does it: every credit of the account (payments,
// cheques, returns) closes debits in due-date order, first in first out (the
// same due date in entry order); what is left of each debit is open. Answers
// the open debits in document-date order (then entry order). A customer whose
// credits cover every debit has none.
QList<AcikBorc> acikBorclar(const QList<CariHareket>& hareketler, QDate bugun);

// The age buckets of the regional list, by days since the due date:
// [-60..0], [1..15], [16..30], [31..45], [46..90], [91..360]. Answers the
// bucket (0..5), or -1 for days outside every bucket.
int yasDilimi(int gun);
using YasDilimleri = std::array<qint64, 6>; // kuruş per bucket
YasDilimleri yasDilimleri(const QList<AcikBorc>& acik);

// pay / payda in hundredths, rounded to the nearest with ties to even
// (payda > 0): the average days of amounts weighted by their days.
qint64 yuzdeBolCiftYuvarla(qint64 pay, qint64 payda);

// dbo.af_YaslandirmaToplami(customer code, balance, overdue-days threshold,
// horizon days): gecikmisKisim over the customer's debits in TBLCAHAR, as an
// amount with two decimals. The reading statement is prepared once per
// connection and kept until the connection closes.
void yaslandirmaToplamiFn(sqlite3_context* ctx, int argc, sqlite3_value** argv);

} // namespace orderdb
