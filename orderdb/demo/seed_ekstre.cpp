/*
 * Builds two years of invoices for customers B1001 and B1002, with their stock lines, delivery
 * extras, e-document records and account movements, in place of those customers' earlier TBLCAHAR
 * rows. urunler reads up to 400 priced products as kuruş. Each CariYazici::fatura call then writes
 * one whole invoice across five tables, and hareket writes single credit or debit movements, all
 * numbered from one shared counter. Amounts stay integer kuruş and become lira only when written,
 * so a header, its lines and its movement add up exactly. seedVersion70 drives a month-by-month
 * loop and, for B1001, settles the remaining overdue balance by reading TBLCAHAR back at the end.
 */
#include "orderdb/demo/generator.h"
#include "orderdb/demo/sqlexec.h"
#include "orderdb/kurus.h"

#include <QDateTime>
#include <QUrl>
#include <cmath>
#include <vector>

namespace orderdb {

namespace {

struct Urun {
    QString kod;
    // Price in kuruş: SATIS_FIAT1 × 100, rounded to the nearest unit. For example, 12.34 becomes
    // 1234.
    qint64 fiyat; // kuruş
};

std::vector<Urun> urunler(sqlite3* db) {
    std::vector<Urun> out;
    // Only products with a positive price, in rowid order and capped at 400, so the same product
    // table always gives the same list.
    SqlStatement st(
        db, "SELECT STOK_KODU, SATIS_FIAT1 FROM TBLSTSABIT WHERE SATIS_FIAT1 > 0 ORDER BY rowid LIMIT 400");
    while (st.step())
        out.push_back({st.text(0), std::llround(st.number(1) * 100.0)});
    return out;
}

using kurus::carpBolYuvarla;

// Turns kuruş into lira for the double columns, e.g. 123456 → 1234.56. It is applied only at write
// time; every sum is done on integers first.
double tl(qint64 kurus) {
    return double(kurus) / 100.0;
}

// The movements, ERP documents and e-documents of one dealer.
class CariYazici {
public:
    // Keeps references to the random source, the product list and the document counter, so all
    // three must outlive the writer. Because the counter is shared, every document written through
    // it in one run gets a distinct number. The five RowWriters are opened here on their tables
    // and column lists.
    CariYazici(SeedContext& ctx, DemoRandom& rnd, const std::vector<Urun>& urunler, int& belgeNo)
        : m_rnd(rnd), m_urunler(urunler), m_no(belgeNo),
          m_fat(ctx.db, "TBLFATUIRS",
                "SUBE_KODU,FTIRSIP,FATIRS_NO,CARI_KODU,TARIH,TIPI,BRUTTUTAR,SAT_ISKT,KDV,GENELTOPLAM,"
                "ACIKLAMA,KOD1,"
                "ODEMEGUNU,ODEMETARIHI,KDV_DAHILMI,FATKALEM_ADEDI,PLA_KODU,KOSULKODU,KAYITYAPANKUL,"
                "KAYITTARIHI"),
          m_har(
              ctx.db, "TBLSTHAR",
              "SUBE_KODU,STOK_KODU,FISNO,SIRA,STHAR_GCMIK,STHAR_GCKOD,STHAR_TARIH,STHAR_NF,STHAR_BF,STHAR_"
              "KDV,"
              "DEPO_KODU,STHAR_ACIKLAMA,STHAR_CARIKOD,STHAR_SATISK,STHAR_SATISK2,STRA_SATISK3,STHAR_FTIRSIP,"
              "STHAR_HTUR,STHAR_BGTIP,STHAR_ODEGUN,VADE_TARIHI,PLASIYER_KODU"),
          m_ek(ctx.db, "TBLFATUEK", "SUBE_KODU,FKOD,FATIRSNO,CKOD,ACIK1,ACIK2,ACIK3,ACIK4"),
          m_ebelge(ctx.db, "TB_EBELGE", "BELGE_NO,CARI_KOD,UUID,TIP"),
          m_cahar(ctx.db, "TBLCAHAR",
                  "CARI_KOD,TARIH,VADE_TARIHI,BELGE_NO,HAREKET_TURU,ACIKLAMA,BORC,ALACAK,PLASIYER_KODU") {}

    // A sales invoice ('1') or a return invoice ('2', goods coming back) with
    // its lines; answers the document's total. Lines, header and movement
    // agree to the kuruş: net prices are rounded first, the amounts are their
    // products, VAT is rounded once on the net total.
    qint64 fatura(const QString& cari, const QString& plasiyer, const QDate& gun, int vadeGun, bool iade,
                  bool ebelge, bool kargo) {
        // The document number is the prefix, the invoice's year, then the counter padded to eight
        // digits. For example, a sale with counter 7 gives "EFA" + year + "00000007".
        const QString fis = QStringLiteral("%1%2%3")
                                .arg(iade ? QStringLiteral("IAD") : QStringLiteral("EFA"))
                                .arg(gun.year())
                                .arg(++m_no, 8, 10, QLatin1Char('0'));
        const QDateTime tarih(gun, QTime(0, 0));
        // The due date is the invoice date plus vadeGun days. The return is called with 0, so its
        // due date is its own day.
        const QDate vade = gun.addDays(vadeGun);
        // A return has one or two lines of quantity 1; a sale has two to nine lines of 1 to 12
        // pieces each.
        const int kalemler = iade ? m_rnd.between(1, 2) : m_rnd.between(2, 9);
        qint64 brut = 0, net = 0;
        for (int k = 0; k < kalemler; ++k) {
            // Picks a random product. m_urunler must not be empty, which seedVersion70 checks
            // before it builds the writer.
            const Urun& u = m_urunler[size_t(m_rnd.below(int(m_urunler.size())))];
            const qint64 miktar = iade ? 1 : m_rnd.between(1, 12);
            static const int isk1[] = {0, 5, 10, 15, 20, 25};
            // The repeated zeros mean no second discount in three draws of five.
            static const int isk2[] = {0, 0, 0, 3, 5};
            const int d1 = m_rnd.pick(isk1);
            const int d2 = m_rnd.pick(isk2);
            // Net unit price with both discounts applied at once and then rounded. For example,
            // 10000 kuruş with 10% and 5% gives 10000 × 90 × 95 / 10000 = 8550.
            const qint64 nf = carpBolYuvarla(u.fiyat, (100 - d1) * (100 - d2), 10000);
            brut += miktar * u.fiyat;
            // The net total uses the already rounded unit price times the quantity, so it equals
            // the sum of the written lines exactly.
            net += miktar * nf;
            // One stock line per item. It is "G" (goods in) on a return and "C" (goods out) on a
            // sale. The net and gross unit prices are in lira, with VAT 20 and store 20.
            m_har.row({0,
                       u.kod,
                       fis,
                       k + 1,
                       double(miktar),
                       iade ? QStringLiteral("G") : QStringLiteral("C"),
                       tarih,
                       tl(nf),
                       tl(u.fiyat),
                       20.0,
                       20,
                       cari,
                       cari,
                       d1 / 100000.0,
                       double(d2),
                       0.0,
                       iade ? QStringLiteral("2") : QStringLiteral("1"),
                       QStringLiteral("H"),
                       QStringLiteral("F"),
                       vadeGun,
                       QDateTime(vade, QTime(0, 0)),
                       plasiyer});
        }
        // VAT at 20% is rounded once on the whole net, e.g. net 8550 → 1710. Rounding it per line
        // could drift from the header by a kuruş.
        const qint64 kdv = carpBolYuvarla(net, 20, 100);
        const qint64 toplam = net + kdv;
        // Header: the gross total, the discount as gross minus net, the VAT and the grand total,
        // all from the integer sums above.
        m_fat.row({0,
                   iade ? QStringLiteral("2") : QStringLiteral("1"),
                   fis,
                   cari,
                   tarih,
                   2,
                   tl(brut),
                   tl(brut - net),
                   tl(kdv),
                   tl(toplam),
                   iade ? QStringLiteral("İADE") : QStringLiteral("B2B SİPARİŞ"),
                   QStringLiteral("B2B"),
                   vadeGun,
                   QDateTime(vade, QTime(0, 0)),
                   QStringLiteral("H"),
                   kalemler,
                   plasiyer,
                   QStringLiteral("K1"),
                   QStringLiteral("NETSIS"),
                   QDateTime(gun, QTime(17, 45))});
        // Only sales get a delivery extra row: a parcel count of 1 to 6, a carrier and the next
        // day as the shipping date. When kargo is set, the carrier is always the string that sevk
        // lists twice.
        if (!iade) {
            // The empty entry leaves one draw in five with no carrier name.
            static const char* const sevk[] = {"FİRMA ARACI", "MNG KARGO", "MNG KARGO", "YURTİÇİ KARGO", ""};
            const QString kargoAdi =
                kargo ? QStringLiteral("MNG KARGO") : QString::fromUtf8(m_rnd.pick(sevk));
            m_ek.row({0, QStringLiteral("1"), fis, cari, QStringLiteral("%1 KOLİ").arg(m_rnd.between(1, 6)),
                      kargoAdi, QStringLiteral("E"), gun.addDays(1).toString(QStringLiteral("dd.MM.yyyy"))});
        }
        // A return is recorded as EARSIV and a sale as EFATURA. Both use a UUID drawn from the
        // shared random source.
        if (ebelge)
            m_ebelge.row({fis, cari, uuid(), iade ? QStringLiteral("EARSIV") : QStringLiteral("EFATURA")});
        // A sale becomes a debit due on its due date. A return becomes a credit whose due date is
        // its own day.
        m_cahar.row({cari, tarih, QDateTime(iade ? gun : vade, QTime(0, 0)), fis,
                     iade ? QStringLiteral("IA") : QStringLiteral("FT"),
                     iade ? QStringLiteral("İade Faturası") : QStringLiteral("Satış Faturası"),
                     iade ? 0.0 : tl(toplam), iade ? tl(toplam) : 0.0, plasiyer});
        // The grand total is returned in kuruş. seedVersion70 keeps it to track what falls due
        // each month.
        return toplam;
    }

    // A credit ('TH' collection, 'CK' cheque with its due date) or a debit
    // ('KC' a cheque returned unpaid).
    void hareket(const QString& cari, const QString& plasiyer, const QDate& gun, const QDate& vade,
                 const char* tur, const QString& aciklama, qint64 kurus) {
        // Only "KC" (a returned cheque) is a debit; every other type is written as a credit.
        const bool borc = qstrcmp(tur, "KC") == 0;
        // The movement number is the type plus the shared counter, e.g. "TH00000042". Invoices and
        // movements therefore never share a number.
        const QString belge =
            QStringLiteral("%1%2").arg(QLatin1String(tur)).arg(++m_no, 8, 10, QLatin1Char('0'));
        m_cahar.row({cari, QDateTime(gun, QTime(0, 0)), QDateTime(vade, QTime(0, 0)), belge,
                     QLatin1String(tur), aciklama, borc ? tl(kurus) : 0.0, borc ? 0.0 : tl(kurus), plasiyer});
    }

private:
    QString uuid() {
        // Two 64-bit draws make 32 hex digits, which are split 8-4-4-4-12 into the usual UUID
        // layout. A given seed always yields the same UUIDs.
        const quint64 a = m_rnd.next(), b = m_rnd.next();
        const QString h =
            QStringLiteral("%1%2").arg(a, 16, 16, QLatin1Char('0')).arg(b, 16, 16, QLatin1Char('0'));
        return h.mid(0, 8) + u'-' + h.mid(8, 4) + u'-' + h.mid(12, 4) + u'-' + h.mid(16, 4) + u'-' +
               h.mid(20, 12);
    }

    DemoRandom& m_rnd;
    const std::vector<Urun>& m_urunler;
    // A reference to the caller's counter, so the numbering carries on across writers and
    // customers.
    int& m_no;
    RowWriter m_fat, m_har, m_ek, m_ebelge, m_cahar;
};

// Returns the first column of the first row as an integer, or 0 when the query returns no row.
qint64 tamsayi(sqlite3* db, const QString& sql) {
    SqlStatement st(db, sql.toUtf8());
    return st.step() ? st.integer(0) : 0;
}

} // namespace

// The account statement's demo (documented in the README): two years of ERP
// invoices with their lines, extra texts and e-invoices for B1001 and B1002,
// in place of their earlier movements. B1001 pays each month what fell due,
// partly by cheque; one cheque comes back unpaid and is paid again later; it
// sends goods back once; at the end nothing of it is overdue. B1002 stopped
// paying fourteen months ago, so most of its balance is far overdue. The
// carrier's tracking address is set, so shipped invoices link to it.
void seedVersion70(SeedContext& ctx) {
    // With no priced product there is nothing to put on an invoice. The function then returns
    // before touching anything, so the old movements stay.
    const std::vector<Urun> mallar = urunler(ctx.db);
    if (mallar.empty())
        return;
    // The settings update and the delete of both customers' earlier movements run as one
    // multi-statement string, before any new row is written.
    execSql(ctx.db, "UPDATE TB_AYARLAR SET KARGOTAKIP_ADRES = 'https://kargotakip.ornekkargo.com.tr', "
                    "KARGOTAKIP_MUSTERINO = '417263';"
                    "DELETE FROM TBLCAHAR WHERE CARI_KOD IN ('B1001', 'B1002');");
    // The fixed seed gives the same documents for the same current date.
    DemoRandom rnd(70);
    int no = 0;
    CariYazici yaz(ctx, rnd, mallar, no);
    const QDate bugun = QDate::currentDate();
    // The first day of the month 24 months back. The loop below therefore covers 25 months, up to
    // and including the current one.
    const QDate bas = QDate(bugun.year(), bugun.month(), 1).addMonths(-24);

    struct Fatura {
        QDate vade;
        qint64 tutar;
    };
    // Both customers share rnd and the counter, so B1002's documents depend on everything B1001
    // drew first.
    for (const char* kod : {"B1001", "B1002"}) {
        const QString cari = QString::fromLatin1(kod);
        const bool odeyen = cari == QLatin1String("B1001");
        const QString plasiyer = QStringLiteral("P01");
        std::vector<Fatura> faturalar;
        bool cekIade = false;
        for (QDate ay = bas; ay <= bugun; ay = ay.addMonths(1)) {
            const int adet = rnd.between(2, 4);
            for (int i = 0; i < adet; ++i) {
                // A random day of the month. Days after today are skipped, so the current month
                // only gets invoices dated up to today.
                const QDate gun = ay.addDays(rnd.below(ay.daysInMonth()));
                if (gun > bugun)
                    continue;
                const int vadeGun = 30 * rnd.between(1, 3);
                // B1001 gets an e-document for every invoice and B1002 for about half. About one
                // invoice in three is marked as shipped by the carrier.
                faturalar.push_back(
                    {gun.addDays(vadeGun), yaz.fatura(cari, plasiyer, gun, vadeGun, false,
                                                      odeyen || rnd.below(2) == 0, rnd.below(3) == 0)});
            }
            // Mid-month the dealer pays what fell due the month before.
            const QDate odeme = ay.addDays(14);
            // No payment is made if the 15th of the month is still ahead. B1002 also skips every
            // month within the last 14 months, which leaves its later invoices open and overdue.
            if (odeme > bugun || (!odeyen && ay > bugun.addMonths(-14)))
                continue;
            qint64 vadesi = 0;
            // Every unpaid invoice due before the payment day is added up and then zeroed, so it
            // is paid exactly once.
            for (Fatura& f : faturalar)
                if (f.tutar > 0 && f.vade < odeme) {
                    vadesi += f.tutar;
                    f.tutar = 0;
                }
            if (vadesi == 0)
                continue;
            // One payment in three is a cheque due 30 days later; the rest are transfers made on
            // the payment day.
            if (rnd.below(3) == 0) {
                const QDate cekVade = odeme.addDays(30);
                yaz.hareket(cari, plasiyer, odeme, cekVade, "CK", QStringLiteral("Müşteri Çeki"), vadesi);
                // This happens only once, only for B1001, only from the ninth month on, and only
                // when the cheque's due date has passed. The cheque comes back as a debit 2 days
                // after its due date and is settled by a transfer 33 days after it.
                if (odeyen && !cekIade && ay >= bas.addMonths(8) && cekVade < bugun) {
                    // The cheque comes back unpaid and is paid by transfer a month later.
                    cekIade = true;
                    yaz.hareket(cari, plasiyer, cekVade.addDays(2), cekVade.addDays(2), "KC",
                                QStringLiteral("Karşılıksız Çek İadesi"), vadesi);
                    yaz.hareket(cari, plasiyer, cekVade.addDays(33), cekVade.addDays(33), "TH",
                                QStringLiteral("Tahsilat - Havale (karşılıksız çek)"), vadesi);
                }
            } else {
                yaz.hareket(cari, plasiyer, odeme, odeme, "TH", QStringLiteral("Tahsilat - Havale"), vadesi);
            }
        }
        // For B1001, the return invoice is written before the balance is read, so its credit
        // lowers that balance.
        if (odeyen) {
            // Goods sent back once, four months ago.
            yaz.fatura(cari, plasiyer, bugun.addMonths(-4), 0, true, true, false);
            // Whatever is open beyond the invoices not yet due is paid today.
            const qint64 bakiye = tamsayi(
                ctx.db, QStringLiteral("SELECT CAST(ROUND(SUM(BORC) * 100) - ROUND(SUM(ALACAK) * 100) "
                                       "AS INTEGER) FROM TBLCAHAR WHERE CARI_KOD = 'B1001'"));
            // The balance from TBLCAHAR is in kuruş. Invoices not yet due still hold their tutar.
            // For example, a balance of 500000 with 320000 not yet due gives a 180000 collection
            // today, leaving only amounts that are not yet due open.
            qint64 vadesiGelmemis = 0;
            for (const Fatura& f : faturalar)
                if (f.vade >= bugun)
                    vadesiGelmemis += f.tutar;
            // When the balance is at or below what is not yet due, for instance after the return's
            // credit, no collection is written.
            if (bakiye > vadesiGelmemis)
                yaz.hareket(cari, plasiyer, bugun, bugun, "TH", QStringLiteral("Tahsilat - Havale"),
                            bakiye - vadesiGelmemis);
        }
    }
}

} // namespace orderdb
