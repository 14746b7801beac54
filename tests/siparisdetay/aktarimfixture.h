#pragma once

#include "app/core/common/scriptedmessenger.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tpropertiesfields.h"
#include "backoffice/core/aktarim/siparisaktarimi.h"
#include "backoffice/core/netsisislemleri.h"
#include "tests/support/fixture.h"

#include <QTemporaryDir>
#include <array>

// A fresh order database with the ERP tables, our own products and customers,
// the Netsis routines over the embedded automation library, the settings and
// the staff member of sales support.
//   Products: TST-1 (list 100, VAT 20), TST-2 (list 50, VAT 10), ABC (list 10,
//   VAT 20); purchase prices 60, 40, 8.
//   Customers: TDUZ (no condition code, branch 1), TKOS (condition code TK:
//   TST-1 at 80 with 45 days on branch 1).
class AktarimFixture {
    TestOrderDb m_db;
    QTemporaryDir m_print;

public:
    struct Kalem {
        Kalem(QString stok, double miktar, double brut, std::array<double, 6> isk = {}, double kdv = 20)
            : stok(std::move(stok)), miktar(miktar), brut(brut), isk(isk), kdv(kdv) {}
        QString stok;
        double miktar;
        double brut;
        std::array<double, 6> isk;
        double kdv;
    };

    AktarimFixture();

    db::Database& db() { return m_db.db(); }
    QString path() const { return m_db.path(); }
    QString printFolder() const { return m_print.path(); }
    QVariant scalar(const QString& sql, const db::ParamList& params = {}) { return m_db.scalar(sql, params); }
    QVariant siparisAlani(int siparisNo, const QString& alan);

    // A waiting order of `cari` on branch 1 with its lines; answers its number.
    int siparisEkle(const QString& cari, const QList<Kalem>& kalemler, const QString& notu = {},
                    const QString& kilitli = QStringLiteral("H"));

    NetsisConnectionSettings ayarlar() const;
    netsis::KernelFactory kernelFactory() const;
    SiparisAktarimi::Baglam baglam();

    TPropertiesFields props;
    TProgramUser user;
    NetsisIslemleri islemler;
    ScriptedMessenger mesajlar;
};
