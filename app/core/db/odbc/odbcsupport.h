#pragma once

// Internal to the ODBC engine: the ODBC headers, UTF-16 helpers and error
// collection. Keep this header out of the engine's public interface.

#ifdef _WIN32
#include <windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

#include "app/core/db/resultset.h"
#include "app/core/db/types.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace db::odbc {

// unixODBC and Windows both use 2-byte SQLWCHAR (UTF-16); QString's storage is
// passed straight through.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "SQLWCHAR must be UTF-16");

inline SQLWCHAR* wide(const QString& s) {
    return const_cast<SQLWCHAR*>(reinterpret_cast<const SQLWCHAR*>(s.utf16()));
}
inline QString fromWide(const SQLWCHAR* p, qsizetype units) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(p), units);
}
inline bool succeeded(SQLRETURN rc) {
    return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO;
}

// All diagnostic records of a handle, in order.
struct Diagnostics {
    QString sqlState; // of the first record
    int nativeCode = 0;
    QStringList messages;
};
Diagnostics diagnostics(SQLSMALLINT handleType, SQLHANDLE handle);

// Throws DbError built from the handle's diagnostics (first record's state and
// native code, all messages). `call` names the ODBC function when the driver
// left no record.
[[noreturn]] void fail(SQLSMALLINT handleType, SQLHANDLE handle, SQLRETURN rc, const char* call);
inline void check(SQLSMALLINT handleType, SQLHANDLE handle, SQLRETURN rc, const char* call) {
    if (!succeeded(rc))
        fail(handleType, handle, rc, call);
}

// The connection string with the values of PWD/Password replaced by "***",
// honouring {…} quoting with doubled '}'.
QString maskedConnectionString(const QString& connectionString);

// Parameter buffers of one statement; they stay put until the statement is done.
class ParamBinder {
public:
    explicit ParamBinder(qsizetype count);
    ~ParamBinder();
    ParamBinder(const ParamBinder&) = delete;
    ParamBinder& operator=(const ParamBinder&) = delete;

    // Binds `p` as marker `index` (0-based). Output directions are honoured only
    // when `allowOutput`; a value that does not fit its type throws DbError.
    void bind(SQLHSTMT stmt, qsizetype index, const Param& p, bool allowOutput);
    // The value an output marker received, typed by the parameter's type.
    QVariant outputValue(qsizetype index) const;

private:
    struct Slot;
    std::vector<Slot> m_slots;
};

// Reads every row of the statement's current result set (columns by
// SQLDescribeColW, values typed by their SQL type).
ResultSet readResultSet(SQLHSTMT stmt, SQLSMALLINT columnCount);

} // namespace db::odbc
