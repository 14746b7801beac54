/*
 * Builds a temporary order database seeded with two stock cards, two customer cards and two
 * condition prices, plus a NetsisIslemleri whose embedded kernel opens that same file and prints
 * into a temporary folder. It also gives a pdftotext wrapper and LoggingKernel, a wrapper around a
 * kernel that appends each call it forwards and its own destruction to a string list owned by the
 * test. Companies opened through LoggingKernel are wrapped so their close is logged, and unwrap
 * hands the inner company back before any call reaches the wrapped kernel.
 */
#include "tests/netsis/erpfixture.h"

#include "app/core/common/sifre.h"
#include "orderdb/engine/embeddedengine.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Logs CloseCompany before forwarding it; inner is public so unwrap can reach the company the real
// kernel created.
class LoggingCompany : public netsis::ISirket {
public:
    LoggingCompany(std::unique_ptr<netsis::ISirket> inner, QStringList& log)
        : inner(std::move(inner)), m_log(log) {}
    void CloseCompany() override {
        m_log << QStringLiteral("CloseCompany");
        inner->CloseCompany();
    }
    // Owns the real company, so destroying the wrapper destroys it.
    std::unique_ptr<netsis::ISirket> inner;

private:
    // Refers to the test's log, which must outlive every wrapper.
    QStringList& m_log;
};

// The inner kernel only knows its own companies, so a wrapper is replaced by its inner one; any
// other pointer, null included, is returned unchanged.
netsis::ISirket* unwrap(netsis::ISirket* company) {
    auto* logging = dynamic_cast<LoggingCompany*>(company);
    return logging ? logging->inner.get() : company;
}

} // namespace

// islemler is built from options(), which reads m_db and m_print, so those members must stay
// declared before islemler. The rows give TCARI condition TK: TST-1 at 80 with 45 days and no end
// date, and TST-2 at 40 ending on its BITTARIH.
ErpFixture::ErpFixture() : islemler(netsis::embeddedKernelFactory(options()), demoSettings()) {
    const QStringList rows = {
        QStringLiteral("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, SATIS_FIAT1, KDV_ORANI) VALUES "
                       "('TST-1', 'TEST BALATA', 100, 20)"),
        QStringLiteral("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, SATIS_FIAT1, KDV_ORANI) VALUES "
                       "('TST-2', 'TEST FİLTRE', 50, 10)"),
        QStringLiteral("INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM, CARI_IL, CARI_ILCE, KOSULKODU) "
                       "VALUES ('TCARI', 'TEST OTO PARÇA', 'ANKARA', 'OSTİM', 'TK')"),
        QStringLiteral("INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM, CARI_IL, CARI_ILCE) "
                       "VALUES ('DCARI', 'DÜZ FİYAT OTO', 'İZMİR', 'BORNOVA')"),
        QStringLiteral("INSERT INTO TBLKOSULFIYAT (KOSULKODU, STOK_KODU, SUBE_KODU, FIYAT, ODEGUN, BASTARIH) "
                       "VALUES ('TK', 'TST-1', 1, 80, 45, '2024-01-01 00:00:00.000')"),
        QStringLiteral(
            "INSERT INTO TBLKOSULFIYAT (KOSULKODU, STOK_KODU, SUBE_KODU, FIYAT, ODEGUN, BASTARIH, BITTARIH) "
            "VALUES ('TK', 'TST-2', 1, 40, 30, '2024-01-01 00:00:00.000', '2024-06-30 00:00:00.000')"),
    };
    // Statements run in order and nothing here catches a failing insert.
    for (const QString& sql : rows)
        db().execute(sql);
}

// The settings the tests treat as valid; tests replace netsisPassword to make the company open
// fail.
NetsisConnectionSettings ErpFixture::demoSettings() {
    NetsisConnectionSettings s;
    s.companyDatabase = QStringLiteral("DEMOSIRKET");
    s.netsisUser = QStringLiteral("NETSIS");
    s.netsisPassword = QStringLiteral("netsis");
    return s;
}

// The connector captures the path by value and ignores the login, so every company login opens a
// new EmbeddedEngine on the fixture's file.
netsis::EmbeddedOptions ErpFixture::options() const {
    netsis::EmbeddedOptions o;
    const QString file = m_db.path();
    o.connector = [file](const netsis::CompanyLogin&) {
        return std::make_unique<orderdb::EmbeddedEngine>(file);
    };
    o.printFolder = m_print.path();
    return o;
}

// The cast is unchecked, so this needs db() to be backed by an EmbeddedEngine.
void ErpFixture::native(const QString& sql) {
    static_cast<orderdb::EmbeddedEngine*>(db().engine())->executeNative(sql, {});
}

// Empty both when the tool is missing and when it prints nothing; "-layout" keeps columns and "-"
// sends the text to standard output, read after waiting up to 30 seconds.
QString pdfText(const QString& path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Logged on destruction, so the log shows the kernel released after any company close.
LoggingKernel::~LoggingKernel() {
    m_log << QStringLiteral("kernel released");
}

// The log line holds kind, company database, database user, Netsis user and branch, never the
// passwords; the three-string arg fills %2 to %4 in one pass.
std::unique_ptr<netsis::ISirket> LoggingKernel::OpenCompany(int databaseKind, const QString& companyDatabase,
                                                            const QString& databaseUser,
                                                            const QString& databasePassword,
                                                            const QString& netsisUser,
                                                            const QString& netsisPassword, int branchCode) {
    m_log << QStringLiteral("OpenCompany %1 %2 %3 %4 %5")
                 .arg(databaseKind)
                 .arg(companyDatabase, databaseUser, netsisUser)
                 .arg(branchCode);
    // The wrapper receives the log so a later CloseCompany lands in the same list after this line.
    return std::make_unique<LoggingCompany>(m_inner->OpenCompany(databaseKind, companyDatabase, databaseUser,
                                                                 databasePassword, netsisUser, netsisPassword,
                                                                 branchCode),
                                            m_log);
}

std::unique_ptr<netsis::IDocument> LoggingKernel::NewDocument(netsis::ISirket* company,
                                                              netsis::DocumentKind kind) {
    // The kind is logged as its integer, so SalesOrder appears as "NewDocument 7" in the session
    // test.
    m_log << QStringLiteral("NewDocument %1").arg(int(kind));
    return m_inner->NewDocument(unwrap(company), kind);
}

std::unique_ptr<netsis::IQuery> LoggingKernel::NewQuery(netsis::ISirket* company) {
    m_log << QStringLiteral("NewQuery");
    return m_inner->NewQuery(unwrap(company));
}

std::unique_ptr<netsis::IPrinter> LoggingKernel::NewPrinter(netsis::ISirket* company) {
    m_log << QStringLiteral("NewPrinter");
    return m_inner->NewPrinter(unwrap(company));
}
