/*
 * Builds and runs the statements that write basket rows. The insert and update texts are assembled
 * on each call, and one helper binds the writer's columns for both. satirYaz picks between them by
 * reading the customer's row for the product under an update lock. sepeteYaz wraps that choice in
 * its own transaction. bakiyeyiSepeteYaz records the cancellation of an order remainder and
 * inserts its basket row in one transaction, and returns early when the row already exists.
 * satirYaz and kilitliSatir expect the caller to have opened the transaction, since the lock lasts
 * only as long as it does.
 */
#include "ordering/core/sepetekle/sepetkaydi.h"

#include "app/core/db/query.h"
#include "app/core/session/tprogramuser.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

namespace sepet {

// The parameter names here must match those bound by satirEkle and yazanParametreleri, so renaming
// a column means changing both places.
QString sepetInsertSql() {
    return QStringList{QStringLiteral("insert into tb_sepet"),
                       QStringLiteral("(cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_"
                                      "isk,kayit_id,sp_not,OZELFIYAT)"),
                       QStringLiteral("values"),
                       QStringLiteral("(:cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,:terminal_"
                                      "no,:cep_isk,:kayit_id,:sp_not,:OZELFIYAT)")}
        .join(QLatin1Char('\n'));
}

// The update is keyed on inckeyno alone, so it never changes cari_kodu or stok_kodu; the key comes
// from the locked row that kilitliSatir found.
QString sepetUpdateSql() {
    return QStringList{QStringLiteral("update tb_sepet set"),
                       QStringLiteral("miktar=:miktar,"),
                       QStringLiteral("cep_isk=:cep_isk,"),
                       QStringLiteral("plasiyermi=:plasiyermi,"),
                       QStringLiteral("plasiyer_kodu=:plasiyer_kodu,"),
                       QStringLiteral("terminal_no=:terminal_no,"),
                       QStringLiteral("kayit_id=:kayit_id,"),
                       QStringLiteral("sp_not =:sp_not,"),
                       QStringLiteral("OZELFIYAT =:OZELFIYAT"),
                       QStringLiteral("where"),
                       QStringLiteral("inckeyno =:inckeyno")}
        .join(QLatin1Char('\n'));
}

namespace {

// The writer's columns shared by the insert and the update.
void yazanParametreleri(db::Query& q, const TProgramUser& user, const SepetYazimi& y) {
    // Only the columns both statements share are bound here; each caller adds cari_kodu and
    // stok_kodu (insert) or inckeyno (update) itself.
    q.setParam(QStringLiteral("miktar"), db::ParamType::Float, y.miktar);
    q.setParam(QStringLiteral("plasiyermi"), db::ParamType::String, user.Plasiyermi);
    q.setParam(QStringLiteral("plasiyer_kodu"), db::ParamType::String, user.PlasiyerKodu);
    q.setParam(QStringLiteral("terminal_no"), db::ParamType::Integer, user.TerninalNo);
    q.setParam(QStringLiteral("cep_isk"), db::ParamType::Float, y.cepIsk);
    // The writer's code comes from the session on every write, so an update replaces whoever wrote
    // the row before with the current writer.
    q.setParam(QStringLiteral("kayit_id"), db::ParamType::String, user.yazanKodu());
    // A longer note is stored cut rather than refused: a 40-character note keeps its first 35
    // characters.
    q.setParam(QStringLiteral("sp_not"), db::ParamType::String, y.spNot.left(35));
    q.setParam(QStringLiteral("OZELFIYAT"), db::ParamType::Float, y.ozelFiyat);
}

// Inserts without looking for an existing row, so callers must already have seen, under the lock,
// that there is none.
void satirEkle(db::Database& db, const TProgramUser& user, const SepetYazimi& y) {
    db::Query q(db, sepetInsertSql());
    q.setParam(QStringLiteral("cari_kodu"), db::ParamType::String, user.CariKodu);
    q.setParam(QStringLiteral("stok_kodu"), db::ParamType::String, y.stokKodu);
    yazanParametreleri(q, user, y);
    q.execute();
}

} // namespace

std::optional<SepetSatiri> kilitliSatir(db::Database& db, const QString& cariKodu, const QString& stokKodu) {
    // UPDLOCK with HOLDLOCK makes a second writer's identical read wait until this transaction
    // ends, so only one of two concurrent adders finds no row and inserts. Only the first matching
    // row is read.
    db::Query q(db);
    q.setSql(
        QStringList{QStringLiteral("SELECT inckeyno,miktar,cep_isk,kayit_id,sp_not,OZELFIYAT from tb_sepet "
                                   "WITH (UPDLOCK, HOLDLOCK) where stok_kodu=:stok_kodu"),
                    QStringLiteral("and cari_kodu=:cari_kodu")});
    q.setParam(QStringLiteral("stok_kodu"), db::ParamType::String, stokKodu);
    q.setParam(QStringLiteral("cari_kodu"), db::ParamType::String, cariKodu);
    q.open();
    // No row yields nothing, which satirYaz takes as "insert".
    if (q.eof())
        return std::nullopt;
    SepetSatiri s;
    s.inckeyno = q.fieldByName(QStringLiteral("inckeyno")).asInteger();
    s.miktar = q.fieldByName(QStringLiteral("miktar")).asFloat();
    s.cepIsk = q.fieldByName(QStringLiteral("cep_isk")).asFloat();
    s.kayitId = q.fieldByName(QStringLiteral("kayit_id")).asString();
    s.spNot = q.fieldByName(QStringLiteral("sp_not")).asString();
    s.ozelFiyat = q.fieldByName(QStringLiteral("OZELFIYAT")).asFloat();
    return s;
}

YazimSonucu satirYaz(db::Database& db, const TProgramUser& user, const SepetYazimi& yazim) {
    // The row found now wins over what the caller saw earlier: another user
    // may have added the product, or deleted the row, in the meantime.
    const auto var = kilitliSatir(db, user.CariKodu, yazim.stokKodu);
    if (!var) {
        satirEkle(db, user, yazim);
        return YazimSonucu::Eklendi;
    }
    // The quantity is set, not added: a row holding 5 and a write of 3 leaves 3. The note,
    // discount and special price are likewise overwritten.
    db::Query q(db, sepetUpdateSql());
    yazanParametreleri(q, user, yazim);
    q.setParam(QStringLiteral("inckeyno"), db::ParamType::Integer, var->inckeyno);
    q.execute();
    return YazimSonucu::Guncellendi;
}

YazimSonucu sepeteYaz(db::Database& db, const TProgramUser& user, const SepetYazimi& yazim) {
    // The commit comes only after satirYaz returns, so an exception from the look-up or the write
    // skips it.
    db::Transaction t(db);
    const YazimSonucu sonuc = satirYaz(db, user, yazim);
    t.commit();
    return sonuc;
}

BakiyeEklemeSonucu bakiyeyiSepeteYaz(db::Database& db, const TProgramUser& user,
                                     const SiparisBakiyesi& bakiye, const QDate& bugun) {
    db::Transaction t(db);
    // The check runs before anything is written, so this early return leaves no cancellation
    // record behind.
    if (kilitliSatir(db, user.CariKodu, bakiye.stokKodu))
        return BakiyeEklemeSonucu::SepetteVar;

    db::Query islem(db);
    islem.setSql(QStringList{QStringLiteral("INSERT INTO tb_siparisbakiyeislem"),
                             QStringLiteral("(cari_kod,islem_tarih,stok_kodu,siparis_no,kalan_miktar,islem,"
                                            "durum,ACIKLAMA,KAYITID,TERMINALNO)"),
                             QStringLiteral("VALUES"),
                             QStringLiteral("(:cari_kod,:islem_tarih,:stok_kodu,:siparis_no,:kalan_miktar,:"
                                            "islem,:durum,:ACIKLAMA,:KAYITID,:TERMINALNO)")});
    islem.setParam(QStringLiteral("cari_kod"), db::ParamType::String, user.CariKodu);
    // The record carries the day only, at midnight of the given date.
    islem.setParam(QStringLiteral("islem_tarih"), db::ParamType::DateTime, QDateTime(bugun, QTime(0, 0)));
    islem.setParam(QStringLiteral("stok_kodu"), db::ParamType::String, bakiye.stokKodu);
    islem.setParam(QStringLiteral("siparis_no"), db::ParamType::String, bakiye.fisNo);
    islem.setParam(QStringLiteral("kalan_miktar"), db::ParamType::Float, bakiye.kalanMiktar);
    islem.setParam(QStringLiteral("islem"), db::ParamType::String, QStringLiteral("IPTAL"));
    islem.setParam(QStringLiteral("durum"), db::ParamType::String, QStringLiteral("A"));
    islem.setParam(QStringLiteral("ACIKLAMA"), db::ParamType::String, QStringLiteral("Sepete eklendi."));
    islem.setParam(QStringLiteral("KAYITID"), db::ParamType::String, user.yazanKodu());
    islem.setParam(QStringLiteral("TERMINALNO"), db::ParamType::Integer, user.TerninalNo);
    islem.execute();

    // The row takes the remaining quantity, with the pocket discount and special price at the
    // SepetYazimi defaults of 0. The note marks where the row came from.
    SepetYazimi y;
    y.stokKodu = bakiye.stokKodu;
    y.miktar = bakiye.kalanMiktar;
    y.spNot = QStringLiteral("Sipariş Bakiyeden");
    // A plain insert is enough here because the check at the start already found no row under the
    // lock.
    satirEkle(db, user, y);
    t.commit();
    return BakiyeEklemeSonucu::Eklendi;
}

QString genelSayi(double deger) {
    // Uses the Turkish decimal comma without grouping and up to 15 significant digits, so 1234.5
    // is shown as "1234,5" and 1000000 as "1000000".
    QLocale tr(QLocale::Turkish, QLocale::Turkey);
    tr.setNumberOptions(QLocale::OmitGroupSeparator);
    return tr.toString(deger, 'g', 15);
}

} // namespace sepet
