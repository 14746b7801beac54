/*
 * Registers ap_PlasiyerBildirim. It reads the TB_PLASIYER_BILDIRIM notifications meant for
 * everyone (empty PLASIYER_KODU) or for the representatives whose login code equals the user code
 * that BaglantiKaydi derives from the engine's program name.
 */
#include "orderdb/procedures/pazarlama.h"

#include "orderdb/engine/baglantikaydi.h"
#include "orderdb/engine/embeddedengine.h"
#include "orderdb/engine/procedures.h"
#include "orderdb/procedures/yardimci.h"

namespace orderdb {

namespace {

db::ResultSet plasiyerBildirim(ProcCall& call) {
    const QString kullanici = BaglantiKaydi::kullaniciKodu(call.engine().programName());
    // INCKEYNO breaks ties between notifications with the same TARIH, keeping the newest first.
    return call.query(QStringLiteral("SELECT BASLIK, ACIKLAMA FROM TB_PLASIYER_BILDIRIM"
                                     " WHERE PLASIYER_KODU = ''"
                                     "    OR PLASIYER_KODU IN (SELECT PLASIYER_KODU FROM tb_plasiyer"
                                     "                          WHERE plasiyer_giris_kodu = :KULLANICI)"
                                     " ORDER BY TARIH DESC, INCKEYNO DESC"),
                      {param("KULLANICI", kullanici)});
}

} // namespace

void registerPazarlamaProcedures(ProcedureRegistry& registry) {
    registry.add({QStringLiteral("ap_PlasiyerBildirim"), {}, plasiyerBildirim, false});
}

} // namespace orderdb
