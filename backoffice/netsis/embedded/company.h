#pragma once

#include "app/core/db/database.h"
#include "backoffice/netsis/netsis.h"

namespace netsis::embedded {

// The state an open company shares with the documents, queries and printers
// made for it: its connection (its own, or one it was lent), the branch and
// the ERP user.
struct CompanyState {
    std::unique_ptr<db::Database> ownConnection;
    db::Database* db = nullptr;
    int branch = 0;
    QString netsisUser;
    QString session; // identifies the numbers this company has been handed
    bool open = false;

    // The connection; throws when the company has been closed.
    db::Database& database();
    // Drops the session's number reservations and closes its own connection.
    void close();
};
using CompanyPtr = std::shared_ptr<CompanyState>;

class EmbeddedCompany : public ISirket {
public:
    explicit EmbeddedCompany(CompanyPtr state) : m_state(std::move(state)) {}
    ~EmbeddedCompany() override;
    void CloseCompany() override;
    const CompanyPtr& state() const { return m_state; }

private:
    CompanyPtr m_state;
};

// The state behind a company handed to the kernel; throws db::DbError when
// there is none (the company could not be opened) or it is closed.
CompanyPtr companyOf(ISirket* company);

} // namespace netsis::embedded
