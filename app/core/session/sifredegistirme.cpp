/*
 * Changes the logged-in account's stored password digest and checks a typed password against it.
 * Customer kinds keep one digest per terminal, in twelve columns of their tb_carisabit row found
 * by cari_kod. Every other kind keeps one digest in tb_plasiyer, found by the login code. degistir
 * validates the three inputs, reads the stored digest and compares it with SifreOzeti of the old
 * password without regard to case; only then does it write SifreOzeti of the new one.
 */
#include "app/core/session/sifredegistirme.h"

#include "app/core/common/sifre.h"
#include "app/core/db/dberror.h"
#include "app/core/db/query.h"
#include "app/core/session/tprogramuser.h"

namespace {
const char* const kTumSifreler =
    "select sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8,sifre9,sifre10,sifre11,sifre12 from tb_carisabit";
}

// Kinds 0, 3 and 4 count as customers. Kind 1, kind 2 and any other value go to tb_plasiyer.
bool SifreDegistirme::musteriHesabi() const {
    const int t = m_user.KullaniciTipi;
    return t == 0 || t == 3 || t == 4;
}

// Throws rather than returning a column, so the name spliced into SQL text can only be sifre1 to
// sifre12. For a customer on terminal 0, the select in degistir throws before anything is written.
QString SifreDegistirme::terminalKolonu() const {
    // The terminal number picks one of twelve columns; anything else has no password.
    if (m_user.TerninalNo < 1 || m_user.TerninalNo > 12)
        throw db::DbError(QStringLiteral("Terminal numarası geçersiz: %1").arg(m_user.TerninalNo));
    return QStringLiteral("sifre%1").arg(m_user.TerninalNo);
}

SifreDegistirme::Sonuc SifreDegistirme::degistir(const QString& eski, const QString& yeni, const QString& tekrar) {
    const QString bos = QStringLiteral("Şifre Boş Bırakılamaz");
    if (eski.isEmpty())
        return {false, bos, EskiSifre};
    if (yeni.isEmpty())
        return {false, bos, YeniSifre};
    if (tekrar.isEmpty())
        return {false, bos, SifreTekrari};
    if (tekrar != yeni)
        return {false, QStringLiteral("Şifreler Uyuşmuyor...."), SifreTekrari};
    if (eski == yeni)
        return {false, QStringLiteral("Aynı Şifreyi koyamazsınız. Farklı şifre yazınız..."), YeniSifre};

    db::Query q(m_db);
    QString kayitli;
    if (musteriHesabi()) {
        q.setSql(QString::fromLatin1(kTumSifreler) + QStringLiteral(" where cari_kod=:cari_kod"));
        q.setParam(QStringLiteral("cari_kod"), m_user.CariKodu);
        q.open();
        kayitli = q.fieldByName(terminalKolonu()).asString();
    } else {
        q.setSql(QStringLiteral("select sifre from tb_plasiyer where plasiyer_giris_kodu=:kodu"));
        q.setParam(QStringLiteral("kodu"), m_user.KullaniciKodu);
        q.open();
        kayitli = q.fieldByName(QStringLiteral("sifre")).asString();
    }
    // An account with no row fails with the same message and focus as a wrong old password.
    if (q.isEmpty() || kayitli.compare(SifreOzeti(eski), Qt::CaseInsensitive) != 0)
        return {false, QStringLiteral("Eski şifreniz doğru değil. Tekrar deneyiniz..."), EskiSifre};

    db::Query u(m_db);
    if (musteriHesabi()) {
        u.setSql(QStringLiteral("update tb_carisabit set ") + terminalKolonu() + QStringLiteral("=:sifre where cari_kod=:cari_kod"));
        u.setParam(QStringLiteral("cari_kod"), m_user.CariKodu);
    } else {
        u.setSql(QStringLiteral("update tb_plasiyer set sifre=:sifre where plasiyer_giris_kodu=:kodu"));
        u.setParam(QStringLiteral("kodu"), m_user.KullaniciKodu);
    }
    u.setParam(QStringLiteral("sifre"), SifreOzeti(yeni));
    u.execute();
    return {true, QStringLiteral("Şifreniz başarıyla değiştirildi...."), Yok};
}

std::optional<bool> SifreDegistirme::hesapSifresiDogru(const QString& sifre) {
    db::Query q(m_db, QString::fromLatin1(kTumSifreler) + QStringLiteral("\n WHERE tb_carisabit.cari_kod=:cari_kod"));
    q.setParam(QStringLiteral("cari_kod"), m_user.KullaniciKodu);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return q.fieldByName(terminalKolonu()).asString().compare(SifreOzeti(sifre), Qt::CaseInsensitive) == 0;
}
