#include "orderdb/demo/generator.h"
#include "orderdb/demo/sqlexec.h"
#include "orderdb/demo/urunresmi.h"

#include <QDateTime>
#include <QHash>

#include <vector>

namespace orderdb {

namespace {

struct Urun {
    QString kod;
    double fiyat = 0;
    int sekil = 0;
};

std::vector<Urun> hareketliUrunler(sqlite3* db, int adim, int enFazla) {
    std::vector<Urun> out;
    SqlStatement st(
        db, "SELECT STOK_KODU, SATIS_FIAT1, IFNULL(GRUP_KODU, '') FROM TBLSTSABIT WHERE rowid % " +
                QByteArray::number(adim) + " = 1 ORDER BY rowid LIMIT " + QByteArray::number(enFazla));
    while (st.step())
        out.push_back({st.text(0), st.number(1), int(qHash(st.text(2)) % 5)});
    return out;
}

} // namespace

// The fiscal years, two years of stock movements for a share of the demo
// products (some under a previous code), and several drawn pictures for some
// products, one of which does not decode.
void seedVersion36(SeedContext& ctx) {
    const QDate bugun = QDate::currentDate();
    const int buYil = bugun.year();
    {
        RowWriter yil(ctx.db, "TB_STOKTABLO", "SIRKET,YIL");
        for (int y = buYil - 1; y <= buYil; ++y)
            yil.row({QStringLiteral("DEMO%1").arg(y), y});
    }
    // The test fixture counts the ERP's documents and pictures: it gets the
    // years only.
    if (ctx.scale.factor <= DemoScale::fixture().factor)
        return;
    const std::vector<Urun> urunler = hareketliUrunler(ctx.db, 25, 2000);
    const int musteriler = qMin(20, ctx.scale.customers());
    RowWriter har(ctx.db, "TBLSTHAR",
                  "SUBE_KODU,STOK_KODU,FISNO,SIRA,STHAR_GCMIK,STHAR_GCKOD,STHAR_TARIH,STHAR_NF,STHAR_BF,STHAR_KDV,"
                  "DEPO_KODU,STHAR_ACIKLAMA,STHAR_CARIKOD,STHAR_SATISK,STHAR_SATISK2,STHAR_FTIRSIP,STHAR_HTUR,"
                  "STHAR_BGTIP,STHAR_ODEGUN,PLASIYER_KODU,IRSALIYE_NO,IRSALIYE_TARIH,STHAR_DOVTIP,STHAR_DOVFIAT,"
                  "S_YEDEK2");
    RowWriter onceki(ctx.db, "TB_STOKSABIT", "STOK_KODU,ONCEKI_KOD");
    // A sale carries the customer's own sales representative.
    QHash<QString, QString> temsilciler;
    {
        SqlStatement st(ctx.db, "SELECT CARI_KOD, IFNULL(PLASIYER_KODU, '') FROM tb_carisabit");
        while (st.step())
            temsilciler.insert(st.text(0), st.text(1));
    }
    DemoRandom rnd(36);
    const QTime saat(10, 30);
    int no = 0;
    for (size_t n = 0; n < urunler.size(); ++n) {
        const Urun& u = urunler[n];
        // Every fifth product was renamed at the start of this year: last
        // year's lines carry its previous code.
        const bool yeniKod = n % 5 == 0;
        const QString eskiKod = QStringLiteral("E") + u.kod;
        if (yeniKod)
            onceki.row({u.kod, eskiKod});
        const int satirlar = rnd.between(8, 30);
        for (int s = 0; s < satirlar; ++s) {
            const QDate gun = QDate(buYil - 1, 1, 1).addDays(rnd.below(int(QDate(buYil - 1, 1, 1).daysTo(bugun)) + 1));
            const bool giris = s % 4 == 0;
            const QString kod = yeniKod && gun.year() < buYil ? eskiKod : u.kod;
            const QString fis = QStringLiteral("%1%2").arg(QChar(giris ? u'A' : u'S')).arg(++no, 14, 10, QLatin1Char('0'));
            const QString cari = giris ? QStringLiteral("320-01-%1").arg(rnd.between(1, 40), 3, 10, QLatin1Char('0'))
                                       : QStringLiteral("B%1").arg(1000 + rnd.between(1, musteriler));
            const double isk1 = giris ? 0.0 : 5.0 * rnd.below(5), isk2 = giris ? 0.0 : 2.5 * rnd.below(3);
            const double bf = giris ? qRound64(u.fiyat * 60) / 100.0 : u.fiyat;
            const double nf = qRound64(bf * (100 - isk1) * (100 - isk2) / 100.0) / 100.0;
            const bool doviz = rnd.below(6) == 0;
            har.row({0, kod, fis, 1, double(giris ? 10 * rnd.between(1, 6) : rnd.between(1, 8)),
                     giris ? QStringLiteral("G") : QStringLiteral("C"), QDateTime(gun, saat), nf, bf, 20.0,
                     giris ? 20 : (rnd.below(4) == 0 ? 30 : 20), giris ? QStringLiteral("Alış faturası")
                                                                     : QStringLiteral("Satış faturası"),
                     cari, isk1, isk2, QStringLiteral("1"), giris ? QStringLiteral("A") : QStringLiteral("H"),
                     QStringLiteral("F"), giris ? 60 : 30, temsilciler.value(cari).isEmpty() ? QVariant() : QVariant(temsilciler.value(cari)),
                     QStringLiteral("I%1").arg(no, 14, 10, QLatin1Char('0')), QDateTime(gun, saat), doviz ? 1 : 0,
                     doviz ? qRound64(nf / 35.0 * 100) / 100.0 : 0.0, giris ? QString() : QStringLiteral("D%1").arg(rnd.between(1, 9))});
        }
    }

    // Pictures: two to four for every tenth of those products, and for the
    // first one a stored file that is not a picture at all.
    RowWriter resim(ctx.db, "TBLEVRAK", "KOD,DOSYAADI,BILGI");
    for (size_t n = 0; n < urunler.size(); n += 10) {
        const Urun& u = urunler[n];
        const int adet = 2 + int(n / 10 % 3);
        for (int r = 1; r <= adet; ++r)
            resim.row({u.kod, QStringLiteral("%1_%2.png").arg(u.kod).arg(r), katalog::urunResmi(u.kod, u.sekil, r)});
        if (n == 0)
            resim.row({u.kod, QStringLiteral("%1_bozuk.JPG").arg(u.kod), QByteArray("bu bir resim değil")});
    }
}

} // namespace orderdb
