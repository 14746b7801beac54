#include "ordering/core/sepetekle/sepethesap.h"

#include <cmath>

namespace sepet {

namespace {

// A value as millionths: amounts from the server and the editors have at
// most a few decimals, which survive this exactly below 2^53.
qint64 milyonda(double v) {
    return std::llround(v * 1e6);
}

} // namespace

qint64 yuvarlaCift(qint64 num, qint64 den) {
    qint64 q = num / den;
    qint64 r = num % den;
    if (r < 0) { // floor division
        --q;
        r += den;
    }
    const qint64 iki = 2 * r;
    if (iki > den || (iki == den && (q & 1)))
        ++q;
    return q;
}

double cepliFiyat(double netFiat, double cepIsk) {
    // With n the net price in millionths and k the percent in hundredths,
    // the price in kuruş is N × (100 − c) = n × (10000 − k) / 1e8.
    const qint64 n = milyonda(netFiat);
    const qint64 k = std::llround(cepIsk * 100);
    return double(yuvarlaCift(n * (10000 - k), 100000000LL)) / 100.0;
}

std::optional<double> cepIskontosu(double netFiat, double fiyat) {
    const qint64 n = milyonda(netFiat);
    if (n == 0)
        return std::nullopt;
    const qint64 f = milyonda(fiyat);
    // percent in hundredths: 10000 − 10000 × f / n
    const qint64 yuzdeKurus = n > 0 ? 10000 - yuvarlaCift(10000 * f, n) : 10000 - yuvarlaCift(-10000 * f, -n);
    return double(yuzdeKurus) / 100.0;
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
