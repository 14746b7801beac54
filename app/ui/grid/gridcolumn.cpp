/*
 * Each setter stores its value and then notifies the owning GridView, which applies it to the
 * view. Width and position are read back through the grid. displayText, iconFor and alignmentFor
 * turn a raw value into what a cell shows, based on the editor kind and the display format.
 * copyFrom copies every setting and then pushes field, width and visibility to the grid.
 */
#include "app/ui/grid/gridcolumn.h"

#include "app/ui/grid/gridview.h"

GridColumn::GridColumn(const QString& name, GridView* grid) : QObject(grid), m_grid(grid) { setObjectName(name); }

void GridColumn::setCaption(const QString& caption) {
    m_caption = caption;
    m_grid->columnChanged(this);
}

void GridColumn::setFieldName(const QString& field) {
    m_field = field;
    m_grid->columnFieldChanged(this);
}

// Answers what the grid reports for this column, passing the stored width along with the request.
int GridColumn::width() const { return m_grid->columnWidth(this, m_width); }

void GridColumn::setWidth(int width) {
    // Negative widths are stored as 0.
    m_width = qMax(0, width);
    m_grid->setColumnWidth(this, m_width);
}

void GridColumn::setVisible(bool visible) {
    m_visible = visible;
    m_grid->setColumnVisible(this, visible);
}

int GridColumn::index() const { return m_grid->columnPosition(this); }

void GridColumn::setIndex(int index) { m_grid->moveColumn(this, index); }

void GridColumn::setDisplayFormat(const QString& pattern) {
    m_format = DisplayFormat(pattern);
    // The pattern is also kept in the editor, so editor() reports it and a later setEditor
    // rebuilds the same format.
    m_editor.displayFormat = pattern;
    m_grid->columnChanged(this);
}

void GridColumn::setEditor(const GridEditor& editor) {
    m_editor = editor;
    m_format = DisplayFormat(editor.displayFormat);
    m_grid->columnChanged(this);
}

void GridColumn::setIcons(const QHash<QString, GridIcon>& icons) {
    // Giving a column icons makes it an icon column, whatever kind it was.
    m_editor.kind = GridEditor::Icon;
    m_editor.icons = icons;
    m_grid->columnChanged(this);
}

QString GridColumn::displayText(const QVariant& value) const {
    switch (m_editor.kind) {
    case GridEditor::Icon:
        // The description is returned only when the editor shows text beside the picture;
        // otherwise an icon cell has no text.
        if (const GridIcon* icon = iconFor(value); icon && m_editor.showIconText)
            return icon->text;
        return QString();
    case GridEditor::Check:
    case GridEditor::Picture:
        return QString();
    case GridEditor::Memo:
        // A memo shows only the first line of its formatted text.
        return m_format.format(value).section(u'\n', 0, 0);
    default:
        return m_format.format(value);
    }
}

const GridIcon* GridColumn::iconFor(const QVariant& value) const {
    if (m_editor.icons.isEmpty() || !value.isValid())
        return nullptr;
    // The lookup key is the value as trimmed text: the value 3 looks up "3", and " A " looks up
    // "A".
    const auto it = m_editor.icons.constFind(value.toString().trimmed());
    return it == m_editor.icons.cend() ? nullptr : &it.value();
}

Qt::Alignment GridColumn::alignmentFor(const QVariant& value) const {
    // An explicit alignment keeps its horizontal part and is always centred vertically.
    if (m_editor.alignment)
        return m_editor.alignment | Qt::AlignVCenter;
    // Icons, check marks and pictures are centred.
    if (m_editor.kind != GridEditor::Text && m_editor.kind != GridEditor::Memo)
        return Qt::AlignCenter;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        // A value of another type is right-aligned when a display format is set, and left-aligned
        // otherwise.
        return (m_format.isEmpty() ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    }
}

void GridColumn::copyFrom(const GridColumn& o) {
    m_caption = o.m_caption;
    m_field = o.m_field;
    // Takes the other column's width as its grid reports it, not only its stored field.
    m_width = o.width();
    m_visible = o.m_visible;
    m_format = o.m_format;
    m_editor = o.m_editor;
    m_hint = o.m_hint;
    m_style = o.m_style;
    // The grid is notified only after every field is copied, so it sees the whole new column.
    m_grid->columnFieldChanged(this);
    m_grid->setColumnWidth(this, m_width);
    m_grid->setColumnVisible(this, m_visible);
}
