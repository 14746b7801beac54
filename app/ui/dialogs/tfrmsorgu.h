#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The yes/no window of OnayAl. "Evet" accepts the dialog; "Hayır", Esc and
// the close box reject it.
class TfrmSorgu : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSorgu(QWidget* parent = nullptr);

    void setMesaj(const QString& soru);
    QString mesaj() const;

private:
    QLabel* m_lblMesaj;
    QLabel* m_imgSorgu;
    QPushButton* m_btnEvet;
    QPushButton* m_btnHayir;
};
