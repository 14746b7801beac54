#pragma once

#include "app/core/rehber/kayitseti.h"

#include <QWidget>

class QPushButton;
namespace db {
class Database;
}

// The base of the simple record-editing windows: the edit query qryKayit
// and four buttons that insert, save, delete and cancel on it, enabled by the
// query's state (closed: none; editing or inserting: "Kaydet" and "Vazgeç";
// otherwise "Kayıt Ekle" and "Kayıt Sil"). Derived windows put their editors
// on pnlBase and their select into qryKayit. Enter moves to the next
// control; the window frees itself when closed.
class TBaseForm : public QWidget {
    Q_OBJECT
public:
    explicit TBaseForm(db::Database& dbSirket, QWidget* parent = nullptr);

    KayitSeti& qryKayit() { return m_kayit; }
    QWidget* pnlBase() const { return m_pnlBase; }

    void btnEkleClick() { m_kayit.insert(); }
    void btnKAYDETClick() { m_kayit.post(); }
    void btnVAZGECClick() { m_kayit.cancel(); }
    void btnSILClick() { m_kayit.remove(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void butonlariGuncelle();

    KayitSeti m_kayit;
    QWidget* m_pnlBase;
    QPushButton* m_btnEkle;
    QPushButton* m_btnKaydet;
    QPushButton* m_btnSil;
    QPushButton* m_btnVazgec;
};
