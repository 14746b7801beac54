/*
 * Turns parameter names into their stored form, finds a parameter in a list by that form, and
 * picks the transport type for a QVariant value.
 */
#include "app/core/db/types.h"

namespace db {

QString normalizedParamName(const QString& name) {
    QStringView v(name);
    if (v.startsWith(u':') || v.startsWith(u'@'))
        v = v.mid(1);
    return v.toString().toUpper();
}

int indexOfParam(const ParamList& params, const QString& name) {
    const QString key = normalizedParamName(name);
    for (int i = 0; i < params.size(); ++i)
        if (params[i].name.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

ParamType paramTypeOf(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return ParamType::Boolean;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
        return ParamType::Integer;
    case QMetaType::Double: case QMetaType::Float:
        return ParamType::Float;
    case QMetaType::QDateTime: case QMetaType::QDate: case QMetaType::QTime:
        return ParamType::DateTime;
    default:
        return ParamType::String;
    }
}

} // namespace db
