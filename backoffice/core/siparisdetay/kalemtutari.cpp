/*
 * Computes an order line's money on decimals. The six line discounts and the three general ones
 * are multiplied in as factors, each amount is rounded to kuruş, and totals add up the rounded
 * line amounts.
 */
#include "backoffice/core/siparisdetay/kalemtutari.h"

#include "app/core/db/dberror.h"

#include <cmath>

namespace siparisdetay {

using money::Decimal;

Decimal ondalik(double value) {
    // NaN, infinities and magnitudes of 1e15 or more fail the comparison. They get the same error
    // as a nullopt from fromDouble.
    const std::optional<Decimal> d = std::fabs(value) < 1e15 ? Decimal::fromDouble(value) : std::nullopt;
    if (!d)
        throw db::DbError(QStringLiteral("Tutar hesaplanamıyor: %1 geçerli bir değer değil.").arg(value));
    return *d;
}

namespace {

Decimal kalan(double yuzde) {
    // A percent becomes the factor it leaves: 12.5 gives 1 - 0.125 = 0.875.
    return Decimal::fromInt(1) - ondalik(yuzde).movePoint(-2);
}

} // namespace

Decimal genelCarpan(double o1, double o2, double o3) {
    return kalan(o1) * kalan(o2) * kalan(o3);
}

KalemTutari kalemTutari(const KalemGirdisi& k, const Decimal& genel) {
    Decimal satir = Decimal::fromInt(1);
    for (double d : k.isk)
        satir = satir * kalan(d);
    const Decimal brut = ondalik(k.miktar) * ondalik(k.brutFiyat);
    KalemTutari t;
    t.netFiyat = ondalik(k.brutFiyat) * satir;
    t.tutar = brut.rounded(2);
    t.satirNet = (brut * satir).rounded(2);
    // Example: 3 x 10.00 with a 10% line and a 5% general discount gives tutar 30.00, satirNet
    // 27.00 and iskontolu 25.65.
    t.iskontolu = (brut * satir * genel).rounded(2);
    t.kdv = (t.iskontolu * ondalik(k.kdvOrani)).movePoint(-2).rounded(2);
    return t;
}

void SiparisToplami::ekle(const KalemTutari& t) {
    brut = brut + t.tutar;
    iskonto = iskonto + (t.tutar - t.iskontolu);
    kdv = kdv + t.kdv;
    satirIskonto = satirIskonto + (t.tutar - t.satirNet);
}

std::array<Decimal, 3> genelIskontoTutarlari(const Decimal& n, double o1, double o2, double o3) {
    std::array<Decimal, 3> t;
    // Each discount is taken on what the previous ones left: n 100.00 with 10% and 10% gives
    // 10.00, then 9.00.
    t[0] = (ondalik(o1).movePoint(-2) * n).rounded(2);
    t[1] = (ondalik(o2).movePoint(-2) * (n - t[0])).rounded(2);
    t[2] = (ondalik(o3).movePoint(-2) * (n - t[0] - t[1])).rounded(2);
    return t;
}

} // namespace siparisdetay
