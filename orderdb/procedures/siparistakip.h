#pragma once

namespace orderdb {

class ProcedureRegistry;

// Following the orders (the SQL ones are ap_Siparis, ap_SiparisDetay and
// ap_StokMusteriSiparis):
// - ap_SiparisToSepet @SIPNO, @PLASIYERMI, @PLASIYERKODU, @TERMINALNO,
//   @KAYITID: the order's lines back into its customer's basket, one row per
//   product: a product the basket already holds adds its quantity to that
//   row, another becomes a new row written by the caller (not ticked, with
//   the line's note). Prices are the basket's own, as of now. An unknown
//   order, and a customer user (@PLASIYERMI 'H') whose @KAYITID is not the
//   order's customer, are refused; all or nothing.
// - ap_MSiparisBak @CARKODS, @ILKTARIH, @SONTARIH: the customer's open ERP
//   order lines (TBLSIPATRA, not closed, less delivered than ordered) dated
//   from the first to the last day (whole days), oldest first: FISNO,
//   sthar_tarih, stok_kodu, stok_Adi, URETICI_KODU, MARKA, muadil,
//   muadil_kod, STOK_DURUM, STOK_BAKIYE (the search's marker, state and
//   balance), STHAR_GCMIK, TESLIMMIK, KALANMIK.
void registerSiparisTakipProcedures(ProcedureRegistry& registry);

} // namespace orderdb
