#pragma once

#include "app/core/db/resultset.h"

#include <QDialog>
#include <functional>

class GridView;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class TFrmStokHareketDetay;
class TProgramUser;
class TProperties;
namespace db {
class Database;
}

// What the movement lists share: the product fields (edtStokKodu,
// edtStokAdi), the fiscal years (cmbYil), the previous code (edtOnceki) with
// its switch (btnOnceki, "Önceki kodu ile sorgula"), the movement grid and
// "Tamam" (btnTamam, also Esc). A sales representative's double-click on a
// movement opens its detail.
class StokHareketListesi : public QDialog {
    Q_OBJECT
public:
    // Shows the detail window modally; tests replace it to look at the window.
    std::function<void(TFrmStokHareketDetay&)> detayGoster;

    QString fStokKodu, fStokAdi;
    bool fGercekKod = true;  // query by the current code (true) or by the previous code

    GridView* grid() const { return m_grid; }
    // The code the query runs with.
    QString sorguKodu() const;
    void btnOncekiClick();
    void gridDblClick(int satir);
    virtual void sorgula() = 0;

protected:
    StokHareketListesi(db::Database& db, const TProgramUser& user, const QString& gridAdi, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    // Fills the years and the previous code; the newest year selected.
    void ortakAlanlariDoldur();
    QString secilenYil() const;
    virtual void gosterilirken() = 0;

    db::Database& m_db;
    const TProgramUser& m_user;
    GridView* m_grid = nullptr;
    QGridLayout* m_ust = nullptr;  // the field rows above the grid
    QLineEdit* m_edtStokKodu = nullptr;
    QLineEdit* m_edtStokAdi = nullptr;
    QLineEdit* m_edtOnceki = nullptr;
    QComboBox* m_cmbYil = nullptr;
    QPushButton* m_btnOnceki = nullptr;
    bool m_gosterildi = false;
};

// "Cari Bazda Stok Hareket": a product's movements with one customer (the
// current customer or one of its linked accounts, cmbCariKod; its name in
// edtCariAdi) in one fiscal year.
class TfrmStokHareket : public StokHareketListesi {
    Q_OBJECT
public:
    TfrmStokHareket(db::Database& db, const TProgramUser& user, const TProperties& props, const QString& stokKodu,
                    const QString& stokAdi, QWidget* parent = nullptr);
    void sorgula() override;

protected:
    void gosterilirken() override;

private:
    const TProperties& m_props;
    QComboBox* m_cmbCariKod = nullptr;
    QLineEdit* m_edtCariAdi = nullptr;
};

// "Stok Hareket": every movement of a product in one fiscal year; incoming
// lines on red, the others on green.
class TfrmTumStokHareket : public StokHareketListesi {
    Q_OBJECT
public:
    TfrmTumStokHareket(db::Database& db, const TProgramUser& user, const QString& stokKodu, const QString& stokAdi,
                       QWidget* parent = nullptr);
    void sorgula() override;

protected:
    void gosterilirken() override;
};

// The two lists opened modally over `ana` for one product.
void StokHareketPenceresiAc(QWidget* ana, db::Database& db, const TProgramUser& user, const QString& stokKodu,
                            const QString& stokAdi);
void CariStokHareketPenceresiAc(QWidget* ana, db::Database& db, const TProgramUser& user, const TProperties& props,
                                const QString& stokKodu, const QString& stokAdi);
