#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// The one exception type for database and ERP failures. It carries the
// server's (or component's) own text; what() gives the same text in UTF-8.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, const QString& sqlState = {}, int nativeCode = 0);

    QString message() const { return m_message; }
    QString sqlState() const { return m_sqlState; }
    int nativeCode() const { return m_nativeCode; }

    // True when the state or native code says the connection to the server is gone
    // (ODBC class 08 and HYT01, TDS and Windows socket codes). A statement
    // time-out (HYT00), a busy database or a damaged database file is not.
    bool isConnectionLost() const;

private:
    QString m_message;
    QString m_sqlState;
    int m_nativeCode;
};

} // namespace db
