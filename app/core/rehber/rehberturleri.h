#pragma once

#include <QList>
#include <QString>

// The kinds of the lookup dialog, in their order (values 0 to 10).
enum TRehberListType {
    rbCari,
    rbStok,
    rbPlsAcikSepet,
    rbTumAcikSepet,
    rbMusteriAcikSepet,
    rbBekleyenSip,
    rbMusteriSiparis,
    rbMuadil,
    rbTamamlayici,
    rbMusteri,
    rbMarka,
};

namespace rehber {

// One searchable field: a filter box and a grid column.
struct RehberAlani {
    QString alan;
    QString baslik;
    int genislik = 0;
};

// How a lookup kind configures the dialog.
struct RehberTanimi {
    QString baslik;        // dialog caption
    QString tablo;         // source, including "where 1=1"
    QString donenAlan;     // field whose value is returned
    QList<RehberAlani> alanlar;  // filter boxes and columns, in order
    QString siralama;      // order clause; empty for none
    QString odak;          // filter box focused when the dialog opens; empty for none
    int genislik = 682;    // dialog width
};

// The configuration of a kind; rbCari for a value outside the range.
const RehberTanimi& rehberTanimi(TRehberListType tur);

} // namespace rehber
