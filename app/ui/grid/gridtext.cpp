#include "app/ui/grid/gridtext.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QRawFont>
#include <QTextLayout>
#include <QVarLengthArray>
#include <limits>
#include <memory>
#include <vector>

namespace gridtext {

namespace {

// Characters the glyph path takes: printable ASCII, and from U+00AE on the
// Latin-1 and Latin Extended-A letters (Turkish included). Controls, the
// no-break space and the soft hyphen, which the layout treats apart, stay
// out with their neighbours.
constexpr char16_t kFirst = 0x20;
constexpr char16_t kLast = 0x17F;

bool simpleChar(char16_t c) { return c >= kFirst && c <= kLast && (c < 0x7F || c > 0xAD); }

// Layout positions are in 1/64 pixel, cut toward zero from real values.
int fixed(qreal v) { return int(v * 64); }

// What the layout gives for one character and for a pair of them, learnt
// once per font.
class FontGlyphs {
public:
    FontGlyphs(const QFont& font, int dpi) : m_font(font), m_dpi(dpi) {
        m_raw = QRawFont::fromFont(font);
        m_usable = m_raw.isValid() && !font.underline() && !font.overline() && !font.strikeOut() &&
                   font.letterSpacing() == 0 && font.wordSpacing() == 0 && font.capitalization() == QFont::MixedCase;
    }
    bool isFor(const QFont& font, int dpi) const { return m_dpi == dpi && m_font == font; }
    bool usable() const { return m_usable; }
    const QRawFont& raw() const { return m_raw; }
    int ascent() const { return m_ascent; }
    int height() const { return m_height; }

    // Glyph index and advance of `c`, false when the layout does not draw it
    // as one glyph of this font's own face.
    bool glyph(char16_t c, quint32* index, int* advance, int* overhang = nullptr) {
        Glyph& g = m_glyphs[c - kFirst];
        if (g.state == Unknown)
            learnGlyph(c, g);
        *index = g.index;
        *advance = g.advance;
        if (overhang)
            *overhang = g.overhang;
        return g.state == Simple;
    }

    // The advance of `a` when `b` follows it (kerning included); false when
    // the pair is shaped as anything else than the two glyphs side by side.
    bool pairAdvance(char16_t a, char16_t b, int* advance) {
        const quint32 key = (quint32(a) << 16) | b;
        auto it = m_pairs.constFind(key);
        if (it == m_pairs.cend())
            it = m_pairs.insert(key, learnPair(a, b));
        *advance = *it;
        return *it != kComplex;
    }

private:
    enum State : quint8 { Unknown, Simple, Complex };
    struct Glyph {
        quint32 index = 0;
        int advance = 0;
        int overhang = 0;  // what the line's natural width adds when the glyph ends it
        State state = Unknown;
    };
    static constexpr int kComplex = std::numeric_limits<int>::min();

    struct Shaped {
        QList<quint32> glyphs;
        QList<QPointF> positions;
        int advance = 0;  // horizontal advance
        int width = 0;    // natural width
        int ascent = 0;
        int height = 0;
    };

    // The text laid out on one line as the painter's text drawing lays it
    // out; false when it does not come out as one run of this font.
    bool shape(const QString& text, Shaped* out) const {
        QTextLayout layout(text, m_font);
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (!line.isValid())
            return false;
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        if (layout.createLine().isValid())
            return false;
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (runs.size() != 1 || runs[0].rawFont() != m_raw || runs[0].flags() != QGlyphRun::GlyphRunFlags())
            return false;
        out->glyphs = runs[0].glyphIndexes();
        out->positions = runs[0].positions();
        out->width = fixed(line.naturalTextWidth());
        out->advance = fixed(line.horizontalAdvance());
        out->ascent = fixed(line.ascent());
        // The line's unrounded height (QTextLine::height() is rounded up).
        const int descent = fixed(line.descent());
        out->height = out->ascent + descent;
        if (qreal(out->width) != line.naturalTextWidth() * 64 || qreal(out->advance) != line.horizontalAdvance() * 64 ||
            qreal(out->ascent) != line.ascent() * 64 ||
            qreal(descent) != line.descent() * 64 || line.leadingIncluded())
            return false;
        return out->glyphs.size() == out->positions.size();
    }

    bool sameMetrics(const Shaped& s) {
        if (m_height == 0) {
            m_ascent = s.ascent;
            m_height = s.height;
        }
        return s.ascent == m_ascent && s.height == m_height;
    }

    void learnGlyph(char16_t c, Glyph& g) {
        g.state = Complex;
        Shaped s;
        if (!m_usable || !shape(QString(QChar(c)), &s) || s.glyphs.size() != 1 || !sameMetrics(s))
            return;
        if (s.glyphs[0] == 0 || s.positions[0] != QPointF(0, qreal(s.ascent) / 64))
            return;
        g.index = s.glyphs[0];
        g.advance = s.advance;
        g.overhang = s.width - s.advance;
        g.state = Simple;
    }

    int learnPair(char16_t a, char16_t b) {
        quint32 ga = 0, gb = 0;
        int aa = 0, ab = 0, overhang = 0;
        if (!glyph(a, &ga, &aa) || !glyph(b, &gb, &ab, &overhang))
            return kComplex;
        Shaped s;
        const QChar pair[2] = {QChar(a), QChar(b)};
        if (!shape(QString(pair, 2), &s) || s.glyphs.size() != 2 || !sameMetrics(s))
            return kComplex;
        const qreal baseline = qreal(s.ascent) / 64;
        if (s.glyphs[0] != ga || s.glyphs[1] != gb || s.positions[0] != QPointF(0, baseline) ||
            s.positions[1].y() != baseline)
            return kComplex;
        const int second = fixed(s.positions[1].x());
        if (qreal(second) != s.positions[1].x() * 64 || s.advance != second + ab || s.width != s.advance + overhang)
            return kComplex;
        return second;
    }

    QFont m_font;
    int m_dpi;  // of the device the painter's font was made for (QFont's == leaves it out)
    QRawFont m_raw;
    bool m_usable = false;
    int m_ascent = 0;
    int m_height = 0;
    Glyph m_glyphs[kLast - kFirst + 1];
    QHash<quint32, int> m_pairs;
};

// The fonts' tables, dropped with the application (the raw fonts hold
// font engines, which must not outlive it).
class Tables : public QObject {
public:
    static Tables* instance() {
        static QPointer<Tables> tables;
        if (!tables && QCoreApplication::instance())
            tables = new Tables(QCoreApplication::instance());
        return tables;
    }
    FontGlyphs* forPainter(QPainter* p) {
        const QFont& font = p->font();
        const int dpi = p->device()->logicalDpiY();
        if (m_last && m_last->isFor(font, dpi))
            return m_last;
        for (const auto& f : m_fonts)
            if (f->isFor(font, dpi))
                return m_last = f.get();
        m_fonts.push_back(std::make_unique<FontGlyphs>(font, dpi));
        return m_last = m_fonts.back().get();
    }

private:
    using QObject::QObject;
    std::vector<std::unique_ptr<FontGlyphs>> m_fonts;
    FontGlyphs* m_last = nullptr;
};

struct Run {
    QVarLengthArray<quint32, 64> glyphs;
    QVarLengthArray<int, 64> x;  // 1/64 px from the line's start
    int advance = 0;             // the line's horizontal advance
    int width = 0;               // its natural width
};

// The glyphs of `text` side by side, false when it needs the full layout.
bool glyphRun(FontGlyphs& f, const QString& text, Run* run) {
    const qsizetype n = text.size();
    if (n == 0 || !f.usable() || text.at(n - 1) == u' ')
        return false;
    const char16_t* s = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0; i < n; ++i)
        if (!simpleChar(s[i]))
            return false;
    run->glyphs.resize(n);
    run->x.resize(n);
    int x = 0, overhang = 0;
    for (qsizetype i = 0; i < n; ++i) {
        int advance = 0;
        if (!f.glyph(s[i], &run->glyphs[i], &advance, &overhang))
            return false;
        if (i + 1 < n && !f.pairAdvance(s[i], s[i + 1], &advance))
            return false;
        run->x[i] = x;
        x += advance;
    }
    run->advance = x;
    run->width = x + overhang;
    return true;
}

// A painter the learnt glyphs fit: left to right (or from the text, the
// same for these characters), device pixels at most shifted.
bool plainPainter(QPainter* p) {
    return p->layoutDirection() != Qt::RightToLeft && p->deviceTransform().type() <= QTransform::TxTranslate;
}

} // namespace

bool drawsFromGlyphs(QPainter* painter, const QString& text) {
    Tables* tables = Tables::instance();
    Run run;
    return tables && plainPainter(painter) && glyphRun(*tables->forPainter(painter), text, &run);
}

void draw(QPainter* p, const QRect& rect, int flags, const QString& text) {
    constexpr int kPlain = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignBottom |
                           Qt::AlignVCenter | Qt::TextSingleLine;
    const Qt::Alignment alignment = Qt::Alignment(flags & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask));
    Tables* tables = Tables::instance();
    if (!tables || !plainPainter(p) || (flags & ~kPlain))
        return p->drawText(rect, flags, text);
    FontGlyphs& f = *tables->forPainter(p);
    Run run;
    if (!glyphRun(f, text, &run))
        return p->drawText(rect, flags, text);
    if (rect.isEmpty())
        return;

    // Where the painter's text drawing puts a single line in the rectangle.
    const QRectF r(rect);
    const qreal width = qreal(run.width) / 64;
    const qreal height = qreal(f.height()) / 64;
    qreal xoff = 0, yoff = 0;
    if (alignment & Qt::AlignBottom)
        yoff = r.height() - height;
    else if (alignment & Qt::AlignVCenter)
        yoff = (r.height() - height) / 2;
    if (alignment & Qt::AlignRight)
        xoff = r.width() - width;
    else if (alignment & Qt::AlignHCenter)
        xoff = (r.width() - width) / 2;
    const bool clip = !r.contains(QRectF(r.x() + xoff, r.y() + yoff, width, height));
    // The line itself is placed by its advance.
    const qreal advance = qreal(run.advance) / 64;
    qreal drawOffset = 0;
    if (alignment & Qt::AlignRight)
        drawOffset = r.width() - advance;
    else if (alignment & Qt::AlignHCenter)
        drawOffset = (r.width() - advance) / 2;

    const int x0 = fixed(r.x() + drawOffset);
    const int baseline = fixed(r.y() + yoff) + f.ascent();
    QVarLengthArray<QPointF, 64> positions(run.x.size());
    for (qsizetype i = 0; i < run.x.size(); ++i)
        positions[i] = QPointF(qreal(run.x[i]) / 64, 0);
    QGlyphRun glyphs;
    glyphs.setRawFont(f.raw());
    glyphs.setRawData(run.glyphs.constData(), positions.constData(), int(positions.size()));

    if (clip) {
        p->save();
        p->setClipRect(r, Qt::IntersectClip);
    }
    p->drawGlyphRun(QPointF(qreal(x0) / 64, qreal(baseline) / 64), glyphs);
    if (clip)
        p->restore();
}

} // namespace gridtext
