/*
 * Parses a ';'-separated display pattern once into Section records, then formats values through
 * them. format picks a section by the sign of the rounded value. apply rounds the value and lays
 * out its digits with the locale's separators. excelSection rewrites each section into a
 * spreadsheet number-format code. Rounding goes through money::Decimal, so halves round on the
 * decimal value rather than on the binary double. An empty pattern yields no sections, and both
 * format and excelFormat then fall back to plain output.
 */
#include "app/core/grid/displayformat.h"

#include "app/core/common/money.h"

#include <cmath>

namespace {

// Splits on ';' outside quotes.
QStringList splitSections(const QString& pattern) {
    // Starts with one empty section, so text before the first ';' has a place to go; ';' at the
    // end of the pattern yields an empty last section.
    QStringList out(QString{});
    QChar quote;
    for (const QChar c : pattern) {
        // Inside quotes a ';' is plain text; the quote characters themselves stay in the section
        // for parseSection to handle.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            out.append(QString());
            continue;
        }
        out.last().append(c);
    }
    return out;
}

QString quoted(const QString& text) {
    if (text.isEmpty())
        return text;
    QString inner = text;
    // Double quotes inside the text are escaped with a backslash.
    inner.replace(u'"', QStringLiteral("\\\""));
    return u'"' + inner + u'"';
}

// The value rounded half away from zero on its decimal value (1.015 shows
// as 1,02 with two decimals, as the amount in words spells it), in plain
// digits with a '.'.
QString roundedText(double value, int decimals) {
    // Past 18 decimals, or when fromDouble gives no decimal, plain double formatting is used
    // instead, which rounds on the binary value.
    constexpr int kDecimalPlaces = 18; // what the decimal rounding carries
    if (decimals <= kDecimalPlaces)
        if (const auto d = money::Decimal::fromDouble(value))
            return d->toFixed(decimals, money::Rounding::HalfAwayFromZero);
    return QString::number(value, 'f', decimals);
}

} // namespace

QLocale DisplayFormat::turkish() { return QLocale(QLocale::Turkish, QLocale::Turkey); }

DisplayFormat::DisplayFormat(const QString& pattern, const QLocale& locale) : m_pattern(pattern), m_locale(locale) {
    if (pattern.isEmpty())
        return;
    const QStringList parts = splitSections(pattern);
    for (const QString& part : parts)
        m_sections.append(parseSection(part));
    // A negative section written out in full brings its own sign. An empty one, as in ',0.00;', is
    // a copy of the first, and format adds the '-'.
    m_negativeOwn = parts.size() > 1 && !parts.at(1).isEmpty();
    if (parts.size() > 1 && parts.at(1).isEmpty())
        m_sections[1] = m_sections[0];
    if (parts.size() > 2 && parts.at(2).isEmpty())
        m_sections[2] = m_sections[0];
}

DisplayFormat::Section DisplayFormat::parseSection(const QString& text) {
    Section s;
    bool afterPoint = false;
    QChar quote;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (s.hasDigits ? s.suffix : s.prefix).append(c);
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            // A literal met between digits belongs to neither end.
            if (s.hasDigits && !s.suffix.isEmpty())
                s.suffix.clear();
            s.hasDigits = true;
            if (afterPoint) {
                ++s.maxDecimals;
                if (c == u'0')
                    s.minDecimals = s.maxDecimals;
            } else if (c == u'0') {
                // A '#' before the point adds nothing, because integer digits beyond intDigits are
                // shown anyway.
                ++s.intDigits;
            }
        } else if (c == u'.' && !afterPoint) {
            // A second '.' falls through to the literal branch.
            afterPoint = true;
        } else if (c == u',' && !afterPoint) {
            // After the point a ',' is a literal character, not a grouping switch.
            s.thousands = true;
        } else {
            (s.hasDigits ? s.suffix : s.prefix).append(c);
        }
    }
    return s;
}

QString DisplayFormat::apply(const Section& s, double absValue) const {
    if (!s.hasDigits)
        return s.prefix + s.suffix;
    // 1234.5 with ',0.00' gives '1234.50', split into '1234' and '50' and shown as '1.234,50' in
    // Turkish.
    QString digits = roundedText(absValue, s.maxDecimals);
    QString intPart = digits.section(u'.', 0, 0);
    QString decPart = digits.section(u'.', 1, 1);
    // Trailing zeros beyond the '0' places are dropped: '#.##' shows 2.50 as '2,5' and 2.00 as
    // '2'.
    while (decPart.size() > s.minDecimals && decPart.endsWith(u'0'))
        decPart.chop(1);
    // With no required integer digit, a value below one loses its leading zero: '#.##' shows 0.5
    // as ',5'.
    if (intPart == QLatin1String("0") && s.intDigits == 0)
        intPart.clear();
    while (intPart.size() < s.intDigits)
        intPart.prepend(u'0');
    if (s.thousands) {
        const QString sep = m_locale.groupSeparator();
        // Separators go in groups of three from the right: '1234567' becomes '1.234.567'.
        for (int i = int(intPart.size()) - 3; i > 0; i -= 3)
            intPart.insert(i, sep);
    }
    QString out = s.prefix + intPart;
    if (!decPart.isEmpty())
        out += m_locale.decimalPoint() + decPart;
    return out + s.suffix;
}

QString DisplayFormat::format(double value) const {
    // With no pattern the value is shown with up to 15 significant digits in the locale's
    // notation.
    if (m_sections.isEmpty())
        return m_locale.toString(value, 'g', 15);
    if (std::isnan(value) || std::isinf(value))
        return QString();
    const Section& first = m_sections.first();
    // Most values: not negative, and no section of their own for zero.
    if (value >= 0.0 && m_sections.size() <= 2)
        return apply(first, std::fabs(value));
    // The section follows the value as shown: -0.001 with two decimals is zero.
    const double rounded = roundedText(value, first.maxDecimals).toDouble();
    // The first section's rounding decides. A negative value that rounds to zero takes the zero
    // section; without one it falls through to the positive layout at the end, with no sign.
    if (rounded == 0.0 && m_sections.size() > 2)
        return apply(m_sections.at(2), 0.0);
    if (rounded < 0.0) {
        if (m_sections.size() > 1)
            return (m_negativeOwn ? QString() : QStringLiteral("-")) + apply(m_sections.at(1), -value);
        return u'-' + apply(first, -value);
    }
    return apply(first, std::fabs(value));
}

QString DisplayFormat::format(const QVariant& value) const {
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        // With no pattern, integers show as plain text and doubles take the 15-digit locale form.
        if (!m_sections.isEmpty() || value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
            return format(value.toDouble());
        return value.toString();
    case QMetaType::QString:
        if (!m_sections.isEmpty()) {
            bool ok = false;
            // Numeric text is trimmed and parsed with '.' as the decimal point; text that does not
            // parse is shown unchanged.
            const double d = value.toString().trimmed().toDouble(&ok);
            if (ok)
                return format(d);
        }
        return value.toString();
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // A time of exactly midnight is shown as a date alone.
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd.MM.yyyy"))
                                        : dt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    }
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return value.toString();
    }
}

QString DisplayFormat::excelSection(const Section& s) {
    if (!s.hasDigits)
        return quoted(s.prefix + s.suffix);
    QString integer;
    if (s.thousands) {
        // With separators the integer part is padded with '#' to four places, so it holds one ',':
        // intDigits 1 gives '#,##0'.
        integer = QString(qMax(0, s.intDigits), u'0');
        while (integer.size() < 4)
            integer.prepend(u'#');
        for (int i = int(integer.size()) - 3; i > 0; i -= 3)
            integer.insert(i, u',');
    } else {
        // Without separators and without required digits, a single '#' stands for any integer
        // part.
        integer = s.intDigits > 0 ? QString(s.intDigits, u'0') : QStringLiteral("#");
    }
    QString out = quoted(s.prefix) + integer;
    if (s.maxDecimals > 0)
        out += u'.' + QString(s.minDecimals, u'0') + QString(s.maxDecimals - s.minDecimals, u'#');
    return out + quoted(s.suffix);
}

QString DisplayFormat::excelFormat() const {
    QStringList parts;
    for (const Section& s : m_sections)
        parts.append(excelSection(s));
    // A spreadsheet adds the sign itself only with one section; a second
    // section taken over from the first needs its '-' spelled out.
    if (parts.size() > 1 && !m_negativeOwn)
        parts[1] = QStringLiteral("\"-\"") + parts[1];
    // The sections keep their order, so the spreadsheet also reads them as positive;negative;zero.
    return parts.join(u';');
}
