#pragma once

#include "app/core/db/database.h"
#include "tests/support/fixture.h"
#include "tests/support/pdfmetni.h"

#include <QDate>
#include <QDateTime>

// Customers of the sales rep "PX" with account movements relative to today
// (days: negative in the past). The hand calculation of each is in the tests.
//  Y001 K7, acceptable delay 15: an advance payment before any invoice, an
//       invoice paid in full, one partly paid and overdue, one due exactly
//       today, one due in a year.
//  Y002: paid in advance more than it owes (balance below zero).
//  Y003 acceptable delay 15: two overdue invoices.
//  Y004: the first invoice by date is not due yet, a later one is overdue.
struct YaslandirmaFixture {
    TestOrderDb odb;
    QDate bugun = QDate::currentDate();

    YaslandirmaFixture() {
        cari("Y001", "YAŞLANDIRMA OTOMOTİV LTD.", "ÇANKIRI", "MERKEZ", "0376 111 2233", "K7", 15);
        cari("Y002", "PEŞİN ÖDER OTO", "İZMİR", "BORNOVA", "0232 000 0000", "K1", 0);
        cari("Y003", "GECİKEN PARÇA A.Ş.", "SİVAS", "MERKEZ", "0346 000 0000", "K2", 15);
        cari("Y004", "SONRA GECİKEN OTO", "KONYA", "SELÇUKLU", "0332 000 0000", "K3", 0);
        hareket("Y001", "T0", -120, -120, 0, 400.00);
        hareket("Y001", "F1", -100, -70, 1000.00, 0);
        hareket("Y001", "F2", -80, -20, 2000.00, 0);
        hareket("Y001", "T1", -50, -50, 0, 1500.00);
        hareket("Y001", "F3", -30, 0, 750.25, 0);
        hareket("Y001", "F4", -10, 365, 4000.00, 0);
        hareket("Y002", "T2", -40, -40, 0, 800.00);
        hareket("Y002", "F5", -20, 30, 500.00, 0);
        hareket("Y003", "G1", -200, -150, 300.00, 0);
        hareket("Y003", "G2", -100, -40, 100.00, 0);
        hareket("Y004", "H1", -60, 30, 100.00, 0);
        hareket("Y004", "H2", -20, -5, 50.00, 0);
    }

    void cari(const char* kod, const char* isim, const char* il, const char* ilce, const char* tel,
              const char* kosul, double kabulGun) {
        odb.db().execute(
            QStringLiteral(
                "INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, ADRES1, IL, ILCE, TELEFON, KOSUL_KODU, "
                "PLASIYER_KODU, BOLGE, KULL2S, KULL3S, KULL4S, KULL6S, KULL8S, KULL8N) VALUES (:KOD, :ISIM, "
                "'SANAYİ SİT. 4. CAD. NO:12', :IL, :ILCE, :TEL, :KOSUL, 'PX', 'İÇ ANADOLU', 'OPS-1', "
                "'SCL-2', 'Not: çek ile öder', 'MKÖ-A', 'VADE', :KABUL)"),
            {p("KOD", QString::fromUtf8(kod)), p("ISIM", QString::fromUtf8(isim)),
             p("IL", QString::fromUtf8(il)), p("ILCE", QString::fromUtf8(ilce)),
             p("TEL", QString::fromUtf8(tel)), p("KOSUL", QString::fromUtf8(kosul)), p("KABUL", kabulGun)});
    }

    void hareket(const char* kod, const char* belge, int tarih, int vade, double borc, double alacak) {
        odb.db().execute(
            QStringLiteral(
                "INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, HAREKET_TURU, ACIKLAMA, "
                "BORC, ALACAK) VALUES (:KOD, :TARIH, :VADE, :BELGE, :TUR, :ACIKLAMA, :BORC, :ALACAK)"),
            {p("KOD", QString::fromLatin1(kod)), p("TARIH", QDateTime(bugun.addDays(tarih), QTime(10, 0))),
             p("VADE", QDateTime(bugun.addDays(vade), QTime(0, 0))), p("BELGE", QString::fromLatin1(belge)),
             p("TUR", borc > 0 ? QStringLiteral("FT") : QStringLiteral("TH")),
             p("ACIKLAMA", borc > 0 ? QStringLiteral("Satış Faturası") : QStringLiteral("Tahsilat")),
             p("BORC", borc), p("ALACAK", alacak)});
    }

    static db::Param p(const char* ad, const QVariant& v) {
        return {QString::fromLatin1(ad), db::paramTypeOf(v), db::ParamDir::Input, v};
    }
};
