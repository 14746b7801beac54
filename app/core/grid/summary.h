#pragma once

#include "app/core/db/resultset.h"

#include <QVariant>
#include <vector>

namespace grid {

// Footer summary kinds, numbered as the grids number them (1 = sum).
enum SummaryKind { skNone = 0, skSum = 1, skMin = 2, skMax = 3, skCount = 4, skAverage = 5 };

// The summary of one field over the given rows (all rows when `rows` is null).
// NULLs are skipped; sum, minimum, maximum and average read numbers (numeric
// text counts), count counts the non-NULL values. Invalid when there is
// nothing to summarise (no rows, or no numbers for a numeric kind).
QVariant summaryValue(int kind, const db::ResultSet& result, int field, const std::vector<int>* rows = nullptr);

} // namespace grid
