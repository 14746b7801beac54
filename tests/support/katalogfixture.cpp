/*
 * Builds the catalogue fixture on top of a fresh order database and offers helpers for calling the
 * list procedure and reading its results by stock code. The constructor first inserts nine
 * products, all in second sub group 'TST', then runs the remaining seed statements in order.
 * Order-line and campaign dates are set relative to today, so "on the way", "due" and "running"
 * keep their meaning whatever day the tests run. liste fills every procedure parameter with a
 * default that the caller can override. kodlar and satir both find rows through the "stok_kodu"
 * column.
 */
#include "tests/support/katalogfixture.h"

#include <QDate>

namespace {

// Gives SQL datetime text at midnight, for example 2024-05-02 becomes "2024-05-02 00:00:00.000".
QString tarih(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00.000"); }

} // namespace

KatalogFixture::KatalogFixture() {
    // One product row. `tedarik` is an empty string where no supply type is set, and `yeni`,
    // `kapali` and `renk` are stored as integers.
    struct Urun {
        const char* kod;
        const char* ad;
        const char* oem;
        const char* marka;
        const char* muadil;
        const char* ana;
        const char* alt1;
        double fiyat;
        const char* tedarik;
        int yeni, kapali, renk;
    };
    const Urun urunler[] = {
        {"TST-0 986 494.123", "ŞANZIMAN TAKOZU ÖN TESTARAÇ", "1K0 698-151.A", "ÇAĞLAR", "MGTEST1", "T2", "T201", 500, "", 0, 0, 0},
        {"TSB-XQ7788", "MOTOR TAKOZU SAĞ DENEME", "ZZ 555 01", "TESTB", "MGTEST1", "T2", "T202", 400, "", 0, 0, 0},
        {"TSC-1", "İĞNE YATAKLI RULMAN", "QQ-4711", "ÇAĞLAR", "", "T1", "T101", 1000, "", 0, 0, 0},
        {"TSD-2", "YAKIT POMPASI DENEME", "", "TESTB", "", "T10", "T1001", 200, "S", 1, 0, 0},
        {"TSE-3", "KLİMA GAZI DENEME", "", "TESTB", "", "T3", "T301", 300, "A", 0, 0, 2},
        {"TSF-4", "FAR SİLECEĞİ DENEME", "X7", "TESTC", "", "T3", "T301", 150, "", 0, 0, 0},
        {"TSG-5", "BUJİ KABLOSU DENEME", "", "TESTC", "MGTEST2", "T3", "T302", 90, "", 0, 0, 0},
        {"TSH-6", "GİZLİ PARÇA DENEME", "", "TESTC", "MGTEST2", "T3", "T302", 80, "", 0, 1, 0},
        {"TSI-7", "O'RİNG CONTA %100 SİLİKON 3/4\"", "", "TESTC", "", "T3", "T303", 20, "", 0, 0, 0},
    };
    // Every product also gets VAT 20, ASGARI_STOK 5 and unit 'ADET'. Text goes through fromUtf8
    // because the literals contain Turkish letters.
    for (const Urun& u : urunler)
        sql(QStringLiteral("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, MUADIL_GRUP, ANA_GRUP, "
                           "ALT_GRUP1, ALT_GRUP2, SATIS_FIAT1, KDV_ORANI, ASGARI_STOK, TEDARIK_TIPI, YENI_URUN, "
                           "MUSTERIYE_KAPALI, RENK, OLCU_BR1) VALUES (:KOD, :AD, :OEM, :MARKA, :MUADIL, :ANA, :ALT1, "
                           "'TST', :FIYAT, 20, 5, :TEDARIK, :YENI, :KAPALI, :RENK, 'ADET')"),
            {{QStringLiteral("KOD"), QString::fromUtf8(u.kod)}, {QStringLiteral("AD"), QString::fromUtf8(u.ad)},
             {QStringLiteral("OEM"), QString::fromUtf8(u.oem)}, {QStringLiteral("MARKA"), QString::fromUtf8(u.marka)},
             {QStringLiteral("MUADIL"), QString::fromUtf8(u.muadil)}, {QStringLiteral("ANA"), QString::fromUtf8(u.ana)},
             {QStringLiteral("ALT1"), QString::fromUtf8(u.alt1)}, {QStringLiteral("FIYAT"), u.fiyat},
             {QStringLiteral("TEDARIK"), QString::fromUtf8(u.tedarik)}, {QStringLiteral("YENI"), u.yeni},
             {QStringLiteral("KAPALI"), u.kapali}, {QStringLiteral("RENK"), u.renk}});

    // gecmis is three days ago and gelecek is twenty days ahead. On B's line the order date is
    // past and the delivery date (STHAR_TESTAR) is future, which makes it on the way; on F's line
    // both dates are past, which makes it due.
    const QDate bugun = QDate::currentDate();
    const QString gecmis = tarih(bugun.addDays(-3)), gelecek = tarih(bugun.addDays(20));
    // Balances are incoming minus outgoing: A 80 - 30 = 50, B 5 - 5 = 0, C 3 in store 20 and 60 in
    // store 30, G 4 - 9 = -5. E's campaign ends at gelecek, so it is still running, and D's ended
    // in 2020. TB01 has discount rows in columns 1 and 3, a brand row for ÇAĞLAR, a group row for
    // T1 and a fifth-column row that expired in 2020; TK adds 10 and a condition price of 900 for
    // C at the first settings row's branch.
    const QStringList satirlar = {
        QStringLiteral("INSERT INTO TB_MARKA (MARKA) VALUES ('ÇAĞLAR'), ('TESTB'), ('TESTC')"),
        QStringLiteral("INSERT INTO TB_ARAC (ARAC_ID, MARKA, MODEL) VALUES (9001, 'TESTOTO', 'MODEL X'), "
                       "(9002, 'TESTOTO', 'MODEL Y'), (9003, 'DİĞEROTO', 'MODEL X')"),
        QStringLiteral("INSERT INTO TB_STOKARAC (ARAC_ID, STOK_KODU) VALUES (9001, 'TSC-1'), (9002, 'TSD-2'), (9003, 'TSF-4')"),
        // Balances: store 20 first, 30 second, 90 third.
        QStringLiteral("INSERT INTO TB_STOKDEPO (STOK_KODU, DEPO_KODU, GIRIS_MIK, CIKIS_MIK) VALUES "
                       "('TST-0 986 494.123', 20, 80, 30), ('TSB-XQ7788', 20, 5, 5), ('TSC-1', 20, 10, 7), "
                       "('TSC-1', 30, 60, 0), ('TSG-5', 20, 4, 9)"),
        // Incoming purchase order lines: on the way, due, closed, delivered.
        QStringLiteral("INSERT INTO TBLSIPATRA (SUBE_KODU, STOK_KODU, FISNO, STRA_SIPKONT, STHAR_GCMIK, STHAR_GCMIK2, "
                       "STHAR_GCKOD, STHAR_TARIH, STHAR_TESTAR, DEPO_KODU, STHAR_FTIRSIP, FIRMA_DOVTUT, C_YEDEK6) VALUES "
                       "(0, 'TSB-XQ7788', 'SATEST1', 1, 30, 30, 'G', '%1', '%2', 20, '7', 0, NULL), "
                       "(0, 'TSC-1', 'SATEST1', 2, 40, 40, 'G', '%1', '%2', 90, '7', 0, NULL), "
                       "(0, 'TSF-4', 'SATEST1', 3, 10, 10, 'G', '%1', '%1', 20, '7', 0, NULL), "
                       "(0, 'TSG-5', 'SATEST1', 4, 10, 10, 'G', '%1', '%1', 20, '7', 0, 'P'), "
                       "(0, 'TSE-3', 'SATEST1', 5, 10, 10, 'G', '%1', '%1', 20, '7', 10, NULL)")
            .arg(gecmis, gelecek),
        // Campaigns: a running percentage, a running net price, one that ended.
        QStringLiteral("INSERT INTO TB_KAMPANYA (STOK_KODU, TIPI, FIYAT, ORAN, ACIKLAMA, BASTARIH, BITTARIH) VALUES "
                       "('TST-0 986 494.123', 2, 0, 15, 'YÜZDE', '2020-01-01 00:00:00.000', NULL), "
                       "('TSE-3', 1, 250, 0, 'NET', '2020-01-01 00:00:00.000', '%1'), "
                       "('TSD-2', 2, 0, 30, 'BİTTİ', '2020-01-01 00:00:00.000', '2020-12-31 00:00:00.000')")
            .arg(gelecek),
        QStringLiteral("INSERT INTO TB_TAMAMLAYICI_URUN (TAMAMLAYICI_ID, ACIKLAMA) VALUES (900, 'TEST SETİ')"),
        QStringLiteral("INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (900, 'TST-0 986 494.123'), "
                       "(900, 'TSC-1')"),
        QStringLiteral("INSERT INTO TB_STOKNOT (STOK_KODU, NOTU) VALUES ('TST-0 986 494.123', 'Takoz sağ-sol ayrı satılır.')"),
        QStringLiteral("INSERT INTO TB_TEDARIKCISTOK (STOK_KODU, MIKTAR, TEMIN_GUN, GUNCELLEME) VALUES "
                       "('TSC-1', 40, 5, '2024-05-02 09:00:00.000'), ('TSD-2', 0, 9, NULL)"),
        QStringLiteral("INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES ('TST-0 986 494.123', 'a.png', X'89504E47')"),
        QStringLiteral("INSERT INTO TBLSTSABITEK (STOK_KODU, KULL1S) VALUES ('TST-0 986 494.123', 'B-07-02')"),
        // Customers, their condition price and discounts.
        QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, KOSUL_KODU, kl_carpan, kl_iskcarpan) VALUES "
                       "('TB01', 'TEST BAYİ', 'TK', 1.5, 1.2), ('TB02', 'DÜZ BAYİ', '', 1, 1)"),
        QStringLiteral("INSERT INTO TBLKOSULFIYAT (KOSULKODU, STOK_KODU, SUBE_KODU, FIYAT, ODEGUN, BASTARIH) VALUES "
                       "('TK', 'TSC-1', (SELECT SUBE_KODU FROM TB_AYARLAR ORDER BY ID LIMIT 1), 900, 30, '2020-01-01 00:00:00.000')"),
        QStringLiteral("INSERT INTO TB_ISKONTO (CARI_KOD, KOSUL_KODU, MARKA, ANA_GRUP, ISK1, ISK2, ISK3, ISK4, ISK5, BITTARIH) VALUES "
                       "('', 'TK', '', '', 10, NULL, NULL, NULL, NULL, NULL), "
                       "('TB01', '', '', '', 20, NULL, 2, NULL, NULL, NULL), "
                       "('TB01', '', 'ÇAĞLAR', '', NULL, 10, NULL, NULL, NULL, NULL), "
                       "('TB01', '', '', 'T1', NULL, NULL, NULL, 5, NULL, NULL), "
                       "('TB01', '', '', '', NULL, NULL, NULL, NULL, 50, '2020-12-31 00:00:00.000')"),
    };
    // Run one by one in this order; a failing statement throws out of execute, so the fixture is
    // never constructed.
    for (const QString& s : satirlar)
        sql(s);
}

// The result set is discarded; only the side effect matters.
void KatalogFixture::sql(const QString& text, const QVariantMap& values) {
    static_cast<void>(db().execute(text, girdiParametreleri(values)));
}

// The eleven text parameters default to empty strings and the three flags to false, and then
// kriter overrides by key. For example, {"MARKA": "ÇAĞLAR"} changes only MARKA. resimli selects
// ap_ListeNew instead of ap_Liste.
db::ResultSet KatalogFixture::liste(const QVariantMap& kriter, bool resimli) {
    QVariantMap p;
    for (const char* ad : {"METIN", "MARKA", "CARIKOD", "ANAGRUP", "ALTGRUP1", "ALTGRUP2", "ARACMARKA", "ARACMODEL",
                           "MUADIL", "TAMAMLAYICI", "STOKDURUM"})
        p.insert(QString::fromLatin1(ad), QString());
    for (const char* ad : {"KMP", "YENI", "ISPLASIYER"})
        p.insert(QString::fromLatin1(ad), false);
    for (auto it = kriter.cbegin(); it != kriter.cend(); ++it)
        p.insert(it.key(), it.value());
    return db().execute(QStringLiteral("EXEC %1 :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,"
                                       ":MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER")
                            .arg(resimli ? QStringLiteral("ap_ListeNew") : QStringLiteral("ap_Liste")),
                        girdiParametreleri(p));
}

// Sorted, so the tests do not depend on the order in which the procedure returns rows.
QStringList KatalogFixture::kodlar(const db::ResultSet& r) {
    QStringList out;
    const int c = r.columnIndex(QStringLiteral("stok_kodu"));
    for (int i = 0; i < r.rowCount(); ++i)
        out << r.at(i, c).toString();
    out.sort();
    return out;
}

// Returns the first row whose code matches, keyed by the result's column names, or an empty map if
// no row matches.
QVariantMap KatalogFixture::satir(const db::ResultSet& r, const QString& kod) {
    const int c = r.columnIndex(QStringLiteral("stok_kodu"));
    for (int i = 0; i < r.rowCount(); ++i) {
        if (r.at(i, c).toString() != kod)
            continue;
        QVariantMap out;
        for (int k = 0; k < r.columnCount(); ++k)
            out.insert(r.columns()[k], r.at(i, k));
        return out;
    }
    return {};
}
