/*
 * Reads every diagnostic record of an ODBC handle into one Diagnostics value. fail turns a failed
 * call into a DbError carrying the first record's SQL state and native code and the distinct
 * messages of all records.
 */
#include "app/core/db/odbc/odbcsupport.h"

#include "app/core/db/dberror.h"
#include "app/core/db/trace.h"

#include <algorithm>

namespace db::odbc {

Diagnostics diagnostics(SQLSMALLINT handleType, SQLHANDLE handle) {
    Diagnostics d;
    // A null handle has no records and yields empty diagnostics.
    if (handle == SQL_NULL_HANDLE)
        return d;
    std::vector<SQLWCHAR> text(1024);
    for (SQLSMALLINT rec = 1;; ++rec) {
        SQLWCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        SQLRETURN rc = SQLGetDiagRecW(handleType, handle, rec, state, &native, text.data(),
                                      SQLSMALLINT(text.size()), &length);
        // For a message longer than the buffer, the same record is read once more with a buffer of
        // the reported length plus a terminator.
        if (rc == SQL_SUCCESS_WITH_INFO && length >= SQLSMALLINT(text.size())) {
            text.resize(size_t(length) + 1);
            rc = SQLGetDiagRecW(handleType, handle, rec, state, &native, text.data(),
                                SQLSMALLINT(text.size()), &length);
        }
        // The loop ends at the first record that cannot be read, normally SQL_NO_DATA after the
        // last one.
        if (!succeeded(rc))
            break;
        // Some driver managers count bytes here; the terminator is authoritative.
        const auto end = std::find(text.begin(), text.begin() + qMin<qsizetype>(length, text.size() - 1), 0);
        const QString message = fromWide(text.data(), end - text.begin()).trimmed();
        if (rec == 1) {
            d.sqlState = fromWide(state, 5);
            d.nativeCode = int(native);
        }
        // Empty messages, and a message repeating the one just before it, are dropped.
        if (!message.isEmpty() && (d.messages.isEmpty() || d.messages.constLast() != message))
            d.messages << message;
    }
    return d;
}

void fail(SQLSMALLINT handleType, SQLHANDLE handle, SQLRETURN rc, const char* call) {
    // With an invalid handle no diagnostics can be read, so the message names only the call.
    if (rc == SQL_INVALID_HANDLE)
        throw DbError(QStringLiteral("ODBC: geçersiz tanıtıcı (%1).").arg(QLatin1String(call)));
    const Diagnostics d = diagnostics(handleType, handle);
    const QString message =
        d.messages.isEmpty()
            ? QStringLiteral("ODBC çağrısı başarısız: %1 (dönüş kodu %2).").arg(QLatin1String(call)).arg(rc)
            : d.messages.join(QLatin1Char('\n'));
    // When the driver gave no text, the fallback names the call and its return code; either
    // message passes through maskSecrets before it is thrown.
    throw DbError(StatementTrace::maskSecrets(message), d.sqlState, d.nativeCode);
}

} // namespace db::odbc
