#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace settings {

// A Windows ini file read and written the way Windows' own profile functions
// do it, so that a file made by an installer or by hand reads the same here:
// [sections] and key=value lines, ';' and '#' comments, names compared without
// regard to case, blanks around names and values and one pair of quotes
// around a value dropped, the first of two equal sections or keys wins.
// The text is in the Turkish ANSI code page (Windows-1254) unless the file
// starts with a UTF-8 or UTF-16 byte-order mark. Lines are kept as they are:
// writing a value changes that one line, and the file is written back with
// CRLF line ends in the encoding it came in.
class IniDocument {
public:
    enum class Encoding { Windows1254, Utf8, Utf16Le };

    // Nullopt when the bytes are not an ini file: a NUL character or a
    // section name without its ']'. `error` then names the line. A line that
    // names no key (no '=', or an empty name) is passed over, as Windows
    // passes it over, and written back as it was.
    static std::optional<IniDocument> parse(const QByteArray& bytes, QString* error = nullptr);

    std::optional<QString> value(const QString& section, const QString& key) const;
    // The section's key=value pairs in file order, first occurrence of each key.
    QList<QPair<QString, QString>> entries(const QString& section) const;
    bool hasSection(const QString& section) const;
    // The section names in file order, each once.
    QStringList sections() const;

    // False, with the document unchanged, when the names or the value cannot
    // be written: an empty name, a line break, '=' or ']' where it would end
    // the name, or a character the file's encoding cannot hold.
    bool setValue(const QString& section, const QString& key, const QString& value);

    QByteArray toBytes() const;
    Encoding encoding() const { return m_encoding; }

private:
    struct Line {
        enum Kind { Other, Section, Key } kind = Other;
        QString text;  // the line as it stands in the file
        QString name;  // section or key name, trimmed
        QString value; // key lines: the value as written, trimmed
    };

    qsizetype findSection(const QString& section) const;
    qsizetype sectionEnd(qsizetype header) const;
    bool encodable(const QString& text) const;

    QList<Line> m_lines;
    Encoding m_encoding = Encoding::Windows1254;
};

} // namespace settings
