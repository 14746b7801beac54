#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QVariant>

// A number display format of the grids, written as the distributor's screens
// write them: ",0.00;-,0.00", ",0.;-,0.", "###,##0.00", "#,###.##",
// ",0.00 TL;-,0.00 TL", ",0.00 €;-,0.00 €".
//
// Up to three sections separated by ';' (positive, negative, zero); a missing
// or empty negative section uses the first with a leading '-', a missing zero
// section uses the first. In a section '0' is a digit that is always shown,
// '#' a digit shown only when significant, the first '.' the decimal point, a
// ',' anywhere before it switches thousands separators on; text in quotes and
// any other character is shown as it is, before or after the number. The
// value is rounded half away from zero to the section's decimals. Separators
// are the locale's (Turkish by default: 1.234,50).
class DisplayFormat {
public:
    DisplayFormat() = default;
    explicit DisplayFormat(const QString& pattern, const QLocale& locale = turkish());

    static QLocale turkish();

    bool isEmpty() const { return m_sections.isEmpty(); }
    const QString& pattern() const { return m_pattern; }

    QString format(double value) const;
    // Numbers and numeric text through the pattern; other values (and every
    // value when the pattern is empty) as their plain text.
    QString format(const QVariant& value) const;

    // The same format in a spreadsheet's number-format code ("#,##0.00;-#,##0.00"
    // with text quoted); empty when the pattern is empty.
    QString excelFormat() const;

private:
    struct Section {
        QString prefix;
        QString suffix;
        int intDigits = 0;    // '0's before the decimal point
        int minDecimals = 0;  // '0's after it
        int maxDecimals = 0;  // '0's and '#'s after it
        bool thousands = false;
        bool hasDigits = false;
    };
    static Section parseSection(const QString& text);
    QString apply(const Section& s, double absValue) const;
    static QString excelSection(const Section& s);

    QString m_pattern;
    QLocale m_locale;
    QList<Section> m_sections;
    bool m_negativeOwn = false;  // the negative section brings its own sign
};
