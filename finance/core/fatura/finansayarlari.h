#pragma once

#include <QString>

// The addresses the finance views open, per installation: the distributor's
// e-document web server, the cargo carrier's tracking site and the
// distributor's customer number there. Read from the [Finans] section of
// Ayarlar.ini (EBelgeSunucu, KargoSunucu, KargoMusteriNo); the defaults stand
// where a key is missing.
struct FinansAyarlari {
    QString eBelgeSunucu = QStringLiteral("https://ebelge.velmora.com.tr");
    QString kargoSunucu = QStringLiteral("https://kargotakip.ornekkargo.com.tr");
    QString kargoMusteriNo = QStringLiteral("417263");

    static FinansAyarlari oku();
};
