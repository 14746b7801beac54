/*
 * Decides from an error's own flag or its message text whether the database connection was lost.
 */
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
};

} // namespace

bool HataKontrol(const HataBilgisi& hata) {
    if (hata.baglantiKoptu)
        return true;
    // Each text must appear whole as a substring with its letter case kept; a changed case or
    // wording does not match.
    for (const char* metin : kKopukBaglantiMetinleri)
        if (hata.mesaj.contains(QString::fromUtf8(metin), Qt::CaseSensitive))
            return true;
    return false;
}
