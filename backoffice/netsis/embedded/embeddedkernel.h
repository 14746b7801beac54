#pragma once

#include "app/core/db/database.h"
#include "backoffice/netsis/netsis.h"

namespace netsis {

// What OpenCompany was given to reach the company database.
struct CompanyLogin {
    int databaseKind = SqlServerDatabase;
    QString companyDatabase;
    QString databaseUser;
    QString databasePassword;
};

// Gives the engine of a company database; the composition root decides which
// (for the embedded order database: the order database's own file).
using CompanyConnector = std::function<std::unique_ptr<db::Engine>(const CompanyLogin&)>;

struct EmbeddedOptions {
    CompanyConnector connector;
    // When set, companies work on this connection instead of opening their
    // own, and a document saved while it is in a transaction becomes part of
    // that transaction. The embedded order database lets one connection write
    // at a time, so an action that holds a transaction on the order database
    // while it saves an ERP document must lend that connection here.
    db::Database* connection = nullptr;
    QString
        printFolder; // where Print writes its PDF files; empty: "Netsis Belgeleri" in the user's documents
    QString printerName; // when set, Print also sends the document to this printer
};

// The automation library's stand-in: writes orders and dispatch notes into the
// ERP tables of a database reached through the contract (db::Database), so it
// runs on any engine that holds those tables.
std::unique_ptr<IKernel> createEmbeddedKernel(EmbeddedOptions options);
KernelFactory embeddedKernelFactory(EmbeddedOptions options);

} // namespace netsis
