/*
 * Writes the demo's customer cards and staff logins. First come four fixed customers, B1001 to
 * B1004, with chosen states and passwords. Then generated customers follow up to the scale's
 * customer count, and three rows go into tb_plasiyer. One DemoRandom seeded with 3 feeds the
 * addresses, phones, condition codes and names, so a given scale always yields the same rows.
 * Passwords are stored as SifreOzeti results, and an empty password leaves its column NULL.
 */
#include "app/core/common/kod6.h"
#include "app/core/common/sifre.h"
#include "orderdb/demo/generator.h"

namespace orderdb {

namespace {

// City and district pairs. One index picks both the IL and the ILCE value, so they always match.
const char* const kCities[][2] = {{"İSTANBUL", "ŞİŞLİ"},  {"ANKARA", "OSTİM"},     {"İZMİR", "BORNOVA"},
                                  {"BURSA", "NİLÜFER"},   {"KONYA", "SELÇUKLU"},   {"ADANA", "SEYHAN"},
                                  {"TRABZON", "ORTAHİSAR"}, {"KAYSERİ", "MELİKGAZİ"}, {"SAMSUN", "İLKADIM"}};
const char* const kNames[] = {"OTO YEDEK PARÇA", "OTOMOTİV", "OTO SANAYİ", "YEDEK PARÇA TİC.", "OTO ELEKTRİK",
                              "MOTORLU ARAÇLAR", "FREN SİSTEMLERİ"};
const char* const kOwners[] = {"ÖZ ANADOLU", "KARADENİZ", "EGE", "MARMARA", "TOROS", "BOZKIR", "ÇUKUROVA",
                               "YILDIZ", "GÜVEN", "ŞAHİN", "DOĞAN", "ERCİYES"};

} // namespace

// Demo users (documented in the README): customers log in with their account
// code, sales reps and staff with their login code.
void seedVersion3(SeedContext& ctx) {
    DemoRandom rnd(3);
    // Used for B1001's third password and for P02's password.
    const QString initial = QStringLiteral("ilk");
    {
        RowWriter w(ctx.db, "tb_carisabit",
                    "CARI_KOD,CARI_ISIM,ADRES1,IL,ILCE,TELEFON,EMAIL,KOSUL_KODU,PLASIYER_KODU,DURUMU,AKTIF,"
                    "IS_KARGOLIMIT,sifre1,sifre2,sifre3,MIKTAR_GOSTERME");
        // Every call draws, in this order, an address number, a phone, a condition code K1 to K3
        // and the cargo-limit flag. The order of the calls below therefore fixes every generated
        // value. The phone has the form "0AAA BBB CCCC".
        auto customer = [&](const QString& code, const QString& name, int city, const QString& rep,
                            const QString& state, const QString& active, const QString& p1, const QString& p2,
                            const QString& p3, bool hideQuantity) {
            // The e-mail is the code in lower case plus a fixed domain, e.g. "b1004@…".
            w.row({code, name, QStringLiteral("%1 CAD. NO:%2").arg(QStringLiteral("SANAYİ")).arg(rnd.between(1, 250)),
                   QString::fromUtf8(kCities[city][0]), QString::fromUtf8(kCities[city][1]),
                   QStringLiteral("0%1 %2 %3").arg(rnd.between(212, 488)).arg(rnd.between(100, 999)).arg(rnd.between(1000, 9999)),
                   QString(code.toLower() + QStringLiteral("@ornekbayi.com.tr")), QStringLiteral("K%1").arg(rnd.between(1, 3)), rep,
                   state, active, rnd.below(2), p1.isEmpty() ? QVariant() : SifreOzeti(p1),
                   p2.isEmpty() ? QVariant() : SifreOzeti(p2), p3.isEmpty() ? QVariant() : SifreOzeti(p3), hideQuantity});
        };
        // B1001 has a blank state and three passwords. B1002 has state "B" and B1003 state "C",
        // the latter with quantities hidden. B1004 is written with AKTIF "H".
        customer(QStringLiteral("B1001"), QStringLiteral("ÖZ ANADOLU OTO YEDEK PARÇA LTD. ŞTİ."), 0, QStringLiteral("P01"),
                 QString(), QStringLiteral("E"), QStringLiteral("demo1"), QStringLiteral("demo2"), initial, false);
        customer(QStringLiteral("B1002"), QStringLiteral("KARADENİZ OTOMOTİV SAN. TİC. A.Ş."), 6, QStringLiteral("P01"),
                 QStringLiteral("B"), QStringLiteral("E"), QStringLiteral("demo1"), QString(), QString(), false);
        customer(QStringLiteral("B1003"), QStringLiteral("EGE OTO PARÇA"), 2, QStringLiteral("P02"), QStringLiteral("C"),
                 QStringLiteral("E"), QStringLiteral("demo1"), QString(), QString(), true);
        customer(QStringLiteral("B1004"), QStringLiteral("TOROS MOTORLU ARAÇLAR"), 5, QStringLiteral("P02"), QString(),
                 QStringLiteral("H"), QStringLiteral("demo1"), QString(), QString(), false);
        // Generated codes start at B1005. A scale with fewer than five customers adds none.
        for (int i = 5; i <= ctx.scale.customers(); ++i) {
            const int city = rnd.below(int(std::size(kCities)));
            // The name joins a random owner with a random trade word, so two generated customers
            // can share a name.
            customer(QStringLiteral("B%1").arg(1000 + i),
                     QString(QString::fromUtf8(rnd.pick(kOwners)) + u' ' + QString::fromUtf8(rnd.pick(kNames))), city,
                     rnd.below(2) ? QStringLiteral("P01") : QStringLiteral("P02"), QString(), QStringLiteral("E"),
                     QStringLiteral("demo1"), QString(), QString(), false);
        }
    }
    // Staff rows. PLSKISIT holds an SQL condition fragment that limits a rep to their own
    // PLASIYER_KODU.
    RowWriter w(ctx.db, "tb_plasiyer",
                "plasiyer_giris_kodu,PLASIYER_KODU,ADI,CEP_TEL,EMAIL,sifre,KULLANICITIPI,NETSISADI,NETSISFIFRE,PLSKISIT,"
                "ISK_ISACTIVE,ISKKISIT_ISACTIVE,SIPARIS_MESSAGE,POS_MESSAGE,ISOZELFIYAT,IADEYETKI");
    w.row({QStringLiteral("P01"), QStringLiteral("P01"), QStringLiteral("Ahmet Yılmaz"), QStringLiteral("05321234567"),
           QStringLiteral("ahmet.yilmaz@parcadagitim.com.tr"), SifreOzeti(QStringLiteral("plasiyer1")), 1,
           QStringLiteral("NETSIS"), Kodla6(QStringLiteral("netsis")), QStringLiteral(" AND PLASIYER_KODU='P01'"), 1, 1,
           0, 0, 0, QStringLiteral("E")});
    // P02 differs from P01: ISKKISIT_ISACTIVE is off, ISOZELFIYAT is on and IADEYETKI is "H".
    w.row({QStringLiteral("P02"), QStringLiteral("P02"), QStringLiteral("Mehmet Demir"), QStringLiteral("05427654321"),
           QStringLiteral("mehmet.demir@parcadagitim.com.tr"), SifreOzeti(initial), 1, QStringLiteral("NETSIS"),
           Kodla6(QStringLiteral("netsis")), QStringLiteral(" AND PLASIYER_KODU='P02'"), 1, 0, 0, 0, 1,
           QStringLiteral("H")});
    // D01 is user type 2, has an empty PLSKISIT and the order and POS message flags on.
    w.row({QStringLiteral("D01"), QStringLiteral("D01"), QStringLiteral("Ayşe Kaya"), QStringLiteral("05301112233"),
           QStringLiteral("destek@parcadagitim.com.tr"), SifreOzeti(QStringLiteral("destek1")), 2,
           QStringLiteral("NETSIS"), Kodla6(QStringLiteral("netsis")), QString(), 1, 0, 1, 1, 1, QStringLiteral("E")});
}

} // namespace orderdb
