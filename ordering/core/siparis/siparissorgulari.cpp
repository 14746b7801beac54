/*
 * Wraps the company database procedures used when sending an order: saving the order header,
 * recording a payment request, reading overdue debt, asking whether to redirect to payment, and
 * listing shipping types. Two helpers build the debt message and the payment address. Each wrapper
 * binds its parameters by name and reads the answer in the shape that procedure returns it.
 * SiparisKaydet alone picks its statement by engine kind.
 */
#include "ordering/core/siparis/siparissorgulari.h"

#include "app/core/db/query.h"
#include "app/core/grid/displayformat.h"

namespace siparis {

qint64 SiparisKaydet(db::Database& dbSirket, const SiparisBasligi& b) {
    // The send token is our embedded procedure's optional 13th parameter,
    // which answers the order's number; the distributor's server procedure
    // takes the twelve it has always taken.
    const bool anahtarli = dbSirket.kind() == db::EngineKind::Embedded;
    db::Query q(dbSirket);
    q.setSql(QStringList{
        QStringLiteral("EXEC ap_SiparisKaydetDepo :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,:SIPARISNOT,"),
        anahtarli ? QStringLiteral(":SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,:DEPOKODU,:GONDERIMID")
                  : QStringLiteral(":SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,:DEPOKODU")});
    q.setParam(QStringLiteral("CARIKOD"), db::ParamType::String, b.cariKodu);
    q.setParam(QStringLiteral("PLASIYERMI"), db::ParamType::String, b.plasiyermi);
    q.setParam(QStringLiteral("PLASIYERKODU"), db::ParamType::String, b.plasiyerKodu);
    q.setParam(QStringLiteral("TERMINALNO"), db::ParamType::Integer, b.terminalNo);
    q.setParam(QStringLiteral("TUMU"), db::ParamType::Boolean, b.tumu);
    q.setParam(QStringLiteral("SIPARISNOT"), db::ParamType::String, b.siparisNot);
    q.setParam(QStringLiteral("SEVKTIPI"), db::ParamType::String, b.sevkTipi);
    q.setParam(QStringLiteral("SEVKFIRMA"), db::ParamType::String, b.sevkFirma);
    q.setParam(QStringLiteral("GONDERENID"), db::ParamType::String, b.gonderenId);
    q.setParam(QStringLiteral("NAKLIYE"), db::ParamType::Boolean, b.nakliye);
    q.setParam(QStringLiteral("SUBEKODU"), db::ParamType::String, b.subeKodu);
    q.setParam(QStringLiteral("DEPOKODU"), db::ParamType::Integer, b.depoKodu);
    // On the server path there is no result to read, so 0 is returned in place of an order number.
    if (!anahtarli) {
        q.execute();
        return 0;
    }
    q.setParam(QStringLiteral("GONDERIMID"), db::ParamType::String, b.gonderimAnahtari);
    // open rather than execute because the procedure answers a row, and SIPARIS_NO is read from
    // it.
    q.open();
    return q.fieldByName(QStringLiteral("SIPARIS_NO")).asInteger();
}

qint64 OdemeIstekKaydet(db::Database& dbSirket, const SiparisBasligi& b, double tutar) {
    using T = db::ParamType;
    using D = db::ParamDir;
    db::StoredProc sp(dbSirket, QStringLiteral("ap_OdemeIstekKaydet"));
    // The call may run for up to 90 seconds before timing out.
    sp.setCommandTimeout(90);
    sp.addParam(QStringLiteral("@CARIKOD"), T::String, D::Input, b.cariKodu);
    sp.addParam(QStringLiteral("@PLASIYERMI"), T::String, D::Input, b.plasiyermi);
    sp.addParam(QStringLiteral("@PLASIYERKODU"), T::String, D::Input, b.plasiyerKodu);
    sp.addParam(QStringLiteral("@TERMINALNO"), T::Integer, D::Input, b.terminalNo);
    sp.addParam(QStringLiteral("@TUMU"), T::Boolean, D::Input, b.tumu);
    sp.addParam(QStringLiteral("@SIPARISNOT"), T::String, D::Input, b.siparisNot);
    // For a payment request, the shipping type and firm are sent empty whatever the header holds.
    sp.addParam(QStringLiteral("@SEVKTIPI"), T::String, D::Input, QString());
    sp.addParam(QStringLiteral("@SEVKFIRMA"), T::String, D::Input, QString());
    sp.addParam(QStringLiteral("@GONDERENID"), T::String, D::Input, b.gonderenId);
    // NAKLIYE goes as 1.0 or 0.0, and DEPOKODU as its decimal text, unlike the Boolean and Integer
    // that SiparisKaydet binds.
    sp.addParam(QStringLiteral("@NAKLIYE"), T::Float, D::Input, b.nakliye ? 1.0 : 0.0);
    sp.addParam(QStringLiteral("@SUBEKODU"), T::String, D::Input, b.subeKodu);
    sp.addParam(QStringLiteral("@DEPOKODU"), T::String, D::Input, QString::number(b.depoKodu));
    sp.addParam(QStringLiteral("@TUTAR"), T::Float, D::Input, tutar);
    sp.addParam(QStringLiteral("@ODEMENO"), T::Integer, D::Output, 0);
    sp.execProc();
    // The payment number is the output parameter's value, read after the call returns.
    return sp.param(QStringLiteral("@ODEMENO")).asInteger();
}

bool VadeGecmisBorcGetir(db::Database& dbSirket, const QString& cariKodu, int vadeGun, double altLimit,
                         double& tutar) {
    // The amount is reset first, so every false return leaves it at 0.
    tutar = 0;
    db::Query q(dbSirket, QStringLiteral("EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE"));
    q.setParam(QStringLiteral("CARIKOD"), db::ParamType::String, cariKodu);
    q.setParam(QStringLiteral("VADE"), db::ParamType::Integer, vadeGun);
    q.open();
    if (q.isEmpty())
        return false;
    const double s1 = q.fieldByName(QStringLiteral("S1")).asFloat();
    // The comparison is strict: with a lower limit of 100, a debt of 100 is not reported and
    // 100.01 is.
    if (s1 > altLimit) {
        tutar = s1;
        return true;
    }
    return false;
}

bool OdemeYonlendirmeGetir(db::Database& dbSirket, const QString& cariKodu, double toplam, bool nakliye,
                           bool plasiyer, double& tutar) {
    tutar = 0;
    db::Query q(dbSirket, QStringLiteral("EXEC ap_OdemeyeYonlendir :CARIKOD,:TUTAR,:NAKLIYE,:PLASIYERMI"));
    q.setParam(QStringLiteral("CARIKOD"), db::ParamType::String, cariKodu);
    q.setParam(QStringLiteral("TUTAR"), db::ParamType::Float, toplam);
    q.setParam(QStringLiteral("NAKLIYE"), db::ParamType::Boolean, nakliye);
    q.setParam(QStringLiteral("PLASIYERMI"), db::ParamType::Boolean, plasiyer);
    q.open();
    const db::ResultSetPtr r = q.result();
    // The answer needs at least one row with two columns: a redirect flag, then an amount.
    if (!r || r->rowCount() == 0 || r->columnCount() < 2)
        return false;
    const QVariant ilk = r->at(0, 0);
    // A text flag counts as yes only for "1" or "true" in any case, so "0" or "yes" mean no; other
    // types go through toBool.
    const bool yonlendir = ilk.typeId() == QMetaType::QString
                               ? (ilk.toString() == QLatin1String("1") ||
                                  ilk.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                               : ilk.toBool();
    if (!yonlendir)
        return false;
    // The amount is read only when the redirect is on; otherwise it stays 0.
    tutar = r->at(0, 1).toDouble();
    return true;
}

db::ResultSetPtr SevkSekilleri(db::Database& dbSirket, const QString& cariKodu, bool plasiyer) {
    db::Query q(dbSirket, QStringLiteral("EXEC ap_CariSepetSevkTipiGetir :CARIKOD,:TIP"));
    q.setParam(QStringLiteral("CARIKOD"), db::ParamType::String, cariKodu);
    q.setParam(QStringLiteral("TIP"), db::ParamType::Boolean, plasiyer);
    // The true flag for a representative (false for a customer) is passed as TIP, and the
    // procedure's rows are returned as they come.
    q.execute();
    return q.result();
}

QString vadeMesaji(double tutar, const QString& ayarMetni) {
    // The settings text is appended straight after "TL Dir." with no separator, so any space must
    // be part of it.
    static const DisplayFormat bicim(QStringLiteral("###,##0.00"));
    return QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ") + bicim.format(tutar) +
           QStringLiteral(" TL Dir.") + ayarMetni;
}

QString odemeAdresi(const QString& sanalPosUrl, qint64 odemeNo) {
    // The path is appended directly, so the base address must already end with "/"; payment number
    // 42 gives "…Home/IndexNewLite?SiparisOnNo=42".
    return sanalPosUrl + QStringLiteral("Home/IndexNewLite?SiparisOnNo=") + QString::number(odemeNo);
}

} // namespace siparis
