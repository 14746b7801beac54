/*
 * Enciphers and deciphers setting values with AES-128-GCM under a key derived from the program key
 * and the purpose. Both directions get the key through keyFor, which derives it once and caches
 * it. encipher draws a random nonce and packs format byte, nonce, ciphertext and tag into base64;
 * decipher unpacks the same layout and checks the tag before it hands back the UTF-8 text.
 */
#include "app/core/settings/settingscipher.h"

#include "app/core/settings/settingserror.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QStringDecoder>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace settings {

namespace {

// First byte of every stored value; decipher refuses any other first byte.
constexpr char kFormat = 0x01;
constexpr int kKeySize = 16;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
constexpr int kIterations = 20000;

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// A different fixed salt per purpose makes one program key derive two unrelated keys.
const char* saltOf(CipherPurpose purpose) {
    return purpose == CipherPurpose::Connect ? "ParcaSiparis/Ayarlar/Connect" : "ParcaSiparis/Ayarlar/Kimlik";
}

// Derivation is deliberately slow, and HostName/Port run it on every call, so
// each (key, purpose) is derived once per process.
std::optional<QByteArray> keyFor(CipherPurpose purpose, const QString& programKey) {
    if (programKey.isEmpty())
        return std::nullopt;
    static QMutex mutex;
    static QHash<QString, QByteArray> cache;
    // E.g. Connect (enum value 0) with program key K is cached under "0:K".
    const QString cacheKey = QString::number(int(purpose)) + u':' + programKey;
    // The lock is held through the derivation, so two threads asking for the same key derive it
    // only once.
    QMutexLocker lock(&mutex);
    if (const auto it = cache.constFind(cacheKey); it != cache.cend())
        return *it;
    const QByteArray pass = programKey.toUtf8();
    const QByteArray salt(saltOf(purpose));
    QByteArray key(kKeySize, '\0');
    // A failed derivation is not cached, so the next call tries again.
    if (PKCS5_PBKDF2_HMAC(pass.constData(), int(pass.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                          kIterations, EVP_sha256(), kKeySize,
                          reinterpret_cast<unsigned char*>(key.data())) != 1)
        return std::nullopt;
    cache.insert(cacheKey, key);
    return key;
}

unsigned char* bytes(QByteArray& b) {
    return reinterpret_cast<unsigned char*>(b.data());
}
const unsigned char* bytes(const QByteArray& b) {
    return reinterpret_cast<const unsigned char*>(b.constData());
}

} // namespace

QString encipher(CipherPurpose purpose, const QString& programKey, const QString& plain) {
    const auto key = keyFor(purpose, programKey);
    if (!key)
        throw SettingsError(QStringLiteral("Program anahtarı tanımlı değil; ayar şifrelenemedi."));
    const QByteArray in = plain.toUtf8();
    QByteArray nonce(kNonceSize, '\0');
    // GCM adds no padding: the ciphertext is as long as the input, and the tag is placed right
    // after it.
    QByteArray out(in.size() + kTagSize, '\0');
    CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int len = 0, tail = 0;
    const bool ok =
        ctx && RAND_bytes(bytes(nonce), kNonceSize) == 1 &&
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, bytes(*key), bytes(nonce)) == 1 &&
        EVP_EncryptUpdate(ctx.get(), bytes(out), &len, bytes(in), int(in.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), bytes(out) + len, &tail) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, bytes(out) + len + tail) == 1;
    if (!ok)
        throw SettingsError(QStringLiteral("Ayar şifrelenemedi (OpenSSL)."));
    out.truncate(len + tail + kTagSize);
    // E.g. "1433" is 4 UTF-8 bytes, stored as 1 + 12 + 4 + 16 = 33 bytes, which is 44 base64
    // characters.
    const QByteArray stored = QByteArray(1, kFormat) + nonce + out;
    return QString::fromLatin1(stored.toBase64());
}

std::optional<QString> decipher(CipherPurpose purpose, const QString& programKey, const QString& stored) {
    const auto key = keyFor(purpose, programKey);
    if (!key)
        return std::nullopt;
    const auto decoded =
        QByteArray::fromBase64Encoding(stored.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const QByteArray& all = *decoded;
    // 29 bytes is the shortest valid value, the one for an empty plain text.
    if (all.size() < 1 + kNonceSize + kTagSize || all.at(0) != kFormat)
        return std::nullopt;
    const QByteArray nonce = all.mid(1, kNonceSize);
    const QByteArray body = all.mid(1 + kNonceSize, all.size() - 1 - kNonceSize - kTagSize);
    QByteArray tag = all.right(kTagSize);
    // The 16 spare bytes beyond the body leave room for any output the final step writes.
    QByteArray out(body.size() + 16, '\0');
    CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int len = 0, tail = 0;
    const bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_gcm(), nullptr, nullptr, nullptr) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
                    EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, bytes(*key), bytes(nonce)) == 1 &&
                    EVP_DecryptUpdate(ctx.get(), bytes(out), &len, bytes(body), int(body.size())) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, bytes(tag)) == 1 &&
                    EVP_DecryptFinal_ex(ctx.get(), bytes(out) + len, &tail) == 1;
    if (!ok)
        return std::nullopt;
    out.truncate(len + tail);
    // The plain text is exactly what was enciphered: a leading U+FEFF is part
    // of the value, not a byte-order mark to drop.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString plain = utf8.decode(out);
    // Bytes that are not valid UTF-8 also count as not ours.
    if (utf8.hasError())
        return std::nullopt;
    return plain;
}

} // namespace settings
