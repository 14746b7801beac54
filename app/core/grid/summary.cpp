/*
 * Computes one footer value in a single pass over the chosen rows. Count, sum, minimum and maximum
 * are gathered together, and the kind then picks which one is returned. An out-of-range field or
 * skNone gives an invalid value without reading any cell.
 */
#include "app/core/grid/summary.h"

#include <limits>

namespace grid {

QVariant summaryValue(int kind, const db::ResultSet& result, int field, const std::vector<int>* rows) {
    if (kind == skNone || field < 0 || field >= result.columnCount())
        return {};
    const int n = rows ? int(rows->size()) : result.rowCount();
    qint64 count = 0;
    double sum = 0;
    // The extremes are chosen so that the first number replaces both. They are never returned as
    // they are, because a count of 0 gives an invalid value.
    double lo = std::numeric_limits<double>::max();
    double hi = std::numeric_limits<double>::lowest();
    for (int i = 0; i < n; ++i) {
        const QVariant& v = result.at(rows ? (*rows)[size_t(i)] : i, field);
        if (!v.isValid() || v.isNull())
            continue;
        if (kind == skCount) {
            ++count;
            continue;
        }
        bool ok = false;
        const double d = v.toDouble(&ok);
        // Values that do not convert to a number are skipped and not counted. For example, the
        // average of 2, "x" and 4 is 6 / 2 = 3.
        if (!ok)
            continue;
        ++count;
        sum += d;
        lo = qMin(lo, d);
        hi = qMax(hi, d);
    }
    switch (kind) {
    case skCount:
        return count;
    case skSum:
        return count ? QVariant(sum) : QVariant();
    case skMin:
        return count ? QVariant(lo) : QVariant();
    case skMax:
        return count ? QVariant(hi) : QVariant();
    case skAverage:
        return count ? QVariant(sum / double(count)) : QVariant();
    default:
        return {};
    }
}

} // namespace grid
