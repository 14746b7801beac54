#include "app/core/session/sifrekasasi.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {

const QString kService = QStringLiteral("ParcaSiparis");

// QtKeychain's jobs are asynchronous; the login needs the answer at once.
bool runJob(QKeychain::Job& job) {
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    job.setAutoDelete(false);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError;
}

class SistemKasasi : public SifreKasasi {
public:
    bool yaz(const QString& hesap, const QString& sifre) override {
        QKeychain::WritePasswordJob job(kService);
        job.setInsecureFallback(false);  // never a file in clear
        job.setKey(hesap);
        job.setTextData(sifre);
        return runJob(job);
    }
    QString oku(const QString& hesap) override {
        QKeychain::ReadPasswordJob job(kService);
        job.setKey(hesap);
        return runJob(job) ? job.textData() : QString();
    }
    void sil(const QString& hesap) override {
        QKeychain::DeletePasswordJob job(kService);
        job.setKey(hesap);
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

void BellekSifreKasasi::sil(const QString& hesap) { m_kayit.remove(hesap); }
