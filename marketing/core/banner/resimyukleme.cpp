/*
 * Fills a slot's ResimTablosu from the server on a load thread's connection. yukle runs a count
 * query, derives the number of pages and calls the paged procedure for each. sayfaEkle decodes
 * each row's picture with resimCoz and appends it, all within YuklemeSiniri.
 */
#include "marketing/core/banner/resimyukleme.h"

#include "app/core/db/query.h"

#include <QBuffer>
#include <QImageReader>

namespace pazarlama {

namespace {

// Appends the rows of one page; false once the table holds as many pictures
// as it may.
bool sayfaEkle(db::Query& q, ResimTablosu& tablo, const YuklemeSiniri& sinir) {
    for (q.first(); !q.eof(); q.next()) {
        // Checked before each row, so a page is cut short once the table holds enFazlaResim rows.
        if (tablo.rowCount() >= sinir.enFazlaResim)
            return false;
        auto resim = resimCoz(q.fieldByName(QStringLiteral("RESIM")).value().toByteArray(), sinir);
        if (!resim)
            continue;  // a broken or oversized picture is left out, never shown broken
        BannerResmi r;
        r.inckeyno = q.fieldByName(QStringLiteral("INCKEYNO")).asInteger();
        r.resim = std::move(*resim);
        r.aramaText = q.fieldByName(QStringLiteral("ARAMATEXT")).asString();
        r.marka = q.fieldByName(QStringLiteral("MARKA")).asString();
        r.link = q.fieldByName(QStringLiteral("LINK")).asString();
        r.isLink = q.fieldByName(QStringLiteral("ISLINK")).asString();
        tablo.append(std::move(r));
    }
    // False tells yukle to ask for no further pages.
    return tablo.rowCount() < sinir.enFazlaResim;
}

void yukle(db::Database& db, const QStringList& sayim, const QString& sayfaSql, const QString& konum,
           ResimTablosu& tablo, const YuklemeSiniri& sinir) {
    db::Query q(db);
    q.setSql(sayim);
    // The footer passes a null konum, so its queries get no KONUM parameter.
    if (!konum.isNull())
        q.setParam(QStringLiteral("KONUM"), konum);
    q.open();
    // An empty result or a count of zero or less leaves the table as it is.
    const int adet = q.eof() ? 0 : q.result()->at(0, 0).toInt();
    if (adet <= 0)
        return;
    // 25 pictures give 25 / 10 + 1 = 3 pages, at IPOS 0, 10 and 20; enFazlaSayfa caps the page
    // count.
    const int sayfa = qMin(sayfaSayisi(adet), sinir.enFazlaSayfa);
    for (int p = 0; p < sayfa; ++p) {
        // Closing and clearing drops the previous statement's parameters before the page query is
        // set.
        q.close();
        q.clearParams();
        q.setSql(sayfaSql);
        if (!konum.isNull())
            q.setParam(QStringLiteral("KONUM"), konum);
        q.setParam(QStringLiteral("IPOS"), p * 10);
        q.open();
        if (!sayfaEkle(q, tablo, sinir))
            break;
    }
}

} // namespace

std::optional<QImage> resimCoz(const QByteArray& bytes, const YuklemeSiniri& sinir) {
    if (bytes.isEmpty() || bytes.size() > sinir.enFazlaBayt)
        return std::nullopt;
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf);
    const QSize boyut = reader.size();  // from the header, before anything is decoded
    // Width times height is computed in 64 bits so that large header sizes cannot overflow the
    // check; an unreadable header gives an invalid size.
    if (!boyut.isValid() || qint64(boyut.width()) * boyut.height() > sinir.enFazlaPiksel)
        return std::nullopt;
    QImage img = reader.read();
    if (img.isNull())
        return std::nullopt;
    return img;
}

// 10 gives 1 page, 11 gives 2, 20 gives 3.
int sayfaSayisi(int adet) { return adet <= 10 ? 1 : adet / 10 + 1; }

void bannerYukle(db::Database& db, const QString& konum, ResimTablosu& tablo, const YuklemeSiniri& sinir) {
    tablo.bosalt();
    yukle(db,
          {QStringLiteral("SELECT Count(*) FROM TB_BANNER WHERE BASLAMA_ZAMANI <=GETDATE() "),
           QStringLiteral("AND BITIS_ZAMANI>=DATEADD(dd, 0, DATEDIFF(dd, 0, GETDATE())) AND KONUM =:KONUM")},
          QStringLiteral("EXEC ap_GetBannerTr :KONUM,:IPOS"), konum, tablo, sinir);
}

void footerYukle(db::Database& db, ResimTablosu& tablo, const YuklemeSiniri& sinir) {
    yukle(db,
          {QStringLiteral("SELECT Count(*) FROM TB_FOOTER WHERE BASLAMA_ZAMANI <=GETDATE() "),
           QStringLiteral("AND BITIS_ZAMANI>=DATEADD(dd, 0, DATEDIFF(dd, 0, GETDATE()))")},
          QStringLiteral("EXEC ap_GetFooterTr :IPOS"), QString(), tablo, sinir);
}

} // namespace pazarlama
