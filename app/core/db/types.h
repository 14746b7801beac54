#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace db {

enum class ParamType { String, Integer, Boolean, Float, DateTime };
enum class ParamDir { Input, Output, InputOutput };
enum class EngineKind { SqlServer, Embedded };

// One parameter of a statement (":NAME", name stored without the colon) or of a
// stored procedure ("@NAME", name stored without the at-sign). Names compare
// case-insensitively, as on the server.
struct Param {
    QString name;
    ParamType type = ParamType::String;
    ParamDir dir = ParamDir::Input;
    QVariant value;

    bool isOutput() const { return dir != ParamDir::Input; }
};
using ParamList = QList<Param>;

// Strips a leading ':' or '@' and upper-cases, so "@CariKod" and "CARIKOD" meet.
QString normalizedParamName(const QString& name);
int indexOfParam(const ParamList& params, const QString& name);

// The parameter type that a value of this QVariant type travels as.
ParamType paramTypeOf(const QVariant& value);

// Default command time-out of a statement, in seconds.
inline constexpr int DefaultCommandTimeout = 30;
// Connection (login) time-out, in seconds.
inline constexpr int ConnectTimeout = 5;

} // namespace db
