#pragma once

#include <QByteArray>
#include <QRgb>
#include <QString>

namespace orderdb::katalog {

// A small PNG placeholder picture of a product: the category's name drawn in
// dots on a coloured card (a few hundred bytes).
QByteArray kategoriResmi(const QString& yazi, QRgb zemin);

} // namespace orderdb::katalog
