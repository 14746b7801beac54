#pragma once

#include "app/core/grid/displayformat.h"
#include "app/ui/grid/gridcellstyle.h"
#include "app/ui/grid/gridrow.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <functional>

class GridView;

// A picture an icon column shows for one value, with the description shown
// beside it (image-combo style) and the hint of the cell.
struct GridIcon {
    QIcon icon;
    QString text;
    QString hint;
};

// How a column shows and edits its value (the edit repository's items).
struct GridEditor {
    enum Kind { Text, Icon, Check, Memo, Picture };
    Kind kind = Text;
    QString displayFormat;
    QHash<QString, GridIcon> icons;   // Icon: value (as text) -> picture
    bool showIconText = false;        // Icon: the description beside the picture
    bool editable = false;            // Check: the user may tick
    Qt::Alignment alignment = {};     // empty: numbers right, text left
};

// One column of a grid: bound to a field of the result by name, with its
// caption, width, visibility, position and display. Every column is a child
// of its grid, named by its objectName, so remembered widths and per-firm
// layouts reach it by property ("width", "visible", "caption", "index",
// "fieldName", "displayFormat").
class GridColumn : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QString fieldName READ fieldName WRITE setFieldName)
    Q_PROPERTY(int width READ width WRITE setWidth)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible)
    Q_PROPERTY(int index READ index WRITE setIndex)
    Q_PROPERTY(QString displayFormat READ displayFormat WRITE setDisplayFormat)
public:
    using Hint = std::function<QString(const GridRow&)>;
    using Style = std::function<CellStyle(const GridRow&)>;

    GridColumn(const QString& name, GridView* grid);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    QString fieldName() const { return m_field; }
    void setFieldName(const QString& field);
    int width() const;
    void setWidth(int width);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    int index() const;  // position among the grid's columns, hidden ones included
    void setIndex(int index);
    QString displayFormat() const { return m_format.pattern(); }
    void setDisplayFormat(const QString& pattern);
    const DisplayFormat& format() const { return m_format; }

    const GridEditor& editor() const { return m_editor; }
    void setEditor(const GridEditor& editor);
    GridEditor::Kind kind() const { return m_editor.kind; }
    void setIcons(const QHash<QString, GridIcon>& icons);

    void setHint(Hint hint) { m_hint = std::move(hint); }
    const Hint& hint() const { return m_hint; }
    void setCellStyle(Style style) { m_style = std::move(style); }
    const Style& cellStyle() const { return m_style; }

    // The value as the cell shows it (display format applied).
    QString displayText(const QVariant& value) const;
    const GridIcon* iconFor(const QVariant& value) const;
    Qt::Alignment alignmentFor(const QVariant& value) const;

    // Everything but the name, for the copies of a detail level.
    void copyFrom(const GridColumn& other);

    GridView* grid() const { return m_grid; }
    int logicalIndex() const { return m_logical; }

private:
    friend class GridView;
    GridView* m_grid;
    int m_logical = -1;
    QString m_caption;
    QString m_field;
    int m_width = 64;
    bool m_visible = true;
    DisplayFormat m_format;
    GridEditor m_editor;
    Hint m_hint;
    Style m_style;
};
