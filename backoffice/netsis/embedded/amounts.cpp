/*
 * Turns quantities, prices, discounts and VAT rates into kuruş amounts by doing every step on
 * money::Decimal and converting back to double only at the end. DocumentTotals sums the already
 * rounded line amounts, so a header matches its lines.
 */
#include "backoffice/netsis/embedded/amounts.h"

#include "app/core/db/dberror.h"

#include <cmath>

namespace netsis::embedded {

using money::Decimal;

namespace {

Decimal decimal(double v) {
    // Magnitudes of 10^15 or more, NaN (which fails the comparison) and anything fromDouble
    // refuses become a DbError instead of an amount.
    const std::optional<Decimal> d = std::fabs(v) < 1e15 ? Decimal::fromDouble(v) : std::nullopt;
    if (!d)
        throw db::DbError(QStringLiteral("Tutar hesaplanamıyor: %1 geçerli bir değer değil.").arg(v));
    return *d;
}

} // namespace

double discountedPrice(double grossPrice, const double (&discounts)[6]) {
    Decimal price = decimal(grossPrice);
    const Decimal hundred = Decimal::fromInt(100);
    for (double d : discounts)
        if (d != 0)
            price = price * (hundred - decimal(d)).movePoint(-2);
    return price.toDouble();
}

LineAmounts lineAmounts(double quantity, double grossPrice, double netPrice, double vatRate,
                        bool vatIncluded) {
    const Decimal q = decimal(quantity), rate = decimal(vatRate);
    const Decimal grossAmount = q * decimal(grossPrice), netAmount = q * decimal(netPrice);
    LineAmounts a;
    if (vatIncluded) {
        const Decimal divisor = Decimal::fromInt(1) + rate.movePoint(-2);
        const Decimal net = netAmount.divided(divisor, 2);
        a.gross = grossAmount.divided(divisor, 2).toDouble();
        a.net = net.toDouble();
        // VAT is the rounded inclusive amount minus the rounded VAT-free part, so net + vat equals
        // the inclusive amount to the kuruş. For example, 118 at 18% gives net 100.00 and vat
        // 18.00.
        a.vat = (netAmount.rounded(2) - net).toDouble();
    } else {
        const Decimal net = netAmount.rounded(2);
        a.gross = grossAmount.rounded(2).toDouble();
        a.net = net.toDouble();
        a.vat = (net * rate).movePoint(-2).rounded(2).toDouble();
    }
    return a;
}

void DocumentTotals::add(const LineAmounts& line) {
    gross = gross + decimal(line.gross);
    net = net + decimal(line.net);
    vat = vat + decimal(line.vat);
}

} // namespace netsis::embedded
