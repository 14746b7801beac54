/*
 * Keeps remembered login passwords either in the platform credential store through QtKeychain or
 * in an in-memory table. Each store operation builds one keychain job keyed by the account under a
 * single service name. It runs the job through kasaIsiniCalistir, which reports success and, for
 * reads, the text.
 */
#include "app/core/session/sifrekasasi.h"

#include "app/core/session/kasaisi.h"

#include <qt6keychain/keychain.h>

namespace {

const QString kService = QStringLiteral("ParcaSiparis");

// The callback counts only NoError as success and copies text only from read jobs.
KasaCevabi runJob(QKeychain::Job* job) {
    return kasaIsiniCalistir<QKeychain::Job>(job, 5000, [](QKeychain::Job* j, KasaCevabi& c) {
        c.basarili = j->error() == QKeychain::NoError;
        if (auto* oku = qobject_cast<QKeychain::ReadPasswordJob*>(j))
            c.metin = oku->textData();
    });
}

class SistemKasasi : public SifreKasasi {
public:
    bool yaz(const QString& hesap, const QString& sifre) override {
        auto* job = new QKeychain::WritePasswordJob(kService);
        job->setInsecureFallback(false);  // never a file in clear
        job->setKey(hesap);
        job->setTextData(sifre);
        return runJob(job).basarili;
    }
    QString oku(const QString& hesap) override {
        auto* job = new QKeychain::ReadPasswordJob(kService);
        job->setKey(hesap);
        const KasaCevabi c = runJob(job);
        // A failed read and an absent entry both give an empty string.
        return c.basarili ? c.metin : QString();
    }
    void sil(const QString& hesap) override {
        auto* job = new QKeychain::DeletePasswordJob(kService);
        job->setKey(hesap);
        runJob(job);
    }
};

} // namespace

std::unique_ptr<SifreKasasi> sistemSifreKasasi() { return std::make_unique<SistemKasasi>(); }

bool BellekSifreKasasi::yaz(const QString& hesap, const QString& sifre) {
    if (!kullanilabilir)
        return false;
    m_kayit.insert(hesap, sifre);
    return true;
}

QString BellekSifreKasasi::oku(const QString& hesap) { return kullanilabilir ? m_kayit.value(hesap) : QString(); }

// Removes the entry even when kullanilabilir is false.
void BellekSifreKasasi::sil(const QString& hesap) { m_kayit.remove(hesap); }
