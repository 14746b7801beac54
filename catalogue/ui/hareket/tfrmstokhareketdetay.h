#pragma once

#include "app/core/db/resultset.h"

#include <QDialog>

// "Stok Hareket Detay": the price, discount and document fields of one
// movement line, read-only. Each field is a line edit named "edt" + the
// field name (edtSTHAR_NF, edtFISNO, ...), in two groups (grpFiyat, grpBelge).
class TFrmStokHareketDetay : public QDialog {
    Q_OBJECT
public:
    TFrmStokHareketDetay(db::ResultSetPtr satirlar, int satir, QWidget* parent = nullptr);
};
