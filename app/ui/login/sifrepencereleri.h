#pragma once

#include <QDialog>

class QKeyEvent;
class QLineEdit;
class SifreDegistirme;

// In the login and password windows Enter moves the focus to the next
// control; on a focused button it presses that button. True when the key is
// Enter and the focus is to move on.
bool enterSonrakiKontrole(const QDialog* pencere, const QKeyEvent* e);

// "Şifre Değiştirme". With Zorunlu set it cannot be closed until a new
// password has been stored.
class TfrmUserPasswordChange : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool Zorunlu READ zorunlu WRITE setZorunlu)
public:
    explicit TfrmUserPasswordChange(SifreDegistirme& islem, QWidget* parent = nullptr);

    bool zorunlu() const { return m_zorunlu; }
    void setZorunlu(bool z) { m_zorunlu = z; }

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void tamam();

    SifreDegistirme& m_islem;
    QLineEdit* m_eski;
    QLineEdit* m_yeni;
    QLineEdit* m_tekrar;
    bool m_zorunlu = false;
    bool m_kaydedildi = false;
};

// "Şifrenizi giriniz..": asks the account's terminal password before a guarded sheet.
class TfrmNetsisSifre : public QDialog {
    Q_OBJECT
public:
    TfrmNetsisSifre(SifreDegistirme& islem, const QString& hesapKodu, QWidget* parent = nullptr);

private:
    void tamam();
    SifreDegistirme& m_islem;
    QLineEdit* m_sifre;
};
