#pragma once

#include "app/core/errors/hatabilgisi.h"
#include "app/core/errors/hatapostasi.h"

#include <QDialog>
#include <functional>

class QFileDialog;
class QLineEdit;
class QPlainTextEdit;
class TProgramUser;
struct TPropertiesFields;

// "Hata": shows an error that reached the error handler; from here the user
// goes on ("Devam"), leaves the program ("Çıkış"), saves the report as an
// HTML file ("Kaydet") or mails it to support ("Hata Gönder").
class TfrmHata : public QDialog {
    Q_OBJECT
public:
    struct Baglam {
        const TPropertiesFields* ayarlar = nullptr; // Company and FEmailPass, read when used
        const TProgramUser* user = nullptr;         // the customer being served, read when used
        HataPostaAyarlari posta;
        QString baslik;   // the main window's caption
        QString versiyon; // empty: the program file's version
        // "Çıkış": ends the program without the exit question.
        std::function<void()> programiBitir;
        // "Kaydet": the file to write; empty when the user cancelled. Unset:
        // the save dialog SaveDlg.
        std::function<QString(TfrmHata*)> dosyaSec;
    };

    TfrmHata(const HataBilgisi& hata, Baglam baglam, QWidget* parent = nullptr);

    // The HTML report of what the window shows, one string per line.
    QStringList HataRaporu() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void btnPOSTAClick();
    void btnKAYDETClick();
    void btnExitClick();
    QString kaydetDialogu();

    Baglam m_baglam;
    QLineEdit* m_edtZAMAN;
    QLineEdit* m_edtBASLIK;
    QLineEdit* m_edtSINIF;
    QLineEdit* m_edtGONDEREN;
    QLineEdit* m_edtVersiyon;
    QPlainTextEdit* m_memHATA;
    QFileDialog* m_saveDlg;
    bool m_gosterildi = false;
};
