#include "app/core/common/tutaryazi.h"

#include <array>

namespace {

// Index 0 is never spelled: a zero digit contributes no word.
const std::array<QString, 10> kBirler = {QString(),
                                         QStringLiteral("BİR"),
                                         QStringLiteral("İKİ"),
                                         QStringLiteral("ÜÇ"),
                                         QStringLiteral("DÖRT"),
                                         QStringLiteral("BEŞ"),
                                         QStringLiteral("ALTI"),
                                         QStringLiteral("YEDİ"),
                                         QStringLiteral("SEKİZ"),
                                         QStringLiteral("DOKUZ")};

const std::array<QString, 10> kOnlar = {QString(),
                                        QStringLiteral("ON"),
                                        QStringLiteral("YİRMİ"),
                                        QStringLiteral("OTUZ"),
                                        QStringLiteral("KIRK"),
                                        QStringLiteral("ELLİ"),
                                        QStringLiteral("ALTMIŞ"),
                                        QStringLiteral("YETMİŞ"),
                                        QStringLiteral("SEKSEN"),
                                        QStringLiteral("DOKSAN")};

// The name of each three-digit group, from the left: 10^15 down to the units.
const std::array<QString, 6> kGruplar = {QStringLiteral("KATRİLYON"), QStringLiteral("TRİLYON"),
                                         QStringLiteral("MİLYAR"),    QStringLiteral("MİLYON"),
                                         QStringLiteral("BİN"),       QString()};

const QString kYuz = QStringLiteral("YÜZ");

constexpr int kTamHane = 18; // six groups of three digits

// Characters that are not digits (only possible outside the valid range)
// count as zero so that the tables are never indexed out of bounds.
int rakam(QChar c) {
    return c.isDigit() ? c.digitValue() : 0;
}

QString grupYazi(QStringView uc, int grup) {
    QString yazi;
    const int yuzler = rakam(uc[0]), onlar = rakam(uc[1]), birler = rakam(uc[2]);
    if (yuzler == 1)
        yazi += kYuz;
    else if (yuzler > 1)
        yazi += kBirler[yuzler] + kYuz;
    if (onlar != 0)
        yazi += kOnlar[onlar];
    if (birler != 0)
        yazi += kBirler[birler];
    if (!yazi.isEmpty())
        yazi += kGruplar[grup];
    return yazi;
}

} // namespace

QString TutarYazi(int mode, double amount) {
    // The general format with 15 significant digits, as the amount is shown
    // elsewhere; split at the decimal point whatever the locale would print.
    QString metin = QString::number(amount, 'g', 15);
    int ayrac = metin.indexOf(QLatin1Char('.'));
    if (ayrac < 0) {
        ayrac = metin.size();
        metin += QStringLiteral(".00");
    }

    QString tam = metin.left(ayrac).trimmed();
    if (tam.size() > kTamHane)
        tam = tam.right(kTamHane);
    tam = tam.rightJustified(kTamHane, QLatin1Char('0'));
    const QString kurus = metin.mid(ayrac + 1, 2).trimmed().leftJustified(2, QLatin1Char('0'));

    QString lira;
    for (int grup = 0; grup < 6; ++grup) {
        QString yazi = grupYazi(QStringView(tam).mid(grup * 3, 3), grup);
        // One thousand is "BİN", never "BİRBİN"; 101000 stays "YÜZBİRBİN".
        if (grup == 4 && yazi == QStringLiteral("BİRBİN"))
            yazi = kGruplar[4];
        lira += yazi;
    }

    const QString kurusYazi = kOnlar[rakam(kurus[0])] + kBirler[rakam(kurus[1])];

    switch (mode) {
    case 0:
        return lira + QStringLiteral(".TL / ") + kurusYazi + QStringLiteral(".KR ");
    case 1:
        return lira + QStringLiteral(".TL ");
    case 2:
        return kurusYazi + QStringLiteral(".KR ");
    default:
        return QString();
    }
}
