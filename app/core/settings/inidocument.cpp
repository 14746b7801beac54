/*
 * Reads and edits an INI file while keeping every unchanged line exactly as written. parse decodes
 * the bytes by their byte-order mark, remembers the encoding, and keeps one Line per text line
 * with its kind, name and value. Lookups walk those lines case-insensitively, with a section
 * running from its header to the next one. setValue edits or inserts a single line, and toBytes
 * writes the kept text back in the file's own encoding.
 */
#include "app/core/settings/inidocument.h"

#include "app/core/common/cp1254.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace settings {

namespace {

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// What GetPrivateProfileString answers for a written value: blanks dropped,
// then one pair of matching quotes.
QString unquoted(const QString& raw) {
    // Needs at least two characters, so a lone quote is kept. A value written 'a' reads as a,
    // while "a' is kept as it stands.
    if (raw.size() >= 2 && (raw.front() == u'"' || raw.front() == u'\'') && raw.back() == raw.front())
        return raw.mid(1, raw.size() - 2);
    return raw;
}

// The value as it has to be written to read back unchanged.
QString quotedIfNeeded(const QString& value) {
    // Values with outer blanks or outer matching quotes are wrapped in double quotes. " x" is
    // written as "" x"" and 'y' as ""'y'"", and unquoted then gives the value back.
    if (value != value.trimmed() || unquoted(value) != value)
        return u'"' + value + u'"';
    return value;
}

// A UTF-8 or UTF-16 LE mark selects that encoding and is dropped from the text. Anything else is
// read as Windows-1254.
QString decode(const QByteArray& bytes, IniDocument::Encoding& encoding) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        encoding = IniDocument::Encoding::Utf8;
        return QString::fromUtf8(bytes.mid(3));
    }
    if (bytes.startsWith("\xFF\xFE")) {
        encoding = IniDocument::Encoding::Utf16Le;
        QStringDecoder d(QStringDecoder::Utf16LE);
        return d(bytes.mid(2));
    }
    encoding = IniDocument::Encoding::Windows1254;
    return fromWindows1254(bytes);
}

} // namespace

std::optional<IniDocument> IniDocument::parse(const QByteArray& bytes, QString* error) {
    IniDocument doc;
    const QString text = decode(bytes, doc.m_encoding);
    auto fail = [&](qsizetype lineNo, const char* why) -> std::optional<IniDocument> {
        if (error)
            *error = QStringLiteral("satır %1: %2").arg(lineNo).arg(QString::fromUtf8(why));
        return std::nullopt;
    };
    // A final empty piece comes from the file's last newline and is not a line of its own.
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    qsizetype lineNo = 0;
    for (QString raw : lines) {
        ++lineNo;
        if (raw.endsWith(u'\r'))
            raw.chop(1);
        // A NUL rejects the whole file, and the 1-based line number goes into error.
        if (raw.contains(QChar(0)))
            return fail(lineNo, "NUL karakteri");
        Line line;
        line.text = raw;
        const QString t = raw.trimmed();
        if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'#')) {
            line.kind = Line::Other;
        } else if (t.startsWith(u'[')) {
            const qsizetype close = t.indexOf(u']');
            if (close < 0)
                return fail(lineNo, "kapanmayan bölüm adı");
            line.kind = Line::Section;
            // The name is what lies between '[' and the first ']'; anything after that ']' is
            // ignored.
            line.name = t.mid(1, close - 1).trimmed();
        } else {
            // A line that names no key (no '=', or nothing before it) is
            // passed over, as Windows' own reader does, and kept as it is.
            const qsizetype eq = t.indexOf(u'=');
            const QString name = eq < 0 ? QString() : t.left(eq).trimmed();
            if (!name.isEmpty()) {
                line.kind = Line::Key;
                line.name = name;
                line.value = t.mid(eq + 1).trimmed();
            }
        }
        doc.m_lines.append(line);
    }
    return doc;
}

// The first header with the name wins, so a later duplicate section is never searched.
qsizetype IniDocument::findSection(const QString& section) const {
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].kind == Line::Section && sameName(m_lines[i].name, section))
            return i;
    return -1;
}

// Returns the index of the next header, or the line count when the section runs to the end.
qsizetype IniDocument::sectionEnd(qsizetype header) const {
    qsizetype i = header + 1;
    while (i < m_lines.size() && m_lines[i].kind != Line::Section)
        ++i;
    return i;
}

bool IniDocument::hasSection(const QString& section) const {
    return findSection(section) >= 0;
}

QStringList IniDocument::sections() const {
    QStringList out;
    for (const Line& l : m_lines)
        if (l.kind == Line::Section && !out.contains(l.name, Qt::CaseInsensitive))
            out.append(l.name);
    return out;
}

// Only the first matching key of the first matching section counts.
std::optional<QString> IniDocument::value(const QString& section, const QString& key) const {
    const qsizetype header = findSection(section);
    if (header < 0)
        return std::nullopt;
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i)
        if (m_lines[i].kind == Line::Key && sameName(m_lines[i].name, key))
            return unquoted(m_lines[i].value);
    return std::nullopt;
}

QList<QPair<QString, QString>> IniDocument::entries(const QString& section) const {
    QList<QPair<QString, QString>> out;
    const qsizetype header = findSection(section);
    if (header < 0)
        return out;
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const Line& l = m_lines[i];
        if (l.kind != Line::Key)
            continue;
        // Keeps the first occurrence of each key name, matching what value returns.
        const bool seen =
            std::any_of(out.cbegin(), out.cend(), [&](const auto& e) { return sameName(e.first, l.name); });
        if (!seen)
            out.append({l.name, unquoted(l.value)});
    }
    return out;
}

// UTF encodings hold any text. For Windows-1254 the text must survive a round trip, so a character
// outside the code page gives false.
bool IniDocument::encodable(const QString& text) const {
    if (m_encoding != Encoding::Windows1254)
        return true;
    return fromWindows1254(toWindows1254(text)) == text;
}

bool IniDocument::setValue(const QString& section, const QString& key, const QString& value) {
    const QString s = section.trimmed();
    const QString k = key.trimmed();
    auto breaksLine = [](const QString& x) {
        return x.contains(u'\r') || x.contains(u'\n') || x.contains(QChar(0));
    };
    // These rejections make the written line parse back as the same section and key. They refuse
    // line breaks, a ']' in the section, an '=' in the key, and a key that would read as a header
    // or comment.
    if (s.isEmpty() || k.isEmpty() || breaksLine(s) || breaksLine(k) || breaksLine(value) ||
        s.contains(u']') || k.contains(u'=') || k.startsWith(u'[') || k.startsWith(u';') ||
        k.startsWith(u'#'))
        return false;
    const QString written = quotedIfNeeded(value);
    if (!encodable(s) || !encodable(k) || !encodable(written))
        return false;

    Line line;
    line.kind = Line::Key;
    line.value = written;
    qsizetype header = findSection(s);
    if (header < 0) {
        Line head;
        head.kind = Line::Section;
        head.name = s;
        head.text = u'[' + s + u']';
        m_lines.append(head);
        header = m_lines.size() - 1;
    }
    // insertAt follows the last key line. A new key therefore goes after the section's keys and
    // before any blank or comment lines that trail them, or right after the header when there are
    // no keys.
    const qsizetype end = sectionEnd(header);
    qsizetype insertAt = header + 1;
    for (qsizetype i = header + 1; i < end; ++i) {
        Line& l = m_lines[i];
        if (l.kind != Line::Key)
            continue;
        if (sameName(l.name, k)) {
            // Keeps the spelling the file already uses for the key.
            l.value = written;
            // The rebuilt text drops the line's original spacing around '='.
            l.text = l.name + u'=' + written;
            return true;
        }
        insertAt = i + 1;
    }
    line.name = k;
    line.text = k + u'=' + written;
    m_lines.insert(insertAt, line);
    return true;
}

QByteArray IniDocument::toBytes() const {
    QString text;
    for (const Line& l : m_lines)
        text += l.text + QLatin1String("\r\n");
    switch (m_encoding) {
    case Encoding::Utf8:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case Encoding::Utf16Le: {
        QStringEncoder e(QStringEncoder::Utf16LE);
        return QByteArray("\xFF\xFE") + QByteArray(e(text));
    }
    case Encoding::Windows1254:
        break;
    }
    return toWindows1254(text);
}

} // namespace settings
