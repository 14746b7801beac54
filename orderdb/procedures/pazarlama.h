#pragma once

namespace orderdb {

class ProcedureRegistry;

// Marketing content written in C++:
// - ap_PlasiyerBildirim (no parameters): the notifications of the connected
//   representative (the user code of the connection's name, see
//   TB_BAGLANTI) and those for every representative, newest first: BASLIK,
//   ACIKLAMA. A connection without a name gets only the ones for everyone.
void registerPazarlamaProcedures(ProcedureRegistry& registry);

} // namespace orderdb
