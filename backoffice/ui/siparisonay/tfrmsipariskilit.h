#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
namespace db {
class Database;
}

// Locks a queued order with a password and a reason, or unlocks it with
// the password it was locked with ("Sipariş Kilitle" / "Sipariş Kilit Aç").
class TfrmSiparisKilit : public QDialog {
    Q_OBJECT
public:
    // fkilit and fsifre: the order's kilitli and stored kilit_sifre.
    TfrmSiparisKilit(db::Database& dbSirket, int siparisNo, const QString& fkilit, const QString& fsifre,
                     const QString& sebep, const QString& kullanici, QWidget* parent = nullptr);

    void done(int result) override;

private:
    bool FormCloseQuery();

    db::Database& m_db;
    int m_siparisNo;
    QString m_fkilit;
    QString m_fsifre;
    QString m_kullanici;
    QLineEdit* m_edtSiparisNo;
    QPlainTextEdit* m_mmSebep;
    QLineEdit* m_edtSifre;
};
