#pragma once

#include "ordering/ui/sepetekle/aramagridayna.h"

#include <QString>
#include <functional>

class QWidget;
class TProgramUser;
class TProperties;
class TStokBilgi;
class TfrmHizliSiparis;
class TfrmSiparisEkle;
namespace db {
class Database;
class DataSet;
} // namespace db

// The ways a product reaches the current customer's basket: the add dialog
// (SiparisEkle, from product lists and from the basket), an order balance
// turned into a basket row, and the quick order from a pasted list. One
// instance lives in the composition root; the sheets call it through hooks.
class SepeteEkleme {
public:
    struct Baglam {
        db::Database* db = nullptr;
        TProgramUser* user = nullptr;
        TProperties* props = nullptr;
        TStokBilgi* stokBilgi = nullptr;           // the process-wide record
        QWidget* anaPencere = nullptr;             // parent of the dialog
        std::function<AramaGridAyna()> aramaGridi; // the search grid's layout (default: the defaults)
        std::function<void(const QString& stokKodu, const QString& stokAdi)> resimGoster;
        // Shows the dialog modally; tests replace it to drive the dialog.
        std::function<int(TfrmSiparisEkle&)> goster;
        std::function<int(TfrmHizliSiparis&)> gosterHizli;
    };

    explicit SepeteEkleme(Baglam baglam);

    // The add/change dialog for one product of the current customer;
    // `sGonderimYeri` "liste" from a product list, "sepet" from the basket.
    // True when a row was written (basket callers reopen the basket then).
    bool SiparisEkle(const QString& sStokkodu, const QString& sGonderimYeri);

    // "Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)" on the focused row
    // of an order-balance list (fields stok_kodu, FISNO, KALANMIK).
    void SepeteekleSipariptalKayddaoluturur1Click(const db::DataSet& qrySiparisBakiye);

    // "Panodan Sepete Ekle": the pasted lines into the basket, then the
    // window listing what was added and what was not.
    void PanodanSepeteEkle(QWidget* parent, const QString& metin);

private:
    bool musteriSecili() const;

    Baglam m_b;
};
