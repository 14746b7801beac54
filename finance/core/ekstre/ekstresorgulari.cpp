/*
 * Runs the account-statement stored procedures and builds the printed statement. EkstreSorgulari
 * keeps one query object per statement view and reopens it for each account. cariHareketDokumuAc
 * also copies the account's header fields and totals out of the procedure's output parameters, and
 * ekstreRaporu turns that header into report variables. Amounts are subtracted as decimals, so
 * balances do not carry binary rounding noise.
 */
#include "finance/core/ekstre/ekstresorgulari.h"

#include "app/core/common/money.h"
#include "app/core/grid/displayformat.h"

namespace ekstre {

namespace {

// Applied only to the two stored-procedure calls; the plain queries keep their default timeout.
constexpr int kZamanAsimi = 90;
const char kTutar[] = ",0.00;-,0.00";

QString tutarYazisi(double v) {
    return DisplayFormat(QString::fromLatin1(kTutar)).format(v);
}

// a - b on the decimal values the amounts were written as, rounded to the kuruş.
double fark(double a, double b) {
    // If either value cannot become a decimal, plain double subtraction is used instead. For
    // example, fark(0.3, 0.1) gives 0.2, while plain doubles give 0.19999999999999998.
    const auto x = money::Decimal::fromDouble(a), y = money::Decimal::fromDouble(b);
    if (!x || !y)
        return a - b;
    return (*x - *y).rounded(2).toDouble();
}

} // namespace

Bakiye bakiyeHesapla(double borc, double alacak) {
    const double d = fark(borc, alacak);
    if (d > 0)
        return {d, QStringLiteral("Borç Bakiye")};
    // For example, borc 100.10 and alacak 150.25 give d = -50.15, so the result is 50.15 "Alacak
    // Bakiye". A zero difference returns 0.0 rather than -0.0 and is labelled as a credit balance.
    return {d == 0 ? 0.0 : -d, QStringLiteral("Alacak Bakiye")};
}

report::Report ekstreRaporu(const EkstreBasligi& b) {
    report::Report r;
    r.margins = QMarginsF(12, 12, 12, 10);
    r.pageHeader = {QStringLiteral("[FirmaUnvan]"),
                    QStringLiteral("CARİ HESAP EKSTRESİ\tTarih : [Date]"),
                    QStringLiteral("Kod        : [CariKod]\tTel  : [CariTEL]"),
                    QStringLiteral("Sayın     : [CariIsim]"),
                    QStringLiteral("Adres    : [CariAdres]"),
                    QStringLiteral("               [CariILCE] / [CariIL]")};
    const QString f = QString::fromLatin1(kTutar);
    // A debit or credit of zero is left blank on paper; the balance always shows.
    const QString bosSifir = f + QStringLiteral("; ");
    r.columns = {{QStringLiteral("Tarih"), QStringLiteral("tarih"), 19},
                 {QStringLiteral("Fiş No"), QStringLiteral("BELGE_NO"), 30},
                 {QStringLiteral("Açıklama"), QStringLiteral("aciklama"), 42},
                 {QStringLiteral("Vade Tarihi"), QStringLiteral("VADE_TARIHI"), 22},
                 {QStringLiteral("Borç"), QStringLiteral("BORC"), 24, Qt::AlignRight, bosSifir},
                 {QStringLiteral("Alacak"), QStringLiteral("ALACAK"), 24, Qt::AlignRight, bosSifir},
                 {QStringLiteral("Bakiye"), QStringLiteral("BAKIYE"), 25, Qt::AlignRight, f}};
    // Indices 4 to 6 are the Borç, Alacak and Bakiye columns in the list above.
    r.columns[4].summaryText = QStringLiteral("[ToplamBorc]");
    r.columns[5].summaryText = QStringLiteral("[ToplamAlacak]");
    r.columns[6].summaryText = QStringLiteral("[Bakiye]");
    r.summaryCaption = QStringLiteral("Toplam");
    r.variables = {{QStringLiteral("FirmaUnvan"), b.firmaUnvan},
                   {QStringLiteral("CariKod"), b.cariKod},
                   {QStringLiteral("CariIsim"), b.cariIsim},
                   {QStringLiteral("CariAdres"), b.cariAdres},
                   {QStringLiteral("CariIL"), b.cariIl},
                   {QStringLiteral("CariILCE"), b.cariIlce},
                   {QStringLiteral("CariTEL"), b.cariTel},
                   {QStringLiteral("ToplamBorc"), tutarYazisi(b.toplamBorc)},
                   {QStringLiteral("ToplamAlacak"), tutarYazisi(b.toplamAlacak)},
                   {QStringLiteral("Bakiye"), tutarYazisi(fark(b.toplamBorc, b.toplamAlacak))}};
    return r;
}

EkstreSorgulari::EkstreSorgulari(db::Database& db)
    : m_db(db), m_spCariHareket(db), m_qryAylikBorc(db), m_spDokum(db), m_qryOncekiSene(db) {
    m_spCariHareket.setCommandTimeout(kZamanAsimi);
    m_spDokum.setCommandTimeout(kZamanAsimi);
}

void EkstreSorgulari::cariHareketAc(const QString& cariKod) {
    using db::ParamDir;
    using db::ParamType;
    // Closing and clearing the parameters first lets the same object be reopened for another
    // account without stacking parameters.
    m_spCariHareket.close();
    m_spCariHareket.clearParams();
    m_spCariHareket.setProcName(QStringLiteral("ap_CariHareket"));
    m_spCariHareket.addParam(QStringLiteral("@CARIKOD"), ParamType::String, ParamDir::Input, cariKod);
    m_spCariHareket.addParam(QStringLiteral("@TBORC"), ParamType::Float, ParamDir::Output, 0.0);
    m_spCariHareket.addParam(QStringLiteral("@TALACAK"), ParamType::Float, ParamDir::Output, 0.0);
    m_spCariHareket.open();
}

void EkstreSorgulari::aylikBorcAc(const QString& cariKod) {
    m_qryAylikBorc.close();
    m_qryAylikBorc.setSql(QStringLiteral("EXEC ap_GetAylikBorc :CARIKOD"));
    m_qryAylikBorc.setParam(QStringLiteral("CARIKOD"), cariKod);
    m_qryAylikBorc.open();
}

void EkstreSorgulari::cariHareketDokumuAc(const QString& cariKod, EkstreBasligi* baslik) {
    using db::ParamDir;
    using db::ParamType;
    m_spDokum.close();
    m_spDokum.clearParams();
    m_spDokum.setProcName(QStringLiteral("ap_CariHareketDokumu"));
    m_spDokum.addParam(QStringLiteral("@CARIKOD"), ParamType::String, ParamDir::Input, cariKod);
    m_spDokum.addParam(QStringLiteral("@TBORC"), ParamType::Float, ParamDir::Output, 0.0);
    m_spDokum.addParam(QStringLiteral("@TALACAK"), ParamType::Float, ParamDir::Output, 0.0);
    // The output parameters start empty and are filled by the procedure when it opens.
    for (const char* ad : {"@CARIISIM", "@CARIADRES", "@CARIL", "@CARIILCE", "@CARITEL"})
        m_spDokum.addParam(QString::fromLatin1(ad), ParamType::String, ParamDir::Output, QString());
    m_spDokum.open();
    // A null `baslik` runs the procedure without reading back its header values.
    if (!baslik)
        return;
    baslik->cariKod = cariKod;
    baslik->cariIsim = m_spDokum.param(QStringLiteral("@CARIISIM")).asString();
    baslik->cariAdres = m_spDokum.param(QStringLiteral("@CARIADRES")).asString();
    baslik->cariIl = m_spDokum.param(QStringLiteral("@CARIL")).asString();
    baslik->cariIlce = m_spDokum.param(QStringLiteral("@CARIILCE")).asString();
    baslik->cariTel = m_spDokum.param(QStringLiteral("@CARITEL")).asString();
    baslik->toplamBorc = m_spDokum.param(QStringLiteral("@TBORC")).asFloat();
    baslik->toplamAlacak = m_spDokum.param(QStringLiteral("@TALACAK")).asFloat();
}

void EkstreSorgulari::oncekiSeneAc(const QString& cariKod) {
    m_qryOncekiSene.close();
    m_qryOncekiSene.setSql(QStringLiteral("EXEC ap_OncekiSeneCariHareket :CARIKOD"));
    m_qryOncekiSene.setParam(QStringLiteral("CARIKOD"), cariKod);
    m_qryOncekiSene.open();
}

// Uses a temporary query, so no result stays open. The first column is the debit and the second
// the credit. An empty result gives 0 for both, and a single column gives 0 for the credit. Both
// pointers are written unconditionally, so neither may be null.
void EkstreSorgulari::oncekiSeneToplam(const QString& cariKod, double* borc, double* alacak) {
    db::Query q(m_db, QStringLiteral("EXEC ap_OncekiSeneCariToplam :CARIKOD"));
    q.setParam(QStringLiteral("CARIKOD"), cariKod);
    q.open();
    const db::ResultSetPtr r = q.result();
    *borc = r && r->rowCount() > 0 ? r->at(0, 0).toDouble() : 0;
    *alacak = r && r->rowCount() > 0 && r->columnCount() > 1 ? r->at(0, 1).toDouble() : 0;
}

} // namespace ekstre
