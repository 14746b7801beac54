/*
 * Loads a product's stored pictures and decodes them for display. `urunResimleri` returns each
 * row's upper-cased extension and raw bytes. `resimBicimi` maps the extension to a format, and
 * `bicimAdi` gives Qt's reader name for it. `resmiCoz` then decodes the bytes with that reader,
 * shrinking the image to the given bound.
 */
#include "catalogue/core/resim/urunresimleri.h"

#include "app/core/db/query.h"

#include <QBuffer>
#include <QImageReader>

namespace katalog {

ResimBicimi resimBicimi(const QString& uzanti) {
    // The server upper-cases with the Turkish rules ("gif" gives "GİF").
    QString u = uzanti.trimmed().toUpper();
    // U+0130, the dotted capital I, becomes a plain I, so "GİF" matches "GIF".
    u.replace(QChar(0x130), u'I');
    if (u == QLatin1String("BMP"))
        return ResimBicimi::Bmp;
    if (u == QLatin1String("JPG"))
        return ResimBicimi::Jpeg;
    if (u == QLatin1String("PNG"))
        return ResimBicimi::Png;
    if (u == QLatin1String("GIF"))
        return ResimBicimi::Gif;
    return ResimBicimi::Yok;
}

const char* bicimAdi(ResimBicimi bicim) {
    switch (bicim) {
    case ResimBicimi::Bmp: return "BMP";
    case ResimBicimi::Jpeg: return "JPG";
    case ResimBicimi::Png: return "PNG";
    case ResimBicimi::Gif: return "GIF";
    case ResimBicimi::Yok: break;
    }
    return nullptr;
}

QList<UrunResmi> urunResimleri(db::Database& dbSirket, const QString& stokKodu) {
    db::Query qryResim(dbSirket, QStringLiteral("SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD"));
    qryResim.setParam(QStringLiteral("KOD"), stokKodu);
    qryResim.open();
    QList<UrunResmi> out;
    for (qryResim.first(); !qryResim.eof(); qryResim.next())
        out.append({qryResim.fieldByName(QStringLiteral("UZANTI")).asString(),
                    qryResim.fieldByName(QStringLiteral("BILGI")).value().toByteArray()});
    return out;
}

CozulmusResim resmiCoz(const UrunResmi& resim, QSize enBuyuk) {
    CozulmusResim out;
    const char* bicim = bicimAdi(resim.bicim());
    if (!bicim)
        return out;
    // The bytes are copied into a local array because QBuffer attaches to a non-const QByteArray.
    QByteArray veri = resim.veri;
    QBuffer buf(&veri);
    buf.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&buf, bicim);
    // The format comes only from the extension; bytes that do not match it fail to decode instead
    // of being read as another format.
    okuyucu.setDecideFormatFromContent(false);
    // A huge picture is decoded straight at the size it is shown, when the
    // format can do that (JPEG), and scaled down afterwards otherwise.
    const QSize boyut = okuyucu.size();
    // An invalid bound means no limit. E.g. a 4000x3000 picture with a bound of 800x800 is
    // requested at 800x600.
    if (boyut.isValid() && enBuyuk.isValid() && (boyut.width() > enBuyuk.width() || boyut.height() > enBuyuk.height()))
        okuyucu.setScaledSize(boyut.scaled(enBuyuk, Qt::KeepAspectRatio));
    out.goruntu = okuyucu.read();
    if (out.goruntu.isNull()) {
        out.hata = QStringLiteral("Resim açılamadı.");
        return out;
    }
    // When the reader ignored the scaled size, the image may still exceed the bound, so it is
    // smoothly scaled down here.
    if (enBuyuk.isValid() &&
        (out.goruntu.width() > enBuyuk.width() || out.goruntu.height() > enBuyuk.height()))
        out.goruntu = out.goruntu.scaled(enBuyuk, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return out;
}

} // namespace katalog
