#pragma once

namespace orderdb {

class ProcedureRegistry;

// The lines of one order as sales support reads them:
// - ap_SiparisDetayKalem @SIPARIS_NO: one row per line in SIRA order with the
//   product's name, brand, maker code, shelf, stock balance (in the line's
//   warehouse, or all warehouses when it has none) and pieces per box, the
//   six line discounts (isk1..isk6), the order's three general discount rates
//   (genel_isk1..3), and the line's money rounded to kuruş on decimal values:
//   netfiyat (gross price after the line discounts), nettoplam (quantity x
//   netfiyat), tutar (quantity x gross price), iskonto_yapilmis_tutar (after
//   the general discounts too) and kdv_tutar (its VAT).
void registerSiparisDetayProcedures(ProcedureRegistry& registry);

} // namespace orderdb
