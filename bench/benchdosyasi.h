#pragma once

#include "orderdb/demo/demoscale.h"
#include "orderdb/orderdatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>

namespace benchdosyasi {

// The embedded database file a benchmark runs on: the file named by the
// environment variable `env`, else `name` in the temporary folder. It is
// made with `scale` on first use and upgraded when an older program made it;
// runs started together take turns through the database's own lock file.
inline QString hazirla(const char* env, const QString& name, const orderdb::DemoScale& scale) {
    const QString given = qEnvironmentVariable(env);
    const QString path = given.isEmpty() ? QDir::temp().filePath(name) : given;
    const bool yeni = !QFileInfo::exists(path);
    QElapsedTimer t;
    t.start();
    orderdb::OrderDatabase::prepare(path, scale);
    if (yeni)
        std::fprintf(stderr, "database of %d products made in %.1f s: %s (%.0f MB)\n", scale.products(),
                     t.elapsed() / 1000.0, qPrintable(path), QFileInfo(path).size() / 1048576.0);
    return path;
}

} // namespace benchdosyasi
