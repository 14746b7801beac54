#pragma once

#include "ordering/ui/sepetekle/aramagridayna.h"

#include <QDialog>
#include <functional>

class ParaKutusu;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TProgramUser;
class TProperties;
class TStokBilgi;
class TiklanirResim;
namespace db {
class Database;
}

// The add-to-basket dialog ("Sipariş Ekle"): the product's prices and stock
// states, the quantity, the pocket discount and its price, the special price
// and the line note; "Sepete Ekle" checks the quantity and writes or updates
// the customer's basket row. Borderless, dragged by its outer panel.
class TfrmSiparisEkle : public QDialog {
    Q_OBJECT
public:
    struct Baglam {
        TStokBilgi* stokBilgi = nullptr; // filled by BilgiGetir for the product
        db::Database* db = nullptr;
        const TProgramUser* user = nullptr;
        const TProperties* props = nullptr;
        AramaGridAyna ayna; // the search grid's layout to mirror
        std::function<void(const QString& stokKodu, const QString& stokAdi)> resimGoster; // TfrmResim
    };

    TfrmSiparisEkle(Baglam baglam, QWidget* parent = nullptr);

    // Fills the code, prices and stock states from the stock record (what
    // the opener sets before showing the dialog).
    void bilgileriYaz();
    // The show steps; run once, when the dialog is first shown.
    void FormShow();
    // Checks and writes for a close with OK (`tamam`); false keeps the dialog open.
    bool FormCloseQuery(bool tamam);

    void numCepIskExit();
    void numFiyatExit();
    void imgResimClick();

    int fKoliAdedi = 0;
    QString fBirim;
    bool yazildi() const { return m_yazildi; }

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void kur();

    Baglam m_b;
    bool m_gosterildi = false;
    bool m_yazildi = false;
    QPoint m_surukle;

    QFrame* m_pnlDis = nullptr;
    QFrame* m_pnlUst = nullptr;
    QLabel* m_lblSepet = nullptr;
    QLabel* m_lblStok = nullptr;
    QLineEdit* m_edtStokKodu = nullptr;
    QPlainTextEdit* m_edtStokAdi = nullptr;
    QLabel* m_lblListeFiat = nullptr;
    ParaKutusu* m_numListeFiat = nullptr;
    QLabel* m_lblNetFiat = nullptr;
    ParaKutusu* m_numNetFiat = nullptr;
    QLabel* m_lblKDVliNetFiyat = nullptr;
    ParaKutusu* m_numKDVliNetFiyat = nullptr;
    ParaKutusu* m_numMinSiparis = nullptr;
    QFrame* m_pnlDepo[3] = {};
    QLabel* m_pnlDepoBaslik[3] = {};
    QComboBox* m_cmbDurum[3] = {};
    QFrame* m_pnlFabrika = nullptr;
    QLabel* m_pnlFabrikaBaslik = nullptr;
    QComboBox* m_cmbDurumFabrika = nullptr;
    QFrame* m_pnlKoli = nullptr;
    ParaKutusu* m_numKoli = nullptr;
    QFrame* m_pnlResim = nullptr;
    TiklanirResim* m_imgResim = nullptr;
    ParaKutusu* m_numMiktar = nullptr;
    QLabel* m_lblCep = nullptr;
    ParaKutusu* m_numCepIsk = nullptr;
    QLabel* m_lblFiyat = nullptr;
    ParaKutusu* m_numFiyat = nullptr;
    QLabel* m_lblOzelFiyat = nullptr;
    ParaKutusu* m_numOzelFiyat = nullptr;
    QLabel* m_lblNOT = nullptr;
    QLineEdit* m_edtNot = nullptr;
    QPushButton* m_btnSepeteEkle = nullptr;
    QPushButton* m_btnIptal = nullptr;
};
