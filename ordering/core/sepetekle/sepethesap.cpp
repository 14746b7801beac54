#include "ordering/core/sepetekle/sepethesap.h"

#include "app/core/common/money.h"

#include <cmath>

namespace sepet {

namespace {

using money::Decimal;
using money::Rounding;

// A value as the exact decimal it was written as (prices to six decimal
// places at most); NaN and infinity count as 0.
Decimal ondalik(double v, int basamak) {
    return Decimal::fromDouble(v).value_or(Decimal()).rounded(basamak);
}

const Decimal kYuz = Decimal::fromInt(100);

} // namespace

double cepliFiyat(double netFiat, double cepIsk) {
    return (ondalik(netFiat, 6) * (kYuz - ondalik(cepIsk, 2))).divided(kYuz, 2, Rounding::HalfEven).toDouble();
}

std::optional<double> cepIskontosu(double netFiat, double fiyat) {
    const Decimal n = ondalik(netFiat, 6);
    if (n.isZero())
        return std::nullopt;
    // 100 − 100 × fiyat / netFiat, the percent to two decimals
    return (kYuz - (ondalik(fiyat, 6) * kYuz).divided(n, 2, Rounding::HalfEven)).toDouble();
}

bool koliOnerisi(double miktar, int koliAdedi) {
    if (koliAdedi < 2 || miktar == koliAdedi)
        return false;
    const qint64 tavan = qint64(std::ceil(miktar));
    if (tavan % koliAdedi == 0)
        return false;
    return miktar / koliAdedi >= 0.5;
}

double koliyeTamamla(double miktar, int koliAdedi) {
    if (koliAdedi < 1)
        return miktar;
    return std::ceil(miktar / koliAdedi) * koliAdedi;
}

bool minimumKati(double miktar, double minimum) {
    const qint64 m = qint64(std::ceil(minimum));
    if (m <= 1)
        return true;
    return qint64(std::ceil(miktar)) % m == 0;
}

} // namespace sepet
