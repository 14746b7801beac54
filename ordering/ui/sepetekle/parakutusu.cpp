/*
 * A spin box that shows values through a DisplayFormat and reads text back with the Turkish
 * locale; oku is the one parser behind valueFromText, validate and fixup.
 */
#include "ordering/ui/sepetekle/parakutusu.h"

ParaKutusu::ParaKutusu(const QString& bicim, int ondalik, double enAz, double enFazla, QWidget* parent)
    : QDoubleSpinBox(parent), m_bicim(bicim) {
    setLocale(DisplayFormat::turkish());
    setDecimals(ondalik);
    setRange(enAz, enFazla);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // With keyboard tracking off, a value change is reported only on Enter or focus loss, not on
    // each keystroke.
    setKeyboardTracking(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

bool ParaKutusu::oku(const QString& text, double& out) const {
    QString s = text.trimmed();
    // The "TL" suffix and non-breaking spaces from the formatted text are removed so that text can
    // be parsed back; empty text or a lone "-" reads as 0.
    if (s.endsWith(QLatin1String("TL")))
        s.chop(2);
    s = s.trimmed();
    s.remove(QChar(0x00A0));
    if (s.isEmpty() || s == QLatin1String("-")) {
        out = 0;
        return true;
    }
    bool ok = false;
    out = DisplayFormat::turkish().toDouble(s, &ok);
    // When the locale rejects the text, every '.' is dropped and the text is parsed again.
    if (!ok) {
        QString duz = s;
        duz.remove(QLatin1Char('.'));
        out = DisplayFormat::turkish().toDouble(duz, &ok);
    }
    return ok;
}

QString ParaKutusu::textFromValue(double value) const {
    return m_bicim.format(value).trimmed();
}

double ParaKutusu::valueFromText(const QString& text) const {
    double v = 0;
    oku(text, v);
    return v;
}

QValidator::State ParaKutusu::validate(QString& input, int&) const {
    double v = 0;
    if (!oku(input, v))
        return QValidator::Intermediate;
    // Text that parses but lies outside the range counts as Intermediate, so fixup clamps it.
    return v >= minimum() && v <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void ParaKutusu::fixup(QString& input) const {
    double v = 0;
    // Unreadable text falls back to the current value; with range 0..100, input "150" becomes the
    // formatted text of 100.
    if (!oku(input, v))
        v = value();
    input = textFromValue(qBound(minimum(), v, maximum()));
}
