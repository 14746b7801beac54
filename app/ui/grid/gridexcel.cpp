/*
 * Writes grid contents to .xlsx files. The dialog overload picks a name and hands it to the named
 * overload, which loads all rows and writes the grid's own export table. ExportViewToExcel builds
 * the table from every field of the result instead. Both pass the name through grid::xlsxFileName
 * first.
 */
#include "app/ui/grid/gridexcel.h"

#include "app/ui/grid/gridview.h"

#include <QFileDialog>
#include <QGuiApplication>

QString SaveToExcel(GridView* grid) {
    QFileDialog dialog(grid ? grid->window() : nullptr);
    dialog.setObjectName(QStringLiteral("SaveDialogExcel"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("Excel  (*.xls)"));
    dialog.setDefaultSuffix(QStringLiteral("xls"));
    const QString platform = QGuiApplication::platformName();
    // On the offscreen and minimal platforms, Qt's own dialog is used instead of a native one.
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return SaveToExcel(grid, dialog.selectedFiles().constFirst());
}

QString SaveToExcel(GridView* grid, const QString& chosenFile) {
    const QString path = grid::xlsxFileName(chosenFile);
    // Rows not yet fetched are loaded first, so the export holds the whole result.
    grid->model()->fetchAll();
    grid::writeXlsx(path, grid->exportTable());
    return path;
}

QString ExportViewToExcel(GridView* view, const QString& fileName) {
    const QString path = grid::xlsxFileName(fileName);
    grid::ExportTable t;
    t.result = view->result();
    // A view without a result still writes a file, with no rows or columns.
    if (t.result) {
        t.rows = grid::ExportTable::allRows(*t.result);
        for (int c = 0; c < t.result->columnCount(); ++c) {
            const QString field = t.result->columns().at(c);
            const GridColumn* shown = view->columnByField(field);
            // A field that no column shows gets width 64 and no display format.
            t.columns.append({field, c, shown ? shown->width() : 64, shown ? shown->displayFormat() : QString()});
        }
    }
    grid::writeXlsx(path, t);
    return path;
}
