#pragma once

#include "tests/support/fixture.h"

#include <QString>

// An order database whose approval queue holds only the orders a test
// writes (the demo's waiting orders are marked transferred first).
struct KuyrukDb {
    TestOrderDb t;

    KuyrukDb();

    struct Siparis {
        QString cari = QStringLiteral("B1001");
        QString durum = QStringLiteral("H"); // onaylanmis
        QString kilitli = QStringLiteral("H");
        QString kilitSifre;
        QString kilitSebep;
        QString hata;
        QString plasiyer; // empty: sent by the customer
        int kalem = 1;
        double tutar = 100;
    };
    // Writes the order and its lines; answers the order number.
    int ekle(const Siparis& s);
    QString alan(int siparisNo, const QString& kolon);
};
