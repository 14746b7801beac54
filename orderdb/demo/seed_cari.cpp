#include "app/core/common/sifre.h"
#include "orderdb/demo/generator.h"
#include "orderdb/demo/sqlexec.h"

#include <QDateTime>

namespace orderdb {

// The current customer's cases (documented in the README): linked accounts
// B1001 and B0901 share the link code OZANADOLU, B1002 carries a link code of
// its own; B1002 is locked for invoicing ("B"), B1003 and B0902 for every
// operation ("C"); B1001 and B0901 have the free-cargo limit. Every customer
// gets account movements over the last two and a half years: invoices due
// 30 to 90 days after their date and collections, so balances and overdue
// parts differ from customer to customer.
void seedVersion40(SeedContext& ctx) {
    DemoRandom rnd(40);
    {
        RowWriter w(ctx.db, "tb_carisabit",
                    "CARI_KOD,CARI_ISIM,ADRES1,IL,ILCE,TELEFON,EMAIL,KOSUL_KODU,PLASIYER_KODU,AYNI_CARI,DURUMU,"
                    "IS_KARGOLIMIT,sifre1");
        w.row({QStringLiteral("B0901"), QStringLiteral("ÖZ ANADOLU OTO YEDEK PARÇA ANKARA ŞUBESİ"),
               QStringLiteral("OSTİM SANAYİ SİT. 1234. SK. NO:8"), QStringLiteral("ANKARA"), QStringLiteral("YENİMAHALLE"),
               QStringLiteral("0312 385 4411"), QStringLiteral("ankara@ozanadolu.com.tr"), QStringLiteral("K1"),
               QStringLiteral("P01"), QStringLiteral("OZANADOLU"), QString(), 1, SifreOzeti(QStringLiteral("demo1"))});
        w.row({QStringLiteral("B0902"), QStringLiteral("ÇUKUROVA FREN SİSTEMLERİ"), QStringLiteral("SANAYİ CAD. NO:41"),
               QStringLiteral("ADANA"), QStringLiteral("SEYHAN"), QStringLiteral("0322 441 2020"),
               QStringLiteral("b0902@ornekbayi.com.tr"), QStringLiteral("K2"), QStringLiteral("P01"), QString(),
               QStringLiteral("C"), 0, SifreOzeti(QStringLiteral("demo1"))});
    }
    execSql(ctx.db,
            "UPDATE tb_carisabit SET AYNI_CARI = 'OZANADOLU', IS_KARGOLIMIT = 1 WHERE CARI_KOD = 'B1001';"
            "UPDATE tb_carisabit SET AYNI_CARI = 'KARADENIZ', IS_KARGOLIMIT = 0, DURUMU = 'B' WHERE CARI_KOD = 'B1002';"
            "UPDATE tb_carisabit SET DURUMU = 'C' WHERE CARI_KOD = 'B1003';"
            // Linked accounts may switch, representatives get the quick list,
            // an invoice-locked dealer is told why.
            "UPDATE TB_AYARLAR SET COKLUCARI = 1, SEPET_HIZLICARI = 1, FATURA_KILIT = 1, "
            "FATURA_MESAJ = 'Hesabınız fatura işlemlerine kapalıdır. Lütfen muhasebe birimimizle görüşünüz.';");

    const QDate today = QDate::currentDate();
    RowWriter w(ctx.db, "TBLCAHAR", "CARI_KOD,TARIH,VADE_TARIHI,BELGE_NO,HAREKET_TURU,ACIKLAMA,BORC,ALACAK");
    int belge = 0;
    for (const QString& code : sqlColumn(ctx.db, "SELECT CARI_KOD FROM tb_carisabit ORDER BY CARI_KOD")) {
        const int invoices = rnd.between(4, 14);
        for (int i = 0; i < invoices; ++i) {
            const QDate date = today.addDays(-rnd.between(1, 900));
            const QDate due = date.addDays(30 * rnd.between(1, 3));
            const double amount = rnd.money(750, 48000);
            w.row({code, QDateTime(date, QTime(10, 0)), QDateTime(due, QTime(0, 0)),
                   QStringLiteral("F%1").arg(++belge, 8, 10, QLatin1Char('0')), QStringLiteral("FT"),
                   QStringLiteral("Satış Faturası"), amount, 0.0});
            // Most invoices are partly or wholly collected later.
            if (rnd.below(10) < 7 && date.daysTo(today) > 20) {
                const QDate paid = date.addDays(rnd.between(15, qMin(120, int(date.daysTo(today)))));
                const double share = rnd.below(3) == 0 ? rnd.money(0.3, 0.9) : 1.0;
                const double credit = qRound64(amount * share * 100) / 100.0;
                w.row({code, QDateTime(paid, QTime(15, 30)), QDateTime(paid, QTime(0, 0)),
                       QStringLiteral("T%1").arg(++belge, 8, 10, QLatin1Char('0')), QStringLiteral("TH"),
                       QStringLiteral("Tahsilat"), 0.0, credit});
            }
        }
    }
}

} // namespace orderdb
