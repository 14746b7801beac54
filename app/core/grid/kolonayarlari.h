#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace grid {

// The value of a column setting: what the grids and the settings dialog do.
enum KolonDegeri {
    kdGizli = 0,    // column hidden, dialog row unticked
    kdGorunur = 1,  // column shown, dialog row ticked
    kdKilitli = 2,  // column hidden, dialog row removed (locked by the administrator)
};

// One column setting of tb_carisabit / tb_plasiyer (kl_...): the grid columns
// and panel controls it governs (by objectName, in the search grid, the basket
// grid and the price panel) and its row in the settings dialog.
struct KolonAyari {
    QString alan;             // setting column, e.g. "kl_resim"
    QString satir;            // dialog row caption; empty: no dialog row
    int iskNo = 0;            // 1..7: the row caption comes from IskKolon<n>
    QStringList hedefler;     // governed controls
    QStringList stokDurum2;   // also governed when StokDurum is 2 or more
    QStringList stokDurum3;   // also governed when StokDurum is 3
};

// Every visibility setting, in the order of the settings dialog's rows, with
// kl_TedarikciDurum (no dialog row, set on the server only) last.
const QList<KolonAyari>& kolonAyarlari();

// The design caption of grdAramaViewSizinFiat, shown when kl_baslik is empty.
inline const QString kSizinFiatTasarimBasligi = QStringLiteral("SATIŞ FİYATINIZ");

// One user's settings row.
struct KolonAyarDegerleri {
    QString baslik;           // kl_baslik: caption of grdAramaViewSizinFiat
    double carpan = 0;        // kl_carpan (for the server)
    double iskCarpan = 0;     // kl_iskcarpan (for the server)
    QHash<QString, int> degerler;  // setting column (lower case) -> 0/1/2; NULL reads 0

    int deger(const QString& alan) const { return degerler.value(alan.toLower(), kdGizli); }
    void setDeger(const QString& alan, int v) { degerler.insert(alan.toLower(), v); }
};

// What the grid layout does with a settings row: every governed control with
// its visibility, in a fixed order, and the caption of the price column
// (set whenever there is a row: kl_baslik, or the design caption when empty).
struct KolonDuzeni {
    QList<QPair<QString, bool>> gorunurluk;
    std::optional<QString> sizinFiatBasligi;

    bool gorunur(const QString& hedef) const;  // false also for an unknown target
};

// The inputs of the layout besides the row: settings of TProperties.
struct KolonDuzeniAyarlari {
    int stokDurum = 1;          // StokDurum: stock-state columns shown (1..3)
    bool puanUygulamasi = false;
    bool puanDeger = false;
};

// The layout for a user's row; without a row every governed column is hidden.
// A setting hides its controls when it is 0 or 2 and shows them otherwise;
// the extra stock-state and balance columns follow it as far as StokDurum
// allows. The price panels pnlGenel1/pnlGenel2 show while any of numGenel1..3
// shows, pnlSatir1/pnlSatir2 while any of numSatir1..3 shows. The points
// columns follow PuanUygulamasi (grdAramaViewPuan, tabPuan) and PuanDeger
// (grdAramaViewPuanDeger), whatever the row says.
KolonDuzeni kolonDuzeni(const std::optional<KolonAyarDegerleri>& satir, const KolonDuzeniAyarlari& ayarlar);

} // namespace grid
