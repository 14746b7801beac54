/*
 * Registers three aging procedures over the account movements in TBLCAHAR. hareketler turns query
 * rows into CariHareket values with amounts in kuruş, acikBorclar reduces them to the debits still
 * open as of today, and Ortalama accumulates amount-weighted days over those debits.
 * ap_GetYaslandirma and ap_GetYaslandirmaRNK read one customer through oku and set their shared
 * outputs through ciktilar. ap_BolgeYaslandirmaListesi instead reads every customer in scope and
 * all their movements in two queries, then groups the movements per customer in memory.
 */
#include "orderdb/procedures/yaslandirma.h"

#include "orderdb/engine/procedures.h"
#include "orderdb/engine/sqlitevalues.h"
#include "orderdb/procedures/sepet.h"
#include "orderdb/procedures/yardimci.h"
#include "orderdb/yaslandirma.h"

#include <QDateTime>

namespace orderdb {

namespace {

using kurus::olcekli;

// Text goes through textToDateTime. Unreadable text gives an invalid QDate, which gunBasi later
// turns into NULL.
QDate tarihOf(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return v.toDateTime().date();
    case QMetaType::QDate:
        return v.toDate();
    default:
        return textToDateTime(v.toString()).date();
    }
}

// Reads seven columns starting at ilkSutun: key, date, due date, document number, description,
// debit and credit. Debit and credit are scaled to kuruş. bolgeListesi passes 1 because its column
// 0 holds the customer code.
QList<CariHareket> hareketler(const db::ResultSet& r, int ilkSutun) {
    QList<CariHareket> out;
    out.reserve(r.rowCount());
    for (int i = 0; i < r.rowCount(); ++i) {
        const auto v = [&](int c) { return r.at(i, ilkSutun + c); };
        out.append({v(0).toLongLong(), tarihOf(v(1)), tarihOf(v(2)), v(3).toString(), v(4).toString(),
                    olcekli(v(5).toDouble(), 2), olcekli(v(6).toDouble(), 2)});
    }
    return out;
}

// The weighted average days of open debits, whole days with ties to even.
struct Ortalama {
    // For example, 10000 kuruş at 10 days and 30000 at 30 days give pay 1000000 and payda 40000,
    // an average of 25 days.
    qint64 pay = 0;   // Σ kuruş × days
    qint64 payda = 0; // Σ kuruş
    void ekle(const AcikBorc& a) {
        pay += a.acik * a.gun;
        payda += a.acik;
    }
    // This result goes through tl, which divides by 100, so ORTALAMA shows the average with two
    // decimals. gun uses payda × 100 as its divisor. Both return 0 when there is no open debt.
    qint64 yuzde() const { return payda > 0 ? yuzdeBolCiftYuvarla(pay, payda) : 0; }
    qint64 gun() const { return payda > 0 ? yuzdeBolCiftYuvarla(pay, payda * 100) : 0; }
};

// The open debits plus the customer query, which has zero or one row.
struct Yaslandirma {
    QList<AcikBorc> acik;
    db::ResultSet musteri;
};

// Reads every movement of the customer and ages it against today's date.
Yaslandirma oku(ProcCall& call) {
    const QString cari = call.text(QStringLiteral("CARIKOD")).trimmed();
    Yaslandirma y;
    y.acik = acikBorclar(
        hareketler(call.query(QStringLiteral(
                                  "SELECT INCKEYNO, TARIH, VADE_TARIHI, IFNULL(BELGE_NO, ''), "
                                  "IFNULL(ACIKLAMA, ''), BORC, ALACAK FROM TBLCAHAR WHERE CARI_KOD = :CARI"),
                              {param("CARI", cari)}),
                   0),
        QDate::currentDate());
    y.musteri = call.query(
        QStringLiteral("SELECT IFNULL(CARI_ISIM, ''), IFNULL(ADRES1, ''), IFNULL(IL, ''), IFNULL(ILCE, ''), "
                       "IFNULL(TELEFON, ''), IFNULL(KOSUL_KODU, ''), IFNULL(KULL2S, ''), IFNULL(KULL3S, ''), "
                       "IFNULL(KULL4S, ''), IFNULL(KULL6S, ''), IFNULL(KULL8S, ''), IFNULL(KULL8N, 0) "
                       "FROM tb_carisabit WHERE CARI_KOD = :CARI"),
        {param("CARI", cari)});
    return y;
}

// The outputs both procedures share; `tarihSaat`: @ODEMEVADE as a date-time.
void ciktilar(ProcCall& call, const Yaslandirma& y, bool tarihSaat, bool ekAlanlar) {
    // With no customer row, every column reads as an empty string, so column 11 (KULL8N) gives 0
    // and adds no delay.
    const auto m = [&](int c) { return y.musteri.rowCount() > 0 ? y.musteri.at(0, c) : QVariant(QString()); };
    Ortalama o;
    for (const AcikBorc& a : y.acik)
        o.ekle(a);
    // A negative average, meaning not yet due on average, is reported as 0.
    call.setOutput(QStringLiteral("GECIKMEGUN"), int(qMax<qint64>(0, o.gun())));
    if (y.acik.isEmpty()) {
        call.setOutput(QStringLiteral("ODEMEVADE"), QVariant());
    } else {
        // Uses the unclamped average. For example, an average of 25 days and KULL8N 10 give today
        // minus 15 days.
        const QDate odeme = QDate::currentDate().addDays(-o.gun() + qint64(m(11).toDouble()));
        call.setOutput(QStringLiteral("ODEMEVADE"),
                       tarihSaat ? QVariant(QDateTime(odeme, QTime(0, 0))) : QVariant(odeme));
    }
    // The first six customer columns fill these outputs in order.
    const char* const adlar[] = {"CARIISIM", "CARIADRES", "CARIL", "CARIILCE", "CARITEL", "CARIKOSULKOD"};
    for (int i = 0; i < 6; ++i)
        call.setOutput(QString::fromLatin1(adlar[i]), m(i).toString());
    if (!ekAlanlar)
        return;
    // Customer columns 6–10 go to the text outputs and column 11 to KULL8N as a number.
    const char* const ekler[] = {"KULL2S", "KULL3S", "KULL4S", "KULL6S", "KULL8S"};
    for (int i = 0; i < 5; ++i)
        call.setOutput(QString::fromLatin1(ekler[i]), m(6 + i).toString());
    call.setOutput(QStringLiteral("KULL8N"), m(11).toDouble());
}

// Midnight of the date, or NULL for an invalid one.
QVariant gunBasi(const QDate& d) {
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
}

db::ResultSet yaslandirma(ProcCall& call) {
    const Yaslandirma y = oku(call);
    db::ResultSet out({QStringLiteral("FISNO"), QStringLiteral("ACIKLAMA"), QStringLiteral("VADE"),
                       QStringLiteral("TUTAR"), QStringLiteral("ADAT"), QStringLiteral("GUN"),
                       QStringLiteral("TOPLAM"), QStringLiteral("TARIH")});
    // The running total is kept in kuruş and converted for each row. ADAT is kuruş × days shown
    // through tl.
    qint64 toplam = 0;
    for (const AcikBorc& a : y.acik) {
        toplam += a.acik;
        out.appendRow({a.hareket.belgeNo, a.hareket.aciklama, gunBasi(a.hareket.vade), tl(a.acik),
                       tl(a.acik * a.gun), double(a.gun), tl(toplam), gunBasi(a.hareket.tarih)});
    }
    ciktilar(call, y, false, false);
    return out;
}

db::ResultSet yaslandirmaRnk(ProcCall& call) {
    const Yaslandirma y = oku(call);
    db::ResultSet out({QStringLiteral("KirmiziMi"), QStringLiteral("TARIH"), QStringLiteral("FISNO"),
                       QStringLiteral("ACIKLAMA"), QStringLiteral("VADE"), QStringLiteral("TUTAR"),
                       QStringLiteral("GUN"), QStringLiteral("TOPLAM"), QStringLiteral("ORTALAMA"),
                       QStringLiteral("telafi"), QStringLiteral("ADAT")});
    qint64 toplam = 0;
    Ortalama o;
    for (const AcikBorc& a : y.acik) {
        toplam += a.acik;
        o.ekle(a);
        // KirmiziMi holds from the due date on. ORTALAMA is the average over the rows so far, not
        // the final figure. telafi turns negative days into 0.
        out.appendRow({a.gun >= 0, gunBasi(a.hareket.tarih), a.hareket.belgeNo, a.hareket.aciklama,
                       gunBasi(a.hareket.vade), tl(a.acik), double(a.gun), tl(toplam), tl(o.yuzde()),
                       double(qMax(0, a.gun)), tl(a.acik * a.gun)});
    }
    // This variant reports ODEMEVADE as a date-time and adds the extra customer fields.
    ciktilar(call, y, true, true);
    return out;
}

db::ResultSet bolgeListesi(ProcCall& call) {
    // A null or blank code drops the WHERE clause. The same kapsam and parameters go to both
    // queries so that customers and movements agree.
    const QString plasiyer = call.value(QStringLiteral("PLASIYERKODU")).toString().trimmed();
    const QString kapsam = plasiyer.isEmpty() ? QString() : QStringLiteral(" WHERE c.PLASIYER_KODU = :PLS");
    const db::ParamList p = plasiyer.isEmpty() ? db::ParamList() : db::ParamList{param("PLS", plasiyer)};
    const db::ResultSet cariler = call.query(
        QStringLiteral(
            "SELECT c.CARI_KOD, IFNULL(c.BOLGE, ''), IFNULL(c.PLASIYER_KODU, ''), IFNULL(c.IL, ''), "
            "IFNULL(c.ILCE, ''), IFNULL(c.CARI_ISIM, ''), IFNULL(c.KOSUL_KODU, ''), IFNULL(c.DURUMU, '') "
            "FROM tb_carisabit c") +
            kapsam + QStringLiteral(" ORDER BY IFNULL(c.BOLGE, ''), c.CARI_KOD"),
        p);
    // Columns 4 and 5 are empty placeholders so the row layout fits hareketler at offset 1.
    const db::ResultSet h = call.query(
        QStringLiteral("SELECT c.CARI_KOD, h.INCKEYNO, h.TARIH, h.VADE_TARIHI, '', '', h.BORC, h.ALACAK "
                       "FROM TBLCAHAR h JOIN tb_carisabit c ON c.CARI_KOD = h.CARI_KOD") +
            kapsam + QStringLiteral(" ORDER BY c.CARI_KOD"),
        p);
    QHash<QString, QList<CariHareket>> hesap;
    // tum[i] comes from row i of h, which is why its column 0 can pick the group.
    const QList<CariHareket> tum = hareketler(h, 1);
    for (int i = 0; i < h.rowCount(); ++i)
        hesap[h.at(i, 0).toString()].append(tum[i]);

    db::ResultSet out({QStringLiteral("KOD_ACIKLAMA"), QStringLiteral("PLASIYER_KODU"), QStringLiteral("IL"),
                       QStringLiteral("ILCE"), QStringLiteral("CARI_KOD"), QStringLiteral("CARI_ISIM"),
                       QStringLiteral("KOSUL_KODU"), QStringLiteral("VADE"), QStringLiteral("BAKIYE"),
                       QStringLiteral("KILIT"), QStringLiteral("S1"), QStringLiteral("S2"),
                       QStringLiteral("S3"), QStringLiteral("S4"), QStringLiteral("S5"),
                       QStringLiteral("S6")});
    const QDate bugun = QDate::currentDate();
    for (int i = 0; i < cariler.rowCount(); ++i) {
        const QString kod = cariler.at(i, 0).toString();
        // A customer with no movements gets an empty list. A zero balance, including debits and
        // credits that cancel out, skips the customer.
        const QList<CariHareket>& hs = hesap.value(kod);
        qint64 bakiye = 0;
        for (const CariHareket& x : hs)
            bakiye += x.borc - x.alacak;
        if (bakiye == 0)
            continue;
        const QList<AcikBorc> acik = acikBorclar(hs, bugun);
        Ortalama o;
        for (const AcikBorc& a : acik)
            o.ekle(a);
        // The six buckets, indexed 0–5, fill S1 to S6.
        const YasDilimleri s = yasDilimleri(acik);
        out.appendRow({cariler.at(i, 1), cariler.at(i, 2), cariler.at(i, 3), cariler.at(i, 4), kod,
                       cariler.at(i, 5), cariler.at(i, 6), double(o.gun()), tl(bakiye), cariler.at(i, 7),
                       tl(s[0]), tl(s[1]), tl(s[2]), tl(s[3]), tl(s[4]), tl(s[5])});
    }
    return out;
}

} // namespace

void registerYaslandirmaProcedures(ProcedureRegistry& registry) {
    using T = db::ParamType;
    // Both single-customer procedures take this list; the RNK variant appends six more outputs.
    const QList<ProcParamDecl> ortak = {
        girdi("CARIKOD", T::String),  cikti("GECIKMEGUN", T::Integer), cikti("ODEMEVADE", T::DateTime),
        cikti("CARIISIM", T::String), cikti("CARIADRES", T::String),   cikti("CARIL", T::String),
        cikti("CARIILCE", T::String), cikti("CARITEL", T::String),     cikti("CARIKOSULKOD", T::String)};
    registry.add({QStringLiteral("ap_GetYaslandirma"), ortak, yaslandirma, false});
    QList<ProcParamDecl> rnk = ortak;
    rnk << cikti("KULL2S", T::String) << cikti("KULL3S", T::String) << cikti("KULL4S", T::String)
        << cikti("KULL6S", T::String) << cikti("KULL8S", T::String) << cikti("KULL8N", T::Float);
    registry.add({QStringLiteral("ap_GetYaslandirmaRNK"), rnk, yaslandirmaRnk, false});
    // Declared directly rather than through girdi, with its second flag set and a null start
    // value.
    registry.add({QStringLiteral("ap_BolgeYaslandirmaListesi"),
                  {ProcParamDecl{QStringLiteral("PLASIYERKODU"), T::String, false, true, QVariant()}},
                  bolgeListesi,
                  false});
}

} // namespace orderdb
