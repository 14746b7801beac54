/*
 * Adds columns and footer summaries to a GridView and fills combo boxes, and provides factories
 * for the GridEditor presets a column can take. Every column helper goes through KolonEkle, which
 * names the column from the view's objectName followed by the field, so a column can later be
 * found by that combined name. The table form KolonlarEkle applies a row's editor only when it
 * differs from plain text.
 */
#include "app/ui/grid/kolonrutinleri.h"

#include "app/core/db/query.h"
#include "app/ui/grid/gridview.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace editrepo {

GridEditor currency() {
    GridEditor e;
    e.displayFormat = QStringLiteral(",0.00;-,0.00");
    e.alignment = Qt::AlignRight;
    return e;
}

GridEditor memo() {
    GridEditor e;
    e.kind = GridEditor::Memo;
    return e;
}

GridEditor check(bool editable) {
    GridEditor e;
    e.kind = GridEditor::Check;
    e.editable = editable;
    return e;
}

GridEditor picture() {
    GridEditor e;
    e.kind = GridEditor::Picture;
    return e;
}

GridEditor icons(const QHash<QString, GridIcon>& items, bool withText) {
    GridEditor e;
    e.kind = GridEditor::Icon;
    e.icons = items;
    e.showIconText = withText;
    return e;
}

} // namespace editrepo

GridColumn* KolonEkle(GridView* view, const QString& caption, const QString& field, int width) {
    // The name has no separator: for a view named grdStok and the field ADI the column is named
    // grdStokADI, and an unnamed view leaves just ADI.
    return view->addColumn(view->objectName() + field, caption, field, width);
}

GridColumn* KolonEkleEditorlu(GridView* view, const QString& caption, const QString& field, int width,
                              const GridEditor& editor) {
    GridColumn* c = KolonEkle(view, caption, field, width);
    c->setEditor(editor);
    return c;
}

QList<GridColumn*> KolonlarEkle(GridView* view, std::initializer_list<KolonTanimi> kolonlar) {
    QList<GridColumn*> out;
    for (const KolonTanimi& k : kolonlar) {
        GridColumn* c = KolonEkle(view, QString::fromUtf8(k.caption), QString::fromLatin1(k.field), k.width);
        const GridEditor& e = k.editor;
        // Rows whose editor is Text with no display format and no alignment keep the column's own
        // editor; setting any one of the three (e.g. currency's format) applies the whole editor.
        if (e.kind != GridEditor::Text || !e.displayFormat.isEmpty() || e.alignment)
            c->setEditor(e);
        if (!k.visible)
            c->setVisible(false);
        out << c;
    }
    return out;
}

void ToplamEkle(GridView* view, const QString& field, const QString& text, int kind, const QString& format) {
    view->addSummary(field, text, kind, format);
}

bool OdakSatirinaGit(GridView* view, db::DataSet& data) {
    // The grid must be showing this very result, or its focused row number would index a different
    // record set.
    if (!data.isOpen() || data.isEmpty() || view->result() != data.result())
        return false;
    const int row = view->focusedRow();
    if (row < 0)
        return false;
    // The focused row is used directly as the record number, so grid rows and data set rows are
    // taken to be in the same order.
    data.setRecNo(row);
    return true;
}

void KomboDoldur(QComboBox* combo, const QStringList& items) {
    combo->clear();
    combo->addItems(items);
}

void ResimliKomboDoldur(QComboBox* combo, db::DataSet& data) {
    // The blocker silences the combo's signals, such as index changes when the first item arrives,
    // for the whole fill. It is released on return, after updates are enabled again.
    const QSignalBlocker block(combo);  // one update bracket
    combo->setUpdatesEnabled(false);
    const QStringList fields = data.fieldNames();
    for (; !data.eof(); data.next()) {
        // With one column the value doubles as the text; with no columns each item gets empty text
        // and empty data.
        const QString value = fields.size() > 0 ? data.fieldByName(fields[0]).asString() : QString();
        const QString text = fields.size() > 1 ? data.fieldByName(fields[1]).asString() : value;
        combo->addItem(text, value);
    }
    combo->setUpdatesEnabled(true);
}

void ResimliKomboYenidenDoldur(QComboBox* combo, db::DataSet& data) {
    // Rewinds first, because ResimliKomboDoldur reads from the current row onward and leaves the
    // data set at eof.
    data.first();
    combo->clear();
    ResimliKomboDoldur(combo, data);
}
