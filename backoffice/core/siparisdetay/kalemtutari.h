#pragma once

#include "app/core/common/money.h"

#include <array>

// The money of one order line, rounded to kuruş (half away from zero) on the
// decimal values, and the order's totals as the sums of those rounded
// amounts, so a header equals its lines to the kuruş. The server's line
// procedure and the order detail's totals work with the same rule.
namespace siparisdetay {

struct KalemGirdisi {
    double miktar = 0;
    double brutFiyat = 0;
    std::array<double, 6> isk{}; // line discounts, percent
    double kdvOrani = 0;         // percent
};

struct KalemTutari {
    money::Decimal netFiyat;  // gross price after the six line discounts (unrounded)
    money::Decimal tutar;     // quantity x gross price
    money::Decimal satirNet;  // after the line discounts
    money::Decimal iskontolu; // after the line and the order's general discounts
    money::Decimal kdv;       // VAT of `iskontolu`
};

// g: the factor of the order's three general discounts,
// (1 - o1/100)(1 - o2/100)(1 - o3/100).
money::Decimal genelCarpan(double o1, double o2, double o3);
// Throws db::DbError for a value that is not a finite amount.
money::Decimal ondalik(double value);
KalemTutari kalemTutari(const KalemGirdisi& k, const money::Decimal& genel);

struct SiparisToplami {
    money::Decimal brut, iskonto, kdv, satirIskonto;
    money::Decimal genelToplam() const { return brut - iskonto + kdv; }
    void ekle(const KalemTutari& t);
};

// The general discount amounts on the net after line discounts `n`, each on
// what the previous ones left.
std::array<money::Decimal, 3> genelIskontoTutarlari(const money::Decimal& n, double o1, double o2, double o3);

} // namespace siparisdetay
