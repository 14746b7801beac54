/*
 * Draws a demo product picture with QImage and QPainter and returns it as PNG bytes. The
 * background colour and rotation come from sekil and no, and sekil % 5 picks one of five part
 * shapes. The stock code is then stamped along the bottom by yaz, which uses a built-in 3 x 5 cell
 * font from harf, so no font files are needed. The painter is scoped so that drawing finishes
 * before the image is encoded into a QBuffer.
 */
#include "orderdb/demo/urunresmi.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QPainter>

namespace orderdb::katalog {

namespace {

// A 3 x 5 block font for stock codes (fonts are not needed, so the
// generator draws without a GUI application).
const char* harf(QChar c) {
    // Built once on first use. Each string holds 15 cells read row by row, three to a row, so
    // index i lies in column i % 3 and row i / 3.
    static const QHash<QChar, const char*> h = {
        {u'0', "####.##.##.####"}, {u'1', ".#.##..#..#.###"}, {u'2', "###..#####..###"}, {u'3', "###..####..####"},
        {u'4', "#.##.####..#..#"}, {u'5', "####..###..####"}, {u'6', "####..####.####"}, {u'7', "###..#..#..#..#"},
        {u'8', "####.#####.####"}, {u'9', "####.####..####"}, {u'A', ".#.#.#####.##.#"},  {u'B', "##.#.###.#.###."},
        {u'C', "####..#..#..###"}, {u'D', "##.#.##.##.###."}, {u'E', "####..###..####"}, {u'F', "####..###..#..."},
        {u'G', "####..#.##.####"}, {u'H', "#.##.#####.##.#"},  {u'I', "###.#..#..#.###"}, {u'J', "..#..#..##.####"},
        {u'K', "#.##.###.#.##.#"}, {u'L', "#..#..#..#..###"}, {u'M', "#.#####.##.##.#"}, {u'N', "##.#.##.##.##.#"},
        {u'O', "####.##.##.####"}, {u'P', "####.####..#..."}, {u'Q', "####.##.####..#"}, {u'R', "####.###.#.##.#"},
        {u'S', "####..###..####"}, {u'T', "###.#..#..#..#."}, {u'U', "#.##.##.##.####"}, {u'V', "#.##.##.##.#.#."},
        {u'W', "#.##.##.#####.#"}, {u'X', "#.##.#.#.#.##.#"}, {u'Y', "#.##.#.#..#..#."}, {u'Z', "###..#.#.#..###"},
        {u'-', "......###......"}, {u'.', "............#.."},
    };
    // Lookup is on the upper-case form, so lower-case codes still draw; a character with no entry
    // gives nullptr.
    return h.value(c.toUpper(), nullptr);
}

void yaz(QPainter& p, const QString& metin, int x, int y, int olcek) {
    for (QChar c : metin) {
        // A character with no glyph draws nothing but still takes its width, so it shows as a gap.
        if (const char* g = harf(c)) {
            for (int i = 0; i < 15 && g[i]; ++i)
                if (g[i] == '#')
                    p.fillRect(x + (i % 3) * olcek, y + (i / 3) * olcek, olcek, olcek, Qt::black);
        }
        // The pitch is four cells, three for the glyph and one for spacing: at olcek 4 a glyph is
        // 12 x 20 px and the next starts 16 px on.
        x += 4 * olcek;
    }
}

} // namespace

QByteArray urunResmi(const QString& stokKodu, int sekil, int no) {
    constexpr int kGen = 320, kYuk = 240;
    QImage img(kGen, kYuk, QImage::Format_RGB32);
    static const QRgb kRenkler[] = {0xFFE8EEF6, 0xFFF6EEE0, 0xFFE6F4E6, 0xFFF4E6F0};
    // sekil and no together pick one of four backgrounds, so a product's pictures also differ in
    // colour.
    img.fill(kRenkler[(sekil + no) % 4]);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(kGen / 2, 100);
        // The origin is moved to (160, 100) first, so shapes turn about that point: no 1 gives 0
        // degrees, no 3 gives 30.
        p.rotate(15.0 * (no - 1));
        p.setPen(QPen(QColor(60, 60, 60), 3));
        switch (sekil % 5) {
        case 0:  // a disc: brake discs, clutch plates, pulleys
            p.setBrush(QColor(170, 170, 175));
            p.drawEllipse(QPoint(0, 0), 70, 70);
            p.setBrush(QColor(110, 110, 115));
            p.drawEllipse(QPoint(0, 0), 25, 25);
            break;
        case 1:  // a cylinder: filters, shock absorbers
            p.setBrush(QColor(40, 90, 170));
            p.drawRoundedRect(-45, -70, 90, 140, 12, 12);
            p.drawLine(-45, -40, 45, -40);
            break;
        case 2:  // a pad or a block: brake pads, engine mounts
            p.setBrush(QColor(90, 90, 90));
            p.drawRoundedRect(-80, -30, 160, 60, 25, 25);
            p.setBrush(QColor(200, 120, 40));
            p.drawRect(-70, 10, 140, 20);
            break;
        case 3:  // a belt or a hose
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(30, 30, 30), 12));
            p.drawEllipse(QPoint(0, 0), 80, 50);
            break;
        default:  // a bulb or a sensor
            p.setBrush(QColor(240, 220, 90));
            p.drawEllipse(QPoint(0, -20), 45, 45);
            p.setBrush(QColor(150, 150, 150));
            p.drawRect(-20, 20, 40, 40);
            break;
        }
        // The rotation is dropped so the code is written level whatever angle the shape was drawn
        // at.
        p.resetTransform();
        const int olcek = 4;
        const QString kod = stokKodu.left(18);
        // Eighteen characters take 288 px, which fits in 320. Ten characters centre at (320 - 160)
        // / 2 = 80, and qMax keeps a 4 px margin. The text starts at y 210 and ends 20 px lower.
        yaz(p, kod, qMax(4, (kGen - int(kod.size()) * 4 * olcek) / 2), kYuk - 6 * olcek - 6, olcek);
    }
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return out;
}

} // namespace orderdb::katalog
