/*
 * Provides the deterministic random source, the INSERT builder behind RowWriter, and the dispatch
 * that runs one seed step per applied schema version. Every draw depends only on DemoRandom's
 * state, so the same seed and the same order of calls give the same rows.
 */
#include "orderdb/demo/generator.h"

#include <map>

namespace orderdb {

// The state only moves by a fixed odd step per call; the two xor-shift-multiply rounds then
// scatter that sum into the returned value.
quint64 DemoRandom::next() {
    quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Picks one of a million evenly spaced points below hi and rounds it to cents: lo 10, hi 20 and a
// draw of 123456 give 11.23456, returned as 11.23.
double DemoRandom::money(double lo, double hi) {
    const double v = lo + (hi - lo) * double(next() % 1000000) / 1000000.0;
    return qRound64(v * 100) / 100.0;
}

namespace {

// One placeholder per comma plus one: "A,B,C" gives "?,?,?".
QByteArray insertStatement(const char* table, const char* columns) {
    const QByteArray cols(columns);
    const int count = int(cols.count(',')) + 1;
    QByteArray marks = "?";
    for (int i = 1; i < count; ++i)
        marks += ",?";
    return "INSERT INTO " + QByteArray(table) + " (" + cols + ") VALUES (" + marks + ")";
}

} // namespace

RowWriter::RowWriter(sqlite3* db, const char* table, const char* columns)
    : m_insert(db, insertStatement(table, columns)) {}

void seedVersion1(SeedContext& ctx);
void seedVersion2(SeedContext& ctx);
void seedVersion3(SeedContext& ctx);
void seedVersion4(SeedContext& ctx);
void seedVersion10(SeedContext& ctx);
void seedVersion20(SeedContext& ctx);
void seedVersion30(SeedContext& ctx);
void seedVersion36(SeedContext& ctx);
void seedVersion40(SeedContext& ctx);
void seedVersion45(SeedContext& ctx);
void seedVersion48(SeedContext& ctx);
void seedVersion50(SeedContext& ctx);
void seedVersion73(SeedContext& ctx);
void seedVersion63(SeedContext& ctx);
void seedVersion70(SeedContext& ctx);
void seedVersion52(SeedContext& ctx);
void seedVersion60(SeedContext& ctx);
void seedVersion85(SeedContext& ctx);
void seedVersion80(SeedContext& ctx);

void seedDemoData(SeedContext& ctx, const QList<int>& versions) {
    using Step = void (*)(SeedContext&);
    // Schema version -> the step that fills the tables that version brings.
    static const std::map<int, Step> steps = {
        {1, seedVersion1},
        {2, seedVersion2},
        {3, seedVersion3},
        {4, seedVersion4},
        {10, seedVersion10},
        {20, seedVersion20},
        {30, seedVersion30},
        {36, seedVersion36},
        {40, seedVersion40},
        {45, seedVersion45},
        {48, seedVersion48},
        {50, seedVersion50},
        {73, seedVersion73},
        {63, seedVersion63},
        {70, seedVersion70},
        {52, seedVersion52},
        {60, seedVersion60},
        {85, seedVersion85},
        {80, seedVersion80},
    };
    // Runs the steps in the order of versions, not in key order; unknown versions are skipped and
    // duplicates run twice.
    for (int v : versions)
        if (auto it = steps.find(v); it != steps.end())
            it->second(ctx);
}

} // namespace orderdb
