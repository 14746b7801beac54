/*
 * Each conversion first reads NULL as empty text, zero, false or an invalid date, then converts
 * the held QVariant, with special handling for booleans, doubles, date-times and text.
 */
#include "app/core/db/fieldvalue.h"

namespace db {

QString FieldValue::asString() const {
    if (isNull())
        return {};
    // A boolean reads as "True" or "False"; a date-time reads like "05.03.2024 14:07:09".
    if (m_value.metaType().id() == QMetaType::Bool)
        return m_value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (m_value.metaType().id() == QMetaType::QDateTime)
        return m_value.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    return m_value.toString();
}

int FieldValue::asInteger() const { return isNull() ? 0 : int(asLargeInt()); }

qint64 FieldValue::asLargeInt() const {
    if (isNull())
        return 0;
    // Doubles truncate toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (m_value.metaType().id() == QMetaType::Double)
        return qint64(m_value.toDouble());
    bool ok = false;
    const qint64 v = m_value.toLongLong(&ok);
    return ok ? v : qint64(m_value.toDouble());
}

double FieldValue::asFloat() const { return isNull() ? 0.0 : m_value.toDouble(); }

bool FieldValue::asBoolean() const {
    if (isNull())
        return false;
    if (m_value.metaType().id() == QMetaType::QString) {
        const QString s = m_value.toString().trimmed();
        // Only "1" or "true" in any letter case, after trimming, counts as true; "yes" or "2"
        // reads false.
        return s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    return m_value.toBool();
}

QDateTime FieldValue::asDateTime() const {
    if (isNull())
        return {};
    if (m_value.metaType().id() == QMetaType::QString) {
        QDateTime d = QDateTime::fromString(m_value.toString(), Qt::ISODateWithMs);
        // ISO with milliseconds is tried first, then plain ISO; text matching neither gives an
        // invalid date.
        return d.isValid() ? d : QDateTime::fromString(m_value.toString(), Qt::ISODate);
    }
    return m_value.toDateTime();
}

} // namespace db
