/*
 * Builds the process-wide table of procedures the embedded engine can run. The constructor reads
 * every .sql resource under :/orderdb/procedures in name order and turns each into a ProcedureDef
 * with fromSql. It then lets registerNativeProcedures add the C++ ones. Keys are upper-cased
 * names, and add replaces an entry with the same key, so a C++ procedure registered later replaces
 * an SQL file of the same name. An SQL body hands the whole file text to ProcCall::query, which
 * binds every value of the call by name and lets executeNative write "@X" results back into those
 * values.
 */
#include "orderdb/engine/procedures.h"

#include "app/core/db/dberror.h"
#include "orderdb/engine/embeddedengine.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace orderdb {

ProcCall::ProcCall(EmbeddedEngine& engine, QHash<QString, QVariant> values)
    : m_engine(engine), m_values(std::move(values)) {}

// Every value of the call is bound, declared or not, with its type taken from the value itself.
// Passing &m_values lets executeNative bind outputs first and store an "@X" row back here, so
// values() shows the outputs after the query.
db::ResultSet ProcCall::query(const QString& sql) {
    db::ParamList params;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        params.append(db::Param{it.key(), db::paramTypeOf(it.value()), db::ParamDir::Input, it.value()});
    return m_engine.executeNative(sql, params, &m_values);
}

// No outputs map is given here, so "@X" columns come back as ordinary rows and none of this call's
// values are bound.
db::ResultSet ProcCall::query(const QString& sql, const db::ParamList& params) {
    return m_engine.executeNative(sql, params);
}

// Prefix and exact matches on the upper-cased text: "INTEGER" starts with INT and gives Integer,
// "DECIMAL(18,2)" gives Float, "SMALLDATETIME" contains DATE and gives DateTime, and anything
// else, such as "VARCHAR(20)", gives String.
static db::ParamType parseType(const QString& t) {
    const QString u = t.toUpper();
    if (u.startsWith(QLatin1String("INT")) || u == QLatin1String("BIGINT") || u == QLatin1String("SMALLINT") ||
        u == QLatin1String("TINYINT"))
        return db::ParamType::Integer;
    if (u == QLatin1String("BIT"))
        return db::ParamType::Boolean;
    if (u.startsWith(QLatin1String("FLOAT")) || u.startsWith(QLatin1String("DECIMAL")) ||
        u.startsWith(QLatin1String("NUMERIC")) || u == QLatin1String("MONEY") || u == QLatin1String("REAL"))
        return db::ParamType::Float;
    if (u.contains(QLatin1String("DATE")))
        return db::ParamType::DateTime;
    return db::ParamType::String;
}

static QVariant parseDefault(const QString& text) {
    const QString s = text.trimmed();
    if (s.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        return QVariant();
    if (s.startsWith(u'\'') && s.endsWith(u'\'') && s.size() >= 2)
        return s.mid(1, s.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    bool ok = false;
    const qlonglong i = s.toLongLong(&ok);
    if (ok)
        return i;
    return s.toDouble();
}

ProcedureDef ProcedureRegistry::fromSql(const QString& name, const QString& text) {
    // The whole trimmed line must have the form "-- @NAME type [= default] [OUTPUT|OUT]". The
    // default is either a quoted literal with doubled quotes or a run of non-space characters, as
    // in "-- @N VARCHAR(20) = 'a b' OUT".
    static const QRegularExpression decl(
        QStringLiteral("^--\\s*@(\\w+)\\s+([\\w()]+)(?:\\s*=\\s*('(?:[^']|'')*'|[^\\s]+))?\\s*(OUTPUT|OUT)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    ProcedureDef def;
    def.name = name;
    // Every line of the file is tried, so a matching line anywhere in the text becomes a
    // parameter.
    const QStringList lines = text.split(u'\n');
    for (const QString& line : lines) {
        const auto m = decl.match(line.trimmed());
        if (!m.hasMatch())
            continue;
        ProcParamDecl p;
        p.name = m.captured(1).toUpper();
        p.type = parseType(m.captured(2));
        p.hasDefault = m.capturedLength(3) > 0;
        if (p.hasDefault)
            p.defaultValue = parseDefault(m.captured(3));
        p.output = m.capturedLength(4) > 0;
        def.params << p;
    }
    // The scan covers the whole text, comments and literals included. Word boundaries keep a name
    // such as UPDATED from counting.
    static const QRegularExpression writer(QStringLiteral("\\b(INSERT|UPDATE|DELETE|REPLACE|CREATE|DROP)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    def.writes = writer.match(text).hasMatch();
    const QString body = text;
    // The lambda holds its own copy of the text. The header lines go along with it but are SQL
    // comments, so they run as nothing.
    def.body = [body](ProcCall& call) { return call.query(body); };
    return def;
}

ProcedureRegistry::ProcedureRegistry() {
    QDir dir(QStringLiteral(":/orderdb/procedures"));
    const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        QFile f(dir.filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // chopped(4) drops ".sql", so the file name becomes the procedure name. A file that cannot
        // be opened is skipped without an error.
        add(fromSql(file.chopped(4), QString::fromUtf8(f.readAll())));
    }
    registerNativeProcedures(*this);
}

ProcedureRegistry& ProcedureRegistry::instance() {
    // A function-local static is built once, on the first call, and C++ makes that initialization
    // thread-safe.
    static ProcedureRegistry registry;
    return registry;
}

const ProcedureDef* ProcedureRegistry::find(const QString& name) const {
    // The returned pointer points into the hash, so it is only good until the next add changes the
    // hash.
    auto it = m_procs.constFind(name.toUpper());
    return it == m_procs.cend() ? nullptr : &it.value();
}

QStringList ProcedureRegistry::names() const {
    QStringList out;
    for (const auto& p : m_procs)
        out << p.name;
    out.sort(Qt::CaseInsensitive);
    return out;
}

void ProcedureRegistry::add(ProcedureDef def) { m_procs.insert(def.name.toUpper(), std::move(def)); }

} // namespace orderdb
