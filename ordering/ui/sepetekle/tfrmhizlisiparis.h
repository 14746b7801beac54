#pragma once

#include "ordering/core/sepetekle/hizlisiparis.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// The outcome of a quick order ("Panodan Sepete Ekle"): the lines added and
// the lines refused with their reasons; the refused lines can be copied
// back to the clipboard, to be fixed and pasted again.
class TfrmHizliSiparis : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHizliSiparis(const sepet::HizliSiparisSonucu& sonuc, QWidget* parent = nullptr);

    void btnPanoyaKopyalaClick();

private:
    sepet::HizliSiparisSonucu m_sonuc;
    QLabel* m_lblOzet = nullptr;
    QTableWidget* m_grdEklenen = nullptr;
    QTableWidget* m_grdEklenmeyen = nullptr;
    QPushButton* m_btnPanoyaKopyala = nullptr;
    QPushButton* m_btnKapat = nullptr;
};
