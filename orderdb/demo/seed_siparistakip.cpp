/*
 * Builds the order history for the tracking pages. satirlar returns a query's rows as text;
 * SiparisYazici loads positive list prices in kuruş once, and yaz writes one order's lines and
 * then its header with totals summed from them. seedVersion52 drops orders without lines, numbers
 * on from the highest remaining order, mirrors each dealer's ERP orders as transferred ones, adds
 * waiting orders, and gives B1001 a deleted and a failed order.
 */
#include "orderdb/demo/generator.h"
#include "orderdb/demo/sqlexec.h"
#include "orderdb/kurus.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <sqlite3.h>

#include <vector>

namespace orderdb {

namespace {

// Rows of a read-only statement, each column as text (NULL as empty).
std::vector<QStringList> satirlar(sqlite3* db, const char* sql) {
    SqlStatement st(db, sql);
    std::vector<QStringList> out;
    while (st.step()) {
        QStringList r;
        for (int c = 0; c < sqlite3_column_count(st.handle()); ++c)
            r << st.text(c);
        out.push_back(r);
    }
    return out;
}

using kurus::carpBolYuvarla;

// miktar is qint64 because it is multiplied by prices in kuruş.
struct Satir {
    QString stok;
    qint64 miktar;
};

// Writes one order with its lines and totals: the net price is the list
// price less `iskonto` percent, every amount in kuruş, the header the sums of
// its lines.
class SiparisYazici {
public:
    // The price hash is filled once here, so price changes made to TBLSTSABIT later do not reach
    // orders written by this writer.
    explicit SiparisYazici(sqlite3* db)
        : m_fiyat(fiyatlar(db)),
          m_baslik(db, "tb_siparis",
                   "siparis_no,cari_kodu,tarih,plasiyermi,plasiyer_kodu,terminal_no,kayit_carikodu,gonderen_id,"
                   "onaylanmis,muhasebe_onay,entegre,entegre_no,siparis_not,SEVKFIRMA,onaylayan,onay_tarih,aktaran,"
                   "siparis_yanit,brut_toplam,iskonto,net_toplam,kdv,genel_toplam"),
          m_satir(db, "tb_siparisdetay",
                  "siparis_no,SIRA,cari_kodu,stok_kodu,miktar,brutfiyat,netfiyat,kdv_orani,ISK1,brut_tutar,"
                  "net_tutar,kdvli_tutar,kayit_id,depo_kodu") {}

    // Only products with a positive price are in the hash; yaz prices an unknown code at 0, so
    // callers filter ERP lines with this.
    bool fiyatVar(const QString& stok) const { return m_fiyat.contains(stok); }

    // durum E fills the transfer columns; any value other than H fills the approver D01 and
    // onayTarih.
    struct Baslik {
        QString cari;
        QDateTime tarih;
        QString plasiyer; // empty: the customer sent it
        QString durum;    // H, E, S, X
        QString entegreNo;
        QString not_;
        QString sevk;
        QDateTime onayTarih;
        QString yanit;
    };

    // The caller picks the number, so the header can follow its lines once totals are known. With
    // iskonto 15, list price 10000 and 3 pieces: unit 8500, brut 30000, net 25500, with VAT 30600;
    // the header shows discount 4500 and VAT 5100.
    void yaz(qint64 no, const Baslik& b, const std::vector<Satir>& satirlar, int iskonto) {
        qint64 brut = 0, net = 0, kdvli = 0;
        int sira = 0;
        const QString yazan = b.plasiyer.isEmpty() ? b.cari : b.plasiyer;
        for (const Satir& s : satirlar) {
            const qint64 liste = m_fiyat.value(s.stok);
            const qint64 birim = carpBolYuvarla(liste, 100 - iskonto, 100);
            const qint64 sBrut = liste * s.miktar, sNet = birim * s.miktar,
                         sKdvli = carpBolYuvarla(sNet, 120, 100);
            brut += sBrut;
            net += sNet;
            kdvli += sKdvli;
            m_satir.row({no, ++sira, b.cari, s.stok, double(s.miktar), liste / 100.0, birim / 100.0, 20.0,
                         double(iskonto), sBrut / 100.0, sNet / 100.0, sKdvli / 100.0, yazan, 1});
        }
        const bool aktarildi = b.durum == u"E";
        const bool islendi = b.durum != u"H";
        m_baslik.row({no, b.cari, b.tarih, b.plasiyer.isEmpty() ? QStringLiteral("H") : QStringLiteral("E"),
                      b.plasiyer, 1, b.plasiyer.isEmpty() ? b.cari : QString(), yazan, b.durum,
                      aktarildi ? QStringLiteral("E") : QStringLiteral("H"),
                      aktarildi ? QStringLiteral("E") : QStringLiteral("H"),
                      aktarildi ? QVariant(b.entegreNo) : QVariant(), b.not_, b.sevk,
                      islendi ? QVariant(QStringLiteral("D01")) : QVariant(),
                      islendi ? QVariant(b.onayTarih) : QVariant(),
                      aktarildi ? QVariant(QStringLiteral("D01")) : QVariant(),
                      b.yanit.isEmpty() ? QVariant() : QVariant(b.yanit), brut / 100.0, (brut - net) / 100.0,
                      net / 100.0, (kdvli - net) / 100.0, kdvli / 100.0});
    }

private:
    // Rounds to kuruş in SQL and reads the integer back from text, so 182.25 becomes 18225.
    static QHash<QString, qint64> fiyatlar(sqlite3* db) {
        QHash<QString, qint64> f;
        for (const QStringList& r :
             satirlar(db, "SELECT STOK_KODU, CAST(ROUND(SATIS_FIAT1 * 100) AS INTEGER) FROM TBLSTSABIT "
                          "WHERE SATIS_FIAT1 > 0"))
            f.insert(r[0], r[1].toLongLong());
        return f;
    }

    QHash<QString, qint64> m_fiyat;
    RowWriter m_baslik;
    RowWriter m_satir;
};

} // namespace

// Order history of the demo dealers for the order-tracking pages: each of
// the first ten dealers has its ERP orders (TBLSIPAMAS, sent the day before
// and transferred by sales support D01, with the ERP number and an answer)
// and two or three orders waiting for approval; B1001 also has an order
// deleted by sales support and one whose transfer failed. The ERP's open
// order lines of those dealers (the balances) come with the catalogue.
void seedVersion52(SeedContext& ctx) {
    if (ctx.scale.factor <= DemoScale::fixture().factor)
        return;
    SiparisYazici yazici(ctx.db);
    // At most 400 products priced 20 to 2500 and not closed to customers, a NULL flag counting as
    // open.
    const std::vector<QStringList> urunler =
        satirlar(ctx.db, "SELECT STOK_KODU FROM TBLSTSABIT WHERE SATIS_FIAT1 BETWEEN 20 AND 2500 "
                         "AND IFNULL(MUSTERIYE_KAPALI, 0) = 0 ORDER BY STOK_KODU LIMIT 400");
    if (urunler.empty())
        return;
    // The lookup lists' first demo orders carry a total but no lines; the
    // orders below replace them, so that every order of the demo has its lines.
    execSql(ctx.db, "DELETE FROM tb_siparis WHERE NOT EXISTS "
                    "(SELECT 1 FROM tb_siparisdetay d WHERE d.siparis_no = tb_siparis.siparis_no)");
    // MAX yields one row even on an empty table, so front() exists; each yaz takes ++no, so a
    // maximum of 1012 gives 1013 and an empty table 1001.
    const std::vector<QStringList> ilk = satirlar(ctx.db, "SELECT IFNULL(MAX(siparis_no), 0) FROM tb_siparis");
    qint64 no = qMax<qint64>(1000, ilk.front()[0].toLongLong());
    DemoRandom rnd(52);
    const QDate bugun = QDate::currentDate();
    const QString sevkler[] = {QStringLiteral("YURTİÇİ KARGO"), QStringLiteral("ARAS KARGO"), QStringLiteral("AMBAR"),
                               QStringLiteral("DEPODAN TESLİM")};
    const QString notlar[] = {QString(), QStringLiteral("Acil, yarın sabah teslim olursa seviniriz."),
                              QStringLiteral("Fatura adresi değişti, yeni adrese kesiniz.\nTeşekkürler."),
                              QStringLiteral("Kampanyalı fiyattan olsun.")};
    const std::vector<QStringList> cariler =
        satirlar(ctx.db, "SELECT CARI_KOD FROM tb_carisabit WHERE CARI_KOD BETWEEN 'B1001' AND 'B1010' ORDER BY 1");
    // Draws until adet distinct codes are found, each with quantity 1 to 12, so urunler must hold
    // at least adet distinct codes, up to 8 here.
    const auto rastgeleSatirlar = [&](int adet) {
        std::vector<Satir> s;
        QSet<QString> var;
        while (int(s.size()) < adet) {
            const QString kod = urunler[size_t(rnd.below(int(urunler.size())))][0];
            if (!var.contains(kod)) {
                var.insert(kod);
                s.push_back({kod, rnd.between(1, 12)});
            }
        }
        return s;
    };
    for (const QStringList& c : cariler) {
        const QString cari = c[0];
        // The ERP's orders of the dealer, each the transfer of one order.
        const QByteArray erpSql =
            QStringLiteral("SELECT m.FATIRS_NO, m.TARIH FROM TBLSIPAMAS m WHERE m.FTIRSIP = '6' AND m.CARI_KODU = '%1' "
                           "ORDER BY m.TARIH, m.FATIRS_NO")
                .arg(cari)
                .toUtf8();
        for (const QStringList& erp : satirlar(ctx.db, erpSql.constData())) {
            const QByteArray kalemSql =
                QStringLiteral("SELECT STOK_KODU, CAST(STHAR_GCMIK AS INTEGER) FROM TBLSIPATRA WHERE FISNO = '%1' "
                               "ORDER BY STRA_SIPKONT")
                    .arg(erp[0])
                    .toUtf8();
            // Only priced lines are kept, with quantity at least 1; an ERP order left empty is
            // skipped and takes no number.
            std::vector<Satir> s;
            for (const QStringList& k : satirlar(ctx.db, kalemSql.constData()))
                if (yazici.fiyatVar(k[0]))
                    s.push_back({k[0], qMax<qint64>(1, k[1].toLongLong())});
            if (s.empty())
                continue;
            // The first 19 characters drop the milliseconds; the order is dated a day and one to
            // five hours before that transfer time, which becomes its approval date, and gets a
            // 10, 15 or 20 % discount.
            const QDateTime aktarim = QDateTime::fromString(erp[1].left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            SiparisYazici::Baslik b{cari, aktarim.addDays(-1).addSecs(-3600 * rnd.between(1, 5)),
                                    rnd.below(2) ? QStringLiteral("P01") : QString(), QStringLiteral("E"), erp[0],
                                    notlar[rnd.below(4)], sevkler[rnd.below(4)], aktarim,
                                    QStringLiteral("Siparişiniz %1 numarası ile aktarılmıştır.").arg(erp[0])};
            yazici.yaz(++no, b, s, 10 + 5 * rnd.below(3));
        }
        // Two or three orders sent by the dealer itself, at 09:15 today, 11:15 yesterday and 13:15
        // the day before, each with 3 to 8 distinct products.
        const int bekleyen = 2 + rnd.below(2);
        for (int i = 0; i < bekleyen; ++i) {
            SiparisYazici::Baslik b{cari, QDateTime(bugun.addDays(-i), QTime(9 + 2 * i, 15)), QString(),
                                    QStringLiteral("H"), QString(), notlar[rnd.below(4)], sevkler[rnd.below(4)],
                                    {}, QString()};
            yazici.yaz(++no, b, rastgeleSatirlar(3 + rnd.below(6)), 10);
        }
        // Durum S by P01, approved 25 minutes after entry, and durum X from the dealer, processed
        // the next morning; neither gets transfer columns.
        if (cari == u"B1001") {
            yazici.yaz(++no,
                       {cari, QDateTime(bugun.addDays(-12), QTime(16, 40)), QStringLiteral("P01"), QStringLiteral("S"),
                        QString(), QStringLiteral("Yanlış cariye girildi, siliniz."), sevkler[0],
                        QDateTime(bugun.addDays(-12), QTime(17, 5)), QStringLiteral("Müşteri isteğiyle silindi.")},
                       rastgeleSatirlar(2), 10);
            yazici.yaz(++no,
                       {cari, QDateTime(bugun.addDays(-3), QTime(11, 20)), QString(), QStringLiteral("X"), QString(),
                        QString(), sevkler[1], QDateTime(bugun.addDays(-2), QTime(8, 45)),
                        QStringLiteral("Netsis Hata : Stok kartı kilitli, aktarım tekrar denenecek.")},
                       rastgeleSatirlar(4), 10);
        }
    }
}

} // namespace orderdb
