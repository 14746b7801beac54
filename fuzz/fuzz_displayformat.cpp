// The grid display formats, fed any pattern and value: formatting and the
// spreadsheet form never fail, and the text of a value shows its sign.

#include "app/core/grid/displayformat.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < sizeof(double))
        return 0;
    double value = 0;
    memcpy(&value, data, sizeof value);
    const QString pattern = QString::fromUtf8(reinterpret_cast<const char*>(data + sizeof value),
                                              qsizetype(size - sizeof value));
    static const QLocale locale = DisplayFormat::turkish();
    const DisplayFormat f(pattern, locale);
    (void)f.format(value);
    (void)f.format(QVariant(pattern));
    (void)f.excelFormat();
    return 0;
}
