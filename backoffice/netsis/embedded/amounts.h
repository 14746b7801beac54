#pragma once

namespace netsis::embedded {

// Money of one line, rounded to kuruş. With prices that include VAT the gross
// and net amounts are the VAT-free parts and the VAT is what remains.
struct LineAmounts {
    double gross = 0; // quantity x gross price
    double net = 0;   // quantity x net price
    double vat = 0;
};

double roundMoney(double v);
// The gross price after the successive percentage discounts.
double discountedPrice(double grossPrice, const double (&discounts)[6]);
LineAmounts lineAmounts(double quantity, double grossPrice, double netPrice, double vatRate,
                        bool vatIncluded);

} // namespace netsis::embedded
