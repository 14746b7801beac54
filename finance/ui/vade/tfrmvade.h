#pragma once

#include "finance/core/vade/vadehesabi.h"

#include <QDialog>

class GridView;
class QDateEdit;
class QDoubleSpinBox;
class QPushButton;

// "Vade Tarihi Hesaplama": the average due date of payments entered one by
// one, in memory only. Leaving the amount adds a payment; "Baz Tarih
// Değiştir" lets the base date be changed once and recalculates every row.
class TFrmVade : public QDialog {
    Q_OBJECT
public:
    explicit TFrmVade(QWidget* parent = nullptr);
    ~TFrmVade() override;

    const VadeHesabi& hesap() const { return m_hesap; }

    // The handlers, as the buttons and editors call them.
    void numTutarExit();
    void dtBAZExit();
    void btnBazDegistirClick();
    void btnTemizleClick();
    void SatirSilClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDateTime baz() const;
    void tutariBirak();
    void tabloyuGoster(int odak = 0); // focuses that row (bounded)
    void ozetiGoster();
    void girisiSifirla();

    VadeHesabi m_hesap;
    bool m_bazDegisiyor = false;
    QDateEdit* m_dtBAZ;
    QDateEdit* m_dtVade;
    QDoubleSpinBox* m_numTutar;
    GridView* m_grid;
    QDoubleSpinBox* m_numOrtGun;
    QDateEdit* m_dtOrtVade;
    QDoubleSpinBox* m_numToplam;
};

class TfrmListeMain;

// The toolbar's "Ortalama Vade Hesabı": a new calculator, shown modally and freed.
void btnVadeClick(QWidget* parent);
// Wires the main window's `btnVade` to btnVadeClick.
void vadeHesabiniBagla(TfrmListeMain& main);
