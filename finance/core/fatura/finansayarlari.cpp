/*
 * Reads the three finance addresses from the Finans section of the settings file, passing each
 * field's built-in value as IniOku's default so that a missing key keeps it.
 */
#include "finance/core/fatura/finansayarlari.h"

#include "app/core/settings/inifile.h"
#include "app/core/settings/settingskeys.h"

FinansAyarlari FinansAyarlari::oku() {
    FinansAyarlari a;
    const QString dosya = QString::fromLatin1(settings::kAyarDosyasi);
    const QString bolum = QStringLiteral("Finans");
    a.eBelgeSunucu = IniOku(dosya, bolum, QStringLiteral("EBelgeSunucu"), a.eBelgeSunucu);
    a.kargoSunucu = IniOku(dosya, bolum, QStringLiteral("KargoSunucu"), a.kargoSunucu);
    a.kargoMusteriNo = IniOku(dosya, bolum, QStringLiteral("KargoMusteriNo"), a.kargoMusteriNo);
    return a;
}
