#pragma once

#include "backoffice/netsis/embedded/company.h"

namespace netsis::embedded {

// Prints a saved document from the ERP tables: always as a PDF file in the
// print folder, and to the chosen printer when one is set.
class EmbeddedPrinter : public IPrinter {
public:
    EmbeddedPrinter(CompanyPtr company, QString folder, QString printerName);
    void Print(DocumentKind kind, const QString& documentNo, const QString& customerCode) override;
    // The PDF file of the last Print.
    const QString& lastFile() const { return m_lastFile; }

private:
    QString documentHtml(DocumentKind kind, const QString& documentNo, const QString& customerCode);

    CompanyPtr m_company;
    QString m_folder;
    QString m_printerName;
    QString m_lastFile;
};

} // namespace netsis::embedded
