#pragma once

#include "app/core/db/database.h"
#include "app/core/db/fieldvalue.h"

namespace db {

// A read cursor over the current result: first/next/eof and fields by name.
class DataSet {
public:
    bool isOpen() const { return bool(m_result); }
    int recordCount() const { return m_result ? m_result->rowCount() : 0; }
    bool isEmpty() const { return recordCount() == 0; }
    bool eof() const { return !m_result || m_row >= m_result->rowCount(); }
    bool bof() const { return m_row <= 0; }
    void first() { m_row = 0; }
    void last() { m_row = qMax(0, recordCount() - 1); }
    void next() { if (!eof()) ++m_row; }
    void prior() { if (m_row > 0) --m_row; }
    int recNo() const { return m_row; }
    void setRecNo(int row) { m_row = qBound(0, row, qMax(0, recordCount())); }

    bool hasField(const QString& name) const { return m_result && m_result->columnIndex(name) >= 0; }
    // Throws DbError when the result has no such column or no current row.
    FieldValue fieldByName(const QString& name) const;
    QStringList fieldNames() const { return m_result ? m_result->columns() : QStringList(); }

    // The whole result, shared with table models.
    ResultSetPtr result() const { return m_result; }
    qint64 rowsAffected() const { return m_rowsAffected; }

protected:
    void setResult(ResultSet&& r);
    void clearResult();

private:
    ResultSetPtr m_result;
    int m_row = 0;
    qint64 m_rowsAffected = -1;
};

// A statement on a connection: close, set the text, set ":NAME" parameters by
// name, then open (rows expected) or execute.
class Query : public DataSet {
public:
    explicit Query(Database& db, const QString& sql = {});

    void close();
    void setSql(const QString& sql);
    void setSql(const QStringList& lines) { setSql(lines.join(QLatin1Char('\n'))); }
    const QString& sql() const { return m_sql; }
    void setCommandTimeout(int seconds) { m_timeout = seconds; }

    void setParam(const QString& name, const QVariant& value);
    void setParam(const QString& name, ParamType type, const QVariant& value);
    FieldValue param(const QString& name) const;
    const ParamList& params() const { return m_params; }
    void clearParams() { m_params.clear(); }

    // Runs the statement and expects rows; throws when it returns none.
    void open();
    // Runs the statement; answers the rows affected (-1 when the engine cannot tell).
    qint64 execute();
    // Shows a result fetched elsewhere (a worker's own connection) as this
    // query's current result.
    void takeResult(ResultSet&& r) { setResult(std::move(r)); }

private:
    Database& m_db;
    QString m_sql;
    ParamList m_params;
    int m_timeout = DefaultCommandTimeout;
};

// A stored-procedure object: bare name, "@NAME" parameters with type and
// direction, outputs read after the call.
class StoredProc : public DataSet {
public:
    StoredProc(Database& db, const QString& procName = {});

    void close() { clearResult(); }
    void setProcName(const QString& name) { m_name = name; }
    const QString& procName() const { return m_name; }
    void setCommandTimeout(int seconds) { m_timeout = seconds; }

    void clearParams() { m_params.clear(); }
    void addParam(const QString& name, ParamType type, ParamDir dir, const QVariant& value = {});
    void setParam(const QString& name, const QVariant& value);  // existing parameter; throws if absent
    FieldValue param(const QString& name) const;                  // after the call for outputs
    const ParamList& params() const { return m_params; }

    void execProc();  // runs, outputs are read afterwards
    void open();      // runs and expects rows

private:
    Database& m_db;
    QString m_name;
    ParamList m_params;
    int m_timeout = DefaultCommandTimeout;
};

} // namespace db
