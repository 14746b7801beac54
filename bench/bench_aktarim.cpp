// Transferring one waiting order of 50 lines into the ERP through the
// embedded automation library (claim, look-up of an existing ERP order, new
// number, document with its lines, save, mark; print excluded), on a small
// demo database of its own.
#include "app/core/common/scriptedmessenger.h"
#include "app/core/db/database.h"
#include "app/core/db/query.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tpropertiesfields.h"
#include "backoffice/core/aktarim/siparisaktarimi.h"
#include "backoffice/core/netsisislemleri.h"
#include "backoffice/netsis/embedded/embeddedkernel.h"
#include "orderdb/demo/demoscale.h"
#include "orderdb/engine/embeddedengine.h"
#include "orderdb/orderdatabase.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Lines per order. The constructor counts the first order's lines and the benchmark skips unless
// all 50 were inserted.
constexpr int kKalem = 50;
// Each timed iteration uses up one order. With 100 iterations and 3 repetitions that is 300, so
// 100 of these stay spare.
constexpr int kSiparis = 400;

struct Ortam {
    QTemporaryDir dir;
    // dir is declared before yol, so it is built first and the path points into an existing
    // temporary directory.
    QString yol = dir.filePath(QStringLiteral("aktarim.db"));
    db::Database db{QStringLiteral("dbSirket")};
    TPropertiesFields props;
    TProgramUser user;
    std::unique_ptr<NetsisIslemleri> islemler;
    QList<int> siparisler;
    int kalemSayisi = 0;

    Ortam() {
        orderdb::OrderDatabase::prepare(yol, orderdb::DemoScale::fixture());
        db.setEngine(std::make_unique<orderdb::EmbeddedEngine>(yol));
        db.open();
        netsis::EmbeddedOptions o;
        const QString file = yol;
        // The ERP login opens the same file as the order database, so both sides of the transfer
        // share one demo database.
        o.connector = [file](const netsis::CompanyLogin&) {
            return std::make_unique<orderdb::EmbeddedEngine>(file);
        };
        o.printFolder = dir.path();
        NetsisConnectionSettings s;
        s.companyDatabase = QStringLiteral("DEMOSIRKET");
        s.netsisUser = QStringLiteral("NETSIS");
        s.netsisPassword = QStringLiteral("netsis");
        islemler = std::make_unique<NetsisIslemleri>(netsis::embeddedKernelFactory(o), s);
        props.SeriNo = QStringLiteral("A");
        user.KullaniciKodu = QStringLiteral("D01");
        // Every order is written for the customer with the smallest code.
        const QString cari =
            db.execute(QStringLiteral("SELECT MIN(CARI_KOD) FROM tb_carisabit")).at(0, 0).toString();
        // All 400 orders and their lines go in one transaction, committed at the end.
        db::Transaction tx(db);
        for (int i = 0; i < kSiparis; ++i) {
            db.execute(QStringLiteral(
                           "INSERT INTO tb_siparis (cari_kodu, tarih, kayit_carikodu, SUBE_KODU, DEPO_KODU) "
                           "VALUES (:C, GETDATE(), :C, '2', 1)"),
                       {{QStringLiteral("C"), db::ParamType::String, db::ParamDir::Input, cari}});
            // The new order's number is read back as the largest one, which holds because nothing
            // else writes during setup.
            const int no =
                db.execute(QStringLiteral("SELECT MAX(siparis_no) FROM tb_siparis")).at(0, 0).toInt();
            // The first 50 products with a positive price become lines numbered by rowid.
            // Quantities run from 1 to 5, and each line has a 10 discount.
            db.execute(
                QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, SIRA, cari_kodu, stok_kodu, miktar, "
                               "brutfiyat, netfiyat, kdv_orani, ISK1, depo_kodu) SELECT :N, rowid, :C, "
                               "STOK_KODU, 1 + rowid % 5, SATIS_FIAT1, SATIS_FIAT1, KDV_ORANI, 10, 1 "
                               "FROM TBLSTSABIT WHERE SATIS_FIAT1 > 0 ORDER BY rowid LIMIT %1")
                    .arg(kKalem),
                {{QStringLiteral("N"), db::ParamType::Integer, db::ParamDir::Input, no},
                 {QStringLiteral("C"), db::ParamType::String, db::ParamDir::Input, cari}});
            siparisler << no;
        }
        tx.commit();
        kalemSayisi = db.execute(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay WHERE siparis_no = :N"),
                                 {{QStringLiteral("N"), db::ParamType::Integer, db::ParamDir::Input,
                                   siparisler.value(0)}})
                          .at(0, 0)
                          .toInt();
    }
};

void BM_BirSiparisAktar(benchmark::State& state) {
    // Static, so the database and the orders are built once and shared by all three repetitions.
    static Ortam ortam;
    ScriptedMessenger mesajlar;
    SiparisAktarimi aktarim({&ortam.db, ortam.islemler.get(), &ortam.props, &ortam.user, {}, 120, {}});
    if (ortam.kalemSayisi != kKalem) {
        state.SkipWithError("the demo catalogue has too few products for the order");
        return;
    }
    int sira = 0;
    for (auto _ : state) {
        // When the orders run out, the run is skipped instead of transferring an order that has
        // already gone.
        if (sira >= ortam.siparisler.size()) {
            state.SkipWithError("no waiting order left");
            break;
        }
        SiparisAktarimi::Istek istek;
        istek.siparisNo = ortam.siparisler.at(sira++);
        istek.seri = ortam.props.SeriNo;
        // Printing is off, so the timed work ends at saving and marking.
        istek.bas = false;
        if (aktarim.aktar(istek) != SiparisAktarimi::Sonuc::Aktarildi)
            state.SkipWithError("order not transferred");
    }
    // Drops the orders already used, so the next repetition, which starts sira at 0 again, gets
    // fresh ones.
    ortam.siparisler = ortam.siparisler.mid(sira);
}
BENCHMARK(BM_BirSiparisAktar)->Unit(benchmark::kMillisecond)->Iterations(100)->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
