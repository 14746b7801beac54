#pragma once

#include "app/core/rehber/rehbersorgu.h"
#include "app/core/rehber/rehberturleri.h"

#include <QStringList>

class QWidget;
class TBaseRehberForm;
namespace db {
class Database;
}

// The lookup factory: configures the lookup dialog for one kind, shows it
// modally and hands back the chosen value (empty: nothing chosen).
class TRehber {
public:
    // `zorunlu` does not change the dialog. `kisitlar` are appended, in order,
    // to every search.
    static QString RehberCreate(db::Database& dbSirket, TRehberListType tur, bool zorunlu,
                                const QList<rehber::RehberKisit>& kisitlar = {}, QWidget* parent = nullptr);
    // The same with restriction texts from the server's own records (a sales
    // rep's PlasiyerCariKisit), used as they are; answers true when a value
    // was chosen.
    static bool RehberCreate(db::Database& dbSirket, TRehberListType tur, bool zorunlu, QString& deger,
                             const QStringList& kisitlar, QWidget* parent = nullptr);

    // Configures a dialog for a kind: caption, source, returned field,
    // sort, focus, width and the filter boxes.
    static void yapilandir(TBaseRehberForm& form, TRehberListType tur, const QList<rehber::RehberKisit>& kisitlar);
};
