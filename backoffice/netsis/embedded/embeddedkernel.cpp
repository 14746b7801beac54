/*
 * Implements the ERP kernel directly over the company database. OpenCompany checks the database
 * login and the ERP user against stored digests, then builds the shared company state on a lent
 * connection or on one made by the configured connector. Documents, queries and printers are
 * created from that state through companyOf. Each opened company gets a fresh UUID session that
 * its number reservations are kept under.
 */
#include "backoffice/netsis/embedded/embeddedkernel.h"

#include "app/core/common/sifre.h"
#include "app/core/db/dberror.h"
#include "app/core/db/query.h"
#include "app/core/db/trace.h"
#include "backoffice/netsis/embedded/company.h"
#include "backoffice/netsis/embedded/document.h"
#include "backoffice/netsis/embedded/printer.h"

#include <QUuid>

namespace netsis {

namespace {

using embedded::companyOf;
using embedded::CompanyPtr;

// Compares the stored SIFRE_OZETI with SifreOzeti of the typed password, ignoring the letter case
// of the digest text.
bool matchesDigest(const db::Query& q, const QString& password) {
    return q.fieldByName(QStringLiteral("SIFRE_OZETI"))
               .asString()
               .compare(SifreOzeti(password), Qt::CaseInsensitive) == 0;
}

// What the company database and the ERP check before a company opens.
void checkLogins(db::Database& db, const QString& databaseUser, const QString& databasePassword,
                 const QString& netsisUser, const QString& netsisPassword) {
    // An unknown user and a wrong password raise the same error, carrying 28000 and 18456.
    db::Query login(db, QStringLiteral("SELECT SIFRE_OZETI FROM TBLVTKULLANICI WHERE KULLANICI_ADI = :AD"));
    login.setParam(QStringLiteral("AD"), databaseUser);
    login.open();
    if (login.isEmpty() || !matchesDigest(login, databasePassword))
        throw db::DbError(QStringLiteral("'%1' kullanıcısı için oturum açılamadı.").arg(databaseUser),
                          QStringLiteral("28000"), 18456);
    db::Query user(
        db, QStringLiteral("SELECT SIFRE_OZETI, AKTIF FROM TBLNETKULLANICI WHERE KULLANICI_ADI = :AD"));
    user.setParam(QStringLiteral("AD"), netsisUser);
    user.open();
    if (user.isEmpty() || !matchesDigest(user, netsisPassword))
        throw db::DbError(QStringLiteral("Netsis kullanıcı adı veya şifresi hatalı."));
    // AKTIF is checked only after the password matched, and any value but 'E' refuses the user.
    if (user.fieldByName(QStringLiteral("AKTIF")).asString() != QLatin1String("E"))
        throw db::DbError(QStringLiteral("Netsis kullanıcısı kullanıma kapalı: %1").arg(netsisUser));
}

class EmbeddedQuery : public IQuery {
public:
    explicit EmbeddedQuery(CompanyPtr company) : m_company(std::move(company)) {}

    // Each Open or Execute replaces the previous query, so later field reads come from the latest
    // statement only.
    void Open(const QString& sql) override {
        m_query = std::make_unique<db::Query>(m_company->database(), sql);
        m_query->open();
    }
    void Execute(const QString& sql) override {
        m_query = std::make_unique<db::Query>(m_company->database(), sql);
        m_query->execute();
    }
    NetsisField FieldByName(const QString& name) const override {
        // Reading a field before any Open or Execute throws instead of dereferencing null.
        if (!m_query)
            throw db::DbError(QStringLiteral("Sorgu açılmadı: %1 alanı okunamaz.").arg(name));
        return NetsisField(m_query->fieldByName(name).value());
    }

private:
    CompanyPtr m_company;
    std::unique_ptr<db::Query> m_query;
};

class EmbeddedKernel : public IKernel {
public:
    explicit EmbeddedKernel(EmbeddedOptions options) : m_options(std::move(options)) {}

    std::unique_ptr<ISirket> OpenCompany(int databaseKind, const QString& companyDatabase,
                                         const QString& databaseUser, const QString& databasePassword,
                                         const QString& netsisUser, const QString& netsisPassword,
                                         int branchCode) override {
        // Only SqlServerDatabase is accepted, and other kinds throw before any connection is made.
        if (databaseKind != SqlServerDatabase)
            throw db::DbError(QStringLiteral("Desteklenmeyen veritabanı tipi: %1").arg(databaseKind));
        auto state = std::make_shared<embedded::CompanyState>();
        // A lent connection takes precedence over the connector. The company then never closes it.
        if (m_options.connection) {
            state->db = m_options.connection;
        } else if (m_options.connector) {
            state->ownConnection = std::make_unique<db::Database>(QStringLiteral("netsis"));
            state->ownConnection->setEngine(
                m_options.connector({databaseKind, companyDatabase, databaseUser, databasePassword}));
            // Statement tracing is set from the environment before the connection opens.
            state->ownConnection->setTrace(db::StatementTrace::fromEnvironment());
            state->ownConnection->open();
            state->db = state->ownConnection.get();
        } else {
            throw db::DbError(QStringLiteral("Şirket veritabanına ulaşma yolu tanımlı değil."));
        }
        try {
            checkLogins(*state->db, databaseUser, databasePassword, netsisUser, netsisPassword);
        } catch (...) {
            if (state->ownConnection)
                state->ownConnection->close();
            throw;
        }
        state->branch = branchCode;
        state->netsisUser = netsisUser;
        // The session is set, and open last, only after the checks pass. From here on companyOf
        // accepts the company.
        state->session = QUuid::createUuid().toString(QUuid::WithoutBraces);
        state->open = true;
        return std::make_unique<embedded::EmbeddedCompany>(std::move(state));
    }

    std::unique_ptr<IDocument> NewDocument(ISirket* company, DocumentKind kind) override {
        return std::make_unique<embedded::EmbeddedDocument>(companyOf(company), kind);
    }
    std::unique_ptr<IQuery> NewQuery(ISirket* company) override {
        return std::make_unique<EmbeddedQuery>(companyOf(company));
    }
    std::unique_ptr<IPrinter> NewPrinter(ISirket* company) override {
        return std::make_unique<embedded::EmbeddedPrinter>(companyOf(company), m_options.printFolder,
                                                           m_options.printerName);
    }

private:
    EmbeddedOptions m_options;
};

} // namespace

std::unique_ptr<IKernel> createEmbeddedKernel(EmbeddedOptions options) {
    return std::make_unique<EmbeddedKernel>(std::move(options));
}

KernelFactory embeddedKernelFactory(EmbeddedOptions options) {
    // The factory holds its own copy of the options, so each call builds a separate kernel with
    // the same settings.
    return [options]() -> std::unique_ptr<IKernel> { return createEmbeddedKernel(options); };
}

} // namespace netsis
