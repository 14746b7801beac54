#pragma once

namespace orderdb {

// How much demo data the generator writes: counts grow with the factor.
// fixture: a few rows per table for tests; demo: a realistic distributor;
// benchmark: a catalogue of a million products.
struct DemoScale {
    int factor = 100;

    static constexpr DemoScale fixture() { return {1}; }
    static constexpr DemoScale demo() { return {100}; }
    static constexpr DemoScale benchmark() { return {10000}; }

    int products() const { return 100 * factor; }
    int customers() const { return factor < 10 ? 5 : 5 * factor / 10 + 5; }
};

} // namespace orderdb
