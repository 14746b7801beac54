#include "backoffice/netsis/embedded/amounts.h"

#include <QtGlobal>

namespace netsis::embedded {

double roundMoney(double v) {
    return double(qRound64(v * 100.0)) / 100.0;
}

double discountedPrice(double grossPrice, const double (&discounts)[6]) {
    double price = grossPrice;
    for (double d : discounts)
        price *= 1.0 - d / 100.0;
    return price;
}

LineAmounts lineAmounts(double quantity, double grossPrice, double netPrice, double vatRate,
                        bool vatIncluded) {
    LineAmounts a;
    if (vatIncluded) {
        const double divisor = 1.0 + vatRate / 100.0;
        const double total = roundMoney(quantity * netPrice);
        a.gross = roundMoney(quantity * grossPrice / divisor);
        a.net = roundMoney(quantity * netPrice / divisor);
        a.vat = roundMoney(total - a.net);
    } else {
        a.gross = roundMoney(quantity * grossPrice);
        a.net = roundMoney(quantity * netPrice);
        a.vat = roundMoney(a.net * vatRate / 100.0);
    }
    return a;
}

} // namespace netsis::embedded
