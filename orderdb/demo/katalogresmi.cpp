/*
 * Renders a category name as a small indexed-colour card and encodes it as PNG. The text is folded
 * to ASCII, cut to 11 characters, drawn from a 5 x 7 dot font scaled by two, and centred inside a
 * one-pixel dark frame.
 */
#include "orderdb/demo/katalogresmi.h"

#include "orderdb/functions.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageWriter>

namespace orderdb::katalog {

namespace {

// A 5 x 7 dot font for the letters of the category names (folded to ASCII).
const QHash<QChar, const char*>& yazitipi() {
    // Each glyph is seven rows of five characters read row by row, with '#' for a lit dot.
    static const QHash<QChar, const char*> harfler = {
        {u'A', ".###.#...##...#######...##...##...#"}, {u'C', ".###.#...##....#....#....#...#.###."},
        {u'E', "######....#....####.#....#....#####"}, {u'F', "######....#....####.#....#....#...."},
        {u'G', ".###.#...##....#.####...##...#.####"}, {u'I', ".###...#....#....#....#....#...###."},
        {u'K', "#...##..#.#.#..##...#.#..#..#.#...#"}, {u'L', "#....#....#....#....#....#....#####"},
        {u'M', "#...###.###.#.##.#.##...##...##...#"}, {u'N', "#...##...###..##.#.##..###...##...#"},
        {u'O', ".###.#...##...##...##...##...#.###."}, {u'P', "####.#...##...#####.#....#....#...."},
        {u'R', "####.#...##...#####.#.#..#..#.#...#"}, {u'S', ".#####....#.....###.....#....#####."},
        {u'T', "#####..#....#....#....#....#....#.."}, {u'U', "#...##...##...##...##...##...#.###."},
        {u'Y', "#...##...#.#.#...#....#....#....#.."}, {u'Z', "#####....#...#...#...#...#....#####"},
    };
    return harfler;
}

} // namespace

QByteArray kategoriResmi(const QString& yazi, QRgb zemin) {
    constexpr int kOlcek = 2, kGenislik = 144, kYukseklik = 32;
    QImage img(kGenislik, kYukseklik, QImage::Format_Indexed8);
    // Index 0 is the background, 1 the letter dots and 2 the frame.
    img.setColorTable({zemin, qRgb(255, 255, 255), qRgb(40, 40, 40)});
    img.fill(0);
    for (int x = 0; x < kGenislik; ++x)
        img.setPixel(x, 0, 2), img.setPixel(x, kYukseklik - 1, 2);
    for (int y = 0; y < kYukseklik; ++y)
        img.setPixel(0, y, 2), img.setPixel(kGenislik - 1, y, 2);
    const QString metin = foldTurkish(yazi).left(11);
    const int adim = 6 * kOlcek;
    // Each cell is 12 pixels wide, 10 of dots and a 2-pixel gap; adding one scale drops half the
    // last gap. For 11 characters, x0 = (144 - 132 + 2) / 2 = 7 and y0 = (32 - 14) / 2 = 9.
    int x0 = (kGenislik - int(metin.size()) * adim + kOlcek) / 2;
    const int y0 = (kYukseklik - 7 * kOlcek) / 2;
    for (QChar c : metin) {
        if (const char* g = yazitipi().value(c)) {
            for (int r = 0; r < 7; ++r)
                for (int k = 0; k < 5; ++k)
                    if (g[r * 5 + k] == '#')
                        for (int dy = 0; dy < kOlcek; ++dy)
                            for (int dx = 0; dx < kOlcek; ++dx)
                                img.setPixel(x0 + k * kOlcek + dx, y0 + r * kOlcek + dy, 1);
        }
        // The advance also runs for characters without a glyph, so spaces and unknown letters
        // leave a blank cell.
        x0 += adim;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(img);
    return png;
}

} // namespace orderdb::katalog
