/*
 * Implements Decimal as a 128-bit count of units plus a scale, so each value is units / 10^scale.
 * Every producing operation ends in normalize, which makes the scale as small as the value allows;
 * operator== depends on that. Addition and multiplication retry with one decimal dropped from the
 * finer operand when the exact result overflows 128 bits, and throw only when no decimals are
 * left. dropDigits carries the tie rules for rounding, and divided applies the same test to its
 * remainder.
 */
#include "app/core/common/money.h"

#include <QByteArray>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace money {

namespace {

using Int = Int128;

// Int128 reaches about 1.7e38, so 10^38 is the largest power of ten it holds; scales never go
// above it.
constexpr int kMaxScale = 38;

Int pow10(int n) {
    Int p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

bool mulOverflows(Int a, Int b, Int* out) {
    // Compiler builtin: it stores the wrapped product and returns true when the true product did
    // not fit.
    return __builtin_mul_overflow(a, b, out);
}

Int absolute(Int v) {
    return v < 0 ? -v : v;
}

// |units| divided by 10^drop, rounded by `mode`; the sign is kept.
Int dropDigits(Int units, int drop, Rounding mode) {
    if (drop <= 0)
        return units;
    const bool negative = units < 0;
    const Int a = absolute(units);
    // pow10 beyond 38 would overflow, and any magnitude is below half of 10^39, so every mode
    // gives 0.
    if (drop > kMaxScale)
        return 0; // beyond every digit a value can have
    const Int divisor = pow10(drop);
    Int q = a / divisor;
    const Int r = a % divisor;
    const Int twice = 2 * r; // r < 10^38, 2r fits
    // Example, units 1025 with one digit dropped: q 102, r 5, twice 10 equals the divisor.
    // HalfEven keeps the even 102; HalfAwayFromZero gives 103.
    if (mode != Rounding::TowardZero &&
        (twice > divisor || (twice == divisor && (mode == Rounding::HalfAwayFromZero || q % 2 == 1))))
        ++q;
    return negative ? -q : q;
}

} // namespace

Decimal Decimal::fromInt(long long value) {
    return Decimal(Int(value), 0);
}

std::optional<Decimal> Decimal::fromDouble(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e20)
        return std::nullopt;
    char buffer[64];
    // Without a format argument, to_chars writes the shortest text that reads back to the same
    // double, choosing plain or exponent form, for example "1.015" or "1e-05".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc())
        return std::nullopt;
    // [-]digits[.digits][e[+-]digits]
    const char* p = buffer;
    bool negative = false;
    if (p < end && *p == '-') {
        negative = true;
        ++p;
    }
    Int units = 0;
    int fractionDigits = 0;
    bool inFraction = false;
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '.') {
            inFraction = true;
            continue;
        }
        units = units * 10 + (*p - '0'); // at most 17 significant digits
        if (inFraction)
            ++fractionDigits;
    }
    int exponent = 0;
    if (p < end && *p == 'e')
        std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
    // Example: "1.5e-05" has one fraction digit and exponent -5, so units 15 at scale 6, which is
    // 0.000015.
    int scale = fractionDigits - exponent;
    if (scale < 0) {
        units *= pow10(-scale); // below 10^20 by the check above
        scale = 0;
    } else if (scale > kMaxScale) {
        units = dropDigits(units, scale - kMaxScale, Rounding::HalfEven);
        scale = kMaxScale;
    }
    Decimal d(negative ? -units : units, scale);
    d.normalize();
    return d;
}

void Decimal::normalize() {
    // Example: units 1500 at scale 3 (1.500) become 15 at scale 1. Zero always ends at scale 0, so
    // 0.00 equals 0.
    while (m_scale > 0 && m_units % 10 == 0) {
        m_units /= 10;
        --m_scale;
    }
    if (m_units == 0)
        m_scale = 0;
}

// `d` written with `scale` decimals; only called with a scale at least d's.
Decimal Decimal::aligned(const Decimal& d, int scale) {
    Int units = 0;
    if (mulOverflows(d.m_units, pow10(scale - d.m_scale), &units))
        throw std::overflow_error("decimal out of range");
    return Decimal(units, scale);
}

Decimal Decimal::operator+(const Decimal& other) const {
    // Align on the finer scale; when that does not fit, give up the finest
    // digits of the finer operand.
    Decimal a = *this, b = other;
    // Each pass either returns or makes the finer operand one decimal coarser, so the loop ends
    // within that operand's scale.
    for (;;) {
        const int scale = qMax(a.m_scale, b.m_scale);
        Int ua = 0, ub = 0, sum = 0;
        if (!mulOverflows(a.m_units, pow10(scale - a.m_scale), &ua) &&
            !mulOverflows(b.m_units, pow10(scale - b.m_scale), &ub) && !__builtin_add_overflow(ua, ub, &sum)) {
            Decimal d(sum, scale);
            d.normalize();
            return d;
        }
        // On equal scales, a is the operand trimmed.
        Decimal& finer = a.m_scale >= b.m_scale ? a : b;
        if (finer.m_scale == 0)
            throw std::overflow_error("decimal out of range");
        finer = Decimal(dropDigits(finer.m_units, 1, Rounding::HalfEven), finer.m_scale - 1);
    }
}

Decimal Decimal::operator-() const {
    return Decimal(-m_units, m_scale);
}

Decimal Decimal::operator-(const Decimal& other) const {
    return *this + (-other);
}

Decimal Decimal::operator*(const Decimal& other) const {
    Decimal a = *this, b = other;
    for (;;) {
        Int units = 0;
        if (!mulOverflows(a.m_units, b.m_units, &units)) {
            Decimal d(units, a.m_scale + b.m_scale);
            // Scales add: 1.25 * 0.4 is 125 * 4 = 500 at scale 3, which normalize turns into 0.5.
            if (d.m_scale > kMaxScale) {
                d.m_units = dropDigits(d.m_units, d.m_scale - kMaxScale, Rounding::HalfEven);
                d.m_scale = kMaxScale;
            }
            d.normalize();
            return d;
        }
        Decimal& finer = a.m_scale >= b.m_scale ? a : b;
        if (finer.m_scale == 0)
            throw std::overflow_error("decimal out of range");
        finer = Decimal(dropDigits(finer.m_units, 1, Rounding::HalfEven), finer.m_scale - 1);
    }
}

Decimal Decimal::movePoint(int places) const {
    // A positive shift multiplies by at most 10^38 and can throw like operator*.
    if (places >= 0)
        return *this * Decimal(pow10(qMin(places, kMaxScale)), 0);
    // A negative shift only raises the scale: 5 moved by -2 is 5 at scale 2, that is 0.05.
    Decimal d(m_units, m_scale - places);
    if (d.m_scale > kMaxScale) {
        d.m_units = dropDigits(d.m_units, d.m_scale - kMaxScale, Rounding::HalfEven);
        d.m_scale = kMaxScale;
    }
    d.normalize();
    return d;
}

Decimal Decimal::rounded(int decimals, Rounding mode) const {
    decimals = qBound(0, decimals, 18);
    // Nothing finer than the requested places, so there is nothing to round.
    if (m_scale <= decimals)
        return *this;
    Decimal d(dropDigits(m_units, m_scale - decimals, mode), decimals);
    d.normalize();
    return d;
}

Decimal Decimal::divided(const Decimal& divisor, int decimals, Rounding mode) const {
    if (divisor.isZero())
        throw std::domain_error("division by zero");
    decimals = qBound(0, decimals, 18);
    // The quotient is formed from the magnitudes and the sign is applied last, so ties round the
    // same way on both sides of zero.
    const bool negative = (m_units < 0) != (divisor.m_units < 0);
    // |this| / |divisor| * 10^decimals = n * 10^k / d
    const Int n = absolute(m_units);
    Int d = absolute(divisor.m_units);
    // Example: 10 / 3 to 2 places gives n 10, d 3, k 2, and long division ends with q 333, r 1.
    const int k = divisor.m_scale - m_scale + decimals;
    Int q = 0, r = 0;
    if (k >= 0) {
        q = n / d;
        r = n % d;
        for (int i = 0; i < k; ++i) { // long division, one digit at a time
            Int next = 0;
            if (mulOverflows(q, 10, &next))
                throw std::overflow_error("decimal out of range");
            // r < d <= 1.7e38 / 10 keeps r * 10 in range for any divisor of
            // up to 37 digits
            const Int r10 = r * 10;
            q = next + r10 / d;
            r = r10 % d;
        }
    } else {
        // A negative k means the divisor must be scaled up by 10^-k, and then one integer division
        // gives the quotient at the requested places.
        Int scaled = 0;
        if (mulOverflows(d, pow10(qMin(-k, kMaxScale)), &scaled))
            return Decimal(); // the quotient is far below the last place
        d = scaled;
        q = n / d;
        r = n % d;
    }
    // Compare the remainder with half the divisor without overflowing.
    const Int rest = d - r;
    if (mode != Rounding::TowardZero &&
        (r > rest || (r == rest && (mode == Rounding::HalfAwayFromZero || q % 2 == 1))))
        ++q;
    Decimal result(negative ? -q : q, decimals);
    result.normalize();
    return result;
}

int Decimal::sign() const {
    return m_units > 0 ? 1 : (m_units < 0 ? -1 : 0);
}

QString Decimal::toString() const {
    Int a = absolute(m_units);
    QByteArray digits;
    do {
        digits.prepend(char('0' + int(a % 10)));
        a /= 10;
    } while (a != 0);
    // Pads so that a digit stands before the point: units 5 at scale 3 become "0005", then
    // "0.005".
    if (digits.size() <= m_scale)
        digits.prepend(QByteArray(m_scale - digits.size() + 1, '0'));
    if (m_scale > 0)
        digits.insert(digits.size() - m_scale, '.');
    if (m_units < 0)
        digits.prepend('-');
    return QString::fromLatin1(digits);
}

QString Decimal::toFixed(int decimals, Rounding mode) const {
    decimals = qBound(0, decimals, 18);
    const Decimal r = rounded(decimals, mode);
    QString text = r.toString();
    if (decimals == 0)
        return text;
    if (r.m_scale == 0)
        text += QLatin1Char('.');
    // rounded may have normalized trailing zeros away, so they are added back: 1234.5 with 2
    // places becomes "1234.5" plus "0".
    return text + QString(decimals - r.m_scale, QLatin1Char('0'));
}

double Decimal::toDouble() const {
    const QByteArray text = toString().toLatin1();
    double value = 0;
    std::from_chars(text.constData(), text.constData() + text.size(), value);
    return value;
}

bool operator==(const Decimal& a, const Decimal& b) {
    return a.m_units == b.m_units && a.m_scale == b.m_scale; // both normalized
}

double roundDecimal(double value, int decimals, Rounding mode) {
    const std::optional<Decimal> d = Decimal::fromDouble(value);
    if (!d)
        return value; // NaN, infinity, or too large to carry any decimals
    // roundMoney(1.015): fromDouble gives exactly 1.015, half away from zero gives 1.02, and the
    // double nearest 1.02 is returned.
    return d->rounded(decimals, mode).toDouble();
}

} // namespace money
