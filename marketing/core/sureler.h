#pragma once

#include <QtGlobal>

namespace pazarlama {

// Periods from the server are clamped so that no timer runs at 0 ms, spins
// at a few milliseconds, or overflows an int of milliseconds.
inline constexpr int kEnKisaSure = 1;       // seconds
inline constexpr int kEnUzunSure = 86400;   // one day

// Seconds from the server (BANNER_SURE, a ticker text's "sure") as a timer
// interval in milliseconds: 1 s .. 1 day.
inline int saniyeAraligi(qint64 saniye) {
    return int(qBound(qint64(kEnKisaSure), saniye, qint64(kEnUzunSure)) * 1000);
}

// The ticker's scroll delay (YAZIHIZI, milliseconds per step): 10 .. 1000 ms;
// 0 or less takes the usual 30 ms.
inline int kaydirmaAraligi(qint64 ms) { return ms <= 0 ? 30 : int(qBound(qint64(10), ms, qint64(1000))); }

} // namespace pazarlama
