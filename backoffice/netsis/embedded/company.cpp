/*
 * Ties an open company's connection and number-reservation session to its lifetime. close releases
 * the session's reservations and then closes an owned connection, destruction closes without
 * throwing, and companyOf hands out the shared state only while it is open.
 */
#include "backoffice/netsis/embedded/company.h"

#include "app/core/db/dberror.h"
#include "backoffice/netsis/embedded/numbering.h"

namespace netsis::embedded {

db::Database& CompanyState::database() {
    if (!open)
        throw db::DbError(QStringLiteral("Şirket kapalı."));
    return *db;
}

void CompanyState::close() {
    if (!open)
        return;
    open = false;
    // The guard closes the owned connection on scope exit even when releaseSession throws. A lent
    // connection (own is null) stays open.
    struct Closer {
        db::Database* own;
        ~Closer() {
            if (own)
                own->close();
        }
    } closer{ownConnection.get()};
    Numbering::releaseSession(*db, session);
}

EmbeddedCompany::~EmbeddedCompany() {
    try {
        m_state->close();
    } catch (const db::DbError& e) {
        // Released without CloseCompany and the connection failed: the held
        // numbers expire on their own.
        qWarning("Netsis şirketi kapatılamadı: %s", e.what());
    }
}

void EmbeddedCompany::CloseCompany() {
    m_state->close();
}

CompanyPtr companyOf(ISirket* company) {
    auto* embedded = dynamic_cast<EmbeddedCompany*>(company);
    if (!embedded)
        throw db::DbError(QStringLiteral("Şirket açılmamış."));
    if (!embedded->state()->open)
        throw db::DbError(QStringLiteral("Şirket kapalı."));
    return embedded->state();
}

} // namespace netsis::embedded
