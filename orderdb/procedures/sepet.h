#pragma once

#include "app/core/common/money.h"
#include "app/core/db/resultset.h"
#include "app/core/db/types.h"
#include "orderdb/kurus.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <array>
#include <vector>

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
//   A row is priced as the order line it becomes (`KalemFiyati`): a unit
//   price and six discounts, the row's net the quantity times that price
//   after the discounts, worked on exact decimals and rounded once to kuruş
//   (halves away from zero), its VAT the net times the rate rounded to kuruş;
//   the order detail and the ERP work a line out the same way, so the
//   basket, the order and the ERP document agree to the kuruş. The unit
//   prices shown (NETMALIYET, KDVNETMALIYET) keep six decimals. A row's
//   gross (BRUTTOPLAM) is that unit price × quantity, rounded to kuruş;
//   Liste_fiat stays the list price. The outputs are the sums of the ticked
//   rows: @BRUTTUTAR = Σ gross, @TOPLAMISK = Σ (gross − net), @KDV = Σ VAT,
//   @SATIRISK = the part of @TOPLAMISK the rows' own pocket discounts and
//   special prices make.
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

// The price an order line keeps of a basket row: the unit price its six
// discounts apply to, and the six discounts (percent). Downstream (the order
// detail's totals, the ERP sales order) a line is priced from these alone.
// - special price (OZELFIYAT > 0): that price, no discount;
// - net-price campaign: the campaign's price, the pocket discount sixth;
// - otherwise the search's base price (the customer's condition price where
//   one applies, else the list price) with the first five discounts, and the
//   sixth, seventh and pocket discounts compounded into the sixth (rounded
//   to six decimals).
struct KalemFiyati {
    money::Decimal brutFiyat;
    std::array<money::Decimal, 6> isk{};
    // brutFiyat after the six discounts, exact.
    money::Decimal netFiyat() const;
};

// A line's money from its price, in kuruş: quantity × price (gross),
// quantity × net price (net) and the VAT of that net, each rounded once to
// kuruş, halves away from zero.
struct KalemKurus {
    qint64 brut = 0;
    qint64 net = 0;
    qint64 kdv = 0;
};
KalemKurus kalemKurus(const KalemFiyati& fiyat, double miktar, double kdvOrani);

// ap_Sepet's body: the priced rows of the call's scope; the four totals are
// set as the call's outputs. The order is made from these same rows; with
// `fiyatlar` it also gets each row's order-line price, in row order.
db::ResultSet sepetHesapla(ProcCall& call, std::vector<KalemFiyati>* fiyatlar = nullptr);

} // namespace orderdb
