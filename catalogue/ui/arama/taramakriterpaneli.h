#pragma once

#include "catalogue/core/arama/aramakriterleri.h"
#include "catalogue/core/arama/kriterlisteleri.h"

#include <QFrame>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
namespace db {
class Database;
}

// The criteria panel of the search sheet (pnlSearchNew): the criteria boxes
// at their fixed positions, the search buttons, the lists the boxes offer
// (loaded from the order database) and the criteria they yield. Enter in any
// box presses "Bul" while it is the default button.
class TAramaKriterPaneli : public QFrame {
    Q_OBJECT
public:
    TAramaKriterPaneli(db::Database& db, QWidget* parent);

    // Everything the boxes hold, read whether they are shown or not.
    katalog::AramaKriterleri kriterler() const;
    // Empties every box and the lists that follow another box's choice
    // (sub category, vehicle model); no list is loaded meanwhile.
    void temizle();
    // Puts a remembered search back into the boxes (the vehicle make's
    // models are loaded so the model can be chosen again).
    void gecmisiYukle(const katalog::GecmisKaydi& k);
    // The hidden boxes of the equivalent and complementary searches.
    void setMuadil(const QString& muadilKod);
    void setTamamlayici(const QString& uyeListesi);

    // The lists, from the order database (katalog::KriterListeleri).
    void actTedarikciLoadExecute();
    void actMarkaLoadExecute();
    void actModelLoadExecute();
    void actAnaKategoriLoadExecute();
    void actAltKategoriLoadExecute();
    void actAltKategori2LoadExecute();
    // The lists loaded once after login (brands, makes, main categories).
    void listeleriYukle();
    // The lists the distributor's layout asks for (after it is applied).
    void firmaListeleriniYukle();
    // The supplier list window; a chosen brand goes into cmbMarka and, when
    // the box then holds a brand, a search is asked for.
    void lblTedarikciClick();

    QLineEdit* edtHizliArama() const { return m_edtHizliArama; }
    QPushButton* btnBul() const { return m_btnBul; }
    QPushButton* btnTemizle() const { return m_btnTemizle; }
    QPushButton* btnOnceki() const { return m_btnOnceki; }
    QPushButton* btnGorunum() const { return m_btnGorunum; }

Q_SIGNALS:
    // The supplier list chose a brand: search with it.
    void aramaIstendi();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmbAracMarkaChange();
    void cmbAnaChange();

    db::Database& m_db;
    katalog::KriterListeleri m_listeler;
    QLineEdit* m_edtHizliArama = nullptr;
    QComboBox* m_cmbMarka = nullptr;
    QComboBox* m_cmbAracMarka = nullptr;
    QComboBox* m_cmbModel = nullptr;
    QComboBox* m_cmbDurum = nullptr;
    QComboBox* m_cmbAna = nullptr;
    QComboBox* m_cmbAlt1 = nullptr;
    QComboBox* m_cmbAlt2 = nullptr;
    QCheckBox* m_chkKmp = nullptr;
    QCheckBox* m_chkYeni = nullptr;
    QCheckBox* m_chkLDYedek = nullptr;
    QLineEdit* m_edtMuadil = nullptr;
    QLineEdit* m_edtTamamlayici = nullptr;
    QLineEdit* m_edtOrjinalKodu = nullptr;
    QLineEdit* m_edtGrupKodu = nullptr;
    QPushButton* m_btnBul = nullptr;
    QPushButton* m_btnTemizle = nullptr;
    QPushButton* m_btnOnceki = nullptr;
    QPushButton* m_btnGorunum = nullptr;
};
