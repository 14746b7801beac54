#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace settings {

// A move of the distributor's database server to a new address.
struct AddressMove {
    QString retired;
    QString current;
};

// The moves this program knows, oldest first.
const QList<AddressMove>& builtInAddressMoves();

// When the enciphered [Connect] Host deciphers to a retired address (compared
// without regard to case and surrounding blanks), the current address
// enciphered under the same key; moves apply in order, so a chain of moves
// ends at the newest address. Nullopt when nothing moves: an empty or
// undecipherable value, or an address no move retires.
std::optional<QString> migratedHost(const QString& storedHost, const QString& programKey,
                                    const QList<AddressMove>& moves);

// The database client alias for a server: value "host,port" with the data
// "DBMSSOCN,host,port" (TCP/IP) under ...\MSSQLServer\Client\ConnectTo.
// Nothing is written for an empty host or one with an instance name
// (a backslash): the store would take it for a subkey. False then, and when
// the store refused the value.
bool writeClientAlias(const QString& host, int port);

} // namespace settings
