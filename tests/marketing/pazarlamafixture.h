#pragma once

#include "app/core/db/engine.h"
#include "tests/support/fixture.h"

#include <QColor>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

// An engine in front of another that notes the thread of every call and the
// procedures and statements run, and can hold a load (`kapi`) or fail it.
class IzlenenMotor : public db::Engine {
public:
    struct Ortak {
        QMutex lock;
        QList<QThread*> threadler;      // every thread that called this engine
        QStringList cagrilar;           // statement texts, with ":IPOS=<n>" for pages
        std::shared_ptr<QSemaphore> kapi;  // when set, the first statement waits for a release
        std::atomic<bool> hataVer{false};  // every statement fails
        std::atomic<bool> baglantiHatasi{false};  // opening fails
    };

    IzlenenMotor(std::unique_ptr<db::Engine> ic, std::shared_ptr<Ortak> ortak)
        : m_ic(std::move(ic)), m_o(std::move(ortak)) {}

    db::EngineKind kind() const override { return m_ic->kind(); }
    void open() override;
    void close() override { not_(); m_ic->close(); }
    bool isOpen() const override { return m_ic->isOpen(); }
    void beginTransaction() override { not_(); m_ic->beginTransaction(); }
    void commit() override { not_(); m_ic->commit(); }
    void rollback() override { not_(); m_ic->rollback(); }
    bool inTransaction() const override { return m_ic->inTransaction(); }
    db::ResultSet execute(const QString& sql, const db::ParamList& params, int timeout) override;
    db::ResultSet callProcedure(const QString& name, db::ParamList& params, int timeout) override {
        not_();
        return m_ic->callProcedure(name, params, timeout);
    }
    QString describe() const override { return m_ic->describe(); }

private:
    void not_();

    std::unique_ptr<db::Engine> m_ic;
    std::shared_ptr<Ortak> m_o;
    bool m_bekledi = false;
};

// The fixture database without the demo marketing rows, and the helpers the
// marketing tests fill it with.
class PazarlamaDb {
public:
    PazarlamaDb();

    TestOrderDb& t() { return m_db; }
    db::Database& db() { return m_db.db(); }
    void sql(const QString& text, const db::ParamList& params = {});

    // A PNG of the given size.
    static QByteArray png(int w = 40, int h = 20, QRgb renk = 0xFF3366AA);
    // Adds a picture to TB_BANNER (konum "L"/"R") or TB_FOOTER (konum empty),
    // current from yesterday for a year unless `bitis` is given; answers its key.
    int resim(const QString& konum, const QByteArray& resim = png(), const QString& isLink = QStringLiteral("A"),
              const QString& aramaText = QStringLiteral("FREN"), const QString& marka = QStringLiteral("BOSCH"),
              const QString& link = QString(), const QString& bitis = QString());

    // An engine maker for load threads on this file: each engine notes its
    // calls in `ortak`; `appNames` gets the application name asked for.
    std::function<std::unique_ptr<db::Engine>(const db::ConnectionParams&)>
    motor(std::shared_ptr<IzlenenMotor::Ortak> ortak);
    QStringList appNames() const;
    int motorSayisi() const { return m_motorSayisi.load(); }

private:
    TestOrderDb m_db;
    mutable QMutex m_lock;
    QStringList m_appNames;
    std::atomic<int> m_motorSayisi{0};
};
