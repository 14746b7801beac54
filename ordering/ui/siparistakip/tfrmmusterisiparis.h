#pragma once

#include "app/core/db/query.h"

#include <QDialog>

class GridView;
class TProgramUser;

// Stock-based order balances ("Müşteri Sipariş Bakiyeleri"): every
// customer's open order lines of the product `fStokKodu`, set by the caller
// before showing.
class TfrmMusteriSiparis : public QDialog {
    Q_OBJECT
public:
    TfrmMusteriSiparis(db::Database& dbSirket, QWidget* parent = nullptr);

    QString fStokKodu;

    GridView* grid() const { return m_grid; }
    const db::Query& qryStok() const { return m_qryStok; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    db::Query m_qryStok;
    GridView* m_grid;
};

// Customer-based order balances ("Müşteri bazında sipariş bakiyeleri"): all
// open order lines of the current customer.
class TfrmMusteriSiparisCari : public QDialog {
    Q_OBJECT
public:
    TfrmMusteriSiparisCari(db::Database& dbSirket, const TProgramUser& user, QWidget* parent = nullptr);

    GridView* grid() const { return m_grid; }
    const db::Query& qrySiparisBakiye() const { return m_qrySiparisBakiye; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    const TProgramUser& m_user;
    db::Query m_qrySiparisBakiye;
    GridView* m_grid;
};
