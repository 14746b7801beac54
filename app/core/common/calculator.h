#pragma once

#include <QString>

// A pocket calculator: digits, decimal point, the four operations applied
// left to right, percent, sign change, equals, clear. The display shows the
// entry or the last result with a decimal comma.
class PocketCalculator {
public:
    void press(QChar key);  // '0'-'9', ',', '+', '-', '*', '/', '%', '=', 'C', '~' (sign)
    QString display() const;
    bool hasError() const { return m_error; }

private:
    void applyPending();

    double m_accumulator = 0;
    QChar m_pending;
    QString m_entry;
    bool m_error = false;
    bool m_showAccumulator = false;
};
