#include "orderdb/demo/generator.h"
#include "orderdb/demo/sqlexec.h"

#include <QDateTime>
#include <QHash>
#include <array>

namespace orderdb {

namespace {

const char* const kMakes[] = {"FİAT", "RENAULT", "FORD", "VW", "TOYOTA", "HYUNDAİ", "OPEL", "PEUGEOT", "DACİA", "MERCEDES"};

// The catalogue's brand is the last word of the product name, the vehicle
// make one of its words; products for the same part and vehicle share an
// equivalence group. Done in batches, so a catalogue of a million products
// never sits in memory at once.
void stockCodes(SeedContext& ctx) {
    QHash<QString, int> groups;
    SqlStatement write(ctx.db,
                       "UPDATE TBLSTSABIT SET MARKA=?, KOD_1=?, KOD_2=?, MUADIL_GRUP=? WHERE STOK_KODU=?");
    QString last;
    for (;;) {
        std::vector<std::array<QString, 5>> rows;
        {
            SqlStatement read(ctx.db,
                              "SELECT STOK_KODU, STOK_ADI, SATIS_FIAT1 FROM TBLSTSABIT WHERE STOK_KODU > ? "
                              "ORDER BY STOK_KODU LIMIT 20000");
            read.bind(1, last);
            while (read.step()) {
                const QString name = read.text(1);
                const qsizetype cut = name.lastIndexOf(u' ');
                const QString part = cut < 0 ? name : name.left(cut);
                QString make;
                for (const char* m : kMakes)
                    if (part.contains(QString::fromUtf8(m) + u' '))
                        make = QString::fromUtf8(m);
                const double price = read.number(2);
                const auto it = groups.constFind(part);
                const int group = it != groups.cend() ? *it : int(groups.size()) + 1;
                groups.insert(part, group);
                rows.push_back({cut < 0 ? name : name.mid(cut + 1), make,
                                price < 250 ? QStringLiteral("C") : price < 1000 ? QStringLiteral("B") : QStringLiteral("A"),
                                QStringLiteral("MG%1").arg(group, 5, 10, QLatin1Char('0')), read.text(0)});
            }
        }
        if (rows.empty())
            break;
        last = rows.back()[4];
        for (const auto& r : rows)
            write.runList(r);
    }
    execSql(ctx.db, "INSERT INTO TB_MARKA (MARKA) SELECT DISTINCT MARKA FROM TBLSTSABIT WHERE IFNULL(MARKA,'') <> ''");
}

} // namespace

// Column settings of the demo users (customer B1003 has the cost columns
// locked by the administrator), the catalogue's codes and brands,
// complementary groups, open baskets and a few orders.
void seedVersion20(SeedContext& ctx) {
    execSql(ctx.db, "UPDATE tb_carisabit SET kl_baslik='SATIŞ FİYATINIZ', kl_dovizfiat=0, kl_doviztipi=0, kl_isk5=0, "
                 "kl_isk6=0, kl_isk7=0, kl_kampanya_fiyati=0");
    execSql(ctx.db, "UPDATE tb_carisabit SET kl_net_maliyet=2, kl_kdv_dahil_net_maliyet=2 WHERE CARI_KOD='B1003'");
    execSql(ctx.db, "UPDATE tb_plasiyer SET kl_baslik='SATIŞ FİYATI', kl_TedarikciDurum=1");
    stockCodes(ctx);
    {
        RowWriter w(ctx.db, "TB_TAMAMLAYICI_URUN", "TAMAMLAYICI_ID,ACIKLAMA");
        const char* const groups[] = {"FREN BAKIM SETİ", "PERİYODİK BAKIM FİLTRELERİ", "TRİGER VE DEVİRDAİM",
                                      "ÖN DÜZEN TAKIMI", "ATEŞLEME SİSTEMİ", "SOĞUTMA SİSTEMİ"};
        int id = 0;
        for (const char* g : groups)
            w.row({++id, QString::fromUtf8(g)});
    }
    DemoRandom rnd(20);
    const QStringList products =
        sqlColumn(ctx.db, "SELECT STOK_KODU FROM TBLSTSABIT ORDER BY STOK_KODU LIMIT 400");
    const QDateTime base(QDate(2024, 3, 1), QTime(9, 30));
    {
        // Customer B1001 and B1002 work on their own baskets; rep P01 fills
        // one for B1001 and one for a customer of P02's.
        RowWriter w(ctx.db, "TB_SEPET",
                    "cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,kayit_id,kayit_zamani,sp_onay");
        struct Basket {
            const char* customer;
            const char* rep;  // null: written by the customer
            int lines;
        };
        const Basket baskets[] = {{"B1001", nullptr, 4}, {"B1002", nullptr, 2}, {"B1001", "P01", 3}, {"B1004", "P01", 2}};
        int minute = 0;
        for (const Basket& b : baskets) {
            const int lines = b.lines * qMax(1, ctx.scale.factor / 50);
            for (int i = 0; i < lines && !products.isEmpty(); ++i) {
                const QString rep = QString::fromLatin1(b.rep ? b.rep : "");
                w.row({QString::fromLatin1(b.customer), products.at(rnd.below(int(products.size()))), rnd.between(1, 12),
                       b.rep ? QStringLiteral("E") : QStringLiteral("H"), rep, 1,
                       b.rep ? rep : QString::fromLatin1(b.customer), base.addSecs(60 * minute++), rnd.below(2)});
            }
        }
    }
    RowWriter w(ctx.db, "tb_siparis",
                "siparis_no,cari_kodu,tarih,plasiyermi,plasiyer_kodu,onaylanmis,muhasebe_onay,entegre,entegre_no,genel_toplam");
    const char* const customers[] = {"B1001", "B1002", "B1003", "B1001", "B1004", "B1002"};
    const char* const states[] = {"H", "H", "E", "S", "H", "E"};
    const int orders = 6 * qMax(1, ctx.scale.factor / 25);
    for (int i = 0; i < orders; ++i) {
        const char* state = states[i % 6];
        const bool sent = state[0] == 'E';
        w.row({100001 + i, QString::fromLatin1(customers[i % 6]), base.addDays(i % 40).addSecs(3600 * (i % 7)),
               i % 3 == 0 ? QStringLiteral("E") : QStringLiteral("H"), i % 3 == 0 ? QStringLiteral("P01") : QString(),
               QString::fromLatin1(state), sent ? QStringLiteral("E") : QStringLiteral("H"),
               sent ? QStringLiteral("E") : QStringLiteral("H"),
               sent ? QVariant(QStringLiteral("A%1").arg(i + 1, 14, 10, QLatin1Char('0'))) : QVariant(),
               rnd.money(350, 25000)});
    }
}

} // namespace orderdb
