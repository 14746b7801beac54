/*
 * Runs the equivalence-group statements and the basket write of the equivalents window. The two
 * open functions reuse the caller's query object: they close it, set new SQL and typed parameters,
 * and reopen it, so the caller keeps reading rows through it. Group numbering, membership changes
 * and the basket insert-or-update each run inside one db::Transaction. That transaction is
 * committed only after the last statement, so an exception before commit() leaves it uncommitted.
 */
#include "catalogue/core/muadil/muadilsorgulari.h"

#include "app/core/db/query.h"

namespace muadil {

void muadilStokAc(db::Query& qryMuadil, const QString& cariKodu, const QString& muadilId, bool plasiyer) {
    qryMuadil.close();
    qryMuadil.setSql(QStringLiteral("EXEC ap_MuadilStok :CARIKOD,:MUADILID,:ISPLASIYER"));
    qryMuadil.setParam(QStringLiteral("CARIKOD"), db::ParamType::String, cariKodu);
    qryMuadil.setParam(QStringLiteral("MUADILID"), db::ParamType::String, muadilId);
    qryMuadil.setParam(QStringLiteral("ISPLASIYER"), db::ParamType::Boolean, plasiyer);
    qryMuadil.open();
}

void hizliStokAc(db::Query& qryMuadil, const QString& metin, const QString& marka, const QString& muadilId) {
    qryMuadil.close();
    qryMuadil.setSql(QStringLiteral("EXEC ap_HizliStok :METIN,:MARKA,:MUADILID"));
    qryMuadil.setParam(QStringLiteral("METIN"), db::ParamType::String, metin);
    qryMuadil.setParam(QStringLiteral("MARKA"), db::ParamType::String, marka);
    qryMuadil.setParam(QStringLiteral("MUADILID"), db::ParamType::String, muadilId);
    qryMuadil.open();
}

QStringList markalar(db::Database& db) {
    db::Query q(db, QStringLiteral("EXEC ap_Marka"));
    q.open();
    QStringList out;
    // Unlike the criteria lists, no blank first item is added.
    for (q.first(); !q.eof(); q.next())
        out << q.fieldByName(QStringLiteral("MARKA")).asString();
    return out;
}

namespace {

void grubaYaz(db::Database& db, const QStringList& stokKodlari, int muid) {
    db::Query q(db, QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID=:MUID WHERE STOK_KODU =:KOD"));
    for (const QString& kod : stokKodlari) {
        // Both parameters are set afresh for each code before the UPDATE runs, one statement per
        // product; an empty list writes nothing.
        q.setParam(QStringLiteral("MUID"), db::ParamType::Integer, muid);
        q.setParam(QStringLiteral("KOD"), db::ParamType::String, kod);
        q.execute();
    }
}

} // namespace

int muadilYap(db::Database& db, const QStringList& stokKodlari) {
    db::Transaction t(db);
    // Read under an update lock on SQL Server (the embedded engine's write
    // transaction already holds the file), so two users making groups at the
    // same moment never get the same number.
    db::Query q(db, QStringLiteral("SELECT MAX(MUADILID) + 1 FROM TB_STOKSABIT WITH (UPDLOCK, HOLDLOCK)"));
    q.open();
    // The new number is one above the largest MUADILID in the table, e.g. a largest of 41 gives
    // 42, and that same number is written to every listed product.
    const int muid = q.isEmpty() ? 0 : q.result()->at(0, 0).toInt();
    grubaYaz(db, stokKodlari, muid);
    t.commit();
    return muid;
}

void muadildenCikar(db::Database& db, const QStringList& stokKodlari) {
    db::Transaction t(db);
    // Group 0 stands for no group; the statement runs once per code, so a code listed twice is
    // simply written twice.
    db::Query q(db, QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID=0 WHERE STOK_KODU =:KOD"));
    for (const QString& kod : stokKodlari) {
        q.setParam(QStringLiteral("KOD"), db::ParamType::String, kod);
        q.execute();
    }
    t.commit();
}

} // namespace muadil

#include "app/core/session/tprogramuser.h"

#include <cmath>

namespace muadil {

bool sepeteYaz(db::Database& db, const TProgramUser& user, const QString& stokKodu, int miktar) {
    db::Transaction t(db);
    db::Query bul(db);
    // The row is looked up by product and the session's customer code, under an update lock held
    // to the end of the transaction, so the read and the following write form one step.
    bul.setSql(QStringList{QStringLiteral("SELECT inckeyno,miktar,kayit_id,cep_isk,sp_not,OZELFIYAT from tb_sepet "
                                          "WITH (UPDLOCK, HOLDLOCK) where stok_kodu=:stok_kodu"),
                           QStringLiteral("and cari_kodu=:cari_kodu")});
    bul.setParam(QStringLiteral("stok_kodu"), db::ParamType::String, stokKodu);
    bul.setParam(QStringLiteral("cari_kodu"), db::ParamType::String, user.CariKodu);
    bul.open();
    // An empty lookup means insert; otherwise the found row's inckeyno is updated, so the quantity
    // is replaced, not added to.
    const bool yeni = bul.isEmpty();
    db::Query yaz(db);
    if (yeni) {
        yaz.setSql(QStringList{
            QStringLiteral("insert into tb_sepet"),
            QStringLiteral("(cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,kayit_id,sp_not,OZELFIYAT)"),
            QStringLiteral("values"),
            QStringLiteral("(:cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,:terminal_no,:cep_isk,:kayit_id,:sp_not,:OZELFIYAT)")});
        yaz.setParam(QStringLiteral("cari_kodu"), db::ParamType::String, user.CariKodu);
        yaz.setParam(QStringLiteral("stok_kodu"), db::ParamType::String, stokKodu);
        // A new row starts with no pocket discount, an empty note and no special price; the update
        // path instead copies these three back from the found row so they survive.
        yaz.setParam(QStringLiteral("cep_isk"), db::ParamType::Float, 0.0);
        yaz.setParam(QStringLiteral("sp_not"), db::ParamType::String, QString());
        yaz.setParam(QStringLiteral("OZELFIYAT"), db::ParamType::Float, 0.0);
    } else {
        yaz.setSql(QStringList{QStringLiteral("update tb_sepet set"), QStringLiteral("miktar=:miktar,"),
                               QStringLiteral("cep_isk=:cep_isk,"), QStringLiteral("plasiyermi=:plasiyermi,"),
                               QStringLiteral("plasiyer_kodu=:plasiyer_kodu,"), QStringLiteral("terminal_no=:terminal_no,"),
                               QStringLiteral("kayit_id=:kayit_id,"), QStringLiteral("sp_not =:sp_not,"),
                               QStringLiteral("OZELFIYAT =:OZELFIYAT"), QStringLiteral("where"),
                               QStringLiteral("inckeyno =:inckeyno")});
        yaz.setParam(QStringLiteral("cep_isk"), db::ParamType::Float, bul.fieldByName(QStringLiteral("cep_isk")).asFloat());
        yaz.setParam(QStringLiteral("sp_not"), db::ParamType::String, bul.fieldByName(QStringLiteral("sp_not")).asString());
        yaz.setParam(QStringLiteral("OZELFIYAT"), db::ParamType::Float,
                     bul.fieldByName(QStringLiteral("OZELFIYAT")).asFloat());
        yaz.setParam(QStringLiteral("inckeyno"), db::ParamType::Integer,
                     bul.fieldByName(QStringLiteral("inckeyno")).asInteger());
    }
    // These parameters are set on both paths: the quantity as a float, and the session's writer
    // fields, which overwrite the row's earlier values on update.
    yaz.setParam(QStringLiteral("miktar"), db::ParamType::Float, double(miktar));
    yaz.setParam(QStringLiteral("plasiyermi"), db::ParamType::String, user.Plasiyermi);
    yaz.setParam(QStringLiteral("plasiyer_kodu"), db::ParamType::String, user.PlasiyerKodu);
    yaz.setParam(QStringLiteral("terminal_no"), db::ParamType::Integer, user.TerninalNo);
    yaz.setParam(QStringLiteral("kayit_id"), db::ParamType::String, user.yazanKodu());
    yaz.execute();
    t.commit();
    return yeni;
}

bool minimumunKati(double miktar, double minimum) {
    // Both values are rounded up before the modulo, e.g. miktar 10 with minimum 2.5 becomes 10 %
    // 3, which is 1, so it fails; miktar 9 passes.
    const qint64 m = qint64(std::ceil(minimum));
    // A minimum of 0 or below would make the modulo divide by zero, so it accepts any quantity.
    if (m <= 0)
        return true;
    return qint64(std::ceil(miktar)) % m == 0;
}

} // namespace muadil
