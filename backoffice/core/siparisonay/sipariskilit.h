#pragma once

#include <QString>

namespace db {
class Database;
}

// The order lock of the approval queue: a locked order ("E" in kilitli)
// cannot be opened or transferred until it is unlocked with the password
// it was locked with.
namespace siparisonay {

// The stored form of a lock password: a salted PBKDF2-HMAC-SHA256 digest,
// "$K1$" followed by the salt and the digest in Base64, separated by '$'.
// The password is taken exactly as typed (letter case counts).
QString KilitSifresiOzeti(const QString& sifre);
// True when `girilen` unlocks a lock stored as `kayitli`: a digest as above,
// or a password stored in clear before digests (compared exactly).
bool KilitSifresiDogru(const QString& girilen, const QString& kayitli);

enum class KilitSonucu {
    SifreBos,    // no password typed: nothing done
    Kilitlendi,  // "Sipariş İşleme Kilitlenmiştir.."
    SifreHatali, // "Girdiğiniz şifre hatalı": nothing changed
    KilidiAcildi // "Sipariş Kilidi Açılmıştır.."
};

// The lock form's "Tamam": locks a free order (fkilit other than "E") with
// the typed password, the reason and the user, or unlocks a locked one when
// the password matches `fsifre`. Throws db::DbError.
KilitSonucu KilitIslemi(db::Database& dbSirket, int siparisNo, const QString& fkilit, const QString& fsifre,
                        const QString& sifre, const QString& aciklama, const QString& kullanici);

} // namespace siparisonay
