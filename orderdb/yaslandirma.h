#pragma once

#include <QDate>
#include <QList>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace orderdb {

// One debit of a customer's account with its due date.
struct VadeliBorc {
    QDate vade;
    qint64 kurus = 0;  // amount in kuruş
};

// The overdue part of a balance, in kuruş. The balance is taken as made of the
// latest debits (collections close the oldest first), so it is laid over the
// debits from the latest due date backwards. The part lying on a debit whose
// due date is more than `vadeGun` days before `bugun` is overdue. Only debits
// due within `ufukGun` days before `bugun` are looked at; a balance that they
// do not explain is not counted. A balance of zero or less has no overdue part.
// `borclar` may come in any order.
qint64 gecikmisKisim(qint64 bakiyeKurus, QList<VadeliBorc> borclar, QDate bugun, int vadeGun, int ufukGun);

// dbo.af_YaslandirmaToplami(customer code, balance, overdue-days threshold,
// horizon days): gecikmisKisim over the customer's debits in TBLCAHAR, as an
// amount with two decimals.
void yaslandirmaToplamiFn(sqlite3_context* ctx, int argc, sqlite3_value** argv);

} // namespace orderdb
