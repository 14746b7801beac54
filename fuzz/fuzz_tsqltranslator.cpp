// The T-SQL translation of the embedded engine, fed any statement text: it
// either translates or refuses with db::DbError, never anything else.

#include "app/core/db/dberror.h"
#include "orderdb/engine/tsqltranslator.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const orderdb::Translation t = orderdb::translateTSql(text);
        if (t.kind == orderdb::Translation::Kind::Exec && t.procedure.isEmpty())
            __builtin_trap(); // an EXEC without a procedure to dispatch to
    } catch (const db::DbError&) {
    }
    return 0;
}
