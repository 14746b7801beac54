#pragma once

namespace orderdb {

class ProcedureRegistry;

// Aging of a customer's open debits (acikBorclar over TBLCAHAR, the movements
// the statement and VW_CARIBAKIYE read), today as the server's date:
// - ap_GetYaslandirma @CARIKOD: one row per open debit in document-date order:
//   FISNO, ACIKLAMA, VADE, TUTAR (the debit's open amount), ADAT (TUTAR ×
//   GUN), GUN (days since the due date; negative: not yet due), TOPLAM (the
//   running total of TUTAR), TARIH. Outputs: @GECIKMEGUN = the open debt's
//   average days since its due dates weighted by amount, whole days (ties to
//   even), 0 when it is not yet due on average; @ODEMEVADE = the average due
//   date plus the customer's acceptable delay (KULL8N days); the customer's
//   name, address, province, district, telephone and condition code.
// - ap_GetYaslandirmaRNK @CARIKOD: the same rows with KirmiziMi (the due date
//   has come: GUN >= 0) first, ORTALAMA (the weighted average days of the rows
//   so far, 2 decimals, ties to even) and telafi (the overdue days, GUN when
//   positive, else 0); the outputs above (@ODEMEVADE as a date-time) and the
//   customer's additional fields @KULL2S, @KULL3S, @KULL4S, @KULL6S, @KULL8S,
//   @KULL8N.
// - ap_BolgeYaslandirmaListesi @PLASIYERKODU (NULL or empty: every sales
//   representative): one row per customer with a balance, by region and code:
//   KOD_ACIKLAMA (region), PLASIYER_KODU, IL, ILCE, CARI_KOD, CARI_ISIM,
//   KOSUL_KODU, VADE (the open debt's weighted average days, whole), BAKIYE
//   (debits less credits, as VW_CARIBAKIYE), KILIT (the lock state) and the
//   open debt by days since its due date: S1 [-60..0], S2 [1..15],
//   S3 [16..30], S4 [31..45], S5 [46..90], S6 [91..360].
void registerYaslandirmaProcedures(ProcedureRegistry& registry);

} // namespace orderdb
