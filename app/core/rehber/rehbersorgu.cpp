/*
 * Builds the parameterised search statement of a lookup from its fields, source, typed filters,
 * restrictions and sort, and returns the statement lines with the parameters they use.
 */
#include "app/core/rehber/rehbersorgu.h"

#include "app/core/common/turkce.h"

namespace rehber {

QList<RehberKisit> RehberKisit::metinler(const QStringList& fragments) {
    QList<RehberKisit> out;
    for (const QString& f : fragments)
        out.append(metin(f));
    return out;
}

RehberSorgusu rehberSorgusu(const QStringList& alanlar, const QString& tablo, const QList<RehberFiltresi>& filtreler,
                            const QList<RehberKisit>& kisitlar, const QString& siralama) {
    RehberSorgusu s;
    s.satirlar.append(QStringLiteral("select ") + alanlar.join(u',') + QStringLiteral(" from ") + tablo);
    int n = 0;
    // A filter with empty text adds no line and no parameter, so FILTRE numbers run 1, 2, ... over
    // the filters that have text only; each line starts with " and", so the source must end in a
    // where clause.
    for (const RehberFiltresi& f : filtreler) {
        if (f.metin.isEmpty())
            continue;
        const QString name = QStringLiteral("FILTRE%1").arg(++n);
        s.satirlar.append(QStringLiteral(" and dbo.af_EngChange(") + f.alan + QStringLiteral(",'') LIKE dbo.af_EngChange(:") +
                          name + QStringLiteral(",'')"));
        s.params.append({name, db::ParamType::String, db::ParamDir::Input,
                         QString(u'%' + TurkceCevir(f.metin) + u'%')});
    }
    // All restrictions are joined into one line with nothing between them, so each fragment
    // carries its own spacing and AND; a value restriction becomes its prefix followed by :KISIT1,
    // :KISIT2 and so on.
    QString kisit;
    int k = 0;
    for (const RehberKisit& r : kisitlar) {
        kisit += r.sql;
        if (r.parametre) {
            const QString name = QStringLiteral("KISIT%1").arg(++k);
            kisit += u':' + name;
            s.params.append({name, db::paramTypeOf(*r.parametre), db::ParamDir::Input, *r.parametre});
        }
    }
    if (!kisit.isEmpty())
        s.satirlar.append(kisit);
    if (!siralama.isEmpty())
        s.satirlar.append(QStringLiteral(" ORDER BY ") + siralama);
    return s;
}

} // namespace rehber
