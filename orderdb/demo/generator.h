#pragma once

#include "orderdb/demo/demoscale.h"
#include "orderdb/demo/sqlexec.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QtGlobal>

struct sqlite3;

namespace orderdb {

// A small deterministic random source (splitmix64): the same scale always
// gives the same rows, on every platform.
class DemoRandom {
public:
    explicit DemoRandom(quint64 seed) : m_state(seed) {}
    quint64 next();
    int below(int n) { return n <= 0 ? 0 : int(next() % quint64(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    double money(double lo, double hi);  // rounded to 2 decimals
    template <typename T, size_t N>
    const T& pick(const T (&items)[N]) { return items[below(int(N))]; }

private:
    quint64 m_state;
};

// Writes rows through one prepared statement ("INSERT INTO t (a,b) VALUES (?,?)").
class RowWriter {
public:
    RowWriter(sqlite3* db, const char* table, const char* columns);
    void row(std::initializer_list<QVariant> values) { m_insert.run(values); }

private:
    SqlStatement m_insert;
};

struct SeedContext {
    sqlite3* db;
    DemoScale scale;
};

// Fills the demo rows of the schema versions just applied, in order. Each
// schema version that brings tables brings its seed step.
void seedDemoData(SeedContext& ctx, const QList<int>& versions);

} // namespace orderdb
