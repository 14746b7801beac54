#pragma once

#include <QDialog>
#include <memory>

class GridView;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
namespace db {
class Database;
class Query;
} // namespace db

// The equivalence groups' maintenance for sales support ("Muadil Stok
// Tanımlama"): find products (edtHizli2, cmbMarka, edtMuadil, btnBul), select
// rows of grdMuadilView and make them one new group or take them out of
// their groups; the grid's menu also exports it.
class TfrmStokMuadil : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStokMuadil(db::Database& db, QWidget* parent = nullptr);
    ~TfrmStokMuadil() override;

    // Creates the columns, loads the brands and searches (run on show).
    void FormShow();
    void btnBulClick();
    void SecilenleriMuadilYapClick();
    void SecilenleriMuadildenCikarClick();
    void ExceleAktarClick();

    GridView* grid() const { return m_grid; }
    QMenu* menu() const { return m_menu; }
    db::Query& qryMuadil() const { return *m_qryMuadil; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QStringList secilenKodlar() const;

    db::Database& m_db;
    std::unique_ptr<db::Query> m_qryMuadil;
    QLineEdit* m_edtHizli2 = nullptr;
    QComboBox* m_cmbMarka = nullptr;
    QLineEdit* m_edtMuadil = nullptr;
    QPushButton* m_btnBul = nullptr;
    GridView* m_grid = nullptr;
    QMenu* m_menu = nullptr;
    bool m_gosterildi = false;
};

// "Muadil Ürün Tanımlama" of the sales-support operations (btnMuadilClick):
// the maintenance window, modally over `ana`.
void MuadilTanimlamaAc(QWidget* ana, db::Database& dbSirket);
