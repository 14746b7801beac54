#pragma once

#include <QHash>
#include <QString>
#include <memory>

// Where a remembered login password is kept: the operating system's
// credential store, never the ini file. When no store answers, the password
// is simply not remembered.
class SifreKasasi {
public:
    virtual ~SifreKasasi() = default;
    virtual bool yaz(const QString& hesap, const QString& sifre) = 0;  // false: not remembered
    virtual QString oku(const QString& hesap) = 0;                     // empty when none
    virtual void sil(const QString& hesap) = 0;
};

// The platform's store through QtKeychain (Secret Service, Keychain, Credential Manager).
std::unique_ptr<SifreKasasi> sistemSifreKasasi();

// A store in memory, for tests and for machines without a store.
class BellekSifreKasasi : public SifreKasasi {
public:
    bool yaz(const QString& hesap, const QString& sifre) override;
    QString oku(const QString& hesap) override;
    void sil(const QString& hesap) override;
    bool kullanilabilir = true;  // false: behaves like a machine without a store

private:
    QHash<QString, QString> m_kayit;
};
