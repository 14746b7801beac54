/*
 * Builds the parameters of the message procedures from the logged-in user, reads their first row
 * into a ReklamMesaji and records a message's display in tb_reklamdetay. mesajGetir and
 * mesaj2Getir reuse the caller's query, so each closes it and clears its parameters before setting
 * new text.
 */
#include "marketing/core/mesaj/reklammesaji.h"

#include "app/core/db/query.h"
#include "app/core/session/tprogramuser.h"

namespace pazarlama {

namespace {

void adresParametreleri(db::Query& q, const Adres& a) {
    q.setParam(QStringLiteral("PLAKODU"), a.plaKodu);
    q.setParam(QStringLiteral("CARIKOD"), a.cariKod);
}

// The two procedures name their columns in different case, so the caller passes the type and key
// column names; ACIKLAMA and RESIM are looked up the same way for both.
std::optional<ReklamMesaji> ilkSatir(db::Query& q, const QString& tipAlani, const QString& keyAlani) {
    q.open();
    if (q.eof())
        return std::nullopt;
    ReklamMesaji m;
    m.tip = q.fieldByName(tipAlani).asString();
    m.aciklama = q.fieldByName(QStringLiteral("ACIKLAMA")).asString();
    m.resim = q.fieldByName(QStringLiteral("RESIM")).value().toByteArray();
    m.inckeyno = q.fieldByName(keyAlani).asInteger();
    return m;
}

} // namespace

Adres adresle(const TProgramUser& user) {
    Adres a;
    // Only one of the two codes is filled; the other stays an empty string.
    if (user.isPlasiyer())
        a.plaKodu = user.PlasiyerKodu;
    else
        a.cariKod = user.CariKodu;
    a.terminalNo = user.TerninalNo;
    a.musteriId = user.isPlasiyer() ? user.PlasiyerKodu : user.CariKodu;
    return a;
}

std::optional<ReklamMesaji> mesajGetir(db::Query& q, const Adres& adres, const QString& yeri) {
    q.close();
    q.clearParams();
    q.setSql(QStringLiteral("EXEC ap_GetMessage :PLAKODU,:CARIKOD,:TERMINALNO,:YERI"));
    adresParametreleri(q, adres);
    // Sent as an integer parameter, as the advertisement id is in the display records.
    q.setParam(QStringLiteral("TERMINALNO"), db::ParamType::Integer, adres.terminalNo);
    q.setParam(QStringLiteral("YERI"), yeri);
    return ilkSatir(q, QStringLiteral("TIP"), QStringLiteral("INCKEYNO"));
}

std::optional<ReklamMesaji> mesaj2Getir(db::Query& q, const Adres& adres) {
    q.close();
    q.clearParams();
    q.setSql(QStringLiteral("EXEC ap_GetMessage2 :PLAKODU,:CARIKOD,:TERMINALNO"));
    adresParametreleri(q, adres);
    q.setParam(QStringLiteral("TERMINALNO"), db::ParamType::Integer, adres.terminalNo);
    return ilkSatir(q, QStringLiteral("tip"), QStringLiteral("inckeyno"));
}

void gosterimKaydet(db::Database& db, const Adres& adres, const QString& islem, int inckeyno) {
    db::Query q(db);
    // Compared exactly: only the text INSERT adds a row; any other value updates GOSTERIM_ZAMANI
    // on the rows matching id, terminal and customer.
    if (islem == QLatin1String("INSERT")) {
        q.setSql(QStringList{QStringLiteral("insert into tb_reklamdetay(reklam_id,terminal_no,musteri_id)"),
                             QStringLiteral("values(:reklam_id,:terminal_no,:musteri_id)")});
        q.setParam(QStringLiteral("reklam_id"), db::ParamType::Integer, inckeyno);
        q.setParam(QStringLiteral("terminal_no"), db::ParamType::Integer, adres.terminalNo);
        q.setParam(QStringLiteral("musteri_id"), adres.musteriId);
    } else {
        q.setSql(QStringLiteral("UPDATE TB_REKLAMDETAY SET GOSTERIM_ZAMANI = GETDATE() WHERE REKLAM_ID=:REKLAM_ID AND "
                                "TERMINAL_NO=:TERMINAL_NO AND MUSTERI_ID=:MUSTERI_ID"));
        q.setParam(QStringLiteral("REKLAM_ID"), db::ParamType::Integer, inckeyno);
        q.setParam(QStringLiteral("TERMINAL_NO"), db::ParamType::Integer, adres.terminalNo);
        q.setParam(QStringLiteral("MUSTERI_ID"), adres.musteriId);
    }
    q.execute();
}

} // namespace pazarlama
