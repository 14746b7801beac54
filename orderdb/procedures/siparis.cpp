/*
 * Implements and registers five order procedures: turning the basket's ticked rows into an order
 * header and its lines, an overdue-debt check, an advance-payment decision, storing a payment
 * request, and listing shipping types. siparisKaydet prices the basket by calling sepetHesapla on
 * a fresh ProcCall holding only the scope arguments, so each order line gets the same KalemFiyati
 * and kuruş amounts the basket shows. Money stays in integer kuruş until it is written, and the
 * header's totals are the sums of the lines' already-rounded amounts. The header is inserted
 * first, because its rowid becomes the order number every line refers to; the basket rows are
 * deleted last.
 */
#include "orderdb/procedures/siparis.h"

#include "app/core/common/money.h"
#include "app/core/db/dberror.h"
#include "orderdb/engine/procedures.h"
#include "orderdb/procedures/sepet.h"
#include "orderdb/procedures/yardimci.h"

namespace orderdb {

namespace {

using kurus::olcekli;

// Every single-row answer in this file is built here from its column names and one row of values.
db::ResultSet tekSatir(const QStringList& sutunlar, std::vector<QVariant> degerler) {
    db::ResultSet r(sutunlar);
    r.appendRow(std::move(degerler));
    return r;
}

// A send token found on an existing order returns early, before any pricing or write. Otherwise
// the body prices the scope, keeps only the ticked rows, and writes the header and then one line
// per ticked row. The order number is the header's rowid.
db::ResultSet siparisKaydet(ProcCall& call) {
    const QString cari = call.text(QStringLiteral("CARIKOD")).trimmed();
    const QString anahtar = call.text(QStringLiteral("GONDERIMID")).trimmed();
    const QStringList cevapSutunlari{QStringLiteral("SIPARIS_NO"), QStringLiteral("YENI")};
    // With an empty token no lookup happens, so every such call makes a new order; the token is
    // then stored as NULL.
    if (!anahtar.isEmpty()) {
        const db::ResultSet var =
            call.query(QStringLiteral("SELECT siparis_no FROM tb_siparis WHERE gonderim_id = :ANAHTAR"),
                       {param("ANAHTAR", anahtar)});
        // The existing order's number is answered with YENI = 0, and the basket is left as it is.
        if (var.rowCount() > 0)
            return tekSatir(cevapSutunlari, {var.at(0, 0).toLongLong(), 0});
    }

    // Only the five scope arguments are copied, which is exactly what ap_Sepet is called with, so
    // the rows and prices match what the user saw.
    QHash<QString, QVariant> kapsam;
    for (const char* ad : {"CARIKOD", "PLASIYERMI", "PLASIYERKODU", "TERMINALNO", "TUMU"})
        kapsam.insert(QString::fromLatin1(ad), call.value(QString::fromLatin1(ad)));
    // A separate call object, so the basket totals sepetHesapla sets as outputs land on it and not
    // on this procedure's call.
    ProcCall sepetCagrisi(call.engine(), kapsam);
    std::vector<KalemFiyati> fiyatlar;
    // fiyatlar is filled in row order, so fiyatlar[r] is the price of row r of satirlar.
    const db::ResultSet satirlar = sepetHesapla(sepetCagrisi, &fiyatlar);
    const auto c = [&satirlar](const char* ad) { return satirlar.columnIndex(QString::fromLatin1(ad)); };
    const int cOnay = c("sp_onay");
    QList<int> secili;
    for (int r = 0; r < satirlar.rowCount(); ++r)
        if (satirlar.at(r, cOnay).toInt() == 1)
            secili << r;
    // Thrown before any write, so an empty selection leaves no header behind.
    if (secili.isEmpty())
        throw db::DbError(QStringLiteral("Sipariş için işaretlenmiş stok bulunamadı."), QStringLiteral("42000"),
                          50000);

    // A line keeps its price as the order detail and the ERP read it (unit
    // price and six discounts) and the amounts worked out from it; the
    // header's totals are the sums of those amounts.
    const int cMiktar = c("miktar"), cKdv = c("KDV_ORANI");
    // Indexed by row number, like fiyatlar, and sized for all rows; entries for unticked rows stay
    // zero and are never read.
    std::vector<KalemKurus> tutarlar(size_t(satirlar.rowCount()));
    qint64 brut = 0, net = 0, kdv = 0;
    // Summing each line's rounded kuruş keeps the header equal to its lines. For example, two nets
    // of 10.005 each round to 10.01, giving 20.02, whereas rounding the exact sum would give
    // 20.01.
    for (int r : secili) {
        tutarlar[size_t(r)] = kalemKurus(fiyatlar.at(size_t(r)), satirlar.at(r, cMiktar).toDouble(),
                                         satirlar.at(r, cKdv).toDouble());
        brut += tutarlar[size_t(r)].brut;
        net += tutarlar[size_t(r)].net;
        kdv += tutarlar[size_t(r)].kdv;
    }
    // Only "E", ignoring case and surrounding spaces, marks a representative; anything else is
    // stored as 'H'. For a representative, kayit_carikodu is stored empty.
    const bool plasiyer = call.text(QStringLiteral("PLASIYERMI")).trimmed().compare(u"E", Qt::CaseInsensitive) == 0;
    // An unknown customer or a NULL code gives an empty condition code.
    const db::ResultSet kosul = call.query(
        QStringLiteral("SELECT IFNULL(KOSUL_KODU, '') FROM tb_carisabit WHERE CARI_KOD = :CARI"), {param("CARI", cari)});
    // The three status flags start at 'H'. Both iskonto and satir_iskonto receive gross − net,
    // genel_toplam is net + VAT, and only the first character of the branch code is kept.
    call.query(
        QStringLiteral(
            "INSERT INTO tb_siparis (cari_kodu, tarih, plasiyermi, plasiyer_kodu, terminal_no, kayit_carikodu, "
            "gonderen_id, tumu, kosul_kodu, onaylanmis, muhasebe_onay, entegre, siparis_not, SEVKTIPI, SEVKFIRMA, "
            "ISNAKLIYE, SUBE_KODU, DEPO_KODU, brut_toplam, iskonto, satir_iskonto, net_toplam, kdv, genel_toplam, "
            "gonderim_id) VALUES (:CARI, strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'), :PLASIYERMI, "
            ":PLASIYERKODU, :TERMINAL, :KAYITCARI, :GONDEREN, :TUMU, :KOSUL, 'H', 'H', 'H', :NOT, :SEVKTIPI, "
            ":SEVKFIRMA, :NAKLIYE, :SUBE, :DEPO, :BRUT, :ISKONTO, :SATIRISK, :NET, :KDV, :GENEL, :ANAHTAR)"),
        {param("CARI", cari), param("PLASIYERMI", plasiyer ? QStringLiteral("E") : QStringLiteral("H")),
         param("PLASIYERKODU", call.text(QStringLiteral("PLASIYERKODU")).trimmed()),
         param("TERMINAL", call.integer(QStringLiteral("TERMINALNO"))),
         param("KAYITCARI", plasiyer ? QString() : cari),
         param("GONDEREN", call.text(QStringLiteral("GONDERENID")).trimmed()),
         param("TUMU", mantik(call.value(QStringLiteral("TUMU"))) ? 1 : 0),
         param("KOSUL", kosul.rowCount() > 0 ? kosul.at(0, 0).toString() : QString()),
         param("NOT", call.text(QStringLiteral("SIPARISNOT"))),
         param("SEVKTIPI", call.text(QStringLiteral("SEVKTIPI")).trimmed()),
         param("SEVKFIRMA", call.text(QStringLiteral("SEVKFIRMA")).trimmed()),
         param("NAKLIYE", mantik(call.value(QStringLiteral("NAKLIYE"))) ? 1 : 0),
         param("SUBE", call.text(QStringLiteral("SUBEKODU")).trimmed().left(1)),
         param("DEPO", call.integer(QStringLiteral("DEPOKODU"))), param("BRUT", tl(brut)),
         param("ISKONTO", tl(brut - net)), param("SATIRISK", tl(brut - net)), param("NET", tl(net)),
         param("KDV", tl(kdv)), param("GENEL", tl(net + kdv)),
         param("ANAHTAR", anahtar.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(anahtar))});
    // Read straight after the header insert, on the same call, so it yields that header's rowid.
    const qint64 siparisNo =
        call.query(QStringLiteral("SELECT last_insert_rowid()"), {}).at(0, 0).toLongLong();

    // One depot code is written on every line.
    const qint64 depo = call.integer(QStringLiteral("DEPOKODU"));
    // SIRA numbers only the ticked rows, from 1, in row order.
    int sira = 0;
    QStringList anahtarlar;
    for (int r : secili) {
        const auto v = [&](const char* ad) { return satirlar.at(r, c(ad)); };
        const KalemFiyati& fiyat = fiyatlar.at(size_t(r));
        const KalemKurus& tutar = tutarlar[size_t(r)];
        // isk(1)..isk(6) map the 1-based ISK columns onto the price's 0-based array.
        const auto isk = [&fiyat](int i) { return fiyat.isk[size_t(i - 1)].toDouble(); };
        // The row's own ORAN7, cep_isk and OZELFIYAT are stored as read, alongside the six
        // discounts. The line amounts come from tutarlar: kdvli_tutar is net + VAT and
        // satir_isk_tutar is gross − net. netfiyat and kdvli_netfiyat take the row's six-decimal
        // unit prices.
        call.query(
            QStringLiteral(
                "INSERT INTO tb_siparisdetay (siparis_no, SIRA, cari_kodu, stok_kodu, miktar, brutfiyat, netfiyat, "
                "kdv_orani, ISK1, ISK2, ISK3, ISK4, ISK5, ISK6, ISK7, cep_isk, ozel_fiyat, kdvli_netfiyat, "
                "brut_tutar, net_tutar, kdvli_tutar, satir_isk_tutar, depo_kodu, sp_not, kayit_id, sepet_zamani) "
                "VALUES (:NO, :SIRA, :CARI, :STOK, :MIKTAR, :BRUT, :NET, :KDVORANI, :I1, :I2, :I3, :I4, :I5, :I6, "
                ":I7, :CEP, :OZEL, :KDVLINET, :BRUTTUTAR, :NETTUTAR, :KDVLITUTAR, :SATIRISK, :DEPO, :NOT, "
                ":KAYITID, :ZAMAN)"),
            {param("NO", siparisNo), param("SIRA", ++sira), param("CARI", cari), param("STOK", v("stok_kodu")),
             param("MIKTAR", v("miktar").toDouble()), param("BRUT", fiyat.brutFiyat.toDouble()),
             param("NET", v("NETMALIYET").toDouble()), param("KDVORANI", v("KDV_ORANI").toDouble()),
             param("I1", isk(1)), param("I2", isk(2)), param("I3", isk(3)), param("I4", isk(4)),
             param("I5", isk(5)), param("I6", isk(6)), param("I7", v("ORAN7").toDouble()),
             param("CEP", v("cep_isk").toDouble()), param("OZEL", v("OZELFIYAT").toDouble()),
             param("KDVLINET", v("KDVNETMALIYET").toDouble()), param("BRUTTUTAR", tl(tutar.brut)),
             param("NETTUTAR", tl(tutar.net)), param("KDVLITUTAR", tl(tutar.net + tutar.kdv)),
             param("SATIRISK", tl(tutar.brut - tutar.net)), param("DEPO", depo),
             param("NOT", v("sp_not").toString()), param("KAYITID", v("kayit_id").toString()),
             param("ZAMAN", v("kayit_zamani"))});
        // Each key passes through an integer, so the IN list built below holds only digits and
        // commas.
        anahtarlar << QString::number(v("INCKEYNO").toLongLong());
    }
    // The ordered rows leave the basket (keys are integers read from the rows).
    call.query(QStringLiteral("DELETE FROM TB_SEPET WHERE inckeyno IN (") + anahtarlar.join(u',') + u')', {});
    // YENI = 1 marks a newly created order.
    return tekSatir(cevapSutunlari, {siparisNo, 1});
}

// A negative VADE counts as 0, and the number of days becomes an SQLite date modifier such as "-30
// days". The result is debits due before that date minus all credits, in kuruş, and never below
// zero. For example, 1000.00 overdue against 400.00 of credits gives 600.00, while 1200.00 of
// credits gives 0.
db::ResultSet vadeKontrol(ProcCall& call) {
    const qint64 gun = qMax<qint64>(0, call.integer(QStringLiteral("VADE")));
    const db::ResultSet r = call.query(
        QStringLiteral(
            "SELECT IFNULL((SELECT SUM(BORC) FROM TBLCAHAR WHERE CARI_KOD = :CARI AND date(VADE_TARIHI) < "
            "date('now', 'localtime', :GUN)), 0), IFNULL((SELECT SUM(ALACAK) FROM TBLCAHAR WHERE CARI_KOD = :CARI), 0)"),
        {param("CARI", call.text(QStringLiteral("CARIKOD")).trimmed()),
         param("GUN", QStringLiteral("-%1 days").arg(gun))});
    const qint64 vadesiGecen = olcekli(r.at(0, 0).toDouble(), 2) - olcekli(r.at(0, 1).toDouble(), 2);
    return tekSatir({QStringLiteral("S1")}, {tl(qMax<qint64>(0, vadesiGecen))});
}

// Redirects only when the customer row exists, ONODEME is non-zero and the amount is still above
// zero after rounding to kuruş; otherwise it answers (false, 0.0).
db::ResultSet odemeyeYonlendir(ProcCall& call) {
    const db::ResultSet r =
        call.query(QStringLiteral("SELECT ONODEME FROM tb_carisabit WHERE CARI_KOD = :CARI"),
                   {param("CARI", call.text(QStringLiteral("CARIKOD")).trimmed())});
    const bool onOdeme = r.rowCount() > 0 && r.at(0, 0).toInt() != 0;
    const qint64 tutar = olcekli(call.value(QStringLiteral("TUTAR")).toDouble(), 2);
    const bool yonlendir = onOdeme && tutar > 0;
    return tekSatir({QStringLiteral("ODEMEYONLENDIR"), QStringLiteral("TUTAR")},
                    {yonlendir, yonlendir ? tl(tutar) : 0.0});
}

// The amount is rounded to kuruş before it is stored. ODEMENO is set from the new row's rowid, and
// the result set is empty.
db::ResultSet odemeIstekKaydet(ProcCall& call) {
    call.query(
        QStringLiteral(
            "INSERT INTO tb_odemeistek (cari_kodu, plasiyermi, plasiyer_kodu, terminal_no, tumu, siparis_not, "
            "SEVKTIPI, SEVKFIRMA, gonderen_id, nakliye, SUBE_KODU, DEPO_KODU, tutar) VALUES (:CARI, :PM, :PK, :T, "
            ":TUMU, :NOT, :ST, :SF, :G, :N, :SUBE, :DEPO, :TUTAR)"),
        {param("CARI", call.text(QStringLiteral("CARIKOD")).trimmed()),
         param("PM", call.text(QStringLiteral("PLASIYERMI")).trimmed()),
         param("PK", call.text(QStringLiteral("PLASIYERKODU")).trimmed()),
         param("T", call.integer(QStringLiteral("TERMINALNO"))),
         param("TUMU", mantik(call.value(QStringLiteral("TUMU"))) ? 1 : 0),
         param("NOT", call.text(QStringLiteral("SIPARISNOT"))), param("ST", call.text(QStringLiteral("SEVKTIPI"))),
         param("SF", call.text(QStringLiteral("SEVKFIRMA"))), param("G", call.text(QStringLiteral("GONDERENID"))),
         param("N", call.value(QStringLiteral("NAKLIYE")).toDouble()),
         param("SUBE", call.text(QStringLiteral("SUBEKODU"))), param("DEPO", call.text(QStringLiteral("DEPOKODU"))),
         param("TUTAR", tl(olcekli(call.value(QStringLiteral("TUTAR")).toDouble(), 2)))});
    call.setOutput(QStringLiteral("ODEMENO"),
                   call.query(QStringLiteral("SELECT last_insert_rowid()"), {}).at(0, 0).toLongLong());
    return db::ResultSet();
}

// An active type is listed when TIP is true, when the customer has no list of its own, or when the
// type is on its list; the order is SIRA, then code. SEVK_DETAY is "No: <number> - <dd.mm.yyyy>"
// of the customer's highest-numbered order whose SEVKFIRMA equals the type, or empty.
db::ResultSet sevkTipleri(ProcCall& call) {
    const QString cari = call.text(QStringLiteral("CARIKOD")).trimmed();
    const bool plasiyer = mantik(call.value(QStringLiteral("TIP")));
    const db::ResultSet r = call.query(
        QStringLiteral(
            "SELECT t.SEVK_TIPI, IFNULL(t.SEVK_ACIKLAMA, ''), "
            "IFNULL((SELECT 'No: ' || s.siparis_no || ' - ' || strftime('%d.%m.%Y', s.tarih) FROM tb_siparis s "
            "WHERE s.cari_kodu = :CARI AND s.SEVKFIRMA = t.SEVK_TIPI ORDER BY s.siparis_no DESC LIMIT 1), '') "
            "FROM tb_sevktipi t WHERE t.AKTIF = 'E' AND (:PLASIYER = 1 OR NOT EXISTS (SELECT 1 FROM "
            "tb_carisevktipi k WHERE k.CARI_KOD = :CARI) OR EXISTS (SELECT 1 FROM tb_carisevktipi k WHERE "
            "k.CARI_KOD = :CARI AND k.SEVK_TIPI = t.SEVK_TIPI)) ORDER BY t.SIRA, t.SEVK_TIPI"),
        {param("CARI", cari), param("PLASIYER", plasiyer ? 1 : 0)});
    db::ResultSet out({QStringLiteral("SEVK_TIPI"), QStringLiteral("SEVK_ACIKLAMA"), QStringLiteral("SEVK_DETAY")});
    if (r.rowCount() == 0)
        return out; // nothing to choose: the client takes free text
    // The placeholder goes first and only when at least one type exists.
    out.appendRow({QString::fromUtf8(kSevkTipiSeciniz), QStringLiteral("Sevk şeklini seçiniz"), QString()});
    for (int i = 0; i < r.rowCount(); ++i)
        out.appendRow({r.at(i, 0), r.at(i, 1), r.at(i, 2)});
    return out;
}

} // namespace

void registerSiparisProcedures(ProcedureRegistry& registry) {
    using T = db::ParamType;
    // The twelve header inputs that ap_SiparisKaydetDepo takes; ap_OdemeIstekKaydet declares its
    // own list, with NAKLIYE as a float and DEPOKODU as a string.
    const QList<ProcParamDecl> baslik = {
        girdi("CARIKOD", T::String),    girdi("PLASIYERMI", T::String), girdi("PLASIYERKODU", T::String),
        girdi("TERMINALNO", T::Integer), girdi("TUMU", T::Boolean),      girdi("SIPARISNOT", T::String),
        girdi("SEVKTIPI", T::String),   girdi("SEVKFIRMA", T::String),  girdi("GONDERENID", T::String),
        girdi("NAKLIYE", T::Boolean),   girdi("SUBEKODU", T::String),   girdi("DEPOKODU", T::Integer)};

    ProcedureDef kaydet;
    kaydet.name = QStringLiteral("ap_SiparisKaydetDepo");
    kaydet.params = baslik;
    kaydet.params << ProcParamDecl{QStringLiteral("GONDERIMID"), T::String, false, true, QString()};
    kaydet.body = siparisKaydet;
    registry.add(kaydet);

    ProcedureDef vade;
    vade.name = QStringLiteral("ap_VadeKontrolSistemi");
    vade.params = {girdi("CARIKOD", T::String), girdi("VADE", T::Integer)};
    // The three read-only procedures set writes to false; the two that insert rows leave it as it
    // is.
    vade.writes = false;
    vade.body = vadeKontrol;
    registry.add(vade);

    ProcedureDef yonlendir;
    yonlendir.name = QStringLiteral("ap_OdemeyeYonlendir");
    yonlendir.params = {girdi("CARIKOD", T::String), girdi("TUTAR", T::Float), girdi("NAKLIYE", T::Boolean),
                        girdi("PLASIYERMI", T::Boolean)};
    yonlendir.writes = false;
    yonlendir.body = odemeyeYonlendir;
    registry.add(yonlendir);

    ProcedureDef istek;
    istek.name = QStringLiteral("ap_OdemeIstekKaydet");
    istek.params = {girdi("CARIKOD", T::String),   girdi("PLASIYERMI", T::String), girdi("PLASIYERKODU", T::String),
                    girdi("TERMINALNO", T::Integer), girdi("TUMU", T::Boolean),      girdi("SIPARISNOT", T::String),
                    girdi("SEVKTIPI", T::String),  girdi("SEVKFIRMA", T::String),  girdi("GONDERENID", T::String),
                    girdi("NAKLIYE", T::Float),    girdi("SUBEKODU", T::String),   girdi("DEPOKODU", T::String),
                    girdi("TUTAR", T::Float)};
    // ODEMENO starts at 0 and is set by the body through setOutput.
    istek.params << ProcParamDecl{QStringLiteral("ODEMENO"), T::Integer, true, true, 0};
    istek.body = odemeIstekKaydet;
    registry.add(istek);

    ProcedureDef sevk;
    sevk.name = QStringLiteral("ap_CariSepetSevkTipiGetir");
    sevk.params = {girdi("CARIKOD", T::String), girdi("TIP", T::Boolean)};
    sevk.writes = false;
    sevk.body = sevkTipleri;
    registry.add(sevk);
}

} // namespace orderdb
