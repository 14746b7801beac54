/*
 * Draws the demo distributor's posters in memory and stores them, with its messages, as database
 * rows. Each Poster holds texts and two colours, and each Yerlesim gives a picture size and three
 * text boxes. posterResmi joins the two: zemin paints the background and a silhouette, the texts
 * are drawn only inside a GUI application, and png turns the image into bytes. seedVersion80
 * writes these bytes and the poster texts through one RowWriter per table, with start and end
 * times counted from the current moment.
 */
#include "orderdb/demo/generator.h"

#include <QBuffer>
#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace orderdb {

namespace {

// The link decides how a click works: a non-empty link writes the row as a web link ('W') with no
// brand, and an empty one writes a search picture ('A').
struct Poster {
    const char* aile;     // product family, the poster's heading
    const char* marka;    // brand shown and, for a search picture, searched
    const char* slogan;
    const char* arama;    // search text ('A'), empty for a web link
    const char* link;     // web link ('W')
    // Gradient colours as 0xAARRGGBB values, renk1 at the top-left corner and renk2 at the
    // bottom-right.
    QRgb renk1, renk2;
};

// Text needs the font database of a GUI application; without one (a tool
// run from the console) the posters keep their shapes and colours only.
bool yaziVar() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

// Encodes the image as PNG into a byte array in memory, so the picture can be bound straight into
// a RESIM column.
QByteArray png(const QImage& img) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

// sekil only picks the silhouette, modulo 3. For the 345 x 152 banner: d = 152*7/10 = 106, and the
// centre is (344 - 70 - 6, 75) = (268, 75), so the disc has radius 53.
void zemin(QPainter& p, const QRect& r, const Poster& k, int sekil) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor::fromRgb(k.renk1));
    g.setColorAt(1, QColor::fromRgb(k.renk2));
    p.fillRect(r, g);
    // A part's silhouette on the right: a disc, a cylinder or a belt.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 150), 3));
    p.setBrush(QColor(255, 255, 255, 60));
    // The silhouette is 70% of the picture's height, so the same code fits the banner, the footer
    // strip and the advertisement.
    const int d = r.height() * 7 / 10;
    const QPoint c(r.right() - d * 2 / 3 - 6, r.center().y());
    // 0 is a disc with a hub, 1 is an upright rounded cylinder, and anything else is two pulleys
    // joined by two lines like a belt.
    switch (sekil % 3) {
    case 0:
        p.drawEllipse(c, d / 2, d / 2);
        p.drawEllipse(c, d / 6, d / 6);
        break;
    case 1:
        p.drawRoundedRect(QRect(c.x() - d / 4, c.y() - d / 2, d / 2, d), 6, 6);
        break;
    default:
        p.drawEllipse(QPoint(c.x() - d / 4, c.y()), d / 4, d / 4);
        p.drawEllipse(QPoint(c.x() + d / 4, c.y()), d / 5, d / 5);
        p.drawLine(c.x() - d / 4, c.y() - d / 4, c.x() + d / 4, c.y() - d / 5);
        p.drawLine(c.x() - d / 4, c.y() + d / 4, c.x() + d / 4, c.y() + d / 5);
        break;
    }
}

// Where a poster's three texts stand: the family (bold), the brand (bold,
// yellow) and the slogan.
struct Yazi {
    // The box the text is drawn into; text that overflows it is clipped by the box, not moved.
    QRect alan;
    int boy; // pixel size
    // Qt alignment flags passed straight to drawText.
    int hiza;
};
// The picture size plus a box for each of the three texts.
struct Yerlesim {
    QSize boyut;
    Yazi aile, marka, slogan;
};

// One QFont is shared by the lambda. Bold is turned on before the family and brand and off before
// the slogan, so these three calls must keep their order.
QByteArray posterResmi(const Poster& k, int sekil, const Yerlesim& y) {
    QImage img(y.boyut, QImage::Format_RGB32);
    QPainter p(&img);
    zemin(p, img.rect(), k, sekil);
    if (yaziVar()) {
        QFont f(QStringLiteral("Sans"));
        const auto yaz = [&](const Yazi& yazi, const QColor& renk, const char* metin) {
            f.setPixelSize(yazi.boy);
            p.setFont(f);
            p.setPen(renk);
            p.drawText(yazi.alan, yazi.hiza, QString::fromUtf8(metin));
        };
        f.setBold(true);
        yaz(y.aile, Qt::white, k.aile);
        yaz(y.marka, QColor(255, 230, 120), k.marka);
        f.setBold(false);
        yaz(y.slogan, Qt::white, k.slogan);
    }
    // Ends the painting before the image is encoded.
    p.end();
    return png(img);
}

// kSatir keeps a text on one line, centred vertically; kParagraf wraps the slogan inside its box
// from the top.
constexpr int kSatir = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kParagraf = Qt::AlignLeft | Qt::TextWordWrap;

// A banner poster of 345 x 152: the product family, the brand and a slogan.
const Yerlesim kBanner{QSize(345, 152),
                       {QRect(14, 12, 250, 34), 26, kSatir},
                       {QRect(14, 50, 250, 28), 20, kSatir},
                       {QRect(14, 84, 240, 56), 14, kParagraf}};
// A footer strip of 900 x 54: family, brand and slogan on one line.
const Yerlesim kFooter{QSize(900, 54),
                       {QRect(16, 0, 300, 54), 22, kSatir},
                       {QRect(320, 0, 215, 54), 22, kSatir},
                       {QRect(545, 0, 290, 54), 15, kSatir}};
// The start-up advertisement: a 480 x 300 picture.
const Yerlesim kReklam{QSize(480, 300),
                       {QRect(24, 30, 440, 50), 34, kSatir},
                       {QRect(24, 96, 330, 34), 22, kSatir},
                       {QRect(24, 150, 300, 120), 17, kParagraf}};
// Has no search and no link; it is drawn only with the 480 x 300 kReklam layout for the start-up
// advertisement.
const Poster kBaharKampanyasi{"BAHAR KAMPANYASI", "BOSCH • MANN • SACHS",
                              "Seçili fren, filtre ve debriyaj ürünlerinde nisan sonuna kadar ek %5 iskonto.", "", "",
                              0xFF0B3D91, 0xFF1C7ED6};

// Timestamps are stored as text with milliseconds, e.g. "2024-03-01 09:30:00.000".
QString zaman(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }

// Left-slot banners. Entries with a link become web banners; the rest search for their arama text.
const Poster kSol[] = {
    {"FREN BALATASI", "BOSCH", "Güvenli duruş, uzun ömür. Tüm binek araçlar için stokta.", "FREN BALATASI", "",
     0xFF8B1E1E, 0xFFD9480F},
    {"YAĞ FİLTRESİ", "MANN", "Motorunuz için orijinal kalite filtreler.", "YAĞ FİLTRESİ", "", 0xFF1B4332, 0xFF40916C},
    {"AMORTİSÖR", "KYB", "Konforlu sürüş için yeni seri amortisörler.", "", "https://www.kyb-europe.com/",
     0xFF1D3557, 0xFF457B9D},
    {"DEBRİYAJ SETİ", "SACHS", "Debriyaj setlerinde kampanya fiyatları.", "DEBRİYAJ SETİ", "", 0xFF3C096C, 0xFF7B2CBF},
    {"BUJİ", "NGK", "Her ateşlemede tam performans.", "BUJİ", "", 0xFF6A040F, 0xFF9D0208},
};
const Poster kSag[] = {
    {"TRİGER SETİ", "GATES", "Triger setlerinde bayiye özel fiyatlar.", "TRİGER SETİ", "", 0xFF2B2D42, 0xFF5C677D},
    {"AKÜ", "VARTA", "Kışa hazır olun: aküler stokta.", "", "https://www.varta-automotive.com/", 0xFF003049,
     0xFF0077B6},
    {"HAVA FİLTRESİ", "MAHLE", "Temiz hava, verimli motor.", "HAVA FİLTRESİ", "", 0xFF283618, 0xFF606C38},
    {"FREN DİSKİ", "BREMBO", "Yarış teknolojisi şehir trafiğinde.", "", "https://www.brembo.com/", 0xFF370617,
     0xFFDC2F02},
};
// Footer posters, drawn in the 900 x 54 strip layout with their shape index starting again at 0.
const Poster kAlt[] = {
    {"POLEN FİLTRESİ", "FİLTRON", "Kabin havası için polen filtreleri.", "POLEN FİLTRESİ", "", 0xFF184E77,
     0xFF1E6091},
    {"TRİGER KAYIŞI", "CONTİNENTAL", "Zamanında değişim, uzun ömür.", "TRİGER KAYIŞI", "", 0xFF432818, 0xFF99582A},
    {"SİPARİŞ HATTI", "PARÇA DAĞITIM", "Bayi portalı: 7/24 sipariş, anında stok.", "", "https://www.example.com/",
     0xFF14213D, 0xFF3A506B},
};

} // namespace

// Banners, footer pictures, messages, scrolling texts and the
// representatives' notifications of the demo distributor. One banner of
// each slot has ended ten days ago and is never shown.
void seedVersion80(SeedContext& ctx) {
    // All rows start 30 days ago. Live ones end in a year, and expired ones ended 10 days ago, so
    // only the expired ones fall outside the shown window.
    const QDateTime simdi = QDateTime::currentDateTime();
    const QString bas = zaman(simdi.addDays(-30));
    const QString son = zaman(simdi.addDays(365));
    const QString bitti = zaman(simdi.addDays(-10));
    {
        RowWriter w(ctx.db, "TB_BANNER", "KONUM,ACIKLAMA,RESIM,ARAMATEXT,MARKA,LINK,ISLINK,BASLAMA_ZAMANI,BITIS_ZAMANI");
        // Writes one banner row for slot konum. For web posters MARKA is left empty and ISLINK is
        // 'W'; otherwise the brand is kept and ISLINK is 'A'.
        const auto yaz = [&](const char* konum, const Poster& k, int sekil, const QString& bitis) {
            const bool web = *k.link != 0;
            w.row({QString::fromLatin1(konum), QString::fromUtf8(k.aile), posterResmi(k, sekil, kBanner),
                   QString::fromUtf8(k.arama), web ? QString() : QString::fromUtf8(k.marka), QString::fromUtf8(k.link),
                   web ? QStringLiteral("W") : QStringLiteral("A"), bas, bitis});
        };
        // The counter runs on across both slots, so the shapes differ: the five left posters get 0
        // to 4 and the four right ones 5 to 8 (5 % 3 = 2, a belt).
        int i = 0;
        for (const Poster& k : kSol)
            yaz("L", k, i++, son);
        for (const Poster& k : kSag)
            yaz("R", k, i++, son);
        // One expired banner in each slot, with no search and no link, so both are written as 'A'
        // rows.
        const Poster eski{"KIŞ LASTİĞİ", "ESKİ KAMPANYA", "Bu kampanya sona erdi.", "", "", 0xFF555555, 0xFF888888};
        yaz("L", eski, 0, bitti);
        yaz("R", eski, 1, bitti);
    }
    {
        RowWriter w(ctx.db, "TB_FOOTER", "ACIKLAMA,RESIM,ARAMATEXT,MARKA,LINK,ISLINK,BASLAMA_ZAMANI,BITIS_ZAMANI");
        int i = 0;
        for (const Poster& k : kAlt) {
            const bool web = *k.link != 0;
            w.row({QString::fromUtf8(k.aile), posterResmi(k, i++, kFooter), QString::fromUtf8(k.arama),
                   web ? QString() : QString::fromUtf8(k.marka), QString::fromUtf8(k.link),
                   web ? QStringLiteral("W") : QStringLiteral("A"), bas, son});
        }
    }
    {
        // Only the first row carries a picture. The three M rows carry their text in ACIKLAMA with
        // a null RESIM, and the last one has TEKRAR_GUN set to 30.
        RowWriter w(ctx.db, "TB_REKLAM", "TIP,YERI,ACIKLAMA,RESIM,KITLE,PLASIYER_KODU,CARI_KOD,TEKRAR_GUN,"
                                         "BASLAMA_ZAMANI,BITIS_ZAMANI");
        const QString bos;
        w.row({QStringLiteral("R"), QStringLiteral("A"), QStringLiteral("Bahar kampanyası"), posterResmi(kBaharKampanyasi, 0, kReklam),
               QStringLiteral("T"), bos, bos, 0, bas, son});
        w.row({QStringLiteral("M"), QStringLiteral("P"),
               QStringLiteral("Değerli bayimiz, 1 Mayıs resmi tatili nedeniyle o gün verilen siparişler ertesi iş günü "
                              "sevk edilecektir."),
               QVariant(), QStringLiteral("C"), bos, bos, 0, bas, son});
        w.row({QStringLiteral("M"), QStringLiteral("P"),
               QStringLiteral("Yeni fiyat listesi 1 Haziran'da yürürlüğe giriyor; müşterilerinizi bilgilendiriniz."),
               QVariant(), QStringLiteral("P"), bos, bos, 0, bas, son});
        w.row({QStringLiteral("M"), QStringLiteral("G"),
               QStringLiteral("Cari hesap mutabakat formunuzu ay sonuna kadar iletmenizi rica ederiz."), QVariant(),
               QStringLiteral("T"), bos, bos, 30, bas, son});
    }
    {
        // Scrolling texts in SIRA order with different SURE values. The fifth ended ten days ago,
        // like the expired banners.
        RowWriter w(ctx.db, "TB_YURUYENYAZI",
                    "SIRA,YAZI,SURE,KITLE,PLASIYER_KODU,CARI_KOD,BASLAMA_ZAMANI,BITIS_ZAMANI");
        const QString bos;
        w.row({1, QStringLiteral("Saat 16:00'ya kadar verilen siparişler aynı gün kargoda!"), 20, QStringLiteral("T"),
               bos, bos, bas, son});
        w.row({2, QStringLiteral("BOSCH fren balatalarında bu aya özel ek %5 iskonto."), 15, QStringLiteral("T"), bos,
               bos, bas, son});
        w.row({3, QStringLiteral("Yeni ürünler: SACHS debriyaj setleri stoklarımızda."), 10, QStringLiteral("C"), bos,
               bos, bas, son});
        w.row({4, QStringLiteral("Plasiyer toplantısı cuma 09:30'da merkez ofiste."), 25, QStringLiteral("P"), bos,
               bos, bas, son});
        w.row({5, QStringLiteral("Geçen yılın kış kampanyası sona erdi."), 10, QStringLiteral("T"), bos, bos, bas,
               bitti});
    }
    {
        // Notification dates fall one to four days back. The last notification has no
        // representative code.
        RowWriter w(ctx.db, "TB_PLASIYER_BILDIRIM", "PLASIYER_KODU,BASLIK,ACIKLAMA,TARIH");
        w.row({QStringLiteral("P01"), QStringLiteral("Tahsilat hatırlatması"),
               QStringLiteral("KARADENİZ OTOMOTİV vadesi geçen bakiye için bugün aranmalı."), zaman(simdi.addDays(-1))});
        w.row({QStringLiteral("P01"), QStringLiteral("Ziyaret planı"),
               QStringLiteral("Bu hafta İstanbul Şişli bölgesi bayileri ziyaret edilecek."), zaman(simdi.addDays(-2))});
        w.row({QStringLiteral("P02"), QStringLiteral("Hedef"), QStringLiteral("Ege bölgesi aylık hedefi güncellendi."),
               zaman(simdi.addDays(-3))});
        w.row({QString(), QStringLiteral("Fiyat listesi"),
               QStringLiteral("Yeni fiyat listesi 1 Haziran'da yürürlüğe giriyor."), zaman(simdi.addDays(-4))});
    }
}

} // namespace orderdb
