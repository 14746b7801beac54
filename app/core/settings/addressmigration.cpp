/*
 * Moves a stored, enciphered database host to the distributor's newer address, and writes a
 * database client alias for a host and port. migratedHost deciphers with the Connect purpose and
 * the program key. It then rewrites the address through the list of moves and enciphers the result
 * again.
 */
#include "app/core/settings/addressmigration.h"

#include "app/core/settings/registry.h"
#include "app/core/settings/settingscipher.h"
#include "app/core/settings/settingskeys.h"

namespace settings {

const QList<AddressMove>& builtInAddressMoves() {
    static const QList<AddressMove> moves = {
        {QStringLiteral("sql.velmora.com.tr"), QStringLiteral("db.velmora.com.tr")},
    };
    return moves;
}

std::optional<QString> migratedHost(const QString& storedHost, const QString& programKey,
                                    const QList<AddressMove>& moves) {
    if (storedHost.trimmed().isEmpty())
        return std::nullopt;
    const auto plain = decipher(CipherPurpose::Connect, programKey, storedHost);
    if (!plain)
        return std::nullopt;
    QString address = plain->trimmed();
    bool moved = false;
    // Each move is compared against the address left by the earlier moves, so moves A to B then B
    // to C turn A into C.
    for (const AddressMove& m : moves) {
        if (address.compare(m.retired.trimmed(), Qt::CaseInsensitive) == 0) {
            address = m.current.trimmed();
            moved = true;
        }
    }
    if (!moved)
        return std::nullopt;
    return encipher(CipherPurpose::Connect, programKey, address);
}

bool writeClientAlias(const QString& host, int port) {
    // A registry value name cannot hold the key separator of our store, so an
    // instance name ("server\\instance") gets no alias rather than a wrong one.
    if (host.trimmed().isEmpty() || host.contains(u'\\') || host.contains(u'/'))
        return false;
    // Host " srv " and port 1433 give the value name "srv,1433".
    const QString target = host.trimmed() + u',' + QString::number(port);
    return RegYaz(QString::fromLatin1(kIstemciTakmaAdAnahtari), target, QStringLiteral("DBMSSOCN,") + target);
}

} // namespace settings
