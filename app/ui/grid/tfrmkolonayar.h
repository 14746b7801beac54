#pragma once

#include "app/core/grid/kolonayarlari.h"
#include "app/core/grid/kolonayarsorgu.h"

#include <QDialog>
#include <functional>

class QDoubleSpinBox;
class QLineEdit;
class QTableWidget;
class TProperties;
namespace db {
class Database;
}

// The column settings dialog "Ayarlar": one check-box row per setting in
// kategori_ek_bilgiler (ticked 1, unticked 0; a setting the administrator
// locked (2) has no visible row and keeps its 2), the group "Sizin
// Fiyatınız" with the price column's caption and the two multipliers, and
// "Kaydet" / "İptal".
class TfrmKolonAyar : public QDialog {
    Q_OBJECT
public:
    // `iskKolonlari`: the captions of the seven discount columns (IskKolon1..7).
    TfrmKolonAyar(db::Database& db, const grid::KolonAyarSahibi& sahip, const QStringList& iskKolonlari,
                  QWidget* parent = nullptr);
    static QStringList iskKolonlari(const TProperties& props);

    // Runs after a save, before the dialog closes (GetGridValues).
    void setAfterSave(std::function<void()> fn) { m_afterSave = std::move(fn); }

    // The row of a setting (kl_...), -1 when unknown.
    int satirOf(const QString& alan) const;
    const grid::KolonAyarDegerleri& degerler() const { return m_degerler; }

private:
    void doldur();
    void btnKaydetClick();

    db::Database& m_db;
    grid::KolonAyarSahibi m_sahip;
    grid::KolonAyarDegerleri m_degerler;
    std::function<void()> m_afterSave;
    QTableWidget* m_satirlar;
    QLineEdit* m_baslik;
    QDoubleSpinBox* m_carpan;
    QDoubleSpinBox* m_iskCarpan;
    double m_carpanGosterilen = 0;     // what the boxes showed after the row was read
    double m_iskCarpanGosterilen = 0;
};
