#pragma once

#include <QByteArray>
#include <QString>

namespace orderdb::katalog {

// A product picture of the demo catalogue: a simple drawing of the part
// family (`sekil` picks the shape) with the stock code written under it, in
// PNG. `no` (1, 2, ...) turns the drawing so that a product's pictures differ.
QByteArray urunResmi(const QString& stokKodu, int sekil, int no);

} // namespace orderdb::katalog
