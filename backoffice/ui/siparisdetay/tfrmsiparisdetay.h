#pragma once

#include "app/core/db/query.h"
#include "backoffice/core/aktarim/siparisaktarimi.h"

#include <QDialog>

class GridView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QToolButton;

// What the order detail works with; the opener (the approval queue's "Sipariş
// Aç") passes it.
struct SiparisDetayBaglami {
    db::Database* dbSirket = nullptr;
    NetsisIslemleri* netsis = nullptr;
    const TPropertiesFields* props = nullptr;
    const TProgramUser* user = nullptr;
    // The customer's aging list (YaslandirmaRaporu of the finance area).
    std::function<void(QWidget* parent, const QString& cariKod)> yaslandirmaRaporu;
    // Turning the customer's open orders into a dispatch note (the order
    // merging form, with the customer filled in and its stocks fetched).
    std::function<void(QWidget* parent, const QString& cariKod)> irsaliyelestir;
    // Runs a modal dialog of the form (the line change); unset: exec().
    std::function<int(QDialog&)> dialogCalistir;
};

// "Sipariş Detay": one waiting order with its lines, the customer's balance
// and the profit score; transfer to the ERP with a chosen number and date,
// accounting approval, order delete, line delete and change.
class TFrmSiparisDetay : public QDialog {
    Q_OBJECT
public:
    TFrmSiparisDetay(SiparisDetayBaglami baglam, QWidget* parent = nullptr);

    int SiparisNo = 0;

    // FormShow: the defaults, the order, the buttons the settings allow.
    void FormShow();
    // Loads header and lines, the balance and the score; false after a failure
    // (shown as "Sipariş Açılamadı : ...").
    bool SiparisYukle();

    void actTicariExecute();
    void actSiparisSilExecute();
    void actMuhasebeOnayExecute();
    void actAltHesapExecute();
    void SatirSilClick();
    void SatirDegistir(int resultRow);
    void YaslandirmaClick();

    const db::Query& qrySiparis() const { return m_qrySiparis; }
    const db::Query& qrySiparisDetay() const { return m_qrySiparisDetay; }
    GridView* grid() const { return m_grid; }

private:
    void basligiYukle();
    void kalemleriYukle();
    void finansHesapla();
    void basligiGoster();
    QString baslikAlani(const char* ad) const;
    QString bakiyeCarisi() const;

    SiparisDetayBaglami m_b;
    db::Query m_qrySiparis;
    db::Query m_qrySiparisDetay;
    int fSubeKodu = 0;

    QList<QLineEdit*> m_baslikAlanlari;
    QComboBox* m_cmbSevkTipi;
    QList<QLineEdit*> m_toplamlar;
    GridView* m_grid;
    QLineEdit* m_edtSiparisNo;
    QDateEdit* m_dtSipTarih;
    QLineEdit* m_edtSeriNo;
    QCheckBox* m_chkBasim;
    QLabel* m_lblPlasiyerKodu;
    QComboBox* m_cmbPlasiyerKodu;
    QTextEdit* m_edtCevap;
    QPushButton* m_actTicari;
    QPushButton* m_actSiparisSil;
    QPushButton* m_actMuhasebeOnay;
    QLineEdit* m_numBorc;
    QLineEdit* m_numAlacak;
    QLineEdit* m_numBakiye;
    QLineEdit* m_edtPuan;
};

// Opens the order detail of `siparisNo` maximised and modal.
void SiparisDetayAc(QWidget* parent, const SiparisDetayBaglami& baglam, int siparisNo);
