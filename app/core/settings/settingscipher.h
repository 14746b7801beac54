#pragma once

#include <QString>
#include <optional>

namespace settings {

// The settings cipher: keeps the connection values and the installation's
// credentials out of plain sight in "Ayarlar.ini". AES-128 in GCM mode
// (OpenSSL), so a value enciphered under another key or changed by hand is
// refused instead of deciphering to rubbish. The 16-byte key is derived from
// the installation's program key with PBKDF2-HMAC-SHA256, separately for each
// purpose, so the two kinds of values never share a key.
//
// Stored form: base64 of  0x01 | 12-byte nonce | ciphertext | 16-byte tag,
// the plain text being UTF-8. Every call draws a fresh nonce, so the same
// value enciphers differently each time; compare deciphered values.
enum class CipherPurpose {
    Connect,    // [Connect] Host, Host_Local, Port
    Credentials // database user, password and name; mailbox password
};

// Throws SettingsError when the program key is empty or the library fails.
QString encipher(CipherPurpose purpose, const QString& programKey, const QString& plain);

// Nullopt when the text is not one of ours, was made under another key or
// purpose, or the program key is empty.
std::optional<QString> decipher(CipherPurpose purpose, const QString& programKey, const QString& stored);

} // namespace settings
