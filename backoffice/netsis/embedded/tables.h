#pragma once

#include "backoffice/netsis/netsis.h"

namespace netsis::embedded {

// Where the ERP keeps a document kind.
struct KindTables {
    QString ftirsip; // the kind's code in the ERP tables
    QString headerTable;
    QString lineTable;
    QString title; // printed title
};

// Throws db::DbError for a kind the ERP tables here do not hold.
const KindTables& tablesOf(DocumentKind kind);

} // namespace netsis::embedded
