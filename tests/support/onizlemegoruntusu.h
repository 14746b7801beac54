#pragma once

#include "app/ui/report/reportpreview.h"

#include <QTest>

// The docs' picture of a printed document: its preview `boyut` large, shown
// offscreen at page width and saved to `dosya`. 0: saved, 1: not saved,
// 2: the preview was never shown.
inline int onizlemeGoruntusu(report::Document doc, const QString& baslik, QSize boyut, const QString& dosya) {
    report::ReportPreview preview(std::move(doc), baslik);
    preview.resize(boyut);
    preview.show();
    if (!QTest::qWaitForWindowExposed(&preview))
        return 2;
    preview.fitWidth();
    QTest::qWait(50);
    return preview.grab().save(dosya) ? 0 : 1;
}
