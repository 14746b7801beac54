#include "marketing/core/banner/bannerthread.h"

#include "app/core/db/database.h"

namespace pazarlama {

namespace {

// Opens the thread's own connection, runs the load and closes it again,
// also when the load fails; failures are swallowed (the slot goes on with
// what it holds).
template <typename Yukleme>
void baglanVeYukle(const BannerBaglantisi& b, Yukleme&& yukleme) {
    try {
        if (!b.motor)
            return;
        db::Database baglanti(QStringLiteral("banner"));
        baglanti.setEngine(b.motor(b.params));
        baglanti.open();
        try {
            yukleme(baglanti);
        } catch (...) {
            baglanti.close();
            throw;
        }
        baglanti.close();
    } catch (...) {
        // A load thread reports nothing: the slot keeps rotating what it has.
    }
}

} // namespace

BannerBaglantisi bannerBaglantisi(db::ConnectionParams params,
                                  std::function<std::unique_ptr<db::Engine>(const db::ConnectionParams&)> motor) {
    params.appName = QStringLiteral("banner");
    return {std::move(params), std::move(motor)};
}

TBannerThread::TBannerThread(BannerBaglantisi baglanti, QString konum, std::shared_ptr<ResimTablosu> tablo,
                             YuklemeSiniri sinir, QObject* parent)
    : QThread(parent), fConstr(std::move(baglanti)), fBannerLR(std::move(konum)), fmemData(std::move(tablo)),
      m_sinir(sinir) {
    setObjectName(QStringLiteral("TBannerThread"));
}

void TBannerThread::run() {
    baglanVeYukle(fConstr, [this](db::Database& d) { bannerYukle(d, fBannerLR, *fmemData, m_sinir); });
    fmemData->first();
}

TFooterThread::TFooterThread(BannerBaglantisi baglanti, std::shared_ptr<ResimTablosu> tablo, YuklemeSiniri sinir,
                             QObject* parent)
    : QThread(parent), fConstr(std::move(baglanti)), m_tablo(std::move(tablo)), m_sinir(sinir) {
    setObjectName(QStringLiteral("TFooterThread"));
}

void TFooterThread::run() {
    m_tablo->bosalt();
    baglanVeYukle(fConstr, [this](db::Database& d) { footerYukle(d, *m_tablo, m_sinir); });
}

} // namespace pazarlama
