/*
 * Builds a lookup dialog from the kind's definition and runs it modally. yapilandir copies the
 * caption, source, returned field, sort, focus and width onto the form and adds one filter box per
 * field. Both RehberCreate overloads run that form and return its ReturnValue; the text overload
 * converts its restrictions first.
 */
#include "app/ui/rehber/trehber.h"

#include "app/ui/rehber/tbaserehberform.h"

void TRehber::yapilandir(TBaseRehberForm& form, TRehberListType tur, const QList<rehber::RehberKisit>& kisitlar) {
    const rehber::RehberTanimi& t = rehber::rehberTanimi(tur);
    form.fKisit.append(kisitlar);
    form.setWindowTitle(t.baslik);
    form.TableName = t.tablo;
    form.ReturnField = t.donenAlan;
    form.SortField = t.siralama;
    form.FocusControlName = t.odak;
    form.resize(t.genislik, form.height());
    for (const rehber::RehberAlani& a : t.alanlar)
        form.TextEditCreate(a.alan, a.baslik, a.genislik);
}

QString TRehber::RehberCreate(db::Database& dbSirket, TRehberListType tur, bool zorunlu,
                              const QList<rehber::RehberKisit>& kisitlar, QWidget* parent) {
    Q_UNUSED(zorunlu)
    TBaseRehberForm form(dbSirket, parent);
    yapilandir(form, tur, kisitlar);
    form.exec();
    return form.ReturnValue;
}

bool TRehber::RehberCreate(db::Database& dbSirket, TRehberListType tur, bool zorunlu, QString& deger,
                           const QStringList& kisitlar, QWidget* parent) {
    // An empty ReturnValue counts as nothing chosen, so a row whose returned field is empty also
    // reads as false here.
    deger = RehberCreate(dbSirket, tur, zorunlu, rehber::RehberKisit::metinler(kisitlar), parent);
    return !deger.isEmpty();
}
