/*
 * Wraps the Netsis kernel for the back office: a kernel from the injected factory, a company
 * opened per branch with the stored settings, and static helpers that work on a raw kernel and
 * company. NetsisSession opens the kernel, then the company. Its destructor closes the company
 * before dropping the kernel. Some failures are shown through UyariGoster and swallowed; others
 * are thrown as db::DbError.
 */
#include "backoffice/core/netsisislemleri.h"

#include "app/core/common/messages.h"
#include "app/core/db/dberror.h"

const QString NetsisIslemleri::AbortText = QStringLiteral("İşlem iptal edildi.");

namespace {

// Turns a null kernel into a DbError, so no helper dereferences null.
netsis::IKernel& requireKernel(netsis::IKernel* kernel) {
    if (!kernel)
        throw db::DbError(QStringLiteral("Netsis çekirdeği oluşturulmadı."));
    return *kernel;
}

} // namespace

NetsisIslemleri::NetsisIslemleri(netsis::KernelFactory factory, NetsisConnectionSettings settings)
    : m_factory(std::move(factory)), m_settings(std::move(settings)) {}

// A missing factory and a factory that throws DbError take the same path. The cause is shown once,
// runFailed is set, and the caller gets AbortText rather than the cause.
std::unique_ptr<netsis::IKernel> NetsisIslemleri::KernelCreate(bool& runFailed) {
    try {
        if (!m_factory)
            throw db::DbError(QStringLiteral("Netsis otomasyon kütüphanesi tanımlı değil."));
        return m_factory();
    } catch (const db::DbError& e) {
        UyariGoster(QStringLiteral("NetopenX ayarları bulunamıyor...") + e.message(), uyDikkat);
        runFailed = true;
        throw db::DbError(AbortText);
    }
}

void NetsisIslemleri::KernelClose(std::unique_ptr<netsis::IKernel>& kernel) {
    kernel.reset();  // releasing a reference calls nothing and cannot fail
}

std::unique_ptr<netsis::ISirket> NetsisIslemleri::SirketCreate(netsis::IKernel* kernel, int subeKodu) {
    try {
        return requireKernel(kernel).OpenCompany(netsis::SqlServerDatabase, m_settings.companyDatabase,
                                                 m_settings.databaseUser, m_settings.databasePassword,
                                                 m_settings.netsisUser, m_settings.netsisPassword, subeKodu);
    } catch (const db::DbError& e) {
        UyariGoster(QStringLiteral("Netsis Hata : ") + e.message(), uyDikkat);
        return nullptr;
    }
}

void NetsisIslemleri::SirketClose(std::unique_ptr<netsis::ISirket>& sirket) {
    if (!sirket)
        return;
    // Moving the pointer out first empties the caller's pointer before CloseCompany runs. A
    // throwing close still destroys the company, and a repeated call returns early.
    std::unique_ptr<netsis::ISirket> closing = std::move(sirket);
    closing->CloseCompany();
}

// The number comes from a throwaway sales order document, which is released before the number is
// returned.
QString NetsisIslemleri::GetFaturaNo(netsis::IKernel* kernel, netsis::ISirket* sirket, const QString& seri) {
    QString numara;
    try {
        std::unique_ptr<netsis::IDocument> belge =
            requireKernel(kernel).NewDocument(sirket, netsis::DocumentKind::SalesOrder);
        numara = belge->NextNumber(seri);
    } catch (const db::DbError& e) {
        throw db::DbError(QStringLiteral("Numara Alınamadı. Hata mesaji: %1").arg(e.message()));
    }
    return numara;
}

// ISNULL turns a NULL flag into 'H', so only a stored 'E' yields true.
bool NetsisIslemleri::KosulKontrol(netsis::IKernel* kernel, netsis::ISirket* sirket, int subeKodu) {
    std::unique_ptr<netsis::IQuery> sorgu = requireKernel(kernel).NewQuery(sirket);
    sorgu->Open(
        QStringLiteral("SELECT ISNULL(C_YEDEK16,'H') as C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU =") +
        QString::number(subeKodu));
    return sorgu->FieldByName(QStringLiteral("C_YEDEK16")).AsText() == QLatin1String("E");
}

// Cuts at the first "_K": "AB_K1_K2" gives "AB". A code without "_K" comes back unchanged.
QString NetsisIslemleri::ReelCode(const QString& stokKodu) {
    const qsizetype at = stokKodu.indexOf(QLatin1String("_K"));
    return at < 0 ? stokKodu : stokKodu.left(at);
}

void NetsisIslemleri::SiparisBas(netsis::IKernel* kernel, netsis::ISirket* sirket, const QString& belgeNo,
                                 const QString& cariKodu) {
    try {
        std::unique_ptr<netsis::IPrinter> yazici = requireKernel(kernel).NewPrinter(sirket);
        yazici->Print(netsis::DocumentKind::SalesOrder, belgeNo, cariKodu);
    } catch (const db::DbError& e) {
        UyariGoster(QStringLiteral("Hata: ") + e.message(), uyDikkat);
    }
}

// A destructor must not throw, so a close failure is only logged and the kernel is still dropped.
NetsisSession::~NetsisSession() {
    try {
        NetsisIslemleri::SirketClose(m_sirket);
    } catch (const db::DbError& e) {
        // The action's own failure, if any, is the one that matters.
        qWarning("Netsis şirketi kapatılamadı: %s", e.what());
    }
    NetsisIslemleri::KernelClose(m_kernel);
}

// SirketCreate can return null without throwing, so an opened session may have a kernel and a null
// sirket().
void NetsisSession::open(int subeKodu) {
    m_kernel = m_islemler.KernelCreate(m_runFailed);
    m_sirket = m_islemler.SirketCreate(m_kernel.get(), subeKodu);
}
