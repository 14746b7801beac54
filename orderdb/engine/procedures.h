#pragma once

#include "app/core/db/resultset.h"
#include "app/core/db/types.h"

#include <QHash>
#include <functional>

namespace orderdb {

class EmbeddedEngine;

struct ProcParamDecl {
    QString name;  // upper-cased, without '@'
    db::ParamType type = db::ParamType::String;
    bool output = false;
    bool hasDefault = false;
    QVariant defaultValue;
};

// The arguments of one procedure run, by declared name; outputs are set here.
class ProcCall {
public:
    ProcCall(EmbeddedEngine& engine, QHash<QString, QVariant> values);

    EmbeddedEngine& engine() { return m_engine; }
    QVariant value(const QString& name) const { return m_values.value(db::normalizedParamName(name)); }
    QString text(const QString& name) const { return value(name).toString(); }
    qint64 integer(const QString& name) const { return value(name).toLongLong(); }
    void setOutput(const QString& name, const QVariant& v) { m_values.insert(db::normalizedParamName(name), v); }
    const QHash<QString, QVariant>& values() const { return m_values; }

    // SQLite statement(s) with ":NAME" bound from this call's values.
    db::ResultSet query(const QString& sql);
    db::ResultSet query(const QString& sql, const db::ParamList& params);

private:
    EmbeddedEngine& m_engine;
    QHash<QString, QVariant> m_values;
};

using ProcBody = std::function<db::ResultSet(ProcCall&)>;

struct ProcedureDef {
    QString name;
    QList<ProcParamDecl> params;
    ProcBody body;
    bool writes = true;  // runs under the write lock, so concurrent callers queue instead of failing
};

// The procedures of the embedded order database, by case-insensitive name:
// SQL files of the resource folder :/orderdb/procedures and C++ functions.
class ProcedureRegistry {
public:
    // The process-wide registry; tests may add procedures of their own.
    static ProcedureRegistry& instance();

    const ProcedureDef* find(const QString& name) const;
    QStringList names() const;

    void add(ProcedureDef def);
    // Parses a procedure file: a header of "-- @NAME type [= default] [OUTPUT]"
    // lines, then SQLite statements. The last statement with rows gives the
    // result; a statement whose columns are all named "@X" sets outputs.
    static ProcedureDef fromSql(const QString& name, const QString& text);

private:
    ProcedureRegistry();
    QHash<QString, ProcedureDef> m_procs;
};

// Registers the procedures written in C++ (one function per subsystem file).
void registerNativeProcedures(ProcedureRegistry& registry);

} // namespace orderdb
