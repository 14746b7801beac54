#pragma once

#include "app/core/report/report.h"

#include <QDateTime>
#include <QString>

namespace db {
class Query;
class StoredProc;
} // namespace db

// The aging of a customer as the order database computes it: the printed
// report's data set, the on-screen tab's data set and the regional list.
namespace yaslandirma {

inline constexpr int kZamanAsimi = 90; // seconds, both aging data sets

// spYaslandirma: closed, parameters cleared, "ap_GetYaslandirma" with
// @CARIKOD = `cariKod` and its outputs, opened.
void yaslandirmaAc(db::StoredProc& sp, const QString& cariKod);
// spYaslandirmaRNK: the same with "ap_GetYaslandirmaRNK" and its outputs.
void yaslandirmaRnkAc(db::StoredProc& sp, const QString& cariKod);
// qryPlasiyerYaslandirma: "EXEC ap_BolgeYaslandirmaListesi :PLASIYERKODU",
// NULL (every region) when `plasiyerKodu` is empty.
void bolgeListesiAc(db::Query& q, const QString& plasiyerKodu);

// The variables of the printed report YaslandirmaReport.
struct RaporDegiskenleri {
    QString CariKod, CariIsim, CariAdres, CariIL, CariILCE, CariTEL, FirmaUnvan, KOSUL, CariGun, BorcToplami,
        OdemeTarihi;
};

// Fills the variables from an opened spYaslandirma (after a customer's rows
// came back: its last row gives BorcToplami); `plasiyer`: the condition code
// is shown, a customer user's report leaves it empty.
RaporDegiskenleri raporDegiskenleri(const db::StoredProc& sp, const QString& cariKod,
                                    const QString& firmaUnvan, bool plasiyer);
void degiskenleriYaz(const RaporDegiskenleri& d, report::Report& r);

} // namespace yaslandirma
