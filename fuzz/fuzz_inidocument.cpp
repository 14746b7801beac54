// The ini reader, fed any file content. A document it accepts can be written
// back and read again with the same sections and values, and a value it
// agrees to set reads back unchanged.

#include "app/core/settings/inidocument.h"

#include <cstddef>
#include <cstdint>

using settings::IniDocument;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    std::optional<IniDocument> doc = IniDocument::parse(bytes);
    if (!doc)
        return 0;

    const auto again = IniDocument::parse(doc->toBytes());
    if (!again || again->sections() != doc->sections())
        __builtin_trap();
    for (const QString& section : doc->sections())
        if (again->entries(section) != doc->entries(section))
            __builtin_trap();

    // A value taken from the input itself, set into the first section.
    const QStringList sections = doc->sections();
    const QString section = sections.isEmpty() ? QStringLiteral("Connect") : sections.first();
    const QString value = QString::fromUtf8(bytes.left(64));
    if (doc->setValue(section, QStringLiteral("Host"), value)) {
        const auto written = IniDocument::parse(doc->toBytes());
        if (!written)
            __builtin_trap();
        const std::optional<QString> read = written->value(section, QStringLiteral("Host"));
        // Blanks around a value and one pair of quotes are not part of it.
        const bool plain = value == value.trimmed() && !value.startsWith(QLatin1Char('"')) &&
                           !value.startsWith(QLatin1Char('\''));
        if (!read || (plain && *read != value))
            __builtin_trap();
    }
    return 0;
}
