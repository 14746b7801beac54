#pragma once

#include "app/core/db/types.h"
#include "app/core/rehber/rehberturleri.h"

#include <QStringList>
#include <optional>

namespace rehber {

// A restriction appended to every search of a lookup. A fragment from the
// server's own record (a sales rep's PLSKISIT, " AND PLASIYER_KODU='P01'")
// is SQL text and goes in as it is; a condition the client builds from a
// value carries the value as a parameter after its text:
//   RehberKisit::deger("and plasiyer_kodu=", user.KullaniciKodu)
struct RehberKisit {
    QString sql;
    std::optional<QVariant> parametre;  // written as a placeholder right after `sql`

    static RehberKisit metin(const QString& fragment) { return {fragment, std::nullopt}; }
    static RehberKisit deger(const QString& prefix, const QVariant& value) { return {prefix, value}; }
    // Each text of a list of server fragments as it is.
    static QList<RehberKisit> metinler(const QStringList& fragments);
};

// One typed filter: the field of a filter box and its text.
struct RehberFiltresi {
    QString alan;
    QString metin;
};

struct RehberSorgusu {
    QStringList satirlar;  // the statement, one line per piece
    db::ParamList params;
};

// The search statement: "select <fields> from <source>", then one line per
// filter with text, matched anywhere in the field with both sides folded by
// af_EngChange (the typed text after TurkceCevir, passed as a parameter),
// then the restrictions, then " ORDER BY <sort>" when a sort is given.
RehberSorgusu rehberSorgusu(const QStringList& alanlar, const QString& tablo, const QList<RehberFiltresi>& filtreler,
                            const QList<RehberKisit>& kisitlar, const QString& siralama);

} // namespace rehber
