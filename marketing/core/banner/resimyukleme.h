#pragma once

#include "marketing/core/banner/resimtablosu.h"

#include <QByteArray>
#include <optional>

namespace db {
class Database;
}

namespace pazarlama {

// What one load may take into a slot, so that a server full of pictures
// cannot exhaust the client's memory: at most `enFazlaResim` pictures, none
// larger than `enFazlaBayt` bytes or `enFazlaPiksel` pixels, and at most
// `enFazlaSayfa` page calls.
struct YuklemeSiniri {
    int enFazlaResim = 50;
    qint64 enFazlaBayt = 5 * 1024 * 1024;
    qint64 enFazlaPiksel = 4096LL * 4096;
    int enFazlaSayfa = 10;
};

// Decodes a picture of the server; nothing when it is empty, too large, or
// not a picture this program can read.
std::optional<QImage> resimCoz(const QByteArray& bytes, const YuklemeSiniri& sinir);

// The pages a load asks for: 1 up to ten pictures, else count / 10 + 1.
int sayfaSayisi(int adet);

// The load of a banner slot ("L" or "R") on an open connection: counts the
// slot's current pictures, then appends every page of "EXEC ap_GetBannerTr"
// (positions 0, 10, 20, ...) to the table, skipping pictures that do not
// decode or are too large, up to the limits. The table is emptied (opened)
// after the connection is there. Throws db::DbError.
void bannerYukle(db::Database& db, const QString& konum, ResimTablosu& tablo, const YuklemeSiniri& sinir = {});

// The same for the footer with "EXEC ap_GetFooterTr"; the table is emptied by
// the caller before the connection opens.
void footerYukle(db::Database& db, ResimTablosu& tablo, const YuklemeSiniri& sinir = {});

} // namespace pazarlama
