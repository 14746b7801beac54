#pragma once

namespace orderdb {

class ProcedureRegistry;

// Sending the basket as an order:
// - ap_SiparisKaydetDepo @CARIKOD, @PLASIYERMI, @PLASIYERKODU, @TERMINALNO,
//   @TUMU, @SIPARISNOT, @SEVKTIPI, @SEVKFIRMA, @GONDERENID, @NAKLIYE,
//   @SUBEKODU, @DEPOKODU [, @GONDERIMID = '']: the ticked rows of the scope
//   (as ap_Sepet prices them) become one waiting order ('H') with one line
//   per row, and leave the basket, in one transaction. The header's totals
//   are the sums of its lines to the kuruş. Nothing ticked is refused (no
//   order). A send token already stored with an order answers that order and
//   changes nothing, so a repeated send makes no second order. Answers one
//   row: SIPARIS_NO, YENI (0 when the token found an existing order).
// - ap_VadeKontrolSistemi @CARIKOD, @VADE: S1 = the customer's debt due more
//   than @VADE days ago that its credits have not paid (oldest first).
// - ap_OdemeyeYonlendir @CARIKOD, @TUTAR, @NAKLIYE, @PLASIYERMI: one row
//   (ODEMEYONLENDIR bit, TUTAR): advance payment of @TUTAR when the
//   customer's terms ask for it (ONODEME), else (0, 0).
// - ap_OdemeIstekKaydet: a payment request with the order's header and the
//   amount; @ODEMENO OUTPUT is its number. The basket is not touched.
// - ap_CariSepetSevkTipiGetir @CARIKOD, @TIP: a placeholder row, then the
//   shipping types the customer may choose (its own list, or every active
//   type; a representative sees every active type), with SEVK_ACIKLAMA and
//   SEVK_DETAY = the customer's last order sent with that type.
void registerSiparisProcedures(ProcedureRegistry& registry);

// The text of the placeholder row of the shipping types.
inline constexpr const char* kSevkTipiSeciniz = "SEÇİNİZ";

} // namespace orderdb
