#pragma once

#include "app/core/grid/excelexport.h"
#include "app/ui/grid/gridcolumn.h"
#include "app/ui/grid/gridmodel.h"

#include <QWidget>
#include <initializer_list>

class GridCardView;
class GridFooter;
class GridTreeView;
class QHeaderView;
class QStackedWidget;
struct GridStyle;
struct GridStyles;
namespace db {
class DataSet;
}

// A data grid: columns declared by field name, a result shown without
// copying, sorting by header click, a footer of summaries, icon, check and
// picture columns, hints and colours per cell and per row, whole-row
// (multi-)selection, an optional detail level keyed by a field, and a card
// view of the same rows. The grid is named like the view it stands for
// ("grdAramaView"); its columns are its children, named like the columns.
//
//   auto* grd = new GridView(QStringLiteral("grdSHSLView"), parent);
//   grd->addColumns({{"grdSHSLViewStokKodu", "Stok Kodu", "stok_kodu", 90},
//                    {"grdSHSLViewKalan", "Kalan Miktar", "KALANMIK", 80, ",0.;-,0."}});
//   grd->addSummary("KALANMIK", QString(), grid::skSum, "###,##0");
//   grd->setQuery(qry);
class GridView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor gridLineColor READ gridLineColor WRITE setGridLineColor)
    Q_PROPERTY(int fontPointSize READ fontPointSize WRITE setFontPointSize)
    Q_PROPERTY(bool cardMode READ isCardMode WRITE setCardMode)
    Q_PROPERTY(int cardWidth READ cardWidth WRITE setCardWidth)
    Q_PROPERTY(bool multiSelect READ isMultiSelect WRITE setMultiSelect)
    Q_PROPERTY(bool footerVisible READ isFooterVisible WRITE setFooterVisible)
public:
    struct ColumnDef {
        const char* name;
        const char* caption;  // UTF-8
        const char* field;
        int width = 64;
        const char* format = "";
        bool visible = true;
    };
    struct Summary {
        QString field;
        QString text;
        int kind = 1;
        QString format;
        QString columnField;  // the column it is shown under; empty: the field's own
    };

    explicit GridView(const QString& name, QWidget* parent = nullptr);
    ~GridView() override;

    // Columns, in the order they are added.
    GridColumn* addColumn(const QString& name, const QString& caption, const QString& field, int width);
    void addColumns(std::initializer_list<ColumnDef> defs);
    const QList<GridColumn*>& columns() const { return m_columns; }
    GridColumn* column(const QString& name) const;
    GridColumn* columnByField(const QString& field) const;
    QList<const GridColumn*> visibleColumns() const;  // in view order

    // Footer summaries, under the column of the field (or of `columnField`,
    // for a field that has no column of its own).
    void addSummary(const QString& field, const QString& text, int kind, const QString& format,
                    const QString& columnField = QString());
    const QList<Summary>& summaries() const { return m_summaries; }
    QString footerText(const QString& field) const;

    // Rows.
    void setResult(db::ResultSetPtr result);
    void setQuery(const db::DataSet& dataSet);
    void clear() { setResult(nullptr); }
    db::ResultSetPtr result() const { return m_model->result(); }
    int rowCount() const { return m_model->totalRows(); }
    std::vector<int> rowsInViewOrder() const { return m_model->order(); }
    int focusedRow() const;  // result row of the focused row, -1 without one
    void setFocusedRow(int resultRow);
    QVariant focusedValue(const QString& field) const;
    QList<int> selectedRows() const;  // result rows, in view order

    // Looks and behaviour.
    void setRowStyle(GridModel::RowStyle style) { m_model->setRowStyle(std::move(style)); }
    void setCellHint(GridModel::CellHint hint) { m_model->setCellHint(std::move(hint)); }
    void setStyles(const GridStyles* styles);
    const GridStyle* rowStyleFor(int viewRow, bool selected) const;
    QColor gridLineColor() const { return m_lineColor; }
    void setGridLineColor(const QColor& color);
    int fontPointSize() const;
    void setFontPointSize(int size);
    bool isCardMode() const;
    void setCardMode(bool card);
    int cardWidth() const;
    void setCardWidth(int width);
    bool isMultiSelect() const;
    void setMultiSelect(bool multi);
    bool isFooterVisible() const { return m_footerVisible; }
    void setFooterVisible(bool visible);
    void setSortingEnabled(bool enabled);
    // On: a visible column is never narrower than its header caption needs
    // (a width set in code, by a layout or from a stored setting is widened);
    // the user may still drag it narrower.
    void setBasliklarSigsin(bool on);

    // A detail level: rows of another result whose `detailKey` equals the
    // master row's `masterKey`, shown in a grid of their own under the master
    // row when it is opened. Declare its columns and give it its result on
    // the returned grid (which itself stays hidden).
    GridView* addDetailLevel(const QString& name, const QString& caption, const QString& masterKey,
                             const QString& detailKey);
    GridView* detailLevel() const { return m_detail; }
    QString detailCaption() const { return m_detailCaption; }
    void expandRow(int resultRow);
    GridView* openDetail(int resultRow) const;  // the opened detail grid of a master row
    // The grid the user works in: an opened detail grid with the focus, or this.
    GridView* focusedView();

    // Everything an export writes: visible columns in view order, every row
    // in view order, the footer, and every row of the detail level.
    grid::ExportTable exportTable() const;

    GridTreeView* tableView() const { return m_tree; }
    GridCardView* cardView() const { return m_cards; }
    GridModel* model() const { return m_model; }
    QHeaderView* header() const;

Q_SIGNALS:
    void rowDoubleClicked(int resultRow);  // only on a row
    void cellDoubleClicked(int resultRow, GridColumn* column);  // the same, with the clicked column
    void rowChosen(int resultRow);         // Enter on a row
    void focusedRowChanged(int resultRow);
    void selectionChanged();
    void valueEdited(int resultRow, const QString& field, const QVariant& value);
    void detailRowDoubleClicked(int masterRow, int detailRow);

private:
    friend class GridColumn;
    void columnChanged(GridColumn* column);
    void columnFieldChanged(GridColumn* column);
    int columnWidth(const GridColumn* column, int fallback) const;
    void setColumnWidth(GridColumn* column, int width);
    void setColumnVisible(GridColumn* column, bool visible);
    int columnPosition(const GridColumn* column) const;
    void moveColumn(GridColumn* column, int position);

    void refreshFooter();
    void rebuildDetailIndex();
    void detailExpanded(const QModelIndex& index);
    void detailCollapsed(const QModelIndex& index);
    void activate(const QModelIndex& index, bool doubleClick);

    QList<GridColumn*> m_columns;
    QList<Summary> m_summaries;
    GridModel* m_model;
    GridTreeView* m_tree;
    GridCardView* m_cards;
    QStackedWidget* m_stack;
    GridFooter* m_footer;
    const GridStyles* m_styles = nullptr;
    QColor m_lineColor;
    bool m_footerVisible = true;
    bool m_basliklarSigsin = false;
    void basligaSigdir(const GridColumn* column);

    GridView* m_detail = nullptr;
    QString m_detailCaption;
    QString m_masterKey;
    QString m_detailKey;
    QHash<QString, std::vector<int>> m_detailRows;  // master key -> detail rows
    GridView* m_template = nullptr;                // set on an opened detail grid: its level
};
