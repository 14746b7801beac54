/*
 * Fills the approval queue with orders and their lines. urunler reads priced products in kuruş,
 * the five fixed orders are extended by generated waiting orders, and each order's lines are drawn
 * at random and summed in integer kuruş. The header row goes to tb_siparis before its lines go to
 * tb_siparisdetay, because the lines take their order number from that insert.
 */
#include "orderdb/demo/generator.h"
#include "orderdb/demo/sqlexec.h"
#include "orderdb/kurus.h"

#include <QDateTime>
#include <QPasswordDigestor>
#include <iterator>
#include <sqlite3.h>

namespace orderdb {

namespace {

struct Urun {
    QString kod;
    qint64 fiyatKurus;
};

// Reads at most 200 products with a positive price, in code order, so an unpriced product never
// reaches an order.
QList<Urun> urunler(sqlite3* db) {
    QList<Urun> list;
    SqlStatement st(db,
                    "SELECT STOK_KODU, SATIS_FIAT1 FROM TBLSTSABIT WHERE SATIS_FIAT1 > 0 ORDER BY STOK_KODU "
                    "LIMIT 200");
    while (st.step())
        list.append({st.text(0), qRound64(st.number(1) * 100)});
    return list;
}

using kurus::carpBolYuvarla;

// The stored lock-password form the approval queue writes: "$K1$" salt "$"
// PBKDF2-HMAC-SHA256 digest (20000 rounds, 32 bytes), both in Base64. The
// demo salt is fixed so the generator stays deterministic.
QString kilitOzeti(const QString& sifre, const QByteArray& tuz) {
    // The password enters the derivation as UTF-8 bytes; salt and digest are Base64 text, which
    // fromLatin1 converts without loss.
    const QByteArray ozet =
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, sifre.toUtf8(), tuz, 20000, 32);
    return QStringLiteral("$K1$") + QString::fromLatin1(tuz.toBase64()) + u'$' +
           QString::fromLatin1(ozet.toBase64());
}

// One order to write: kalem is its line count, durum goes to onaylanmis and muhasebe to
// muhasebe_onay, and a non-null kilitSifre also marks the order locked by user D01.
struct Siparis {
    const char* cari;
    const char* plasiyer; // null: sent by the customer
    int kalem;
    const char* durum; // onaylanmis
    const char* muhasebe;
    const char* kilitSifre; // null: free
    const char* kilitSebep;
    const char* hata; // the ERP's text of a failed transfer
    const char* not_;
    const char* sevkTipi;
};

} // namespace

// The approval queue of the demo: waiting orders of several dealers and
// representatives, one locked with a reason (password "1234"), one approved
// for accounting, one whose transfer failed with the ERP's text. A larger
// scale adds more waiting orders.
void seedVersion60(SeedContext& ctx) {
    const QList<Urun> mallar = urunler(ctx.db);
    if (mallar.isEmpty())
        return;
    // Every draw below follows from this seed in order, so adding or moving a draw changes the
    // lines of all later orders.
    DemoRandom rnd(60);
    const Siparis sabit[] = {
        {"B1001", nullptr, 3, "H", "H", nullptr, nullptr, nullptr, "Öğleden önce teslim rica ederiz.",
         "YURTİÇİ KARGO"},
        {"B1002", "P01", 4, "H", "H", nullptr, nullptr, nullptr, "Acil, müşteri serviste bekliyor.",
         "ARAS KARGO"},
        {"B1003", "P02", 2, "H", "H", "1234", "Cari risk limiti aşıldı, muhasebe onayı bekleniyor.", nullptr,
         "", "AMBAR"},
        {"B1004", nullptr, 5, "H", "E", nullptr, nullptr, nullptr, "", "DEPODAN TESLİM"},
        {"B1001", "P01", 2, "X", "H", nullptr, nullptr,
         "Netsis Uyari Mesajı: Stok kartı bulunamadı. Satır 2: stok kodu ERP'de tanımlı değil.", "",
         "YURTİÇİ KARGO"},
    };
    const char* const cariler[] = {"B1001", "B1002", "B1003", "B1004"};
    const char* const sevkler[] = {"YURTİÇİ KARGO", "ARAS KARGO", "AMBAR", "DEPODAN TESLİM"};
    QList<Siparis> liste(std::begin(sabit), std::end(sabit));
    // One extra order per five units of scale factor, rounded down: factor 12 adds two, and any
    // factor below 5 adds none.
    for (int i = 0; i < ctx.scale.factor / 5; ++i) {
        // Two of three extras come from the customer; the rest alternate, i = 0 giving P02, i = 3
        // P01, i = 6 P02.
        const char* plasiyer = i % 3 != 0 ? nullptr : (i % 2 ? "P01" : "P02");
        const Siparis ek{cariler[i % 4], plasiyer, 1 + i % 6, "H", "H",
                         nullptr,        nullptr,  nullptr,   "",  sevkler[i % 4]};
        liste.append(ek);
    }

    const QDateTime bugun(QDate::currentDate(), QTime(8, 30));
    RowWriter baslik(
        ctx.db, "tb_siparis",
        "cari_kodu,tarih,plasiyermi,plasiyer_kodu,terminal_no,kayit_carikodu,gonderen_id,kosul_kodu,"
        "onaylanmis,muhasebe_onay,entegre,siparis_not,SEVKTIPI,SEVKFIRMA,SUBE_KODU,DEPO_KODU,CARICARPAN,"
        "brut_toplam,iskonto,satir_iskonto,net_toplam,kdv,genel_toplam,kilitli,kilit_sifre,"
        "kilit_aciklama,kilit_kullanici,HATAACK");
    RowWriter kalem(
        ctx.db, "tb_siparisdetay",
        "siparis_no,SIRA,cari_kodu,stok_kodu,miktar,brutfiyat,netfiyat,kdv_orani,ISK1,kdvli_netfiyat,"
        "brut_tutar,net_tutar,kdvli_tutar,satir_isk_tutar,depo_kodu,kayit_id,sepet_zamani");
    int dakika = 0;
    for (const Siparis& s : liste) {
        struct Satir {
            const Urun* urun;
            int miktar;
            int isk;
            qint64 net, netTutar, kdvliTutar, brutTutar;
        };
        QList<Satir> satirlar;
        qint64 brut = 0, net = 0, kdvli = 0;
        for (int k = 0; k < s.kalem; ++k) {
            // Products are drawn with replacement, so an order may hold one product twice;
            // quantity is 1 to 10, discount 0, 5 or 10 percent.
            Satir r{&mallar[rnd.below(int(mallar.size()))], rnd.between(1, 10), rnd.below(3) * 5, 0, 0, 0, 0};
            // At 10 % a list price of 24550 gives a unit net of 22095; three pieces give brut
            // 73650, net 66285 and, with 20 % VAT on the line total, 79542.
            r.net = carpBolYuvarla(r.urun->fiyatKurus, 100 - r.isk, 100);
            r.brutTutar = r.urun->fiyatKurus * r.miktar;
            r.netTutar = r.net * r.miktar;
            r.kdvliTutar = carpBolYuvarla(r.netTutar, 120, 100);
            // Header totals are sums of the rounded line amounts, so the header VAT is kdvli - net
            // rather than 20 % of the summed net.
            brut += r.brutTutar;
            net += r.netTutar;
            kdvli += r.kdvliTutar;
            satirlar.append(r);
        }
        const QString cari = QString::fromLatin1(s.cari);
        const bool plasiyer = s.plasiyer != nullptr;
        const QString gonderen = plasiyer ? QString::fromLatin1(s.plasiyer) : cari;
        // Orders are stamped seven minutes apart from 08:30 today in list order, so the fourth
        // one, dakika = 3, gets 08:51.
        const QDateTime zaman = bugun.addSecs(60 * 7 * dakika++);
        const auto metin = [](const char* m) { return m ? QString::fromUtf8(m) : QString(); };
        // iskonto and satir_iskonto both carry brut - net, as every discount here is a line
        // discount. An unlocked order passes an empty string for kilit_sifre, while reason, lock
        // user and error text become invalid QVariants.
        baslik.row({cari,
                    zaman,
                    plasiyer ? QStringLiteral("E") : QStringLiteral("H"),
                    plasiyer ? gonderen : QString(),
                    1,
                    plasiyer ? QString() : cari,
                    gonderen,
                    QString(),
                    QString::fromLatin1(s.durum),
                    QString::fromLatin1(s.muhasebe),
                    QStringLiteral("H"),
                    metin(s.not_),
                    QString::fromUtf8(s.sevkTipi),
                    QString(),
                    QStringLiteral("1"),
                    20,
                    1.0,
                    brut / 100.0,
                    (brut - net) / 100.0,
                    (brut - net) / 100.0,
                    net / 100.0,
                    (kdvli - net) / 100.0,
                    kdvli / 100.0,
                    s.kilitSifre ? QStringLiteral("E") : QStringLiteral("H"),
                    s.kilitSifre
                        ? kilitOzeti(QString::fromLatin1(s.kilitSifre), QByteArrayLiteral("demo-kilit-1"))
                        : QString(QLatin1String("")),
                    s.kilitSebep ? QVariant(QString::fromUtf8(s.kilitSebep)) : QVariant(),
                    s.kilitSifre ? QVariant(QStringLiteral("D01")) : QVariant(),
                    s.hata ? QVariant(QString::fromUtf8(s.hata)) : QVariant()});
        // The lines take as siparis_no the rowid of the latest insert on this connection, so no
        // other insert may come between the header and its lines.
        const qint64 no = sqlite3_last_insert_rowid(ctx.db);
        int sira = 0;
        // kdvli_netfiyat applies VAT to the unit net price alone, so multiplied by miktar it can
        // differ by rounding from kdvli_tutar.
        for (const Satir& r : satirlar)
            kalem.row({no, ++sira, cari, r.urun->kod, r.miktar, r.urun->fiyatKurus / 100.0, r.net / 100.0,
                       20.0, double(r.isk), carpBolYuvarla(r.net, 120, 100) / 100.0, r.brutTutar / 100.0,
                       r.netTutar / 100.0, r.kdvliTutar / 100.0, (r.brutTutar - r.netTutar) / 100.0, 20,
                       gonderen, zaman});
    }
}

} // namespace orderdb
