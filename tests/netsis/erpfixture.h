#pragma once

#include "backoffice/core/netsisislemleri.h"
#include "backoffice/netsis/embedded/embeddedkernel.h"
#include "tests/support/fixture.h"

#include <QTemporaryDir>

// A fresh order database with the ERP tables, a few cards of our own, and the
// Netsis routines over the embedded automation library writing into it.
//   TST-1: list price 100, VAT 20; TST-2: list price 50, VAT 10.
//   TCARI: condition code TK (TST-1 at 80 with 45 days on branch 1; an expired
//   condition for TST-2). DCARI: no condition code.
class ErpFixture {
    TestOrderDb m_db; // first: the members below are built from it
    QTemporaryDir m_print;

public:
    ErpFixture();

    db::Database& db() { return m_db.db(); }
    QString path() const { return m_db.path(); }
    QString printFolder() const { return m_print.path(); }
    QVariant scalar(const QString& sql, const db::ParamList& params = {}) { return m_db.scalar(sql, params); }
    // Runs SQLite text on the file as it is (triggers and such for tests).
    void native(const QString& sql);

    netsis::EmbeddedOptions options() const;
    NetsisIslemleri islemler;

    static NetsisConnectionSettings demoSettings();
};

// The text of a PDF file, through pdftotext; empty when the tool is missing.
QString pdfText(const QString& path);

// Each call and release that reaches the kernel, in order, for the tests of the
// routines that open and close it.
class LoggingKernel : public netsis::IKernel {
public:
    LoggingKernel(std::unique_ptr<netsis::IKernel> inner, QStringList& log)
        : m_inner(std::move(inner)), m_log(log) {}
    ~LoggingKernel() override;

    std::unique_ptr<netsis::ISirket> OpenCompany(int databaseKind, const QString& companyDatabase,
                                                 const QString& databaseUser, const QString& databasePassword,
                                                 const QString& netsisUser, const QString& netsisPassword,
                                                 int branchCode) override;
    std::unique_ptr<netsis::IDocument> NewDocument(netsis::ISirket* company,
                                                   netsis::DocumentKind kind) override;
    std::unique_ptr<netsis::IQuery> NewQuery(netsis::ISirket* company) override;
    std::unique_ptr<netsis::IPrinter> NewPrinter(netsis::ISirket* company) override;

private:
    std::unique_ptr<netsis::IKernel> m_inner;
    QStringList& m_log;
};
