#pragma once

#include <QDialog>
#include <array>

class QLineEdit;
class QSpinBox;
namespace db {
class Database;
}

// "Stok Güncelleme": quantity and the six discounts of one line of a saved
// order (tb_siparisdetay). The opener sets fIncKeyNo and fills the fields.
// Closes with Accepted when the line was written, Rejected otherwise.
class TfrmSepetStokGuncel : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSepetStokGuncel(db::Database& dbSirket, QWidget* parent = nullptr);

    qint64 fIncKeyNo = 0;

    void setUrun(const QString& stokKodu, const QString& stokAdi, double brutFiat, double stokBakiye,
                 double koliAdedi);
    void setMiktar(double miktar);
    void setIskonto(int sira, double oran); // sira 1..6
    double miktar() const;
    double iskonto(int sira) const;

    void btnGuncelleClick();

private:
    db::Database& m_db;
    QLineEdit* m_edtStokKodu;
    QLineEdit* m_edtStokAdi;
    QLineEdit* m_numBrutFiat;
    QLineEdit* m_numStokBakiye;
    QLineEdit* m_numKoliAdedi;
    QSpinBox* m_numMiktar;
    std::array<QSpinBox*, 6> m_numISK{};
};
