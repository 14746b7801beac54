#pragma once

#include <QDialog>
#include <functional>

class QFrame;
class QLabel;

// The message dialog of a pop-up message ("M") or picture advertisement
// ("R"). A click anywhere closes it; closing a periodic one ("P") records the
// display through `kaydet` with fIslem ("INSERT" or "UPDATE") and finckeyno.
class TfrmBildirim : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBildirim(QWidget* parent = nullptr);

    QString fTip;
    QString fMesaj;
    QString fYeri;
    QString fIslem;
    int finckeyno = 0;
    QString prgBaslik;    // PRG_BASLIK, the caption
    QString mesajBaslik;  // MesajBaslik, the heading of a text message
    std::function<void(const QString& islem, int inckeyno)> kaydet;

    // Loads a PNG picture into imgResim; false when it does not decode.
    bool resimYukle(const QByteArray& png);

    QLabel* imgResim() const { return m_img; }
    QFrame* mesajPaneli() const { return m_panel; }

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QLabel* m_img;
    QFrame* m_panel;
    QLabel* m_lblCompany;
    QLabel* m_lblMesaj;
    bool m_kaydedildi = false;
};
