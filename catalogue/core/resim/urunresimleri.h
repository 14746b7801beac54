#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace db {
class Database;
}

namespace katalog {

// How a stored picture is decoded, by the upper-cased last three characters
// of its file name ("UZANTI"): "BMP", "JPG", "PNG", "GIF"; anything else
// (".jpeg" gives "PEG") is not shown. The Turkish dotted capital İ that the
// server's upper-casing makes of "i" counts as I.
enum class ResimBicimi { Bmp, Jpeg, Png, Gif, Yok };
ResimBicimi resimBicimi(const QString& uzanti);
const char* bicimAdi(ResimBicimi bicim);  // Qt's format name; nullptr for Yok

// One picture row of a product.
struct UrunResmi {
    QString uzanti;  // UZANTI
    QByteArray veri; // BILGI
    ResimBicimi bicim() const { return resimBicimi(uzanti); }
};

// "SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD"
QList<UrunResmi> urunResimleri(db::Database& dbSirket, const QString& stokKodu);

// A still picture decoded for showing: larger than `enBuyuk` it is scaled
// down (aspect kept) here, once. A null image with `hata` set when the bytes
// do not decode; a null image without `hata` for a format that is not shown.
struct CozulmusResim {
    QImage goruntu;
    QString hata;
};
CozulmusResim resmiCoz(const UrunResmi& resim, QSize enBuyuk);

} // namespace katalog
