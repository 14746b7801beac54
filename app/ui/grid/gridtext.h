#pragma once

#include <QtGlobal>

class QPainter;
class QRect;
class QString;

// Cell text, drawn as QPainter::drawText(rect, flags, text) draws it, pixel
// for pixel, in the painter's font and pen, clipped at the rectangle's edge.
//
// Text of Latin and Turkish letters, digits and punctuation is drawn from
// glyphs learnt per font: each character's glyph and advance, and each pair
// of neighbours' spacing (kerning), as Qt's own text layout gives them for
// that character or pair on first use. Everything else (other scripts,
// ligatures, a glyph the font lacks, trailing blanks, decorated or spaced
// fonts, right-to-left, scaled or rotated painters, flags other than alignment and
// Qt::TextSingleLine) goes through QPainter::drawText.
namespace gridtext {

void draw(QPainter* painter, const QRect& rect, int flags, const QString& text);

// Whether `text` in the painter's font takes the learnt-glyph path (the
// fonts' tables learn what they lack on the way).
bool drawsFromGlyphs(QPainter* painter, const QString& text);

} // namespace gridtext
