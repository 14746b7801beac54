#pragma once

#include <QDialog>

class GridView;
namespace db {
class Database;
}

// "Tedarikçi Listesi": the supplier brands of VW_LISTE as cards; a click
// chooses a brand and closes, a key jumps to the first brand beginning with
// its letter, "İptal" and Esc close without a choice.
// Children: the card grid grdTedarikciView (column "MARKA"), the button
// btnIptal.
class TfrmTedarikci : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTedarikci(db::Database& db, QWidget* parent = nullptr);

    QString secilenMarka() const { return m_secilen; }  // empty without a choice
    QStringList markalar() const;                        // as listed

protected:
    void showEvent(QShowEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void markalariYukle();
    void kartTiklandi(int satir);

    db::Database& m_db;
    GridView* m_grid = nullptr;
    QString m_secilen;
};
