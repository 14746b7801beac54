#include "orderdb/kurus.h"

#include "app/core/common/money.h"

#include <optional>

namespace orderdb::kurus {

qint64 olcekli(double deger, int basamak) {
    // The written decimal rounded half away from zero, without its point.
    const std::optional<money::Decimal> d = money::Decimal::fromDouble(deger);
    return d ? d->toFixed(basamak).remove(u'.').toLongLong() : 0;
}

qint64 carpBolYuvarla(qint64 a, qint64 b, qint64 bolen) {
    // a = a1 * bolen + a0, so only a0 * b (a0 < bolen) is a partial product:
    // exact for every amount and quantity the basket holds, on every compiler.
    const bool eksi = ((a < 0) != (b < 0)) != (bolen < 0);
    const quint64 ma = quint64(a < 0 ? -a : a), mb = quint64(b < 0 ? -b : b),
                  md = quint64(bolen < 0 ? -bolen : bolen);
    const quint64 parca = (ma % md) * mb;
    quint64 q = (ma / md) * mb + parca / md;
    if ((parca % md) * 2 >= md)
        ++q; // the half goes away from zero
    return eksi ? -qint64(q) : qint64(q);
}

} // namespace orderdb::kurus
