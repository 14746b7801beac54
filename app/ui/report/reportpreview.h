#pragma once

#include "app/core/report/report.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPrinter;
class QScrollArea;
class QToolButton;

namespace report {

class PageView;

// The screen preview of a laid-out report: pages one at a time with first /
// previous / next / last (also Home, Page Up, Page Down, End), zoom (fixed
// steps or the page width; Ctrl and + or -), printing (Ctrl+P) and export to
// PDF.
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    ReportPreview(Document doc, const QString& title, QWidget* parent = nullptr);

    const Document& document() const { return m_doc; }
    int pageCount() const { return int(m_doc.pages.size()); }
    int currentPage() const { return m_page; } // from 0
    void setPage(int page);                    // bounded to the pages there are
    double zoom() const { return m_zoom; }     // 1.0 = the paper's real size on screen
    void setZoom(double zoom);                 // bounded to 0.25 .. 4
    void fitWidth();

    // The print and export steps behind the buttons, without their dialogs;
    // print() keeps to the printer's page range.
    void print(QPrinter& printer) const;
    bool exportPdf(const QString& path) const; // a failure is shown to the user

    // The buttons: the printer dialog, the file dialog.
    void btnYazdirClick();
    void btnPdfClick();

private:
    void refresh();

    Document m_doc;
    QString m_title;
    int m_page = 0;
    double m_zoom = 1.0;
    PageView* m_view;
    QScrollArea* m_scroll;
    QLabel* m_lblSayfa;
    QComboBox* m_cmbYakinlik;
};

// Lays the report out and shows it in the preview, modally.
void showPreview(const Report& report, const db::ResultSet& rows, const QString& title, QWidget* parent);

} // namespace report
