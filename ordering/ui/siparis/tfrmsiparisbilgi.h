#pragma once

#include "app/core/db/resultset.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The order-information dialog ("Sipariş Bilgi"), made for one send: the
// shipping type from the customer's list (its first row is a placeholder
// that cannot be chosen; with no list the type is typed freely), the last
// order and description of the chosen type, and the balance-tracking choice
// when the distributor uses it.
class TfrmSiparisBilgi : public QDialog {
    Q_OBJECT
public:
    // `sevkSekilleri`: the rows of qrySevkSekli (SEVK_TIPI, SEVK_ACIKLAMA,
    // SEVK_DETAY). `ikinciSatir`: the firm chooses the second row at start.
    TfrmSiparisBilgi(db::ResultSetPtr sevkSekilleri, bool bakiyeTakibi, bool ikinciSatir, QWidget* parent = nullptr);

    // The combo's text.
    QString sevkSekli() const;
    // "BVAR" / "BYOK" with balance tracking, else empty.
    QString bakiyeTakibi() const;

    void cmbSevkSekliChange();
    void btnTamamClick();

    QComboBox* cmbSevkSekli() const { return m_cmbSevkSekli; }

private:
    db::ResultSetPtr m_satirlar;
    bool m_bakiyeTakibi;
    QComboBox* m_cmbSevkSekli = nullptr;
    QLineEdit* m_txtAciklama = nullptr;
    QPlainTextEdit* m_txtDetay = nullptr;
    QGroupBox* m_grbBakiyeTakibi = nullptr;
    QComboBox* m_cmbBakiyeTakibi = nullptr;
    QPushButton* m_btnTamam = nullptr;
};
