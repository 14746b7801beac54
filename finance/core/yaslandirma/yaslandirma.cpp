/*
 * Opens the aging procedures and the regional list on data sets the caller owns, and turns an
 * opened aging procedure's outputs and last row into report variables. Each open resets its data
 * set with hazirla, registers the output parameters the procedure fills, then opens it.
 * raporDegiskenleri reads those outputs back by name, so it expects a data set prepared this way.
 */
#include "finance/core/yaslandirma/yaslandirma.h"

#include "app/core/db/query.h"
#include "app/core/grid/displayformat.h"

namespace yaslandirma {

namespace {

using db::ParamDir;
using db::ParamType;

// Outputs shared by both aging procedures; the caller picks @ODEMEVADE's type, and both callers
// here pass DateTime.
void ortakCiktilar(db::StoredProc& sp, ParamType odemeVadeTuru) {
    sp.addParam(QStringLiteral("@GECIKMEGUN"), ParamType::Integer, ParamDir::Output);
    sp.addParam(QStringLiteral("@ODEMEVADE"), odemeVadeTuru, ParamDir::Output);
    for (const char* ad : {"@CARIISIM", "@CARIADRES", "@CARIL", "@CARIILCE", "@CARITEL", "@CARIKOSULKOD"})
        sp.addParam(QString::fromLatin1(ad), ParamType::String, ParamDir::Output);
}

// Clearing parameters before adding @CARIKOD keeps a reused data set from carrying the previous
// run's parameters. It is also why outputs must be added after this call.
void hazirla(db::StoredProc& sp, const char* ad, const QString& cariKod) {
    sp.close();
    sp.clearParams();
    sp.setProcName(QString::fromLatin1(ad));
    sp.setCommandTimeout(kZamanAsimi);
    sp.addParam(QStringLiteral("@CARIKOD"), ParamType::String, ParamDir::Input, cariKod);
}

} // namespace

void yaslandirmaAc(db::StoredProc& sp, const QString& cariKod) {
    hazirla(sp, "ap_GetYaslandirma", cariKod);
    ortakCiktilar(sp, ParamType::DateTime);
    sp.open();
}

void yaslandirmaRnkAc(db::StoredProc& sp, const QString& cariKod) {
    hazirla(sp, "ap_GetYaslandirmaRNK", cariKod);
    ortakCiktilar(sp, ParamType::DateTime);
    // The RNK procedure fills five more text outputs and the float @KULL8N, none of which
    // raporDegiskenleri reads.
    for (const char* ad : {"@KULL2S", "@KULL3S", "@KULL4S", "@KULL6S", "@KULL8S"})
        sp.addParam(QString::fromLatin1(ad), ParamType::String, ParamDir::Output);
    sp.addParam(QStringLiteral("@KULL8N"), ParamType::Float, ParamDir::Output);
    sp.open();
}

void bolgeListesiAc(db::Query& q, const QString& plasiyerKodu) {
    q.close();
    q.setSql(QStringLiteral("EXEC ap_BolgeYaslandirmaListesi :PLASIYERKODU"));
    q.clearParams();
    // A blank or whitespace-only code binds NULL; any other code is passed untrimmed.
    q.setParam(QStringLiteral("PLASIYERKODU"), ParamType::String,
               plasiyerKodu.trimmed().isEmpty() ? QVariant() : QVariant(plasiyerKodu));
    q.open();
}

RaporDegiskenleri raporDegiskenleri(const db::StoredProc& sp, const QString& cariKod,
                                    const QString& firmaUnvan, bool plasiyer) {
    const auto p = [&sp](const char* ad) { return sp.param(QString::fromLatin1(ad)); };
    RaporDegiskenleri d;
    d.CariKod = cariKod;
    d.CariIsim = p("@CARIISIM").asString();
    d.CariAdres = p("@CARIADRES").asString();
    d.CariIL = p("@CARIL").asString();
    d.CariILCE = p("@CARIILCE").asString();
    d.CariTEL = p("@CARITEL").asString();
    d.FirmaUnvan = firmaUnvan;
    d.KOSUL = plasiyer ? p("@CARIKOSULKOD").asString() : QString();
    d.CariGun = QString::number(p("@GECIKMEGUN").asInteger());
    // BorcToplami is the TOPLAM cell of the last row; with no result or no rows it stays empty.
    if (const db::ResultSetPtr r = sp.result(); r && r->rowCount() > 0) {
        const int toplam = r->columnIndex(QStringLiteral("TOPLAM"));
        d.BorcToplami =
            DisplayFormat(QStringLiteral(",0.00;-,0.00")).format(r->at(r->rowCount() - 1, toplam));
    }
    // A null or invalid @ODEMEVADE leaves OdemeTarihi empty instead of printing a date.
    const QDateTime odeme = p("@ODEMEVADE").asDateTime();
    d.OdemeTarihi = odeme.isValid() ? odeme.date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
    return d;
}

void degiskenleriYaz(const RaporDegiskenleri& d, report::Report& r) {
    const std::pair<const char*, const QString*> alanlar[] = {
        {"CariKod", &d.CariKod},        {"CariIsim", &d.CariIsim},
        {"CariAdres", &d.CariAdres},    {"CariIL", &d.CariIL},
        {"CariILCE", &d.CariILCE},      {"CariTEL", &d.CariTEL},
        {"FirmaUnvan", &d.FirmaUnvan},  {"KOSUL", &d.KOSUL},
        {"CariGun", &d.CariGun},        {"BorcToplami", &d.BorcToplami},
        {"OdemeTarihi", &d.OdemeTarihi}};
    // Each of the eleven fields is stored under its report name; the pointers into d are used only
    // inside this loop.
    for (const auto& [ad, deger] : alanlar)
        r.variables.insert(QString::fromLatin1(ad), *deger);
}

} // namespace yaslandirma
