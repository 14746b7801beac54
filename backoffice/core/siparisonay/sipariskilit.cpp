/*
 * Protects order locks with a password. Locking stores a salted PBKDF2-SHA256 digest as the
 * prefix, base64 salt, '$', base64 digest. Unlocking checks the entered password against that
 * digest or, when the stored text lacks the prefix, against the text itself. KilitIslemi picks
 * locking or unlocking from the lock flag the caller read.
 */
#include "backoffice/core/siparisonay/sipariskilit.h"

#include "app/core/db/query.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace siparisonay {

namespace {

const QLatin1String kOnEk("$K1$");
// Only the salt and digest are stored, so changing the round count or digest length makes existing
// digests fail verification.
constexpr int kTur = 20000;
constexpr int kTuzBayt = 12;
constexpr int kOzetBayt = 32;

QByteArray turet(const QString& sifre, const QByteArray& tuz) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, sifre.toUtf8(), tuz, kTur,
                                              kOzetBayt);
}

// Equal length inputs compared without an early exit.
bool ayni(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    unsigned char fark = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        fark |= static_cast<unsigned char>(a[i] ^ b[i]);
    return fark == 0;
}

} // namespace

QString KilitSifresiOzeti(const QString& sifre) {
    QByteArray tuz(kTuzBayt, Qt::Uninitialized);
    // fillRange writes 32-bit words, so the salt length must stay a multiple of 4: 12 bytes take
    // three words.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(tuz.data()), kTuzBayt / 4);
    return kOnEk + QString::fromLatin1(tuz.toBase64()) + u'$' +
           QString::fromLatin1(turet(sifre, tuz).toBase64());
}

bool KilitSifresiDogru(const QString& girilen, const QString& kayitli) {
    if (!kayitli.startsWith(kOnEk))
        return girilen == kayitli; // stored in clear before digests
    // Anything other than exactly a salt and a digest, an empty salt, or a digest of the wrong
    // length is rejected before the slow derivation.
    const QStringList parca = kayitli.mid(kOnEk.size()).split(u'$');
    if (parca.size() != 2)
        return false;
    const QByteArray tuz = QByteArray::fromBase64(parca[0].toLatin1());
    const QByteArray ozet = QByteArray::fromBase64(parca[1].toLatin1());
    if (tuz.isEmpty() || ozet.size() != kOzetBayt)
        return false;
    return ayni(turet(girilen, tuz), ozet);
}

KilitSonucu KilitIslemi(db::Database& dbSirket, int siparisNo, const QString& fkilit, const QString& fsifre,
                        const QString& sifre, const QString& aciklama, const QString& kullanici) {
    // An empty password is refused for both locking and unlocking before anything is written.
    if (sifre.isEmpty())
        return KilitSonucu::SifreBos;
    db::Query q(dbSirket);
    // Any flag other than "E", empty included, locks. fkilit and fsifre are the caller's values
    // and are not reread here.
    if (fkilit != u"E") {
        q.setSql(
            QStringLiteral("update tb_siparis set kilitli='E',kilit_sifre=:sifre,kilit_aciklama=:aciklama,"
                           "kilit_kullanici=:kullanici where siparis_no=:siparis_no"));
        q.setParam(QStringLiteral("sifre"), db::ParamType::String, KilitSifresiOzeti(sifre));
        q.setParam(QStringLiteral("aciklama"), db::ParamType::String, aciklama);
        q.setParam(QStringLiteral("kullanici"), db::ParamType::String, kullanici);
        q.setParam(QStringLiteral("siparis_no"), db::ParamType::Integer, siparisNo);
        q.execute();
        return KilitSonucu::Kilitlendi;
    }
    if (!KilitSifresiDogru(sifre, fsifre))
        return KilitSonucu::SifreHatali;
    // Unlocking empties the stored password; the lock's description and user stay in the row.
    q.setSql(QStringLiteral("update tb_siparis set kilitli='H',kilit_sifre='' where siparis_no=:siparis_no"));
    q.setParam(QStringLiteral("siparis_no"), db::ParamType::Integer, siparisNo);
    q.execute();
    return KilitSonucu::KilidiAcildi;
}

} // namespace siparisonay
