// The settings cipher's reading side, fed any stored text: it answers a value
// or nothing. A value it enciphers itself always reads back.

#include "app/core/settings/settingscipher.h"

#include <cstddef>
#include <cstdint>

using namespace settings;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString key = QStringLiteral("PRG-KEY-1");
    const QString stored = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto purpose = size % 2 ? CipherPurpose::Connect : CipherPurpose::Credentials;
    (void)decipher(purpose, key, stored);

    // The same bytes as base64, so that the fuzzer reaches past the decoding.
    const QString asBase64 = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).toBase64());
    (void)decipher(purpose, key, asBase64);

    if (size <= 256) {
        const std::optional<QString> back = decipher(purpose, key, encipher(purpose, key, stored));
        if (!back || *back != stored)
            __builtin_trap();
    }
    return 0;
}
