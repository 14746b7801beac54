#pragma once

#include "backoffice/netsis/netsis.h"

// How the client opens the ERP company. The company database and the ERP
// user come from the installation and the login; the database user is an
// installation setting whose default is the login every installation used.
struct NetsisConnectionSettings {
    QString companyDatabase; // AktarimSirketi
    QString databaseUser = QStringLiteral("UMABQPGQ");
    QString databasePassword;
    QString netsisUser;     // TicarisetUser
    QString netsisPassword; // TicarisetPassword
};

// The Netsis routines the transfer, order detail, closing and merging share.
// The main window owns one and delegates to it. Messages go through
// UyariGoster; failures are db::DbError.
class NetsisIslemleri {
public:
    // The text of the failure that ends an action after KernelCreate has shown its message.
    static const QString AbortText;

    NetsisIslemleri(netsis::KernelFactory factory, NetsisConnectionSettings settings);

    const NetsisConnectionSettings& settings() const { return m_settings; }
    void setSettings(NetsisConnectionSettings settings) { m_settings = std::move(settings); }

    // Creates the kernel. On failure shows "NetopenX ayarları bulunamıyor..."
    // with the component's text, sets `runFailed` and throws AbortText.
    std::unique_ptr<netsis::IKernel> KernelCreate(bool& runFailed);
    // Drops the kernel; never fails.
    static void KernelClose(std::unique_ptr<netsis::IKernel>& kernel);
    // Opens the company of the branch. On failure shows "Netsis Hata : " with
    // the text and returns null: the action's next call then fails.
    std::unique_ptr<netsis::ISirket> SirketCreate(netsis::IKernel* kernel, int subeKodu);
    // Closes the company when there is one, and drops it.
    static void SirketClose(std::unique_ptr<netsis::ISirket>& sirket);
    // The next number of the series for a sales order; failures become
    // "Numara Alınamadı. Hata mesaji: ...".
    static QString GetFaturaNo(netsis::IKernel* kernel, netsis::ISirket* sirket, const QString& seri);
    // True when the branch prices with conditions.
    static bool KosulKontrol(netsis::IKernel* kernel, netsis::ISirket* sirket, int subeKodu);
    // The stock code the ERP knows: the part before the first "_K".
    static QString ReelCode(const QString& stokKodu);
    // Prints a sales order; a failure is shown as "Hata: ..." and goes no further.
    static void SiparisBas(netsis::IKernel* kernel, netsis::ISirket* sirket, const QString& belgeNo,
                           const QString& cariKodu);

private:
    netsis::KernelFactory m_factory;
    NetsisConnectionSettings m_settings;
};

// The kernel and company of one Netsis action, closed when the action ends,
// also after a failure. Declare documents, queries and printers after it so
// they are released first.
class NetsisSession {
public:
    explicit NetsisSession(NetsisIslemleri& islemler) : m_islemler(islemler) {}
    ~NetsisSession();
    NetsisSession(const NetsisSession&) = delete;
    NetsisSession& operator=(const NetsisSession&) = delete;

    // KernelCreate, then SirketCreate for the branch (see there for failures).
    void open(int subeKodu);
    netsis::IKernel* kernel() const { return m_kernel.get(); }
    netsis::ISirket* sirket() const { return m_sirket.get(); }
    bool runFailed() const { return m_runFailed; }

private:
    NetsisIslemleri& m_islemler;
    std::unique_ptr<netsis::IKernel> m_kernel;
    std::unique_ptr<netsis::ISirket> m_sirket;
    bool m_runFailed = false;
};
