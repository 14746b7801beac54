#include "app/core/db/dberror.h"

namespace db {

DbError::DbError(const QString& message, const QString& sqlState, int nativeCode)
    : std::runtime_error(message.toStdString()), m_message(message), m_sqlState(sqlState),
      m_nativeCode(nativeCode) {}

bool DbError::isConnectionLost() const {
    // Connection states only (class 08, and HYT01: the connection itself timed
    // out). A statement time-out (HYT00), a busy or locked database and a
    // damaged file are errors of the statement: the user has to hear of them.
    if (m_sqlState.startsWith(QLatin1String("08")) || m_sqlState == QLatin1String("HYT01"))
        return true;
    switch (m_nativeCode) {
    case 10053: case 10054: case 10060: case 233:      // Microsoft driver / Winsock
    case 20003: case 20004: case 20006: case 20009:    // FreeTDS
        return true;
    default:
        return false;
    }
}

} // namespace db
