/*
 * Computes and edits the order basket in TB_SEPET. sepetIfadeleri builds two statements from one
 * scope (Kapsam): the basket rows and, through urunSorgusu, the catalogue columns of their
 * products. sepet runs both and joins them by kodAnahtari of the stock code. It prices each row
 * with satirFiyati and kalemKurus in money::Decimal, and sums the ticked rows into four output
 * totals carried as integer kuruş. The other procedures delete a scope or one row, or move the
 * selected rows to another customer while merging quantities per product.
 */
#include "orderdb/procedures/sepet.h"

#include "app/core/db/dberror.h"
#include "orderdb/engine/procedures.h"
#include "orderdb/procedures/katalogarama.h"
#include "orderdb/procedures/yardimci.h"

#include <cmath>

namespace orderdb {

namespace {

// Throws instead of pricing with a wrong number. Rejects magnitudes of 1e15 or more, infinities,
// NaN (for which the comparison is false) and any value fromDouble cannot represent.
money::Decimal ondalik(double deger) {
    const std::optional<money::Decimal> d =
        std::fabs(deger) < 1e15 ? money::Decimal::fromDouble(deger) : std::nullopt;
    if (!d)
        throw db::DbError(QStringLiteral("Tutar hesaplanamıyor: %1 geçerli bir değer değil.").arg(deger));
    return *d;
}

// A percentage as the factor it leaves, for example 15 gives 0.85.
money::Decimal kalan(const money::Decimal& yuzde) {
    return money::Decimal::fromInt(1) - yuzde.movePoint(-2);
}

// An amount in whole kuruş, for example 12.34 becomes 1234.
qint64 kurusu(const money::Decimal& tutar) {
    return tutar.rounded(2).movePoint(2).toString().toLongLong();
}

// The order-line price of a basket row (see KalemFiyati): `oran` the
// search's seven discounts, `kampanyaNet` the net price of a net-price
// campaign (0 when none), `baz` the search's base price.
KalemFiyati satirFiyati(double baz, double kampanyaNet, const double (&oran)[7], double cep, double ozel) {
    KalemFiyati f;
    for (money::Decimal& i : f.isk)
        i = money::Decimal::fromInt(0);
    // A special price is the net price itself: every discount, cep_isk included, stays 0.
    if (ozel > 0) {
        f.brutFiyat = ondalik(ozel);
        return f;
    }
    // A net-price campaign keeps only the row's cep_isk, as the sixth discount.
    if (kampanyaNet > 0) {
        f.brutFiyat = ondalik(kampanyaNet);
        f.isk[5] = ondalik(cep);
        return f;
    }
    f.brutFiyat = ondalik(baz);
    // Otherwise the first five search discounts are copied, and the sixth, the seventh and cep_isk
    // are folded into the sixth slot; the seventh slot stays 0.
    for (int i = 0; i < 5; ++i)
        f.isk[size_t(i)] = ondalik(oran[i]);
    const money::Decimal birlesik = kalan(ondalik(oran[5])) * kalan(ondalik(oran[6])) * kalan(ondalik(cep));
    // For example, ORAN6 10, ORAN7 5 and cep_isk 10 give 0.9 × 0.95 × 0.9 = 0.7695, so the sixth
    // discount is 23.05, which netFiyat turns back into the same factor.
    f.isk[5] = (money::Decimal::fromInt(1) - birlesik).movePoint(2).rounded(6);
    return f;
}

using kurus::carpBolYuvarla;
using kurus::olcekli;

// The rows of a scope: the customer's whole basket, or the rows this user
// wrote on this terminal (the same condition the client's select-all uses).
struct Kapsam {
    // An SQL condition over TB_SEPET under the alias b, with the parameters it names; every
    // statement that uses it must alias the table as b.
    QString kosul;
    db::ParamList params;
};

Kapsam kapsam(const QHash<QString, QVariant>& d) {
    Kapsam k;
    k.kosul = QStringLiteral("b.cari_kodu = :SEPET_CARI");
    k.params << param("SEPET_CARI", d.value(QStringLiteral("CARIKOD")).toString().trimmed());
    // The three writer columns are added only when TUMU is not set, and their values are compared
    // as given, without trimming.
    if (!mantik(d.value(QStringLiteral("TUMU")))) {
        k.kosul +=
            QStringLiteral(" AND b.plasiyermi = :SEPET_PLASIYERMI AND b.plasiyer_kodu = :SEPET_PLASIYERKODU"
                           " AND b.terminal_no = :SEPET_TERMINALNO");
        k.params << param("SEPET_PLASIYERMI", d.value(QStringLiteral("PLASIYERMI")).toString())
                 << param("SEPET_PLASIYERKODU", d.value(QStringLiteral("PLASIYERKODU")).toString())
                 << param("SEPET_TERMINALNO", d.value(QStringLiteral("TERMINALNO")).toLongLong());
    }
    return k;
}

Kapsam kapsam(ProcCall& call) {
    return kapsam(call.values());
}

// The result's columns, in the order the grid shows them.
const char* const kSutunlar[] = {
    "sp_onay",      "stok_kodu",    "STOK_ADI",      "IMG",           "sp_not",         "sepet_kayit",
    "uretici_kodu", "kayit_zamani", "marka",         "muadil",        "miktar",         "stok_durum",
    "stok_durum1",  "stok_durum2",  "stok_durum3",   "TSTOKDURUM",    "STOK_BAKIYE",    "STOK_BAKIYE1",
    "STOK_BAKIYE2", "STOK_BAKIYE3", "olcu_br1",      "Liste_fiat",    "ORAN1",          "ORAN2",
    "ORAN3",        "ORAN4",        "ORAN5",         "ORAN6",         "ORAN7",          "cep_isk",
    "OZELFIYAT",    "NETMALIYET",   "KDVNETMALIYET", "NETTOPLAM",     "KDVLINETTOPLAM", "raf_kodu",
    "KAMPANYA",     "RENK1",        "INCKEYNO",      "muadil_kod",    "BRUTTOPLAM",     "KDV_ORANI",
    "UYARI",        "kayit_id",     "plasiyermi",    "plasiyer_kodu", "terminal_no",  "SATIRISKTUTAR",
};

} // namespace

SepetIfadeleri sepetIfadeleri(const QHash<QString, QVariant>& d) {
    const Kapsam k = kapsam(d);
    SepetIfadeleri out;
    // The rows come in writing order, with inckeyno as a tiebreak, and the result keeps that
    // order.
    out.satirlar =
        QStringLiteral(
            "SELECT b.inckeyno, b.stok_kodu, b.miktar, b.sp_onay, b.sp_not, b.kayit_id, b.kayit_zamani, "
            "b.cep_isk, b.OZELFIYAT, b.plasiyermi, b.plasiyer_kodu, b.terminal_no FROM TB_SEPET b WHERE ") +
        k.kosul + QStringLiteral(" ORDER BY b.kayit_zamani, b.inckeyno");
    out.satirParametreleri = k.params;
    // Any PLASIYERMI other than "E" (trimmed, any case), an empty one included, filters and prices
    // as for a customer.
    const bool musteri =
        d.value(QStringLiteral("PLASIYERMI")).toString().trimmed().compare(u"E", Qt::CaseInsensitive) != 0;
    // The product statement reuses the scope's condition and parameters to pick the stock master
    // rows of the basket's products, so both statements see the same basket.
    const KatalogSorgusu q = urunSorgusu(QStringLiteral("SELECT s.rowid FROM TBLSTSABIT s WHERE s.STOK_KODU "
                                                        "IN (SELECT b.stok_kodu FROM TB_SEPET b WHERE ") +
                                             k.kosul + u')',
                                         k.params, d.value(QStringLiteral("CARIKOD")).toString(), musteri);
    out.urunler = q.sql;
    out.urunParametreleri = q.params;
    return out;
}

namespace {

db::ResultSet sepet(ProcCall& call, std::vector<KalemFiyati>* fiyatlar) {
    const SepetIfadeleri ifadeler = sepetIfadeleri(call.values());
    const db::ResultSet satirlar = call.query(ifadeler.satirlar, ifadeler.satirParametreleri);

    QStringList sutunlar;
    for (const char* s : kSutunlar)
        sutunlar << QString::fromLatin1(s);
    db::ResultSet sonuc(sutunlar);
    qint64 brut = 0, net = 0, kdvli = 0, satirIsk = 0;

    // Without basket rows the product statement is not run and all four totals stay 0.
    if (satirlar.rowCount() > 0) {
        const db::ResultSet urunler = call.query(ifadeler.urunler, ifadeler.urunParametreleri);
        const int uKod = urunler.columnIndex(QStringLiteral("stok_kodu"));
        QHash<QString, int> urunSatiri;
        // A stock code that appears on two product rows keeps the later one, since insert
        // replaces.
        for (int r = 0; r < urunler.rowCount(); ++r)
            urunSatiri.insert(kodAnahtari(urunler.at(r, uKod).toString()), r);
        QHash<const char*, int> sutunNo; // a column's number, looked up once per name
        // Returns a null QVariant for a basket row with no product (r < 0) or for a column the
        // result lacks, so such rows price from zeros unless they carry a special price. Column
        // numbers are cached per name pointer.
        const auto u = [&urunler, &sutunNo](int r, const char* ad) -> QVariant {
            if (r < 0)
                return {};
            auto it = sutunNo.constFind(ad);
            if (it == sutunNo.cend())
                it = sutunNo.insert(ad, urunler.columnIndex(QString::fromLatin1(ad)));
            return *it < 0 ? QVariant() : urunler.at(r, *it);
        };
        // Reads basket columns by position in the SELECT's order: 0 inckeyno, 1 stok_kodu, 2
        // miktar, 3 sp_onay, 4 sp_not, 5 kayit_id, 6 kayit_zamani, 7 cep_isk, 8 OZELFIYAT, 9
        // plasiyermi, 10 plasiyer_kodu, 11 terminal_no.
        const auto s = [&satirlar](int r, int c) -> const QVariant& { return satirlar.at(r, c); };

        sonuc.reserveRows(satirlar.rowCount());
        for (int r = 0; r < satirlar.rowCount(); ++r) {
            const QString stokKodu = s(r, 1).toString();
            const int p = urunSatiri.value(kodAnahtari(stokKodu), -1);
            const qint64 miktar = olcekli(s(r, 2).toDouble(), 3); // thousandths
            const qint64 liste = olcekli(u(p, "LISTE_FIAT").toDouble(), 2);
            const qint64 aramaNet = olcekli(u(p, "netmaliyet").toDouble(), 2);
            const qint64 ozel = olcekli(s(r, 8).toDouble(), 2);
            const double oran[7] = {u(p, "oran1").toDouble(), u(p, "oran2").toDouble(), u(p, "oran3").toDouble(),
                                    u(p, "oran4").toDouble(), u(p, "ORAN5").toDouble(), u(p, "ORAN6").toDouble(),
                                    u(p, "ORAN7").toDouble()};
            // The campaign net reaches satirFiyati only when KAMPANYA is 1; the special price is
            // passed after its round trip through kuruş.
            const KalemFiyati fiyat =
                satirFiyati(u(p, "BAZ_FIAT").toDouble(), u(p, "KAMPANYA").toInt() == 1 ? tl(aramaNet) : 0.0, oran,
                            s(r, 7).toDouble(), ozel > 0 ? tl(ozel) : 0.0);
            const double kdvOrani = u(p, "KDV_ORANI").toDouble();
            const KalemKurus tutar = kalemKurus(fiyat, s(r, 2).toDouble(), kdvOrani);
            const money::Decimal birimNet = fiyat.netFiyat();
            // The grid's unit prices stay unrounded until the final six-place rounding, while the
            // row totals come from kalemKurus in whole kuruş.
            const money::Decimal birimKdvli =
                birimNet * (money::Decimal::fromInt(1) + ondalik(kdvOrani).movePoint(-2));
            const qint64 satirBrut = tutar.brut;
            const qint64 satirNet = tutar.net;
            const qint64 satirKdvli = tutar.net + tutar.kdv;
            // The row's own discount is the search's net price times the quantity, less the
            // basket's net. For example, a search net of 9.00, quantity 3 and cep_isk 10 give 2700
            // − 2430 = 270 kuruş.
            const qint64 buSatirIsk = carpBolYuvarla(aramaNet, miktar, 1000) - satirNet;
            // A price is pushed for every row, ticked or not, so fiyatlar lines up one to one with
            // the result's rows.
            if (fiyatlar)
                fiyatlar->push_back(fiyat);
            // The totals are those of the ticked rows, the ones an order
            // would take: nothing ticked totals 0.
            if (s(r, 3).toInt() == 1) {
                brut += satirBrut;
                net += satirNet;
                kdvli += satirKdvli;
                satirIsk += buSatirIsk;
            }

            const QString yazan = s(r, 5).toString();
            // Values follow kSutunlar position by position, 48 of them. sepet_kayit and kayit_id
            // both take kayit_id, stok_durum3 is always empty, and KAMPANYA is 0 for a row with no
            // product.
            sonuc.appendRow({s(r, 3).toInt(),
                             stokKodu,
                             u(p, "stok_adi"),
                             u(p, "IMG").toInt() > 0 ? QStringLiteral("1") : QStringLiteral("0"),
                             s(r, 4),
                             yazan,
                             u(p, "uretici_kodu"),
                             s(r, 6),
                             u(p, "Marka"),
                             u(p, "muadil"),
                             s(r, 2).toDouble(),
                             u(p, "stok_durum"),
                             u(p, "stok_durum1"),
                             u(p, "stok_durum2"),
                             QString(),
                             u(p, "TSTOKDURUM"),
                             u(p, "stok_bakiye"),
                             u(p, "stok_bakiye1"),
                             u(p, "stok_bakiye2"),
                             u(p, "stok_bakiye3"),
                             u(p, "olcu_br1"),
                             tl(liste),
                             u(p, "oran1"),
                             u(p, "oran2"),
                             u(p, "oran3"),
                             u(p, "oran4"),
                             u(p, "ORAN5"),
                             u(p, "ORAN6"),
                             u(p, "ORAN7"),
                             s(r, 7).toDouble(),
                             s(r, 8).toDouble(),
                             birimNet.rounded(6).toDouble(),
                             birimKdvli.rounded(6).toDouble(),
                             tl(satirNet),
                             tl(satirKdvli),
                             u(p, "raf_kodu"),
                             p < 0 ? QVariant(0) : u(p, "KAMPANYA"),
                             u(p, "RENK1"),
                             s(r, 0),
                             u(p, "muadil_kod"),
                             tl(satirBrut),
                             u(p, "KDV_ORANI"),
                             u(p, "UYARI"),
                             yazan,
                             s(r, 9),
                             s(r, 10),
                             s(r, 11),
                             tl(buSatirIsk)});
        }
    }
    // TOPLAMISK and KDV are differences of the summed totals, not sums of per-row differences.
    call.setOutput(QStringLiteral("BRUTTUTAR"), tl(brut));
    call.setOutput(QStringLiteral("TOPLAMISK"), tl(brut - net));
    call.setOutput(QStringLiteral("SATIRISK"), tl(satirIsk));
    call.setOutput(QStringLiteral("KDV"), tl(kdvli - net));
    return sonuc;
}

} // namespace

// Applies all seven discounts in turn without rounding: 100 with 10 and 5 gives 100 × 0.9 × 0.95 =
// 85.5.
money::Decimal KalemFiyati::netFiyat() const {
    money::Decimal net = brutFiyat;
    for (const money::Decimal& i : isk)
        net = net * kalan(i);
    return net;
}

// The net is rounded to kuruş before the tax is taken from it, so 27.00 at 20 gives a kdv of 540.
// The gross is quantity times the undiscounted price, rounded on its own.
KalemKurus kalemKurus(const KalemFiyati& fiyat, double miktar, double kdvOrani) {
    const money::Decimal q = ondalik(miktar);
    const money::Decimal net = (q * fiyat.netFiyat()).rounded(2);
    KalemKurus k;
    k.brut = kurusu(q * fiyat.brutFiyat);
    k.net = kurusu(net);
    k.kdv = kurusu((net * ondalik(kdvOrani)).movePoint(-2));
    return k;
}

// The basket calculation for callers outside this file; fiyatlar, when given, receives each row's
// KalemFiyati in result order.
db::ResultSet sepetHesapla(ProcCall& call, std::vector<KalemFiyati>* fiyatlar) {
    return sepet(call, fiyatlar);
}

namespace {

db::ResultSet sepetSil(ProcCall& call) {
    const Kapsam k = kapsam(call);
    // TB_SEPET is aliased as b because the scope's condition is written over b; with TUMU the
    // customer's whole basket goes.
    db::ResultSet r = call.query(QStringLiteral("DELETE FROM TB_SEPET AS b WHERE ") + k.kosul, k.params);
    return r;
}

db::ResultSet satirSil(ProcCall& call) {
    // Removes exactly one row by its inckeyno, whatever customer it belongs to.
    return call.query(QStringLiteral("DELETE FROM TB_SEPET WHERE inckeyno = :KEY"),
                      {param("KEY", call.integer(QStringLiteral("KEY")))});
}

db::ResultSet cariDegisim(ProcCall& call) {
    const QString eski = call.text(QStringLiteral("ESKICARIKOD")).trimmed();
    const QString yeni = call.text(QStringLiteral("YENICARIKOD")).trimmed();
    // Equal codes in any case are refused. With equal codes, the deletion step would find each
    // selected row as its own counterpart in the new basket and delete it.
    if (yeni.isEmpty() || yeni.compare(eski, Qt::CaseInsensitive) == 0)
        throw db::DbError(QStringLiteral("Yeni cari kod eski cari koddan farklı olmalıdır."),
                          QStringLiteral("42000"), 50000);
    const db::ResultSet var = call.query(
        QStringLiteral("SELECT CARI_KOD FROM tb_carisabit WHERE CARI_KOD = :YENI"), {param("YENI", yeni)});
    // Only the target customer's presence in tb_carisabit is checked.
    if (var.rowCount() == 0)
        throw db::DbError(QStringLiteral("Cari bulunamadı : %1").arg(yeni), QStringLiteral("42000"), 50000);

    db::ParamList p{param("ESKI", eski), param("YENI", yeni)};
    // secili is the set that moves: the old customer's ticked rows, limited to one
    // representative's unless TUMSEPET is set.
    QString secili = QStringLiteral("b.cari_kodu = :ESKI AND b.sp_onay = 1");
    if (!mantik(call.value(QStringLiteral("TUMSEPET")))) {
        secili += QStringLiteral(" AND b.plasiyer_kodu = :PLASIYER");
        p << param("PLASIYER", call.text(QStringLiteral("PLASIYERKODU")).trimmed());
    }
    // A product the new basket already holds: its quantity joins that row.
    call.query(
        QStringLiteral(
            "UPDATE TB_SEPET AS h SET miktar = h.miktar + (SELECT SUM(b.miktar) FROM TB_SEPET b WHERE ") +
            secili +
            QStringLiteral(" AND b.stok_kodu = h.stok_kodu) WHERE h.cari_kodu = :YENI AND h.inckeyno = "
                           "(SELECT MIN(i.inckeyno) FROM TB_SEPET i WHERE i.cari_kodu = :YENI AND "
                           "i.stok_kodu = h.stok_kodu) "
                           "AND EXISTS (SELECT 1 FROM TB_SEPET b WHERE ") +
            secili + QStringLiteral(" AND b.stok_kodu = h.stok_kodu)"),
        p);
    // Must run after the quantities were added, removing the selected rows just merged; reversed,
    // their quantities would be lost.
    call.query(QStringLiteral("DELETE FROM TB_SEPET AS b WHERE ") + secili +
                   QStringLiteral(" AND EXISTS (SELECT 1 FROM TB_SEPET h WHERE h.cari_kodu = :YENI AND "
                                  "h.stok_kodu = b.stok_kodu)"),
               p);
    // Two selected rows of one product (written before rows were kept one
    // per product) become one as well.
    call.query(
        QStringLiteral("UPDATE TB_SEPET AS h SET miktar = (SELECT SUM(b.miktar) FROM TB_SEPET b WHERE ") +
            secili +
            QStringLiteral(
                " AND b.stok_kodu = h.stok_kodu) WHERE h.inckeyno IN (SELECT MIN(b.inckeyno) FROM TB_SEPET b "
                "WHERE ") +
            secili + QStringLiteral(" GROUP BY b.stok_kodu HAVING COUNT(*) > 1)"),
        p);
    // Keeps the lowest inckeyno of each product among the selected rows, which the step before
    // gave the summed quantity. The inner query repeats secili's tests with alias i, and a third
    // parameter in p shows the representative test is part of secili.
    call.query(QStringLiteral("DELETE FROM TB_SEPET AS b WHERE ") + secili +
                   QStringLiteral(
                       " AND b.inckeyno > (SELECT MIN(i.inckeyno) FROM TB_SEPET i WHERE i.cari_kodu = :ESKI "
                       "AND i.sp_onay = 1 AND i.stok_kodu = b.stok_kodu") +
                   (p.size() > 2 ? QStringLiteral(" AND i.plasiyer_kodu = :PLASIYER)") : QStringLiteral(")")),
               p);
    // The rest of the selection, one row per product the new basket lacked, passes to the new
    // customer; this UPDATE's result is the procedure's result.
    return call.query(QStringLiteral("UPDATE TB_SEPET AS b SET cari_kodu = :YENI WHERE ") + secili, p);
}

} // namespace

void registerSepetProcedures(ProcedureRegistry& registry) {
    using T = db::ParamType;
    const QList<ProcParamDecl> kapsamParametreleri = {
        girdi("CARIKOD", T::String), girdi("PLASIYERMI", T::String), girdi("PLASIYERKODU", T::String),
        girdi("TERMINALNO", T::Integer), girdi("TUMU", T::Boolean)};
    QList<ProcParamDecl> sepetParametreleri = kapsamParametreleri;
    // Only ap_Sepet declares outputs, the four totals as Float with 0.0 as their declared value;
    // ap_SepetDelete takes the same scope inputs.
    for (const char* toplam : {"BRUTTUTAR", "SATIRISK", "TOPLAMISK", "KDV"})
        sepetParametreleri << cikti(toplam, T::Float, 0.0);
    registry.add({QStringLiteral("ap_Sepet"), sepetParametreleri,
                  [](ProcCall& c) { return sepet(c, nullptr); }, false});
    registry.add({QStringLiteral("ap_SepetDelete"), kapsamParametreleri, sepetSil});
    registry.add({QStringLiteral("ap_SepetDeleteID"), {girdi("KEY", T::Integer)}, satirSil});
    registry.add({QStringLiteral("ap_SepetCariDegisim"),
                  {girdi("ESKICARIKOD", T::String), girdi("YENICARIKOD", T::String),
                   girdi("PLASIYERKODU", T::String), girdi("TUMSEPET", T::Boolean)},
                  cariDegisim});
}

} // namespace orderdb
