#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace db {
class Database;
class DataSet;
} // namespace db

// "Hata Açıklama Ekranı": the server's error text of an order whose transfer
// into the ERP failed; "Tekrar Dene" puts the order back into the approval
// queue, "İptal" closes.
class TfrmHataAciklama : public QDialog {
    Q_OBJECT
public:
    // Shows HATAACK of the query's current row; "Tekrar Dene" updates the
    // order of that row (SIPARIS_NO) on `dbSirket`.
    TfrmHataAciklama(const db::DataSet& qrySiparisKontrol, db::Database& dbSirket, QWidget* parent = nullptr);

private:
    void btnTekrarDeneClick();

    db::Database& m_dbSirket;
    int m_siparisNo;
};

// "Hata  Göster" of the approval queue's grid menu: opens TfrmHataAciklama
// modally when the current order's transfer failed ("X"); does nothing
// otherwise. Answers whether the window was shown.
bool HataGster1Click(const db::DataSet& qrySiparisKontrol, db::Database& dbSirket, QWidget* parent);
