#pragma once

#include "app/core/db/resultset.h"
#include "app/core/db/types.h"
#include "orderdb/kurus.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace orderdb {

class ProcedureRegistry;
class ProcCall;

// The basket's procedures:
// - ap_Sepet @CARIKOD, @PLASIYERMI, @PLASIYERKODU, @TERMINALNO, @TUMU,
//   @BRUTTUTAR/@SATIRISK/@TOPLAMISK/@KDV OUTPUT: the customer's basket rows
//   (all of them with @TUMU, else those written by this user on this
//   terminal) priced as the search prices them, then the row's own pocket
//   discount (cep_isk) or special price (OZELFIYAT > 0, which replaces the
//   net price); stock states and markers as the search computes them.
//   Money is worked in exact kuruş: the unit net price is rounded to kuruş,
//   a row's gross (list price × quantity), net and VAT-inclusive totals are
//   each rounded to kuruş (halves away from zero), and the outputs are the
//   sums of the rows: @BRUTTUTAR = Σ gross, @TOPLAMISK = Σ (gross − net),
//   @KDV = Σ (VAT-inclusive − net), @SATIRISK = the part of @TOPLAMISK the
//   rows' own pocket discounts and special prices make.
// - ap_SepetDeleteID @KEY: one row.
// - ap_SepetDelete @CARIKOD, @PLASIYERMI, @PLASIYERKODU, @TERMINALNO, @TUMU:
//   the rows of the scope.
// - ap_SepetCariDegisim @EskiCariKod, @YeniCariKod, @PLASIYERKODU, @TumSepet:
//   moves the selected rows (sp_onay = 1) of the old customer's basket, all
//   of them with @TumSepet, else those the user wrote, to the new customer; a
//   product the new customer's basket already holds adds its quantity to
//   that row. The same customer, an empty or an unknown new code is refused.
void registerSepetProcedures(ProcedureRegistry& registry);

// The two statements ap_Sepet runs for its arguments (by upper-case name, as
// a procedure call holds them): the basket rows of the scope, and the
// search's columns for their products.
struct SepetIfadeleri {
    QString satirlar;
    db::ParamList satirParametreleri;
    QString urunler;
    db::ParamList urunParametreleri;
};
SepetIfadeleri sepetIfadeleri(const QHash<QString, QVariant>& degerler);

// ap_Sepet's body: the priced rows of the call's scope; the four totals are
// set as the call's outputs. The order is made from these same rows.
db::ResultSet sepetHesapla(ProcCall& call);

} // namespace orderdb
