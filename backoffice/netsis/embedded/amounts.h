#pragma once

#include "app/core/common/money.h"

namespace netsis::embedded {

// Money of one line, rounded to kuruş (half away from zero, on the decimal
// values). With prices that include VAT the gross and net amounts are the
// VAT-free parts and the VAT is what remains.
struct LineAmounts {
    double gross = 0; // quantity x gross price
    double net = 0;   // quantity x net price
    double vat = 0;
};

// The gross price after the successive percentage discounts, worked out on
// decimals (not rounded: the ERP keeps the price with its own decimals).
double discountedPrice(double grossPrice, const double (&discounts)[6]);
// Throws db::DbError for a value that is not a finite amount below 10^15.
LineAmounts lineAmounts(double quantity, double grossPrice, double netPrice, double vatRate,
                        bool vatIncluded);

// A document's totals: the sums of its lines' rounded amounts, so the header
// equals its lines to the kuruş.
struct DocumentTotals {
    money::Decimal gross, net, vat;
    void add(const LineAmounts& line);
    double grossTotal() const { return gross.toDouble(); }
    double discount() const { return (gross - net).toDouble(); }
    double vatTotal() const { return vat.toDouble(); }
    double total() const { return (net + vat).toDouble(); }
};

} // namespace netsis::embedded
