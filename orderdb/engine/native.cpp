#include "orderdb/engine/procedures.h"
#include "orderdb/procedures/cariekstre.h"
#include "orderdb/procedures/katalogarama.h"
#include "orderdb/procedures/muadil.h"
#include "orderdb/procedures/pazarlama.h"
#include "orderdb/procedures/sepet.h"
#include "orderdb/procedures/siparis.h"
#include "orderdb/procedures/yaslandirma.h"
#include "orderdb/procedures/siparisdetaykalem.h"
#include "orderdb/procedures/siparistakip.h"

namespace orderdb {

// Procedures that SQL cannot say are written in C++ and registered here, one
// registration function per subject as they arrive.
void registerNativeProcedures(ProcedureRegistry& registry) {
    registerKatalogProcedures(registry);
    registerMuadilProcedures(registry);
    registerSepetProcedures(registry);
    registerSiparisProcedures(registry);
    registerYaslandirmaProcedures(registry);
    registerSiparisDetayProcedures(registry);
    registerCariEkstreProcedures(registry);
    registerSiparisTakipProcedures(registry);
    registerPazarlamaProcedures(registry);
}

} // namespace orderdb
