/*
 * Wraps the basket's database work on the company connection. SepetKapsami fixes which rows a
 * statement covers. SepetSorgulari keeps one stored-procedure data set for ap_Sepet, which ac
 * rebinds and reopens; toplamlar reads its output parameters afterwards. The other methods run
 * single update or EXEC statements to tick, delete and move rows. siparisSatiriGuncelle uses the
 * caller's transaction when one is active and otherwise opens and commits its own.
 */
#include "ordering/core/sepet/sepetsorgulari.h"

#include "app/core/db/database.h"
#include "app/core/db/dberror.h"
#include "app/core/db/query.h"
#include "app/core/session/tprogramuser.h"

#include <optional>

namespace sepet {

using db::ParamDir;
using db::ParamType;

SepetKapsami SepetKapsami::kullanicidan(const TProgramUser& user, bool tumu) {
    // An unset code is the empty text, never NULL: a NULL would match no row.
    return {user.CariKodu, user.Plasiyermi,
            user.PlasiyerKodu.isNull() ? QStringLiteral("") : user.PlasiyerKodu, user.TerninalNo, tumu};
}

SepetSorgulari::SepetSorgulari(db::Database& dbSirket)
    : m_db(dbSirket), m_sp(std::make_unique<db::StoredProc>(dbSirket)) {
    // Set once here; ac reuses the same object, so the time-out holds for every reopening.
    m_sp->setCommandTimeout(90);
}

SepetSorgulari::~SepetSorgulari() = default;

void SepetSorgulari::ac(const SepetKapsami& k) {
    // Closing and clearing first means a reopened basket carries no parameters or rows from the
    // previous scope.
    m_sp->close();
    m_sp->clearParams();
    m_sp->setProcName(QStringLiteral("ap_Sepet"));
    m_sp->addParam(QStringLiteral("@CARIKOD"), ParamType::String, ParamDir::Input, k.cariKodu);
    m_sp->addParam(QStringLiteral("@PLASIYERMI"), ParamType::String, ParamDir::Input, k.plasiyermi);
    m_sp->addParam(QStringLiteral("@PLASIYERKODU"), ParamType::String, ParamDir::Input, k.plasiyerKodu);
    m_sp->addParam(QStringLiteral("@TERMINALNO"), ParamType::Integer, ParamDir::Input, k.terminalNo);
    m_sp->addParam(QStringLiteral("@TUMU"), ParamType::Boolean, ParamDir::Input, k.tumu);
    // The four outputs start at 0.0 and are filled by the procedure; toplamlar reads them after
    // this open.
    for (const char* ad : {"@BRUTTUTAR", "@SATIRISK", "@TOPLAMISK", "@KDV"})
        m_sp->addParam(QLatin1String(ad), ParamType::Float, ParamDir::Output, 0.0);
    m_sp->open();
}

db::ResultSetPtr SepetSorgulari::sonuc() const {
    return m_sp->result();
}
bool SepetSorgulari::acik() const {
    return m_sp->isOpen();
}
bool SepetSorgulari::bos() const {
    // A closed data set counts as empty, so callers need not check acik first.
    return !m_sp->isOpen() || m_sp->isEmpty();
}

SepetToplamlari SepetSorgulari::toplamlar() const {
    SepetToplamlari t;
    t.brutTutar = m_sp->param(QStringLiteral("@BRUTTUTAR")).asFloat();
    t.satirIsk = m_sp->param(QStringLiteral("@SATIRISK")).asFloat();
    t.toplamIsk = m_sp->param(QStringLiteral("@TOPLAMISK")).asFloat();
    t.kdv = m_sp->param(QStringLiteral("@KDV")).asFloat();
    return t;
}

void SepetSorgulari::onayYaz(qint64 incKeyNo, int onay) {
    db::Query q(m_db, QStringLiteral("update tb_sepet set sp_onay=:sp_onay where inckeyno=:inckeyno"));
    q.setParam(QStringLiteral("sp_onay"), ParamType::Integer, onay);
    q.setParam(QStringLiteral("inckeyno"), ParamType::Integer, incKeyNo);
    q.execute();
}

void SepetSorgulari::tumunuSec(const SepetKapsami& k, bool onay) {
    QStringList sql{QStringLiteral("update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu")};
    // With `tumu` the customer's whole basket is covered; otherwise only rows with this user's rep
    // flag, rep code and terminal number.
    if (!k.tumu)
        sql << QStringLiteral(
            "and plasiyermi=:plasiyermi and plasiyer_kodu=:plasiyer_kodu and terminal_no=:terminal_no");
    db::Query q(m_db);
    q.setSql(sql);
    q.setParam(QStringLiteral("onay"), ParamType::Integer, onay ? 1 : 0);
    q.setParam(QStringLiteral("cari_kodu"), ParamType::String, k.cariKodu);
    // These parameters are bound only when their placeholders are in the text.
    if (!k.tumu) {
        q.setParam(QStringLiteral("plasiyermi"), ParamType::String, k.plasiyermi);
        q.setParam(QStringLiteral("plasiyer_kodu"), ParamType::String, k.plasiyerKodu);
        q.setParam(QStringLiteral("terminal_no"), ParamType::Integer, k.terminalNo);
    }
    q.execute();
}

void SepetSorgulari::satirSil(qint64 incKeyNo) {
    db::Query q(m_db, QStringLiteral("EXEC ap_SepetDeleteID :KEY"));
    q.setParam(QStringLiteral("KEY"), ParamType::Integer, incKeyNo);
    q.execute();
}

void SepetSorgulari::sepetSil(const SepetKapsami& k) {
    db::Query q(m_db,
                QStringLiteral("EXEC ap_SepetDelete :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU"));
    q.setParam(QStringLiteral("CARIKOD"), ParamType::String, k.cariKodu);
    q.setParam(QStringLiteral("PLASIYERMI"), ParamType::String, k.plasiyermi);
    q.setParam(QStringLiteral("PLASIYERKODU"), ParamType::String, k.plasiyerKodu);
    q.setParam(QStringLiteral("TERMINALNO"), ParamType::Integer, k.terminalNo);
    q.setParam(QStringLiteral("TUMU"), ParamType::Boolean, k.tumu);
    q.execute();
}

std::optional<SepetSorgulari::Cari> SepetSorgulari::cariBul(const QString& cariKod,
                                                            const QString& cariPlasiyerKodu) {
    db::Query q(m_db);
    QStringList sql{QStringLiteral("SELECT CARI_KOD,CARI_ISIM FROM TB_CARISABIT WHERE CARI_KOD=:CARIKOD")};
    // With a rep code the customer must also belong to that rep; an empty code searches every
    // customer.
    if (!cariPlasiyerKodu.isEmpty())
        sql << QStringLiteral("AND PLASIYER_KODU =:PLASIYERKODU");
    q.setSql(sql);
    q.setParam(QStringLiteral("CARIKOD"), ParamType::String, cariKod);
    if (!cariPlasiyerKodu.isEmpty())
        q.setParam(QStringLiteral("PLASIYERKODU"), ParamType::String, cariPlasiyerKodu);
    q.open();
    // No row means an unknown code, or one outside the rep's customers, and answers nothing.
    if (q.isEmpty())
        return std::nullopt;
    return Cari{q.fieldByName(QStringLiteral("CARI_KOD")).asString(),
                q.fieldByName(QStringLiteral("CARI_ISIM")).asString()};
}

void SepetSorgulari::cariDegistir(const QString& eskiCariKod, const QString& yeniCariKod,
                                  const QString& plasiyerKodu, bool tumSepet) {
    db::Query q(m_db,
                QStringLiteral("EXEC ap_SepetCariDegisim :EskiCariKod,:YeniCariKod,:PLASIYERKODU,:TumSepet"));
    q.setParam(QStringLiteral("EskiCariKod"), ParamType::String, eskiCariKod);
    q.setParam(QStringLiteral("YeniCariKod"), ParamType::String, yeniCariKod);
    q.setParam(QStringLiteral("PLASIYERKODU"), ParamType::String, plasiyerKodu);
    q.setParam(QStringLiteral("TumSepet"), ParamType::Boolean, tumSepet);
    q.execute();
}

void SepetSorgulari::siparisSatiriGuncelle(qint64 incKeyNo, double miktar, const std::array<double, 6>& isk) {
    std::optional<db::Transaction> tx;
    // A transaction is opened only when none is active; inside the caller's transaction, commit
    // and rollback stay with the caller.
    if (!m_db.inTransaction())
        tx.emplace(m_db);
    db::Query q(m_db);
    q.setSql(QStringList{QStringLiteral("update  tb_siparisdetay set"), QStringLiteral("miktar=:miktar,"),
                         QStringLiteral("ISK1 =:ISK1,"), QStringLiteral("ISK2 =:ISK2,"),
                         QStringLiteral("ISK3 =:ISK3,"), QStringLiteral("ISK4 =:ISK4,"),
                         QStringLiteral("ISK5 =:ISK5,"), QStringLiteral("ISK6 =:ISK6"),
                         QStringLiteral("where"), QStringLiteral("inckeyno =:inckeyno")});
    q.setParam(QStringLiteral("miktar"), ParamType::Float, miktar);
    for (int i = 0; i < 6; ++i)
        q.setParam(QStringLiteral("ISK%1").arg(i + 1), ParamType::Float, isk[size_t(i)]);
    q.setParam(QStringLiteral("inckeyno"), ParamType::Integer, incKeyNo);
    // The throw comes before the commit, so a transaction opened here is left uncommitted.
    if (q.execute() == 0) // the line is gone: nothing was written
        throw db::DbError(QStringLiteral("Sipariş satırı bulunamadı: %1").arg(incKeyNo));
    if (tx)
        tx->commit();
}

} // namespace sepet
