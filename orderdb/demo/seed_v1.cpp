#include "orderdb/demo/generator.h"

#include <QDateTime>

namespace orderdb {

namespace {

const char* const kParts[] = {"FREN BALATASI ÖN", "FREN BALATASI ARKA", "FREN DİSKİ", "YAĞ FİLTRESİ", "HAVA FİLTRESİ",
                              "POLEN FİLTRESİ", "YAKIT FİLTRESİ", "TRİGER SETİ", "DEVİRDAİM POMPASI", "AMORTİSÖR ÖN",
                              "AMORTİSÖR ARKA", "ROTİL", "ROT BAŞI", "SALINCAK", "DEBRİYAJ SETİ", "BUJİ",
                              "ATEŞLEME BOBİNİ", "RADYATÖR", "TERMOSTAT", "V KAYIŞI", "SİLECEK SÜPÜRGESİ",
                              "FAR AMPULÜ", "MOTOR TAKOZU", "AKS KÖRÜĞÜ", "TEKER RULMANI"};
const char* const kBrands[] = {"BOSCH", "VALEO", "MANN", "SACHS", "LEMFÖRDER", "FEBİ", "TRW", "NGK",
                               "GATES", "SKF", "DELPHİ", "MAHLE", "BREMBO", "CONTİNENTAL"};
const char* const kVehicles[] = {"FİAT DOBLO 1.3 MJT", "RENAULT CLİO IV 1.5 DCİ", "FORD FOCUS III 1.6 TDCİ",
                                 "VW PASSAT B8 2.0 TDİ", "TOYOTA COROLLA 1.4 D4D", "HYUNDAİ İ20 1.4",
                                 "OPEL ASTRA J 1.6", "PEUGEOT 301 1.6 HDİ", "DACİA DUSTER 1.5 DCİ",
                                 "MERCEDES SPRİNTER 313"};
const char* const kGroups[] = {"FREN", "FİLTRE", "MOTOR", "SÜSPANSİYON", "ELEKTRİK", "ŞANZIMAN", "SOĞUTMA"};

} // namespace

void seedVersion1(SeedContext& ctx) {
    DemoRandom rnd(1);
    {
        RowWriter w(ctx.db, "TB_AYARLAR", "ID,SUBE_KODU,DEPO_KODU,SUBE_ADI");
        w.row({1, 1, 20, QStringLiteral("MERKEZ DEPO")});
    }
    {
        RowWriter w(ctx.db, "TB_SUBELER", "SUBE_KODU,DEPO_KODU,SUBE_ADI");
        w.row({1, 20, QStringLiteral("MERKEZ DEPO")});
        w.row({2, 30, QStringLiteral("ANKARA ŞUBE")});
    }
    RowWriter w(ctx.db, "TBLSTSABIT",
                "STOK_KODU,STOK_ADI,GRUP_KODU,URETICI_KODU,SATIS_FIAT1,KDV_ORANI,KAYITTARIHI");
    const QDateTime base(QDate(2024, 1, 1), QTime(9, 0));
    for (int i = 0; i < ctx.scale.products(); ++i) {
        const char* part = rnd.pick(kParts);
        const char* brand = rnd.pick(kBrands);
        const char* vehicle = rnd.pick(kVehicles);
        const QString code = QStringLiteral("%1-%2").arg(QString::fromUtf8(brand).left(3)).arg(100000 + i, 6, 10, QLatin1Char('0'));
        const QString oem = QStringLiteral("%1 %2 %3").arg(rnd.between(1, 99)).arg(rnd.between(100, 999)).arg(rnd.between(1000, 9999));
        const QString name = QString::fromUtf8(part) + u' ' + QString::fromUtf8(vehicle) + u' ' + QString::fromUtf8(brand);
        w.row({code, name, QString::fromUtf8(rnd.pick(kGroups)), oem, rnd.money(45, 4800), 20.0,
               base.addSecs(qint64(i) * 37)});
    }
}

} // namespace orderdb
