#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// The message window of UyariGoster: a picture for the kind of message, the
// message itself, "Tamam" to close and a small button that copies the text.
class TfrmUyari : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUyari(QWidget* parent = nullptr);

    void setMesaj(const QString& mesaj);
    QString mesaj() const;

    // 0 success, 1 attention, 2 warning; any other kind shows no picture.
    void setTur(int tur);

private:
    void copyMessage();

    QLabel* m_lblMesaj;
    QWidget* m_pnlSol;
    QLabel* m_imgOlumlu;
    QLabel* m_imgDikkat;
    QLabel* m_imgUyari;
    QPushButton* m_btnTamam;
    QToolButton* m_btnCopy;
};
