/*
 * Implements the data-set classes over a Database. DataSet holds the current result as a shared,
 * read-only ResultSet, together with a cursor row and a rows-affected count. Query runs its SQL
 * through Database::execute with its named parameters. StoredProc passes its parameter list to
 * Database::callProcedure by non-const reference, so param() returns whatever values that call
 * leaves in the list. Every run first clears the previous result.
 */
#include "app/core/db/query.h"

#include "app/core/db/dberror.h"

namespace db {

FieldValue DataSet::fieldByName(const QString& name) const {
    if (!m_result)
        throw DbError(QStringLiteral("Veri kümesi kapalı: %1 alanı okunamaz.").arg(name));
    const int col = m_result->columnIndex(name);
    if (col < 0)
        throw DbError(QStringLiteral("%1: Alan bulunamadı.").arg(name));
    // Past the last row (or on an empty result) every field reads as NULL rather than throwing.
    if (m_row >= m_result->rowCount())
        return FieldValue();  // at EOF every field reads as NULL
    return FieldValue(m_result->at(m_row, col));
}

void DataSet::setResult(ResultSet&& r) {
    m_rowsAffected = r.rowsAffected();
    // Only a result with columns is kept, so a plain command leaves the data set closed while
    // still recording its row count.
    m_result = r.hasColumns() ? std::make_shared<const ResultSet>(std::move(r)) : nullptr;
    m_row = 0;
}

void DataSet::clearResult() {
    m_result.reset();
    m_row = 0;
    // -1 means no command has run since the last clear.
    m_rowsAffected = -1;
}

Query::Query(Database& db, const QString& sql) : m_db(db), m_sql(sql) {}

void Query::close() { clearResult(); }

void Query::setSql(const QString& sql) {
    m_sql = sql;
    clearResult();
}

void Query::setParam(const QString& name, const QVariant& value) { setParam(name, paramTypeOf(value), value); }

void Query::setParam(const QString& name, ParamType type, const QVariant& value) {
    const int i = indexOfParam(m_params, name);
    // An existing parameter keeps its stored name and direction; only its type and value change.
    if (i >= 0) {
        m_params[i].type = type;
        m_params[i].value = value;
    } else {
        m_params.append(Param{normalizedParamName(name), type, ParamDir::Input, value});
    }
}

FieldValue Query::param(const QString& name) const {
    const int i = indexOfParam(m_params, name);
    return i >= 0 ? FieldValue(m_params[i].value) : FieldValue();
}

void Query::open() {
    clearResult();
    ResultSet r = m_db.execute(m_sql, m_params, m_timeout);
    // open() needs a row set; a command that returns none throws, and the data set stays closed.
    if (!r.hasColumns())
        throw DbError(QStringLiteral("Komut bir kayıt kümesi döndürmedi."));
    setResult(std::move(r));
}

qint64 Query::execute() {
    clearResult();
    ResultSet r = m_db.execute(m_sql, m_params, m_timeout);
    setResult(std::move(r));
    return rowsAffected();
}

StoredProc::StoredProc(Database& db, const QString& procName) : m_db(db), m_name(procName) {}

void StoredProc::addParam(const QString& name, ParamType type, ParamDir dir, const QVariant& value) {
    const int i = indexOfParam(m_params, name);
    Param p{normalizedParamName(name), type, dir, value};
    // Re-adding a name replaces the whole entry, direction included, at its original position.
    if (i >= 0)
        m_params[i] = p;
    else
        m_params.append(p);
}

void StoredProc::setParam(const QString& name, const QVariant& value) {
    const int i = indexOfParam(m_params, name);
    // Values can be set only for parameters declared first with addParam.
    if (i < 0)
        throw DbError(QStringLiteral("%1 parametresi %2 için tanımlı değil.").arg(name, m_name));
    m_params[i].value = value;
}

FieldValue StoredProc::param(const QString& name) const {
    const int i = indexOfParam(m_params, name);
    if (i < 0)
        throw DbError(QStringLiteral("%1 parametresi %2 için tanımlı değil.").arg(name, m_name));
    return FieldValue(m_params[i].value);
}

void StoredProc::execProc() {
    clearResult();
    setResult(m_db.callProcedure(m_name, m_params, m_timeout));
}

void StoredProc::open() {
    execProc();
    // Throws when the procedure produced no row set, checked through isOpen() after execProc().
    if (!isOpen())
        throw DbError(QStringLiteral("%1 bir kayıt kümesi döndürmedi.").arg(m_name));
}

} // namespace db
