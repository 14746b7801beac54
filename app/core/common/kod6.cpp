/*
 * Converts text to and from the 6-bit code over kKod6Alfabe. A compile-time check requires 64
 * distinct alphabet characters, and kKonum, built at compile time from the same alphabet, gives
 * each ASCII character's position for decoding. Kodla6 shifts each character's 8-bit code into
 * `birikim` and emits one alphabet character per 6 bits. Coz6 shifts 6 bits per character back in
 * and emits a character per 8 bits.
 */
#include "app/core/common/kod6.h"

#include <array>

namespace {

constexpr int kAlfabeBoyu = sizeof(kKod6Alfabe) - 1;

constexpr bool alfabeGecerli() {
    if (kAlfabeBoyu != 64)
        return false;
    for (int i = 0; i < kAlfabeBoyu; ++i)
        for (int j = i + 1; j < kAlfabeBoyu; ++j)
            if (kKod6Alfabe[i] == kKod6Alfabe[j])
                return false;
    return true;
}
static_assert(alfabeGecerli(), "the 6-bit alphabet needs 64 distinct characters");

// Position of each ASCII character in the alphabet, -1 when it is not in it.
constexpr std::array<int, 128> konumTablosu() {
    std::array<int, 128> t{};
    for (auto& v : t)
        v = -1;
    for (int i = 0; i < kAlfabeBoyu; ++i)
        t[static_cast<unsigned char>(kKod6Alfabe[i])] = i;
    return t;
}
constexpr std::array<int, 128> kKonum = konumTablosu();

int konum(QChar c) {
    return c.unicode() < 128 ? kKonum[c.unicode()] : -1;
}

} // namespace

QString Kodla6(const QString& text) {
    QString out;
    // Each character needs 8/6 code characters, rounded up: 4 characters (32 bits) give 6.
    out.reserve((text.size() * 8 + 5) / 6);
    quint32 birikim = 0;
    int bit = 0;
    for (const QChar c : text) {
        const quint32 kod = c.unicode() <= 0xFF ? c.unicode() : quint32('?');
        birikim = (birikim << 8) | kod;
        bit += 8;
        while (bit >= 6) {
            bit -= 6;
            out += QLatin1Char(kKod6Alfabe[birikim >> bit]);
            // Only bits not yet emitted stay in `birikim`, so it never holds more than 13 bits.
            birikim &= (1u << bit) - 1;
        }
    }
    // The 2 or 4 bits left over are padded on the right with zero bits to make a final 6-bit
    // index.
    if (bit > 0)
        out += QLatin1Char(kKod6Alfabe[birikim << (6 - bit)]);
    return out;
}

QString Coz6(const QString& text) {
    QString out;
    out.reserve(text.size() * 6 / 8);
    quint32 birikim = 0;
    int bit = 0;
    for (const QChar c : text) {
        const int k = konum(c);
        if (k < 0)
            break;
        birikim = (birikim << 6) | quint32(k);
        bit += 6;
        // A byte is complete at 8 bits. The 2 or 4 padding bits from Kodla6's last character never
        // reach 8, so they are dropped.
        if (bit > 7) {
            bit -= 8;
            out += QChar(char16_t((birikim >> bit) & 0xFF));
            birikim &= (1u << bit) - 1;
        }
    }
    return out;
}
