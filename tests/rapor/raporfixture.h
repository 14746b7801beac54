/*
 * Shared test data for the report tests: generated statement rows, a statement report definition
 * with a customer variable and a summed amount column, and a parser that turns formatted amounts
 * back into kuruş. The PDF and report file tests lay out ekstre over rows and compare totals
 * through kurus.
 */
#pragma once

#include "app/core/report/report.h"
#include "tests/support/pdfmetni.h"

#include <QTest>

namespace raporfixture {

// Rows of a statement-like result: GRUP changes every `groupEvery` rows (never
// with 0), amounts with cents and half cents, some negative.
inline db::ResultSet rows(int n, int groupEvery = 0) {
    db::ResultSet rs({QStringLiteral("GRUP"), QStringLiteral("TARIH"), QStringLiteral("ACIKLAMA"),
                      QStringLiteral("TUTAR")});
    for (int i = 0; i < n; ++i) {
        // Worked values: row 0 gives -300.00 + 0.005 = -299.995, row 1 gives -220.81, and row 3
        // gives -62.43 + 0.005 = -62.425.
        const double tutar = ((i * 7919) % 200000 - 30000) / 100.0 + (i % 3 == 0 ? 0.005 : 0.0);
        rs.appendRow(
            {QVariant(groupEvery > 0 ? QStringLiteral("G%1").arg(i / groupEvery, 3, 10, QLatin1Char('0'))
                                     : QString()),
             QVariant(QDate(2026, 1, 1).addDays(i)), QVariant(QStringLiteral("Fatura %1").arg(i + 1)),
             QVariant(tutar)});
    }
    return rs;
}

inline report::Report ekstre(bool grouped) {
    report::Report r;
    r.pageHeader = {QStringLiteral("Cari Hesap Ekstresi"), QStringLiteral("Müşteri: [CARI]")};
    r.variables.insert(QStringLiteral("CARI"), QStringLiteral("ÇAĞLAR OTO İŞ ŞUBESİ"));
    r.columns = {{QStringLiteral("Tarih"), QStringLiteral("TARIH"), 25},
                 {QStringLiteral("Açıklama"), QStringLiteral("ACIKLAMA"), 80},
                 {QStringLiteral("Tutar"), QStringLiteral("TUTAR"), 35, Qt::AlignRight,
                  QStringLiteral(",0.00;-,0.00"), true}};
    if (grouped)
        r.groupField = QStringLiteral("GRUP");
    r.summaryLines = {QStringLiteral("Yalnız: [WORDS(TUTAR)]")};
    return r;
}

// "1.234,56" / "-0,01" as kuruş.
inline qint64 kurus(const QString& text) {
    QString s = text.trimmed();
    // Dropping both separators leaves the digits in kuruş: "1.234,56" becomes "123456", and
    // "-0,01" becomes "-001", which is -1.
    s.remove(QLatin1Char('.'));
    s.remove(QLatin1Char(','));
    bool ok = false;
    const qint64 v = s.toLongLong(&ok);
    if (!ok)
        qWarning("not an amount: %s", qPrintable(text));
    return v;
}

} // namespace raporfixture
