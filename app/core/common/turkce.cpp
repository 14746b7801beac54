/*
 * TurkceCevir runs one whole-text replace per kCeviri pair. No replacement letter is also a source
 * letter, so the order of the pairs does not change the result.
 */
#include "app/core/common/turkce.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<char16_t, char16_t>, 6> kCeviri = {{
    {u'Ş', u'Þ'},
    {u'ş', u'þ'},
    {u'İ', u'Ý'},
    {u'ı', u'ý'},
    {u'Ğ', u'Ð'},
    {u'ğ', u'ð'},
}};

} // namespace

QString TurkceCevir(const QString& text) {
    QString out = text;
    for (const auto& [turkce, bati] : kCeviri)
        out.replace(QChar(turkce), QChar(bati));
    return out;
}

void KarakterDegistir(QString& text, QChar bul, QChar yerine) {
    text.replace(bul, yerine);
}
