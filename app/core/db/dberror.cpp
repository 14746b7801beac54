#include "app/core/db/dberror.h"

namespace db {

DbError::DbError(const QString& message, const QString& sqlState, int nativeCode)
    : std::runtime_error(message.toStdString()), m_message(message), m_sqlState(sqlState),
      m_nativeCode(nativeCode) {}

bool DbError::isConnectionLost() const {
    static const QStringList lostStates = {"08S01", "08001", "08003", "08004", "08007", "HYT00", "HYT01"};
    if (lostStates.contains(m_sqlState))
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
