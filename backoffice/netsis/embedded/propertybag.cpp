/*
 * Turns a raw value into the type a property declares. A null or invalid value becomes that type's
 * empty value: empty text, 0, false or a null date. Texts are checked against the length limit,
 * numbers must convert, doubles must be finite, and dates may come from a date, a date-time or
 * convertible text. Refusals throw db::DbError naming the property.
 */
#include "backoffice/netsis/embedded/propertybag.h"

#include "app/core/db/dberror.h"

#include <QDateTime>
#include <cmath>

namespace netsis::embedded {

namespace {

[[noreturn]] void refuse(const PropertyInfo& info, const QVariant& value) {
    throw db::DbError(
        QStringLiteral("%1 özelliğine geçersiz değer: %2").arg(QLatin1String(info.name), value.toString()));
}

} // namespace

QVariant convertProperty(const PropertyInfo& info, const QVariant& value) {
    // An invalid QVariant and a null one of any type are treated alike.
    const bool empty = !value.isValid() || value.isNull();
    bool ok = true;
    switch (info.type) {
    case QMetaType::QString: {
        const QString s = empty ? QString() : value.toString();
        // A maxLength of 0 means no limit. A 16-character DocumentNo is refused, since its limit
        // is 15.
        if (info.maxLength > 0 && s.size() > info.maxLength)
            throw db::DbError(QStringLiteral("%1 en fazla %2 karakter olabilir: %3")
                                  .arg(QLatin1String(info.name))
                                  .arg(info.maxLength)
                                  .arg(s));
        return s;
    }
    case QMetaType::Double: {
        const double d = empty ? 0.0 : value.toDouble(&ok);
        // NaN and infinity are refused even when the conversion reports success.
        if (!ok || !std::isfinite(d))
            refuse(info, value);
        return d;
    }
    case QMetaType::Int: {
        const int i = empty ? 0 : value.toInt(&ok);
        if (!ok)
            refuse(info, value);
        return i;
    }
    case QMetaType::Bool:
        // Any value converts to a bool, so this case never refuses.
        return empty ? false : value.toBool();
    case QMetaType::QDate: {
        // An invalid date clears the property, as an empty date does in the ERP.
        if (empty || value.metaType().id() == QMetaType::QDate)
            return empty ? QDate() : value.toDate();
        if (value.metaType().id() == QMetaType::QDateTime)
            return value.toDateTime().date();
        // Other values, such as text, must parse to a valid date or they are refused.
        const QDate d = value.toDate();
        if (!d.isValid())
            refuse(info, value);
        return d;
    }
    default:
        // Types outside these five pass through unchanged.
        return value;
    }
}

} // namespace netsis::embedded
