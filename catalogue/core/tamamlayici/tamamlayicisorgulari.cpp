/*
 * Holds the statements for complementary-product groups: the groups live in tb_tamamlayici_urun
 * and their members in tb_tamamlayici_urundetay. Functions that take a db::Query& reuse a query
 * the caller owns: they close it, set new SQL and parameters, and reopen it so whatever reads that
 * query sees the new rows. The other functions run on a temporary query over the given
 * db::Database. Deleting a group and writing a member each run inside a db::Transaction, so their
 * steps commit together.
 */
#include "catalogue/core/tamamlayici/tamamlayicisorgulari.h"

#include "app/core/common/turkce.h"
#include "app/core/db/query.h"

namespace tamamlayici {

void urunGruplariAc(db::Query& qryTamamlayici, const QString& stokKodu) {
    // Closes the query before the SQL is swapped, so it is never open on the old statement while
    // the new one is set.
    qryTamamlayici.close();
    qryTamamlayici.setSql(QStringLiteral("select * from vw_tamamlayici_grupstok where stok_kodu=:stok_kodu"));
    qryTamamlayici.setParam(QStringLiteral("stok_kodu"), db::ParamType::String, stokKodu);
    qryTamamlayici.open();
}

QStringList grupUyeleri(db::Database& db, int tamamlayiciId) {
    db::Query q(db, QStringLiteral("select stok_kodu from tb_tamamlayici_urundetay where tamamlayici_id=:id"));
    q.setParam(QStringLiteral("id"), db::ParamType::Integer, tamamlayiciId);
    q.open();
    QStringList out;
    // Walks from first() to eof(), so an empty group gives an empty list.
    for (q.first(); !q.eof(); q.next())
        out << q.fieldByName(QStringLiteral("stok_kodu")).asString();
    return out;
}

QString uyeListesiMetni(const QStringList& stokKodlari) {
    QStringList tirnakli;
    for (const QString& kod : stokKodlari)
        tirnakli << u'\'' + TurkceCevir(kod).replace(u'\'', QStringLiteral("''")) + u'\'';
    return QStringLiteral(" (") + tirnakli.join(u',') + u')';
}

void gruplarAc(db::Query& qryTamamlayici) {
    qryTamamlayici.close();
    qryTamamlayici.setSql(QStringLiteral("SELECT * FROM tb_tamamlayici_urun ORDER BY aciklama"));
    qryTamamlayici.open();
}

void detayAc(db::Query& qryDetay, int tamamlayiciId) {
    qryDetay.close();
    qryDetay.setSql(QStringLiteral("SELECT *  FROM tb_tamamlayici_urundetay where tamamlayici_id=:tamamlayici_id"));
    qryDetay.setParam(QStringLiteral("tamamlayici_id"), db::ParamType::Integer, tamamlayiciId);
    qryDetay.open();
}

void stokAdlariAc(db::Query& qryStokAdi, int tamamlayiciId) {
    qryStokAdi.close();
    qryStokAdi.setSql(QStringLiteral(
        "SELECT  tamamlayici_id,tb_tamamlayici_urundetay.stok_kodu,Stok_adi  FROM tb_tamamlayici_urundetay,tb_stoksabit "
        "where  tb_tamamlayici_urundetay.stok_kodu=tb_stoksabit.stok_kodu and tamamlayici_id=:tamamlayici_id"));
    qryStokAdi.setParam(QStringLiteral("tamamlayici_id"), db::ParamType::Integer, tamamlayiciId);
    qryStokAdi.open();
}

int grupEkle(db::Database& db, const QString& aciklama) {
    // The insert and SCOPE_IDENTITY() run as one batch on the same query, so the id read back
    // belongs to this insert. open() is used rather than execute() because a row comes back.
    db::Query q(db, QStringLiteral("INSERT INTO tb_tamamlayici_urun (aciklama) VALUES (:aciklama);\n"
                                   "SELECT SCOPE_IDENTITY() AS tamamlayici_id"));
    q.setParam(QStringLiteral("aciklama"), db::ParamType::String, aciklama);
    q.open();
    return q.result()->at(0, 0).toInt();
}

void grupGuncelle(db::Database& db, int tamamlayiciId, const QString& aciklama) {
    db::Query q(db, QStringLiteral("UPDATE tb_tamamlayici_urun SET aciklama=:aciklama WHERE tamamlayici_id=:id"));
    q.setParam(QStringLiteral("aciklama"), db::ParamType::String, aciklama);
    q.setParam(QStringLiteral("id"), db::ParamType::Integer, tamamlayiciId);
    q.execute();
}

void grupSil(db::Database& db, int tamamlayiciId) {
    db::Transaction t(db);
    // Members are deleted first, so no member rows remain for a deleted group. Both deletes commit
    // together.
    for (const char* sql : {"DELETE FROM tb_tamamlayici_urundetay WHERE tamamlayici_id=:id",
                            "DELETE FROM tb_tamamlayici_urun WHERE tamamlayici_id=:id"}) {
        db::Query q(db, QString::fromLatin1(sql));
        q.setParam(QStringLiteral("id"), db::ParamType::Integer, tamamlayiciId);
        q.execute();
    }
    t.commit();
}

bool stokVar(db::Database& db, const QString& stokKodu) {
    db::Query q(db, QStringLiteral("select stok_kodu from tb_stoksabit where stok_kodu=:stok_kodu"));
    q.setParam(QStringLiteral("stok_kodu"), db::ParamType::String, stokKodu);
    q.open();
    // Uses isEmpty() on the result rather than eof(); any returned row counts as found.
    return !q.isEmpty();
}

bool uyeYaz(db::Database& db, int tamamlayiciId, const QString& eskiKod, const QString& stokKodu) {
    db::Transaction t(db);
    db::Query var(db, QStringLiteral("select stok_kodu from tb_tamamlayici_urundetay where tamamlayici_id=:id "
                                     "and stok_kodu=:stok_kodu"));
    var.setParam(QStringLiteral("id"), db::ParamType::Integer, tamamlayiciId);
    var.setParam(QStringLiteral("stok_kodu"), db::ParamType::String, stokKodu);
    var.open();
    // The check looks for the new code within the group, so renaming a member to its own code also
    // returns false. This return happens before commit(), with nothing written.
    if (!var.isEmpty())
        return false;
    db::Query q(db);
    // An empty eskiKod means a new member row. Otherwise the row holding eskiKod in this group is
    // renamed to stokKodu.
    if (eskiKod.isEmpty()) {
        q.setSql(QStringLiteral("INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (:id, :stok_kodu)"));
    } else {
        q.setSql(QStringLiteral("UPDATE tb_tamamlayici_urundetay SET stok_kodu=:stok_kodu WHERE tamamlayici_id=:id "
                                "and stok_kodu=:eski"));
        q.setParam(QStringLiteral("eski"), db::ParamType::String, eskiKod);
    }
    q.setParam(QStringLiteral("id"), db::ParamType::Integer, tamamlayiciId);
    q.setParam(QStringLiteral("stok_kodu"), db::ParamType::String, stokKodu);
    q.execute();
    t.commit();
    return true;
}

void uyeSil(db::Database& db, int tamamlayiciId, const QString& stokKodu) {
    // Removes only the one member row. The group row stays even when that was its last member.
    db::Query q(db, QStringLiteral("DELETE FROM tb_tamamlayici_urundetay WHERE tamamlayici_id=:id and stok_kodu=:stok_kodu"));
    q.setParam(QStringLiteral("id"), db::ParamType::Integer, tamamlayiciId);
    q.setParam(QStringLiteral("stok_kodu"), db::ParamType::String, stokKodu);
    q.execute();
}

} // namespace tamamlayici
