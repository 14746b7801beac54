#include "app/core/common/tutaryazi.h"

#include "app/core/common/money.h"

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

int rakam(QChar c) {
    return c.digitValue();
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
    // Kuruş beyond the second decimal are cut, not rounded (10,999 is ten lira
    // ninety-nine kuruş), on the amount's decimal value, so a binary 0.29 stays
    // 29 kuruş and computed noise such as 1e-12 is zero.
    const std::optional<money::Decimal> tutar = money::Decimal::fromDouble(amount);
    if (!tutar)
        return QString(); // NaN, infinity or far beyond any amount
    QString metin = tutar->toFixed(2, money::Rounding::TowardZero);
    const bool eksi = metin.startsWith(QLatin1Char('-'));
    if (eksi)
        metin.remove(0, 1);
    const qsizetype ayrac = metin.indexOf(QLatin1Char('.'));
    QString tam = metin.left(ayrac);
    if (tam.size() > kTamHane)
        return QString(); // 10^18 and more has no group name left
    tam = tam.rightJustified(kTamHane, QLatin1Char('0'));
    const QString kurus = metin.mid(ayrac + 1, 2);
    // A negative amount (a credit, a refund) is never spelled as a positive one.
    const QString isaret = eksi ? QStringLiteral("EKSİ") : QString();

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
        return isaret + lira + QStringLiteral(".TL / ") + kurusYazi + QStringLiteral(".KR ");
    case 1:
        return isaret + lira + QStringLiteral(".TL ");
    case 2:
        return isaret + kurusYazi + QStringLiteral(".KR ");
    default:
        return QString();
    }
}
