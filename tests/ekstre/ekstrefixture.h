/*
 * Shared statement fixture. yukle writes two customers, T9001's movements, its e-invoice and cargo
 * record, and the cargo-tracking settings into a test database. hareket adds one TBLCAHAR row for
 * kCari, and gun builds dates relative to the current year, so the worked figures hold whatever
 * year the tests run. kurus turns amounts into whole kuruş, so tests compare integers rather than
 * doubles. Tests call yukle on a fresh TestOrderDb before opening any statement.
 */
#pragma once

#include "app/core/db/database.h"
#include "app/core/db/resultset.h"
#include "tests/support/pdfmetni.h"

#include <QDate>
#include <QDateTime>

// A customer of our own (T9001) with hand-made movements over three years, so
// the statement's figures can be worked out on paper:
//   two years ago: invoice 300,00, collection 100,00        -> 200,00 brought forward
//   last year:     invoice 1.000,10, collection 400,05      -> 800,05 brought forward
//   this year:     invoice 250,35 (e-invoice, shipped), return 50,00,
//                  collection 900,40, unpaid cheque 100,00,
//                  invoices 0,10 and 0,20, collection 0,30  -> balance 200,00
namespace ekstrefixture {

inline const QString kCari = QStringLiteral("T9001");
inline const QString kBosCari = QStringLiteral("T9002"); // no movements at all

// yilGeri counts years back from today: gun(1, 3, 10) is March 10 of last year.
inline QDate gun(int yilGeri, int ay, int g) {
    return QDate(QDate::currentDate().year() - yilGeri, ay, g);
}

// Every movement is written for kCari. Its ACIKLAMA is the type and document number joined by a
// space, e.g. "FT A1".
inline void hareket(db::Database& d, const QDate& tarih, const QDate& vade, const QString& belge,
                    const QString& tur, double borc, double alacak) {
    d.execute(
        QStringLiteral(
            "INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, HAREKET_TURU, ACIKLAMA, "
            "BORC, ALACAK) VALUES (:K, :T, :V, :B, :H, :A, :BO, :AL)"),
        {{QStringLiteral("K"), db::ParamType::String, db::ParamDir::Input, kCari},
         {QStringLiteral("T"), db::ParamType::DateTime, db::ParamDir::Input, QDateTime(tarih, QTime(0, 0))},
         {QStringLiteral("V"), db::ParamType::DateTime, db::ParamDir::Input, QDateTime(vade, QTime(0, 0))},
         {QStringLiteral("B"), db::ParamType::String, db::ParamDir::Input, belge},
         {QStringLiteral("H"), db::ParamType::String, db::ParamDir::Input, tur},
         {QStringLiteral("A"), db::ParamType::String, db::ParamDir::Input,
          QString(tur + QStringLiteral(" ") + belge)},
         {QStringLiteral("BO"), db::ParamType::Float, db::ParamDir::Input, borc},
         {QStringLiteral("AL"), db::ParamType::Float, db::ParamDir::Input, alacak}});
}

// The e-invoice's identifier carries characters that must be encoded in an address.
inline const QString kUuid = QStringLiteral("3f2a&b=c d#ş");

// Order matters: the customers come first, then the movements. After them come the e-document and
// cargo rows that point at the invoice EFA000000000001, and last the cargo-tracking settings the
// statement's address is built from.
inline void yukle(db::Database& d) {
    d.execute(QStringLiteral(
        "INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, ADRES1, IL, ILCE, TELEFON, PLASIYER_KODU) "
        "VALUES ('T9001', 'ŞİŞLİ ÇAĞDAŞ OTO YEDEK PARÇA', 'KÜÇÜK SANAYİ 4. SK. NO:12', 'İSTANBUL', "
        "'ŞİŞLİ', '0212 555 1234', 'P01'), ('T9002', 'BOŞ HESAP LTD.', '', 'İZMİR', 'BORNOVA', "
        "'', 'P01')"));
    hareket(d, gun(2, 5, 5), gun(2, 6, 5), QStringLiteral("A1"), QStringLiteral("FT"), 300.00, 0);
    hareket(d, gun(2, 8, 1), gun(2, 8, 1), QStringLiteral("A2"), QStringLiteral("TH"), 0, 100.00);
    hareket(d, gun(1, 3, 10), gun(1, 5, 10), QStringLiteral("B1"), QStringLiteral("FT"), 1000.10, 0);
    hareket(d, gun(1, 6, 1), gun(1, 6, 1), QStringLiteral("B2"), QStringLiteral("TH"), 0, 400.05);
    // This invoice is the one linked below to an e-document and a cargo record. Its
    // fifteen-character number ends in the six characters used for cargo tracking.
    hareket(d, gun(0, 1, 3), gun(0, 1, 3), QStringLiteral("EFA000000000001"), QStringLiteral("FT"), 250.35,
            0);
    hareket(d, gun(0, 1, 10), gun(0, 1, 10), QStringLiteral("IAD000000000002"), QStringLiteral("IA"), 0,
            50.00);
    hareket(d, gun(0, 1, 15), gun(0, 1, 15), QStringLiteral("C3"), QStringLiteral("TH"), 0, 900.40);
    hareket(d, gun(0, 1, 20), gun(0, 1, 20), QStringLiteral("C4"), QStringLiteral("KC"), 100.00, 0);
    // The two small invoices fall due in April and May, after their January dates, so the monthly
    // table places them in those months.
    hareket(d, gun(0, 1, 21), gun(0, 4, 21), QStringLiteral("C5"), QStringLiteral("FT"), 0.10, 0);
    hareket(d, gun(0, 1, 22), gun(0, 5, 22), QStringLiteral("C6"), QStringLiteral("FT"), 0.20, 0);
    hareket(d, gun(0, 1, 23), gun(0, 1, 23), QStringLiteral("C7"), QStringLiteral("TH"), 0, 0.30);
    // The uuid is bound as a parameter rather than written into the SQL text.
    d.execute(
        QStringLiteral("INSERT INTO TB_EBELGE (BELGE_NO, CARI_KOD, UUID, TIP) VALUES ('EFA000000000001', "
                       "'T9001', :U, 'EFATURA')"),
        {{QStringLiteral("U"), db::ParamType::String, db::ParamDir::Input, kUuid}});
    // The cargo details for the same invoice and customer, the source of the statement's KARGO
    // column.
    d.execute(QStringLiteral("INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK1, ACIK2) VALUES "
                             "(0, '1', 'EFA000000000001', 'T9001', '2 KOLİ', 'MNG KARGO')"));
    // The update has no WHERE, so it changes every TB_AYARLAR row. The customer number's space
    // must survive encoding in the cargo address.
    d.execute(QStringLiteral("UPDATE TB_AYARLAR SET KARGOTAKIP_ADRES = 'https://kargo.example.com/', "
                             "KARGOTAKIP_MUSTERINO = '12 34'"));
}

// Multiplies by 100 and rounds to the nearest integer, which absorbs binary error: 0.1 + 0.2 gives
// 30.000000000000004 and so 30. A null QVariant gives 0.
inline qint64 kurus(const QVariant& v) {
    return qRound64(v.toDouble() * 100);
}

} // namespace ekstrefixture
