/*
 * Builds the tooltip texts and cell styles of the product grid from raw cell values. The
 * code-to-text functions map fixed status codes to Turkish captions and return an empty string for
 * any code they do not know. The value helpers treat invalid, null and blank-text cells alike as
 * empty. Numbers are written in the locale's shortest form without group separators, amounts
 * through the app's DisplayFormat pattern, and dates as day.month.year.
 */
#include "catalogue/core/stokbilgi/stokipuclari.h"

#include "app/core/grid/displayformat.h"

#include <QDateTime>

namespace katalog {

namespace {

// A number as the general float format writes it: the shortest text that
// reads back to the same value, no thousands separators, never an exponent.
QString genelSayi(double deger, const QLocale& locale) {
    QLocale l = locale;
    // Only grouping is turned off; the locale's other options and its decimal sign stay, e.g.
    // 1234.5 in a Turkish locale gives "1234,5".
    l.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return l.toString(deger, 'f', QLocale::FloatingPointShortest);
}

bool bos(const QVariant& v) {
    return !v.isValid() || v.isNull() ||
           (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

// A numeric cell value; false for text that is no number.
bool sayi(const QVariant& v, double& deger) {
    bool ok = false;
    deger = v.toDouble(&ok);
    return ok;
}

// A quantity cell in the general float format; other text as it is.
QString miktarYazisi(const QVariant& miktar, const QLocale& locale) {
    double deger = 0;
    return sayi(miktar, deger) ? genelSayi(deger, locale) : miktar.toString();
}

// A date cell as the order screens write it: the day, and the time of day
// only when it is not midnight.
QString tarihYazisi(const QVariant& tarih) {
    QDateTime d;
    switch (tarih.typeId()) {
    case QMetaType::QDateTime:
        d = tarih.toDateTime();
        break;
    case QMetaType::QDate:
        d = tarih.toDate().startOfDay();
        break;
    default: {
        const QString metin = tarih.toString().trimmed();
        // Text is tried from the strictest form down: ISO with milliseconds, then the two
        // space-separated forms, then a bare ISO date at midnight. Text matching none comes back
        // trimmed as it was.
        d = QDateTime::fromString(metin, Qt::ISODateWithMs);
        if (!d.isValid())
            d = QDateTime::fromString(metin, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        if (!d.isValid())
            d = QDateTime::fromString(metin, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!d.isValid())
            d = QDate::fromString(metin, Qt::ISODate).startOfDay();
        if (!d.isValid())
            return metin;
    }
    }
    QString metin = d.date().toString(QStringLiteral("dd.MM.yyyy"));
    // A midnight value shows the day only; any other time is appended with seconds.
    if (d.time() != QTime(0, 0))
        metin += d.time().toString(QStringLiteral(" HH:mm:ss"));
    return metin;
}

} // namespace

QString stokDurumIpucu(const QString& kod, const QString& arayinizYazisi) {
    if (kod == QLatin1String("1VAR"))
        return QStringLiteral("Stok Var");
    if (kod == QLatin1String("2KRT"))
        return QStringLiteral("Stok Kritik Miktarda");
    if (kod == QLatin1String("3YOL"))
        return QStringLiteral("Stok Tedarik Sürecinde");
    if (kod == QLatin1String("4SU"))
        return QStringLiteral("Sipariş Üzerine Getirtilir.");
    if (kod == QLatin1String("5YOK"))
        return QStringLiteral("Stok Yok");
    // "3ARA" has no fixed text; the caller supplies it.
    if (kod == QLatin1String("3ARA"))
        return arayinizYazisi;
    if (kod == QLatin1String("3MAL"))
        return QStringLiteral("Mal Kabul Aşamasında.");
    return {};
}

QString filtreStokDurumKodu(const QString& filtreDegeri) {
    static const struct {
        const char* filtre;
        const char* kod;
    } eslesme[] = {{"S1", "1VAR"}, {"S2", "2KRT"}, {"S3", "3YOL"},
                   {"S5", "5YOK"}, {"S6", "3ARA"}, {"S7", "3MAL"}};
    // A linear scan of the six pairs; an unknown filter gives an empty code.
    for (const auto& e : eslesme)
        if (filtreDegeri == QLatin1String(e.filtre))
            return QString::fromLatin1(e.kod);
    return {}; // "S4" has an icon of its own, not the one of "4SU"
}

QString alimSepetIpucu(const QString& kod) {
    if (kod == QLatin1String("1"))
        return QStringLiteral("Bu sene almış");
    if (kod == QLatin1String("2"))
        return QStringLiteral("Geçen sene almış");
    if (kod == QLatin1String("3"))
        return QStringLiteral("Sepette var");
    if (kod == QLatin1String("12"))
        return QStringLiteral("Bu Sene ve geçen sene almış");
    if (kod == QLatin1String("13"))
        return QStringLiteral("Bu Sene almış ve sepette var");
    if (kod == QLatin1String("23"))
        return QStringLiteral("Geçen Sene almış ve sepette var");
    if (kod == QLatin1String("123"))
        return QStringLiteral("Bu Sene, geçen sene almış ve sepette var");
    return {};
}

QString muadilIpucu(int deger, bool muadilVarYok) {
    // Only values 1 and 2 get a tip. With `muadilVarYok` off both give the same short text; with
    // it on, the text tells whether the item is in stock.
    if (deger != 1 && deger != 2)
        return {};
    if (!muadilVarYok)
        return QStringLiteral("Muadili var");
    return deger == 1 ? QStringLiteral("Muadili var, stokta mevcut")
                      : QStringLiteral("Muadili var, stokta mevcut değil");
}

QString tamamlayiciIpucu(int deger) {
    return deger > 0 ? QStringLiteral("Tamamlayıcısı var") : QString();
}

QString kampanyaIpucu(int deger) {
    if (deger == 1)
        return QStringLiteral("Net Fiyat Kampanyası");
    if (deger == 2)
        return QStringLiteral("Yüzde Kampanyası");
    return {};
}

QString teminSuresiIpucu() {
    return QStringLiteral("Temin süresi minumum 15 gündür");
}

QString fiyatIpucu(const std::array<double, 7>& oranlar, double net, double kdvliNet, const QLocale& locale) {
    // Positive rates are joined with +, e.g. rates 10,5,2,3,0,0,0 give "İskonto : %10+5+2+3".
    // Index 3 gets no + of its own, and each later index adds one before its value.
    QString ipucu = QStringLiteral("İskonto : %");
    for (int i = 0; i < 3; ++i)
        if (oranlar[i] > 0)
            ipucu += genelSayi(oranlar[i], locale) + QLatin1Char('+');
    if (oranlar[3] > 0)
        ipucu += genelSayi(oranlar[3], locale);
    for (int i = 4; i < 7; ++i)
        if (oranlar[i] > 0)
            ipucu += QLatin1Char('+') + genelSayi(oranlar[i], locale);
    // Lines are separated by carriage returns, with a blank line between the rates and the net
    // price.
    ipucu += QStringLiteral("\r\rNet Fiyat : ") + tutarYazisi(net, locale) + QStringLiteral(" TL");
    ipucu += QStringLiteral("\rKDV'li Net Fiyat : ") + tutarYazisi(kdvliNet, locale) + QStringLiteral(" TL");
    return ipucu;
}

QString tutarYazisi(double deger, const QLocale& locale) {
    return DisplayFormat(QStringLiteral("###,##0.00"), locale).format(deger);
}

QString acikSatinalmaYazisi(const QVariant& tarih, const QVariant& miktar, const QLocale& locale) {
    if (bos(tarih) || bos(miktar))
        return {}; // a row of NULLs is no open order
    return QStringLiteral("Siparis Tarihi:") + tarihYazisi(tarih) + QLatin1Char(' ') +
           miktarYazisi(miktar, locale) + QStringLiteral(" Adet");
}

QString acikMusteriSiparisYazisi(const QVariant& miktar, bool plasiyer, const QLocale& locale) {
    // The customer-order amount is shown only to a sales representative; for anyone else the text
    // is empty.
    if (!plasiyer || bos(miktar))
        return {};
    return QStringLiteral("Müşteri Siparişi :") + miktarYazisi(miktar, locale) + QStringLiteral(" Adet");
}

HucreRengi bakiyeRengi(const QVariant& bakiye) {
    static const HucreRengi yesil{QColor(121, 255, 121), QColor(Qt::black)};
    static const HucreRengi kirmizi{QColor(255, 91, 91), QColor(Qt::white)};
    // An empty balance is red like zero or a negative one; only values above zero are green, e.g.
    // 0 and -3 red, 0.5 green.
    if (bos(bakiye))
        return kirmizi;
    double deger = 0;
    if (!sayi(bakiye, deger))
        return {}; // text that is no balance: the grid keeps its own colours
    return deger > 0 ? yesil : kirmizi;
}

SatirStili satirStili(const QVariant& kampanya, const QVariant& renk1) {
    SatirStili stil = SatirStili::Yok;
    double deger = 0;
    // A non-numeric value in either column gives no style. A colour of 1 to 3 overrides the
    // campaign style, e.g. kampanya 1 with renk1 2 gives Renk2, while renk1 5 keeps Kampanya.
    if (!bos(kampanya)) {
        if (!sayi(kampanya, deger))
            return SatirStili::Yok;
        if (deger > 0)
            stil = SatirStili::Kampanya;
    }
    if (!bos(renk1)) {
        if (!sayi(renk1, deger))
            return SatirStili::Yok;
        if (deger == 1)
            stil = SatirStili::Renk1;
        else if (deger == 2)
            stil = SatirStili::Renk2;
        else if (deger == 3)
            stil = SatirStili::Renk3;
    }
    return stil;
}

} // namespace katalog
