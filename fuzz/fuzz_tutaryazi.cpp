// The amount in words, fed any double: it never fails, spells a negative
// amount with its sign and gives the same words as the amount rounded to the
// kuruş.

#include "app/core/common/money.h"
#include "app/core/common/tutaryazi.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < sizeof(double) + 1)
        return 0;
    double amount = 0;
    memcpy(&amount, data, sizeof amount);
    const int mode = data[sizeof amount] % 4;
    const QString words = TutarYazi(mode, amount);
    if (mode == 3 && !words.isEmpty())
        __builtin_trap();
    if (!std::isfinite(amount) || mode == 3)
        return 0;
    const double rounded = money::roundMoney(amount);
    if (TutarYazi(mode, rounded) != words)
        __builtin_trap();
    if (!words.isEmpty() && words.startsWith(QStringLiteral("EKSİ")) != (rounded < 0))
        __builtin_trap();
    if (std::fabs(amount) < 1e15 && words.isEmpty())
        __builtin_trap();
    return 0;
}
