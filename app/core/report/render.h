#pragma once

#include "app/core/report/report.h"

class QPainter;
class QPagedPaintDevice;

namespace report {

// Paints one page of the document into `target` (device coordinates of the
// painter), scaled so the whole page fills it. Text too wide for its cell is
// cut off with an ellipsis rather than running into the next column.
void paintPage(QPainter& painter, const Document& doc, int page, const QRectF& target);

// Paints the pages `from` to `to` (counted from 1, both included; 0 for
// "from the first" / "to the last") on a paged device (a PDF writer, a
// printer set to full page) set to the document's page size.
void paintDocument(QPagedPaintDevice& device, const Document& doc, int from = 0, int to = 0);

// Writes the document as a PDF file; false with `error` set when the file
// cannot be written.
bool writePdf(const Document& doc, const QString& path, const QString& title, QString* error = nullptr);

} // namespace report
