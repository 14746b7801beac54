#pragma once

#include "app/core/db/engine.h"
#include "marketing/core/banner/resimyukleme.h"

#include <QThread>
#include <functional>
#include <memory>

namespace pazarlama {

// What a load thread connects with: the order database's connection
// parameters with the application name "banner", and the engine maker of the
// data module. Every thread makes, opens and closes its own engine; the
// program's main connection never goes near it.
struct BannerBaglantisi {
    db::ConnectionParams params;
    std::function<std::unique_ptr<db::Engine>(const db::ConnectionParams&)> motor;
};

// Gives the load parameters the application name of the load threads.
BannerBaglantisi bannerBaglantisi(db::ConnectionParams params,
                                  std::function<std::unique_ptr<db::Engine>(const db::ConnectionParams&)> motor);

// The load thread of a banner slot: connects, empties the slot's table and
// fills it page by page, moves it to its first row and disconnects. Any
// failure is silent; the clean-up runs all the same and the thread ends.
class TBannerThread : public QThread {
    Q_OBJECT
public:
    TBannerThread(BannerBaglantisi fConstr, QString fBannerLR, std::shared_ptr<ResimTablosu> fmemData,
                  YuklemeSiniri sinir = {}, QObject* parent = nullptr);

protected:
    void run() override;

private:
    BannerBaglantisi fConstr;
    QString fBannerLR;
    std::shared_ptr<ResimTablosu> fmemData;
    YuklemeSiniri m_sinir;
};

// The footer's load thread: empties the footer table first, then connects
// and fills it; it leaves the cursor where it is (the load-finished handler
// moves it to the first row).
class TFooterThread : public QThread {
    Q_OBJECT
public:
    TFooterThread(BannerBaglantisi fConstr, std::shared_ptr<ResimTablosu> memFooterData, YuklemeSiniri sinir = {},
                  QObject* parent = nullptr);

protected:
    void run() override;

private:
    BannerBaglantisi fConstr;
    std::shared_ptr<ResimTablosu> m_tablo;
    YuklemeSiniri m_sinir;
};

} // namespace pazarlama
