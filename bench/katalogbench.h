// The million-product catalogue shared by the catalogue benchmarks: the
// file (made once, PS_BENCH_KATALOG or /tmp/ps-bench-katalog.db), the
// searches a user makes, and the procedure's final statement run straight on
// SQLite with the same values, read the same way.
#pragma once

#include "bench/benchdosyasi.h"
#include "app/core/db/database.h"
#include "orderdb/engine/embeddedengine.h"
#include "orderdb/engine/sqlitevalues.h"
#include "orderdb/orderdatabase.h"
#include "orderdb/procedures/katalogarama.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>

namespace katalogbench {


inline const QString kExec = QStringLiteral(
    "EXEC ap_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,:MUADIL,:TAMAMLAYICI,"
    ":STOKDURUM,:KMP,:YENI,:ISPLASIYER");

inline QString dosya() {
    static const QString path = benchdosyasi::hazirla("PS_BENCH_KATALOG", QStringLiteral("ps-bench-katalog.db"),
                                                      orderdb::DemoScale::benchmark());
    return path;
}

inline db::Database& database() {
    static db::Database d(QStringLiteral("dbSirket"));
    if (!d.isOpen()) {
        const QString path = dosya();
        d.setEngine(std::make_unique<orderdb::EmbeddedEngine>(path));
        d.open();
    }
    return d;
}

inline QVariant tekDeger(const QString& sql) {
    const db::ResultSet r = database().execute(sql);
    return r.rowCount() ? r.at(0, 0) : QVariant();
}

// The fourteen values of one search, by name.
struct Arama {
    QString metin, marka, aracMarka, aracModel, muadil;

    db::ParamList params() const {
        const auto s = [](const char* ad, const QString& v) {
            return db::Param{QString::fromLatin1(ad), db::ParamType::String, db::ParamDir::Input, v};
        };
        const auto b = [](const char* ad) {
            return db::Param{QString::fromLatin1(ad), db::ParamType::Boolean, db::ParamDir::Input, false};
        };
        return {s("METIN", metin),      s("MARKA", marka),         s("CARIKOD", QStringLiteral("B1001")),
                s("ANAGRUP", {}),       s("ALTGRUP1", {}),         s("ALTGRUP2", {}),
                s("ARACMARKA", aracMarka), s("ARACMODEL", aracModel), s("MUADIL", muadil),
                s("TAMAMLAYICI", {}),   s("STOKDURUM", QStringLiteral(" ")), b("KMP"), b("YENI"), b("ISPLASIYER")};
    }
    QHash<QString, QVariant> degerler() const {
        QHash<QString, QVariant> out;
        for (const db::Param& p : params())
            out.insert(p.name, p.value);
        return out;
    }
};

// A stock code as a user types it: lower case, without its dashes and blanks.
inline Arama kodArama() {
    QString kod = tekDeger(QStringLiteral("SELECT STOK_KODU FROM TBLSTSABIT WHERE rowid = 500001")).toString();
    kod = kod.toLower().remove(u'-').remove(u' ');
    return {kod, {}, {}, {}, {}};
}
inline Arama adArama() { return {QStringLiteral("balata doblo"), {}, {}, {}, {}}; }
inline Arama markaAracArama() { return {{}, QStringLiteral("TRW"), QStringLiteral("FİAT"), QStringLiteral("DOBLO"), {}}; }
// The largest brand for the same vehicle: more rows than the result's limit.
inline Arama buyukMarkaAracArama() { return {{}, QStringLiteral("BOSCH"), QStringLiteral("FİAT"), QStringLiteral("DOBLO"), {}}; }
inline Arama muadilArama() {
    return {{}, {}, {}, {}, tekDeger(QStringLiteral("SELECT MUADIL_GRUP FROM TBLSTSABIT WHERE rowid >= 700000 AND "
                                                    "MUADIL_GRUP <> '' LIMIT 1")).toString()};
}

inline void procedure(benchmark::State& state, Arama (*arama)()) {
    auto& d = database();
    const db::ParamList p = arama().params();
    qint64 satir = 0;
    for (auto _ : state) {
        db::ResultSet r = d.execute(kExec, p);
        satir = r.rowCount();
        benchmark::DoNotOptimize(r);
    }
    state.counters["rows"] = double(satir);
}

// The procedure's final statement, prepared once, its values bound on every run,
// every cell read as the engine reads them and the rows put in stock-code order
// as the procedure puts them.
inline void dogrudan(benchmark::State& state, Arama (*arama)()) {
    auto* engine = static_cast<orderdb::EmbeddedEngine*>(database().engine());
    const orderdb::KatalogSorgusu q = orderdb::listeSorgusu(arama().degerler(), false);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare16_v3(engine->handle(), q.sql.utf16(), int(q.sql.size() * 2), SQLITE_PREPARE_PERSISTENT, &stmt,
                             nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(engine->handle()));
        return;
    }
    std::vector<QVariant> degerler;  // by position
    for (int i = 1; i <= sqlite3_bind_parameter_count(stmt); ++i)
        degerler.push_back(q.params[db::indexOfParam(q.params, QString::fromUtf8(sqlite3_bind_parameter_name(stmt, i) + 1))].value);
    const int sutun = sqlite3_column_count(stmt);
    QStringList adlar;
    for (int c = 0; c < sutun; ++c)
        adlar << QString::fromUtf8(sqlite3_column_name(stmt, c));
    qint64 satir = 0;
    db::ResultSet son;  // the last run's rows
    for (auto _ : state) {
        for (size_t i = 0; i < degerler.size(); ++i)
            orderdb::bindValue(stmt, int(i) + 1, degerler[i]);
        db::ResultSet r(adlar);
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            for (int c = 0; c < sutun; ++c)
                r.appendCell(orderdb::readValue(stmt, c, orderdb::ColumnKind::Plain));
        sqlite3_reset(stmt);
        if (rc != SQLITE_DONE) {
            state.SkipWithError(sqlite3_errmsg(engine->handle()));
            break;
        }
        r = orderdb::stokKodunaGore(std::move(r));
        satir = r.rowCount();
        benchmark::DoNotOptimize(r);
        son = std::move(r);
    }
    sqlite3_finalize(stmt);
    quint32 ozet = 2166136261u;  // the last run's cells, type and text, in order (FNV-1a)
    for (int r = 0; r < son.rowCount(); ++r)
        for (int c = 0; c < son.columnCount(); ++c) {
            const QVariant& h = son.at(r, c);
            const QByteArray b = QByteArray::number(h.typeId()) + ':' + h.toString().toUtf8() + '|';
            for (const char ch : b)
                ozet = (ozet ^ quint8(ch)) * 16777619u;
        }
    state.counters["rows"] = double(satir);
    state.counters["hash"] = double(ozet);  // equal across statement changes that keep the rows
}

} // namespace katalogbench
