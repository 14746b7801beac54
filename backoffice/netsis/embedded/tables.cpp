/*
 * Maps each document kind to its ERP code, header table, line table and printed title. The entries
 * are function statics, so a returned reference stays valid for the whole program.
 */
#include "backoffice/netsis/embedded/tables.h"

#include "app/core/db/dberror.h"

namespace netsis::embedded {

const KindTables& tablesOf(DocumentKind kind) {
    static const KindTables order{QStringLiteral("6"), QStringLiteral("TBLSIPAMAS"),
                                  QStringLiteral("TBLSIPATRA"), QStringLiteral("SATIŞ SİPARİŞİ")};
    static const KindTables dispatch{QStringLiteral("3"), QStringLiteral("TBLFATUIRS"),
                                     QStringLiteral("TBLSTHAR"), QStringLiteral("SATIŞ İRSALİYESİ")};
    switch (kind) {
    case DocumentKind::SalesOrder:
        return order;
    case DocumentKind::SalesDispatchNote:
        return dispatch;
    }
    // Reached when kind holds a value outside its two named members, for example one cast from an
    // int.
    throw db::DbError(QStringLiteral("Desteklenmeyen belge tipi: %1").arg(int(kind)));
}

} // namespace netsis::embedded
