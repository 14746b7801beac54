/*
 * Shows a laid-out report Document one page at a time. ReportPreview owns the document, the
 * current page and the zoom, and PageView reads them back through the preview to size itself and
 * paint the page. Every navigation and zoom action goes through setPage or setZoom, which bound
 * the value and call refresh. refresh brings the page label, zoom combo and button states in line,
 * then resizes and repaints the view. Printing and PDF export pass the whole document to
 * paintDocument and writePdf.
 */
#include "app/ui/report/reportpreview.h"

#include "app/core/common/messages.h"
#include "app/core/report/render.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

namespace report {

// One page drawn at the preview's zoom, on a white sheet.
class PageView : public QWidget {
public:
    PageView(const ReportPreview& preview, QWidget* parent) : QWidget(parent), m_preview(preview) {
        setObjectName(QStringLiteral("pnlSayfa"));
    }
    // Logical DPI over 25.4 gives pixels per millimetre, times the zoom. Example: at 96 DPI and
    // zoom 1.0, a 210 mm wide page gives about 3.78 px/mm and 794 px.
    QSize pageSizePx() const {
        const double pxPerMm = logicalDpiX() / 25.4 * m_preview.zoom();
        const QSizeF mm = m_preview.document().pageSize;
        return QSize(qRound(mm.width() * pxPerMm), qRound(mm.height() * pxPerMm));
    }
    // The widget is the page plus a kEdge border on every side, and its fixed size is what the
    // scroll area scrolls over; refresh calls this after each change.
    void updateSize() { setFixedSize(pageSizePx() + QSize(2 * kEdge, 2 * kEdge)); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Dark));
        // The sheet sits inside the kEdge border. The shadow is the same rectangle shifted 3 px
        // right and down, drawn before the white sheet so only its edge shows.
        const QRectF sheet(kEdge, kEdge, pageSizePx().width(), pageSizePx().height());
        p.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 60));
        p.fillRect(sheet, Qt::white);
        paintPage(p, m_preview.document(), m_preview.currentPage(), sheet);
    }

private:
    static constexpr int kEdge = 12;
    const ReportPreview& m_preview;
};

namespace {

// These are the fixed steps in the zoom combo. refresh matches m_zoom against them, and any other
// zoom falls on the last, page-width entry.
const double kZooms[] = {0.5, 0.75, 1.0, 1.5, 2.0};

// Names the button so that refresh can find it again with findChild, and adds it to the toolbar
// row.
QToolButton* button(QWidget* parent, QLayout* row, const char* name, const QString& text,
                    const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    row->addWidget(b);
    return b;
}

} // namespace

ReportPreview::ReportPreview(Document doc, const QString& title, QWidget* parent)
    : QDialog(parent), m_doc(std::move(doc)), m_title(title) {
    setObjectName(QStringLiteral("frmOnizleme"));
    setWindowTitle(title.isEmpty() ? QStringLiteral("Önizleme") : QStringLiteral("Önizleme - ") + title);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(900, 760);

    auto* bar = new QHBoxLayout;
    connect(button(this, bar, "btnIlkSayfa", QStringLiteral("|<"), QStringLiteral("İlk Sayfa")),
            &QToolButton::clicked, this, [this] { setPage(0); });
    connect(button(this, bar, "btnOncekiSayfa", QStringLiteral("<"), QStringLiteral("Önceki Sayfa")),
            &QToolButton::clicked, this, [this] { setPage(m_page - 1); });
    m_lblSayfa = new QLabel(this);
    m_lblSayfa->setObjectName(QStringLiteral("lblSayfa"));
    bar->addWidget(m_lblSayfa);
    connect(button(this, bar, "btnSonrakiSayfa", QStringLiteral(">"), QStringLiteral("Sonraki Sayfa")),
            &QToolButton::clicked, this, [this] { setPage(m_page + 1); });
    connect(button(this, bar, "btnSonSayfa", QStringLiteral(">|"), QStringLiteral("Son Sayfa")),
            &QToolButton::clicked, this, [this] { setPage(pageCount() - 1); });
    bar->addSpacing(16);
    // The minus and plus buttons divide or multiply by 1.25, so they can land between the fixed
    // steps; setZoom still bounds the result.
    connect(button(this, bar, "btnUzaklas", QStringLiteral("-"), QStringLiteral("Uzaklaş")),
            &QToolButton::clicked, this, [this] { setZoom(m_zoom / 1.25); });
    m_cmbYakinlik = new QComboBox(this);
    m_cmbYakinlik->setObjectName(QStringLiteral("cmbYakinlik"));
    for (double z : kZooms)
        m_cmbYakinlik->addItem(QStringLiteral("%") + QString::number(qRound(z * 100)), z);
    // Data 0.0 marks the page-width entry; the activated handler takes it as a call to fitWidth
    // instead of setZoom.
    m_cmbYakinlik->addItem(QStringLiteral("Sayfa Genişliği"), 0.0);
    bar->addWidget(m_cmbYakinlik);
    connect(m_cmbYakinlik, &QComboBox::activated, this, [this](int i) {
        const double z = m_cmbYakinlik->itemData(i).toDouble();
        if (z > 0)
            setZoom(z);
        else
            fitWidth();
    });
    connect(button(this, bar, "btnYakinlas", QStringLiteral("+"), QStringLiteral("Yakınlaş")),
            &QToolButton::clicked, this, [this] { setZoom(m_zoom * 1.25); });
    bar->addSpacing(16);
    connect(button(this, bar, "btnYazdir", QStringLiteral("Yazdır"), QStringLiteral("Yazdır")),
            &QToolButton::clicked, this, &ReportPreview::btnYazdirClick);
    connect(button(this, bar, "btnPdf", QStringLiteral("PDF"), QStringLiteral("PDF olarak kaydet")),
            &QToolButton::clicked, this, &ReportPreview::btnPdfClick);
    bar->addStretch();
    connect(button(this, bar, "btnKapat", QStringLiteral("Kapat"), QStringLiteral("Kapat")),
            &QToolButton::clicked, this, &QDialog::accept);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrSayfa"));
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    // PageView holds a reference to this dialog. As a child of the scroll area it is destroyed
    // along with the dialog.
    m_view = new PageView(*this, m_scroll);
    m_scroll->setWidget(m_view);

    // Keys work wherever the focus is in the window (the scroll area would
    // otherwise take Page Up / Page Down for itself).
    const auto key = [this](QKeySequence keys, auto slot) {
        auto* sc = new QShortcut(keys, this);
        sc->setContext(Qt::WindowShortcut);
        connect(sc, &QShortcut::activated, this, slot);
    };
    key(QKeySequence(Qt::Key_PageDown), [this] { setPage(m_page + 1); });
    key(QKeySequence(Qt::Key_PageUp), [this] { setPage(m_page - 1); });
    key(QKeySequence(Qt::Key_Home), [this] { setPage(0); });
    key(QKeySequence(Qt::Key_End), [this] { setPage(pageCount() - 1); });
    key(QKeySequence::ZoomIn, [this] { setZoom(m_zoom * 1.25); });
    key(QKeySequence::ZoomOut, [this] { setZoom(m_zoom / 1.25); });
    key(QKeySequence::Print, [this] { btnYazdirClick(); });

    auto* root = new QVBoxLayout(this);
    root->addLayout(bar);
    root->addWidget(m_scroll, 1);
    // Runs once so that the label, combo and buttons match page 0 at zoom 1.0 before the dialog is
    // shown.
    refresh();
}

void ReportPreview::setPage(int page) {
    // qMax keeps the upper bound at 0 for an empty document, so qBound never gets a maximum below
    // its minimum. Example: with 3 pages, setPage(5) gives 2 and setPage(-1) gives 0.
    m_page = qBound(0, page, qMax(0, pageCount() - 1));
    refresh();
    // Each page change starts at the top of the new page.
    m_scroll->verticalScrollBar()->setValue(0);
}

void ReportPreview::setZoom(double zoom) {
    m_zoom = qBound(0.25, zoom, 4.0);
    refresh();
}

void ReportPreview::fitWidth() {
    const double pxPerMm = m_view->logicalDpiX() / 25.4;
    // Leaves room for PageView's two 12 px borders and a 4 px margin, so the fitted page stays
    // inside the viewport's width.
    const double width = m_scroll->viewport()->width() - 2 * 12 - 4;
    // With a zero page width or a viewport not yet laid out, the division would be meaningless, so
    // the zoom is left as it is.
    if (m_doc.pageSize.width() > 0 && width > 0)
        setZoom(width / (m_doc.pageSize.width() * pxPerMm));
}

void ReportPreview::refresh() {
    // An empty document reads "Sayfa 0 / 0" rather than claiming page 1.
    m_lblSayfa->setText(QStringLiteral("Sayfa %1 / %2").arg(pageCount() ? m_page + 1 : 0).arg(pageCount()));
    // Starts on the last, page-width entry and picks a fixed step only when m_zoom equals it
    // within qFuzzyCompare's tolerance. The loop stops before the last entry, so its 0.0 data is
    // never compared.
    int index = m_cmbYakinlik->count() - 1;
    for (int i = 0; i < m_cmbYakinlik->count() - 1; ++i)
        if (qFuzzyCompare(m_cmbYakinlik->itemData(i).toDouble(), m_zoom))
            index = i;
    m_cmbYakinlik->setCurrentIndex(index);
    // When no fixed step matches, the last entry shows the actual percentage; for example 1.0 ×
    // 1.25 reads "%125". As soon as a step matches again, the entry gets its "Sayfa Genişliği"
    // text back.
    if (index == m_cmbYakinlik->count() - 1)
        m_cmbYakinlik->setItemText(index, QStringLiteral("%") + QString::number(qRound(m_zoom * 100)));
    else
        m_cmbYakinlik->setItemText(m_cmbYakinlik->count() - 1, QStringLiteral("Sayfa Genişliği"));
    // Finds the navigation buttons by the object names button() gave them. With one page or none,
    // all four are disabled.
    const auto named = [this](const char* name) { return findChild<QToolButton*>(QLatin1String(name)); };
    named("btnIlkSayfa")->setEnabled(m_page > 0);
    named("btnOncekiSayfa")->setEnabled(m_page > 0);
    named("btnSonrakiSayfa")->setEnabled(m_page + 1 < pageCount());
    named("btnSonSayfa")->setEnabled(m_page + 1 < pageCount());
    m_view->updateSize();
    m_view->update();
}

void ReportPreview::print(QPrinter& printer) const {
    // Full-page mode with the document's own page layout places the drawing relative to the paper
    // edge rather than the printable area.
    printer.setFullPage(true);
    printer.setPageLayout(m_doc.pageLayout);
    printer.setDocName(m_title);
    // The range chosen in the printer dialog (0 and 0: every page).
    paintDocument(printer, m_doc, printer.fromPage(), printer.toPage());
}

bool ReportPreview::exportPdf(const QString& path) const {
    QString error;
    if (writePdf(m_doc, path, m_title, &error))
        return true;
    // The writePdf error text goes to the user; the caller only gets false.
    UyariGoster(QStringLiteral("Hata : ") + error, uyUyari);
    return false;
}

void ReportPreview::btnYazdirClick() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(m_doc.pageLayout);
    // 0 and 0 preselect every page. The range option lets the user narrow that, and print() reads
    // the chosen range back from the printer.
    printer.setFromTo(0, 0);
    QPrintDialog dialog(&printer, this);
    // The maximum is at least 1, so the dialog has a valid range even for an empty document.
    dialog.setMinMax(1, qMax(1, pageCount()));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() == QDialog::Accepted)
        print(printer);
}

void ReportPreview::btnPdfClick() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString name = m_title.isEmpty() ? QStringLiteral("Rapor") : m_title;
    // Backslashes, slashes, colons, wildcards, quotes, angle brackets and pipes become
    // underscores, so the title can serve as the suggested file name.
    name.replace(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|])")), QStringLiteral("_"));
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("PDF olarak kaydet"),
                                                      QDir(dir).filePath(name + QStringLiteral(".pdf")),
                                                      QStringLiteral("PDF dosyası (*.pdf)"));
    // An empty path means the file dialog was cancelled.
    if (!path.isEmpty())
        exportPdf(path);
}

// Lays the report out over the rows and shows it modally; the preview and its document are gone
// once this returns.
void showPreview(const Report& report, const db::ResultSet& rows, const QString& title, QWidget* parent) {
    ReportPreview preview(layout(report, rows), title, parent);
    preview.exec();
}

} // namespace report
