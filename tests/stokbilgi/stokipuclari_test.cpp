/*
 * Table-driven checks of the catalogue's stock hint helpers: code-to-text tables, the discount and
 * price hint, amount formatting, open-order texts, balance cell colours and row styles. Each _data
 * slot declares QTest columns and adds named rows, and the slot of the same name fetches those
 * columns in the same order and compares one helper's result. A new case is therefore just a new
 * row whose values match the column types. Locales are passed in explicitly, so the expected
 * separators do not depend on the machine's locale. Typed NULL variants are built from QMetaType,
 * which keeps them apart from an invalid QVariant.
 */
#include "catalogue/core/stokbilgi/stokipuclari.h"
#include "tests/support/testregistry.h"

#include <QDateTime>
#include <QTest>

using namespace katalog;

namespace {

// Fixed locales make the separators in the expected texts certain: Turkish groups with a dot and
// uses a decimal comma (1.234,50), while US English is the reverse (1,234.50).
const QLocale kTurkce(QLocale::Turkish, QLocale::Turkey);
const QLocale kIngilizce(QLocale::English, QLocale::UnitedStates);
// Expected balance background colours, compared exactly with what bakiyeRengi returns, so a
// palette change there must be mirrored here.
const QColor kYesil(121, 255, 121), kKirmizi(255, 91, 91);

} // namespace

class StokIpuclariTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every code table: known codes give their text, anything else nothing.
    void codeHints_data() {
        QTest::addColumn<QString>("tablo");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("beklenen");
        // Row names join the table and the input, such as "durum 1VAR", so a failure names both;
        // fromUtf8 keeps the Turkish letters in the expected texts intact.
        const auto satir = [](const char* tablo, const char* deger, const char* beklenen) {
            QTest::addRow("%s %s", tablo, deger)
                << QString::fromUtf8(tablo) << QString::fromUtf8(deger) << QString::fromUtf8(beklenen);
        };
        satir("durum", "1VAR", "Stok Var");
        satir("durum", "2KRT", "Stok Kritik Miktarda");
        satir("durum", "3YOL", "Stok Tedarik Sürecinde");
        satir("durum", "4SU", "Sipariş Üzerine Getirtilir.");
        satir("durum", "5YOK", "Stok Yok");
        satir("durum", "3ARA", "Arayınız..");
        satir("durum", "3MAL", "Mal Kabul Aşamasında.");
        // Codes match case-sensitively: "1var" gives no text, and so do an unknown code and an
        // empty value.
        satir("durum", "1var", "");
        satir("durum", "6XX", "");
        satir("durum", "", "");
        satir("filtre", "S1", "1VAR");
        satir("filtre", "S2", "2KRT");
        satir("filtre", "S3", "3YOL");
        // The filter table has no entry for S4, although "4SU" does have text in the state table.
        satir("filtre", "S4", "");
        satir("filtre", "S5", "5YOK");
        satir("filtre", "S6", "3ARA");
        satir("filtre", "S7", "3MAL");
        satir("filtre", " ", "");
        satir("alim", "1", "Bu sene almış");
        satir("alim", "2", "Geçen sene almış");
        satir("alim", "3", "Sepette var");
        satir("alim", "12", "Bu Sene ve geçen sene almış");
        satir("alim", "13", "Bu Sene almış ve sepette var");
        satir("alim", "23", "Geçen Sene almış ve sepette var");
        satir("alim", "123", "Bu Sene, geçen sene almış ve sepette var");
        // Only the ascending digit combinations have text, so "21" gives nothing where "12" gives
        // text; the order of the digits matters.
        satir("alim", "21", "");
        satir("alim", "", "");
        // The boolean second argument splits the two muadil tables: with two icons, codes 1 and 2
        // get different texts, and with one icon both get the same text.
        satir("muadil iki simge", "1", "Muadili var, stokta mevcut");
        satir("muadil iki simge", "2", "Muadili var, stokta mevcut değil");
        satir("muadil iki simge", "0", "");
        satir("muadil iki simge", "3", "");
        satir("muadil tek simge", "1", "Muadili var");
        satir("muadil tek simge", "2", "Muadili var");
        satir("muadil tek simge", "0", "");
        satir("tamamlayici", "1", "Tamamlayıcısı var");
        satir("tamamlayici", "0", "");
        satir("tamamlayici", "-1", "");
        satir("kampanya", "1", "Net Fiyat Kampanyası");
        satir("kampanya", "2", "Yüzde Kampanyası");
        satir("kampanya", "0", "");
        satir("kampanya", "3", "");
    }
    void codeHints() {
        QFETCH(QString, tablo);
        QFETCH(QString, deger);
        QFETCH(QString, beklenen);
        QString ipucu;
        // The muadil branch takes its boolean from the table name's suffix, and the final else
        // reads every other name as a campaign code, so a new table needs its own branch here.
        if (tablo == QLatin1String("durum"))
            ipucu = stokDurumIpucu(deger, QStringLiteral("Arayınız.."));
        else if (tablo == QLatin1String("filtre"))
            ipucu = filtreStokDurumKodu(deger);
        else if (tablo == QLatin1String("alim"))
            ipucu = alimSepetIpucu(deger);
        else if (tablo.startsWith(QLatin1String("muadil")))
            ipucu = muadilIpucu(deger.toInt(), tablo.endsWith(QLatin1String("iki simge")));
        else if (tablo == QLatin1String("tamamlayici"))
            ipucu = tamamlayiciIpucu(deger.toInt());
        else
            ipucu = kampanyaIpucu(deger.toInt());
        QCOMPARE(ipucu, beklenen);
    }

    // "3ARA" reads the legend label's current caption, whatever it is.
    void callUsHintFollowsTheLegendCaption() {
        // The caption argument affects only "3ARA"; the second check shows that "1VAR" ignores it.
        QCOMPARE(stokDurumIpucu(QStringLiteral("3ARA"), QStringLiteral("Satış Temsilcinizi Arayınız")),
                 QStringLiteral("Satış Temsilcinizi Arayınız"));
        QCOMPARE(stokDurumIpucu(QStringLiteral("1VAR"), QStringLiteral("Satış Temsilcinizi Arayınız")),
                 QStringLiteral("Stok Var"));
    }

    void priceHint_data() {
        QTest::addColumn<QList<double>>("oranlar");
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("kdvli");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("beklenen");
        // The expected strings fix the exact plus placement, doubled and trailing signs included.
        // Zero and negative rates are dropped, fractional rates use the locale's decimal mark, and
        // rates get no grouping (1250) while prices get two decimals and grouping. Parts are
        // separated by carriage returns.
        QTest::newRow("zeros skipped, both plus signs kept")
            << QList<double>{10, 5, 0, 0, 2, 0, 0} << 100.0 << 120.0 << kTurkce
            << QStringLiteral("İskonto : %10+5++2\r\rNet Fiyat : 100,00 TL\rKDV'li Net Fiyat : 120,00 TL");
        QTest::newRow("no discount") << QList<double>{0, 0, 0, 0, 0, 0, 0} << 0.0 << 0.0 << kTurkce
                                     << QStringLiteral(
                                            "İskonto : %\r\rNet Fiyat : 0,00 TL\rKDV'li Net Fiyat : 0,00 TL");
        QTest::newRow("fourth alone, fractional")
            << QList<double>{0, 0, 0, 7.5, 0, 0, 0} << 12.3 << 14.76 << kTurkce
            << QStringLiteral("İskonto : %7,5\r\rNet Fiyat : 12,30 TL\rKDV'li Net Fiyat : 14,76 TL");
        QTest::newRow("fifth to seventh only")
            << QList<double>{0, 0, 0, 0, 4, 6, 1} << 1.0 << 1.2 << kTurkce
            << QStringLiteral("İskonto : %+4+6+1\r\rNet Fiyat : 1,00 TL\rKDV'li Net Fiyat : 1,20 TL");
        QTest::newRow("all seven, negative skipped")
            << QList<double>{20, 10, 2, 3, -4, 6, 1.25} << 1.0 << 1.2 << kTurkce
            << QStringLiteral(
                   "İskonto : %20+10+2+3+6+1,25\r\rNet Fiyat : 1,00 TL\rKDV'li Net Fiyat : 1,20 TL");
        QTest::newRow("thousands in the prices, none in the rates")
            << QList<double>{1250, 0, 0, 0, 0, 0, 0} << 1234567.891 << 1481481.47 << kTurkce
            << QStringLiteral(
                   "İskonto : %1250+\r\rNet Fiyat : 1.234.567,89 TL\rKDV'li Net Fiyat : 1.481.481,47 TL");
        QTest::newRow("separators follow the locale")
            << QList<double>{12.5, 0, 0, 0, 0, 0, 0} << 1234.5 << 1481.4 << kIngilizce
            << QStringLiteral("İskonto : %12.5+\r\rNet Fiyat : 1,234.50 TL\rKDV'li Net Fiyat : 1,481.40 TL");
    }
    void priceHint() {
        QFETCH(QList<double>, oranlar);
        QFETCH(double, net);
        QFETCH(double, kdvli);
        QFETCH(QLocale, locale);
        QFETCH(QString, beklenen);
        // Rows may list fewer than seven rates; the array starts zero-filled and std::copy fills
        // it from the front, so unlisted trailing rates count as zero.
        std::array<double, 7> dizi{};
        std::copy(oranlar.cbegin(), oranlar.cend(), dizi.begin());
        QCOMPARE(fiyatIpucu(dizi, net, kdvli, locale), beklenen);
    }

    void amountText() {
        QCOMPARE(tutarYazisi(0, kTurkce), QStringLiteral("0,00"));
        // -1234.5 checks the sign and grouping together. 0.125 is exactly representable, so the
        // expected 0,13 shows that the tie rounds up.
        QCOMPARE(tutarYazisi(-1234.5, kTurkce), QStringLiteral("-1.234,50"));
        QCOMPARE(tutarYazisi(0.125, kTurkce), QStringLiteral("0,13"));
    }

    // The order texts of the first stock-state column; NULL cells (no open
    // line) give no text.
    void openOrderTexts_data() {
        QTest::addColumn<QVariant>("tarih");
        QTest::addColumn<QVariant>("miktar");
        QTest::addColumn<QString>("beklenen");
        // A midnight timestamp prints the date alone, and any other time of day adds hh:mm:ss.
        const QVariant gece = QDateTime(QDate(2024, 5, 2), QTime(0, 0));
        QTest::newRow("midnight: date only")
            << gece << QVariant(30.0) << QStringLiteral("Siparis Tarihi:02.05.2024 30 Adet");
        QTest::newRow("time of day shown")
            << QVariant(QDateTime(QDate(2024, 12, 31), QTime(7, 5, 9))) << QVariant(2.5)
            << QStringLiteral("Siparis Tarihi:31.12.2024 07:05:09 2,5 Adet");
        // Date text as the engine returns it is parsed as well. Quantities print without grouping
        // (1234) and with the locale's comma only when fractional (2,5).
        QTest::newRow("engine's date text")
            << QVariant(QStringLiteral("2024-03-09 14:30:00.000")) << QVariant(1234.0)
            << QStringLiteral("Siparis Tarihi:09.03.2024 14:30:00 1234 Adet");
        QTest::newRow("date without time") << QVariant(QDate(2024, 1, 15)) << QVariant(qlonglong(4))
                                           << QStringLiteral("Siparis Tarihi:15.01.2024 4 Adet");
        // A NULL date, a NULL sum or an invalid QVariant each give an empty string, so one missing
        // value suppresses the whole text.
        QTest::newRow("NULL date") << QVariant(QMetaType::fromType<QDateTime>()) << QVariant(3.0)
                                   << QString();
        QTest::newRow("NULL sum") << gece << QVariant(QMetaType::fromType<double>()) << QString();
        QTest::newRow("nothing") << QVariant() << QVariant() << QString();
    }
    void openOrderTexts() {
        QFETCH(QVariant, tarih);
        QFETCH(QVariant, miktar);
        QFETCH(QString, beklenen);
        QCOMPARE(acikSatinalmaYazisi(tarih, miktar, kTurkce), beklenen);
    }

    void customerOrderText() {
        // The quantity keeps its comma decimal and has no grouping (1500). A false flag gives
        // empty text whatever the amount, and so does a typed NULL.
        QCOMPARE(acikMusteriSiparisYazisi(22.5, true, kTurkce),
                 QStringLiteral("Müşteri Siparişi :22,5 Adet"));
        QCOMPARE(acikMusteriSiparisYazisi(1500.0, true, kTurkce),
                 QStringLiteral("Müşteri Siparişi :1500 Adet"));
        QCOMPARE(acikMusteriSiparisYazisi(22.5, false, kTurkce), QString());
        QCOMPARE(acikMusteriSiparisYazisi(QVariant(QMetaType::fromType<double>()), true, kTurkce), QString());
    }

    void balanceColours_data() {
        QTest::addColumn<QVariant>("bakiye");
        QTest::addColumn<QColor>("arka");
        QTest::addColumn<QColor>("yazi");
        // Anything above zero, numeric text included, is green on black. Zero, negatives, NULL, no
        // value and empty text are red on white. Non-numeric text gives invalid colours, which
        // leave the grid's defaults in place.
        QTest::newRow("positive") << QVariant(50.0) << kYesil << QColor(Qt::black);
        QTest::newRow("just above zero") << QVariant(0.01) << kYesil << QColor(Qt::black);
        QTest::newRow("numeric text") << QVariant(QStringLiteral("12")) << kYesil << QColor(Qt::black);
        QTest::newRow("zero") << QVariant(0.0) << kKirmizi << QColor(Qt::white);
        QTest::newRow("integer zero") << QVariant(qlonglong(0)) << kKirmizi << QColor(Qt::white);
        QTest::newRow("negative") << QVariant(-3.5) << kKirmizi << QColor(Qt::white);
        QTest::newRow("NULL") << QVariant(QMetaType::fromType<double>()) << kKirmizi << QColor(Qt::white);
        QTest::newRow("no value") << QVariant() << kKirmizi << QColor(Qt::white);
        QTest::newRow("empty text") << QVariant(QString()) << kKirmizi << QColor(Qt::white);
        QTest::newRow("not a number: grid default")
            << QVariant(QStringLiteral("yok")) << QColor() << QColor();
    }
    void balanceColours() {
        QFETCH(QVariant, bakiye);
        QFETCH(QColor, arka);
        QFETCH(QColor, yazi);
        const HucreRengi r = bakiyeRengi(bakiye);
        QCOMPARE(r.arka, arka);
        QCOMPARE(r.yazi, yazi);
    }

    void rowStyle_data() {
        QTest::addColumn<QVariant>("kampanya");
        QTest::addColumn<QVariant>("renk1");
        QTest::addColumn<int>("stil");
        // A typed NULL of qlonglong, used for both columns in the NULLs row.
        const QVariant null(QMetaType::fromType<qlonglong>());
        QTest::newRow("plain") << QVariant(0) << QVariant(0) << int(SatirStili::Yok);
        QTest::newRow("net-price campaign") << QVariant(1) << QVariant(0) << int(SatirStili::Kampanya);
        QTest::newRow("percentage campaign alone") << QVariant(2) << QVariant(0) << int(SatirStili::Kampanya);
        // Colour codes 1 to 3 win over a campaign. An unknown colour such as 4 falls back to the
        // campaign style, or to none when there is no campaign.
        QTest::newRow("colour after campaign wins") << QVariant(1) << QVariant(2) << int(SatirStili::Renk2);
        QTest::newRow("colour 1") << QVariant(0) << QVariant(1) << int(SatirStili::Renk1);
        QTest::newRow("colour 3 over campaign") << QVariant(2) << QVariant(3) << int(SatirStili::Renk3);
        QTest::newRow("unknown colour keeps campaign")
            << QVariant(1) << QVariant(4) << int(SatirStili::Kampanya);
        QTest::newRow("unknown colour alone") << QVariant(0) << QVariant(4) << int(SatirStili::Yok);
        QTest::newRow("NULLs") << null << null << int(SatirStili::Yok);
        QTest::newRow("NULL campaign, colour 2") << null << QVariant(2) << int(SatirStili::Renk2);
        // Numbers given as text are parsed. An unreadable campaign value, however, yields the
        // default style even next to colour 2.
        QTest::newRow("numbers as text")
            << QVariant(QStringLiteral("1")) << QVariant(QStringLiteral("3")) << int(SatirStili::Renk3);
        QTest::newRow("unreadable value: default style")
            << QVariant(QStringLiteral("x")) << QVariant(2) << int(SatirStili::Yok);
    }
    void rowStyle() {
        QFETCH(QVariant, kampanya);
        QFETCH(QVariant, renk1);
        QFETCH(int, stil);
        // The data column stores the enum as int, so the result is cast to compare it.
        QCOMPARE(int(satirStili(kampanya, renk1)), stil);
    }
};

PS_TEST(StokIpuclariTest)
#include "stokipuclari_test.moc"
