#pragma once

#include <QString>
#include <optional>

// Money is decimal. Amounts reach the program as doubles (from the database,
// from the user, from arithmetic), and a double such as 1.015 is really
// 1.01499999999999990230..., so rounding the double itself gives 1.01 where
// the amount as written gives 1.02. Here a double is first taken as the
// decimal it was written as, the shortest decimal text that reads back to the
// same double ("1.015"); products and quotients are then worked out on
// decimals, and only the rounded result becomes a double again.
namespace money {

__extension__ typedef __int128 Int128; // GCC and Clang

enum class Rounding {
    HalfAwayFromZero, // 1.005 -> 1.01, -1.005 -> -1.01 (commercial rounding)
    HalfEven,         // 1.005 -> 1.00, 1.015 -> 1.02 (ties to the even digit)
    TowardZero        // 10.999 -> 10.99, -1.019 -> -1.01 (digits cut off)
};

// A decimal number: units / 10^scale, exact up to 38 significant digits.
// Products beyond that precision are rounded (half to even) far below any
// digit that money rounding looks at.
class Decimal {
public:
    Decimal() = default;
    static Decimal fromInt(long long value);
    // The shortest decimal that reads back as `value`; nullopt for NaN,
    // infinity and magnitudes of 10^20 and more. Values below 10^-20 are zero.
    static std::optional<Decimal> fromDouble(double value);

    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    Decimal operator*(const Decimal& other) const;
    Decimal operator-() const;
    // The value times 10^-places, exactly (a percentage: movePoint(-2)).
    Decimal movePoint(int places) const;

    // Rounded to `decimals` places (0 to 18).
    Decimal rounded(int decimals, Rounding mode = Rounding::HalfAwayFromZero) const;
    // This value divided by `divisor`, rounded to `decimals` places from the
    // exact quotient. Throws std::domain_error for a zero divisor.
    Decimal divided(const Decimal& divisor, int decimals,
                    Rounding mode = Rounding::HalfAwayFromZero) const;

    int sign() const;
    bool isZero() const { return sign() == 0; }
    int scale() const { return m_scale; }
    // The double nearest to the decimal value.
    double toDouble() const;
    // Plain decimal text without exponent: "-1234.5", "0.001", "12".
    QString toString() const;
    // Text with exactly `decimals` places, rounded with `mode`: "1234.50".
    QString toFixed(int decimals, Rounding mode = Rounding::HalfAwayFromZero) const;

    friend bool operator==(const Decimal& a, const Decimal& b);

private:
    Decimal(Int128 units, int scale) : m_units(units), m_scale(scale) {}
    void normalize(); // drops trailing zero decimals
    static Decimal aligned(const Decimal& d, int scale);

    Int128 m_units = 0;
    int m_scale = 0;
};

// `value` rounded to `decimals` places on its decimal value; NaN and infinity
// come back unchanged.
double roundDecimal(double value, int decimals = 2, Rounding mode = Rounding::HalfAwayFromZero);

// A money amount rounded to the kuruş, half away from zero.
inline double roundMoney(double value) {
    return roundDecimal(value, 2, Rounding::HalfAwayFromZero);
}

} // namespace money
