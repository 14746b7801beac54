#pragma once

#include <QDateTime>
#include <QVariant>

namespace db {

// A field or output parameter read the way the client reads them: a NULL reads
// as an empty text, 0, false or an invalid date.
class FieldValue {
public:
    FieldValue() = default;
    explicit FieldValue(QVariant v) : m_value(std::move(v)) {}

    const QVariant& value() const { return m_value; }
    bool isNull() const { return !m_value.isValid() || m_value.isNull(); }
    QString asString() const;
    int asInteger() const;
    qint64 asLargeInt() const;
    double asFloat() const;
    bool asBoolean() const;
    QDateTime asDateTime() const;

private:
    QVariant m_value;
};

} // namespace db
