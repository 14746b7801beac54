#include "app/core/errors/hatakontrol.h"

#include "app/core/errors/hatabilgisi.h"

namespace {

constexpr const char* kKopukBaglantiMetinleri[] = {
    "cannot perform this operation on a closed dataset",
    "Parametre nesnesi hatalı tanımlanmış.",
    "[DBNETLIB][Connection",
    "Bağlantı başarısız oldu",
    "Socket Error # 10053",
    "Socket Error # 10054",
    // SQLite: the database file was removed, unmounted or damaged under us.
    "disk I/O error",
    "unable to open database file",
    "database disk image is malformed",
};

} // namespace

bool HataKontrol(const HataBilgisi& hata) {
    if (hata.baglantiKoptu)
        return true;
    if (hata.sqlState.startsWith(QLatin1String("08")) || hata.sqlState == QLatin1String("HYT00"))
        return true;
    for (const char* metin : kKopukBaglantiMetinleri)
        if (hata.mesaj.contains(QString::fromUtf8(metin), Qt::CaseSensitive))
            return true;
    return false;
}
