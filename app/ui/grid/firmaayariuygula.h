#pragma once

#include "app/core/grid/firmaayarlari.h"

class QObject;
class TProgramUser;

// Applies the per-firm layout of the company code to what exists under
// `root` (the main window), once at start-up: each change whose condition
// holds for the user, to each target found by name; targets that do not
// exist are skipped silently. Answers the number of targets changed.
int FirmaAyarlariniUygula(QObject* root, const QString& firma, const TProgramUser& user,
                          const grid::FirmaTablosu& tablo = grid::yerlesikFirmaTablosu());

// One change on one target.
void degisiklikUygula(QObject* hedef, const grid::FirmaDegisikligi& d);
