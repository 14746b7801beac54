/*
 * Paints a laid-out Document by scaling each page's millimetre coordinates onto a target rectangle
 * of a painter. paintDocument sends a range of pages to a paged device one after another, and
 * writePdf uses it to write the document to a PDF file.
 */
#include "app/core/report/render.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace report {

void paintPage(QPainter& painter, const Document& doc, int page, const QRectF& target) {
    if (page < 0 || page >= doc.pages.size() || doc.pageSize.isEmpty())
        return;
    // The x and y scales are kept separate, so a target with a different aspect ratio stretches
    // the page to fit.
    const double sx = target.width() / doc.pageSize.width();
    const double sy = target.height() / doc.pageSize.height();
    const auto map = [&](const QRectF& r) {
        return QRectF(target.left() + r.left() * sx, target.top() + r.top() * sy, r.width() * sx,
                      r.height() * sy);
    };
    // A font of p points is p * 25.4 / 72 mm high; on this device that is
    // that many millimetres times sy pixels, whatever the device's dpi.
    const double dpi = painter.device() ? painter.device()->logicalDpiY() : 96.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QPen pen(Qt::black);
    pen.setWidthF(qMax(1.0, 0.25 * sy));
    painter.setPen(pen);
    for (const Item& it : doc.pages[page].items) {
        const QRectF r = map(it.rect);
        if (it.kind == Item::Line) {
            painter.drawLine(r.topLeft(), r.topRight());
            continue;
        }
        QFont font(doc.fontFamily);
        // Converts the item's millimetre height to points on this device: a 10 pt item with sy at
        // 11.81 pixels per mm on a 300 dpi device comes out as 10 pt again; the size never goes
        // below 0.5.
        font.setPointSizeF(qMax(0.5, it.fontSize * 25.4 / 72.0 * sy * 72.0 / dpi));
        font.setBold(it.bold);
        painter.setFont(font);
        // Text wider than its cell is cut off with an ellipsis and is drawn on one vertically
        // centred line.
        const QString text =
            QFontMetricsF(font, painter.device()).elidedText(it.text, Qt::ElideRight, r.width());
        painter.drawText(r, int(it.align | Qt::AlignVCenter) | Qt::TextSingleLine, text);
    }
    painter.restore();
}

void paintDocument(QPagedPaintDevice& device, const Document& doc, int from, int to) {
    // from and to are 1-based and inclusive, and a value of zero or less leaves that end open; to
    // is clamped to the page count, so from 2 to 5 on three pages paints indices 1 and 2, and an
    // empty document paints nothing.
    const int first = from > 0 ? from - 1 : 0;
    const int last = to > 0 ? qMin(to, int(doc.pages.size())) - 1 : int(doc.pages.size()) - 1;
    if (first > last)
        return;
    QPainter painter(&device);
    const QRectF target(0, 0, device.width(), device.height());
    for (int p = first; p <= last; ++p) {
        if (p > first)
            device.newPage();
        paintPage(painter, doc, p, target);
    }
}

bool writePdf(const Document& doc, const QString& path, const QString& title, QString* error) {
    {
        // Opening the path for writing first gives a readable error for a path that cannot be
        // written, and also truncates the file; the scope closes it before the writer opens it.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) {
            if (error)
                *error = probe.errorString();
            return false;
        }
    }
    QPdfWriter writer(path);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Parça Sipariş"));
    writer.setResolution(300);
    writer.setPageLayout(doc.pageLayout);
    paintDocument(writer, doc);
    // The painter in paintDocument has ended by this point, so a zero-size file means nothing was
    // written, which is also what a document with no pages produces.
    if (QFileInfo(path).size() == 0) {
        if (error)
            *error = QStringLiteral("PDF dosyası yazılamadı");
        return false;
    }
    return true;
}

} // namespace report
