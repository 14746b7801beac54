#pragma once

namespace orderdb {

class ProcedureRegistry;

// The equivalence groups' procedures:
// - ap_MuadilStok @CARIKOD, @MUADILID, @ISPLASIYER: the products of one group
//   with the search's columns (stock states, balances, net prices for the
//   customer), by stock code. @MUADILID is the group code the search returns
//   ("muadil_kod") or the group's number; a customer does not see products
//   closed to customers.
// - ap_HizliStok @METIN, @MARKA, @MUADILID: the maintenance list. METIN is
//   found inside a stock or OEM code or the name (under three characters: a
//   code equal to it); MARKA the brand; MUADILID a group (number or code).
//   Without any of them, the products that are in a group. Columns IMG,
//   STOK_KODU, STOK_ADI, URETICI_KODU, STOK_BAKIYE (first search store),
//   SATIS1, MUADIL_KOD (the group's number, 0 none), MARKA, GRUP_KODU,
//   KOD_1..KOD_5, KULL1S..KULL8S; grouped products first, a group together;
//   at most 1,000 rows.
void registerMuadilProcedures(ProcedureRegistry& registry);

} // namespace orderdb
