#include "orderdb/engine/procedures.h"
#include "orderdb/procedures/katalogarama.h"
#include "orderdb/procedures/pazarlama.h"
#include "orderdb/procedures/sepet.h"
#include "orderdb/procedures/siparis.h"

namespace orderdb {

// Procedures that SQL cannot say are written in C++ and registered here, one
// registration function per subject as they arrive.
void registerNativeProcedures(ProcedureRegistry& registry) {
    registerKatalogProcedures(registry);
    registerSepetProcedures(registry);
    registerSiparisProcedures(registry);
    registerPazarlamaProcedures(registry);
}

} // namespace orderdb
