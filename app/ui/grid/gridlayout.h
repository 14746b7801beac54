#pragma once

#include "app/core/grid/kolonayarlari.h"

class QObject;
class QWidget;
class TProgramUser;
class TProperties;
namespace db {
class Database;
}

// Applies a column layout to what exists under `root` (the main window):
// every governed grid column and panel control found by its name is shown
// or hidden, the price column gets its caption. Targets that do not exist
// (yet) are skipped.
void kolonDuzeniniUygula(QObject* root, const grid::KolonDuzeni& duzen);

// The layout inputs of the settings object.
grid::KolonDuzeniAyarlari kolonDuzeniAyarlari(const TProperties& props);

// Reads the logged-in user's column settings and applies them under `root`.
// A settings column missing on the server raises the database error after
// nothing was changed.
void GetGridValues(QObject* root, db::Database& db, const TProgramUser& user, const TProperties& props);
void GetGridValues(QObject* root, db::Database& db, const TProgramUser& user, const grid::KolonDuzeniAyarlari& ayarlar);

// "Alan Ayarları": the settings dialog, modal; a save runs GetGridValues.
void AlanAyarlar1Click(QWidget* mainWindow, db::Database& db, const TProgramUser& user, const TProperties& props);
