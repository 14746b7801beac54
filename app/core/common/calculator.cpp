/*
 * Runs PocketCalculator's key presses as a small state machine. press either edits the text entry
 * in m_entry, which uses a decimal comma, or, on an operator key, calls applyPending to fold the
 * entry into m_accumulator with the operator pressed before, then stores the new operator in
 * m_pending. Operations therefore apply left to right, with no precedence. A zero divisor or a
 * non-finite result sets m_error; after that, press ignores every key but 'C'. display reads the
 * same fields to choose between the error text, the entry and the accumulator.
 */
#include "app/core/common/calculator.h"

#include <cmath>

void PocketCalculator::applyPending() {
    // The entry is read after its comma becomes a point. An empty entry makes the accumulator its
    // own operand, so pressing '=' twice keeps the result.
    const double value = m_entry.isEmpty() ? m_accumulator : QString(m_entry).replace(u',', u'.').toDouble();
    // With no pending operator (at start, or after '='), the entry simply replaces the
    // accumulator.
    if (m_pending.isNull()) {
        m_accumulator = value;
    } else if (m_pending == u'+') {
        m_accumulator += value;
    } else if (m_pending == u'-') {
        m_accumulator -= value;
    } else if (m_pending == u'*') {
        m_accumulator *= value;
    } else if (m_pending == u'/') {
        // A zero divisor sets the error and leaves the accumulator untouched.
        if (value == 0)
            m_error = true;
        else
            m_accumulator /= value;
    }
    // Catches overflow from the other operations, for example 1e308 * 10.
    if (!std::isfinite(m_accumulator))
        m_error = true;
    m_entry.clear();
}

void PocketCalculator::press(QChar key) {
    if (key == u'C') {
        *this = PocketCalculator();
        return;
    }
    if (m_error)
        return;
    if (key.isDigit()) {
        // A lone "0" is replaced rather than extended, so pressing 0 then 5 gives "5".
        if (m_entry == QLatin1String("0"))
            m_entry.clear();
        // The 15-character cap also counts the comma and the minus sign.
        if (m_entry.size() < 15)
            m_entry += key;
        m_showAccumulator = false;
    } else if (key == u',' || key == u'.') {
        if (!m_entry.contains(u','))
            m_entry += m_entry.isEmpty() ? QStringLiteral("0,") : QStringLiteral(",");
        m_showAccumulator = false;
    } else if (key == u'~') {
        if (!m_entry.isEmpty())
            m_entry = m_entry.startsWith(u'-') ? m_entry.mid(1) : QLatin1Char('-') + m_entry;
        else
            m_accumulator = -m_accumulator;
    } else if (key == u'%') {
        // "200 + 10 %" adds ten per cent of 200, as pocket calculators do.
        const double value = QString(m_entry).replace(u',', u'.').toDouble();
        const double pct = (m_pending == u'+' || m_pending == u'-') ? m_accumulator * value / 100 : value / 100;
        m_entry = QString::number(pct, 'g', 15).replace(u'.', u',');
    } else if (key == u'+' || key == u'-' || key == u'*' || key == u'/' || key == u'=') {
        // An operator pressed right after another only replaces it: 5 + * 3 = gives 15.
        if (!m_entry.isEmpty() || m_pending.isNull())
            applyPending();
        // After '=', the next digits followed by an operator start a new calculation.
        m_pending = key == u'=' ? QChar() : key;
        m_showAccumulator = true;
    }
}

QString PocketCalculator::display() const {
    if (m_error)
        return QStringLiteral("Hata");
    if (!m_showAccumulator && !m_entry.isEmpty())
        return m_entry;
    QString s = QString::number(m_accumulator, 'g', 15);
    return s.replace(u'.', u',');
}
