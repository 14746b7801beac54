#include "app/core/common/cp1254.h"

#include <array>

namespace {

// Bytes 0x80..0x9F. The five positions the code page leaves unassigned map to
// the C1 control of the same number, as Windows converts them.
constexpr std::array<char16_t, 32> kUst80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178, // 98
};

// Bytes 0xA0..0xFF equal Latin-1 except these six Turkish letters.
struct TurkceHarf {
    char16_t harf;
    unsigned char bayt;
};
constexpr std::array<TurkceHarf, 6> kTurkce = {{
    {u'Ğ', 0xD0},
    {u'İ', 0xDD},
    {u'Ş', 0xDE},
    {u'ğ', 0xF0},
    {u'ı', 0xFD},
    {u'ş', 0xFE},
}};

char bayt(char16_t c) {
    if (c < 0x80)
        return char(c);
    for (const auto& t : kTurkce) {
        if (t.harf == c)
            return char(t.bayt);
        if (t.bayt == c) // the Latin-1 letter this Turkish letter displaces
            return '?';
    }
    if (c >= 0xA0 && c <= 0xFF)
        return char(c);
    for (std::size_t i = 0; i < kUst80.size(); ++i)
        if (kUst80[i] == c)
            return char(0x80 + i);
    return '?';
}

} // namespace

QByteArray toWindows1254(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text)
        out += bayt(c.unicode());
    return out;
}

QString fromWindows1254(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        char16_t c = b;
        if (b >= 0x80 && b < 0xA0) {
            c = kUst80[b - 0x80];
        } else {
            for (const auto& t : kTurkce)
                if (t.bayt == b)
                    c = t.harf;
        }
        out += QChar(c);
    }
    return out;
}
