#pragma once

#include "app/core/rehber/rehbersorgu.h"

#include <QDialog>
#include <memory>

class GridView;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;
namespace db {
class Database;
class Query;
}

// The generic lookup dialog: filter boxes on the left (one per searchable
// field), the result grid on the right, "Bul" to search, "Tamam" (or Enter,
// or a double-click on a row) to take the focused row, "İptal" to leave
// with nothing. "Bul" is the default button until the grid has the focus.
class TBaseRehberForm : public QDialog {
    Q_OBJECT
public:
    explicit TBaseRehberForm(db::Database& dbSirket, QWidget* parent = nullptr);
    ~TBaseRehberForm() override;

    bool fSQL = false;  // the select list is rebuilt before each search
    int fPos = 0;       // filter boxes created so far
    QString ReturnField;
    QString ReturnValue;
    QString TableName;
    QString SortField;
    QList<rehber::RehberKisit> fKisit;
    QString FocusControlName;

    // Adds a filter box (a label and a text box named like the field) and a
    // grid column.
    void TextEditCreate(const QString& alan, const QString& baslik, int genislik);

    // "Bul": lists the source with the typed filters. A statement the
    // server refuses raises the database error; the dialog stays open.
    void btnBulClick();
    // "Tamam": takes the focused row when there is one.
    void btnEvetClick();

    GridView* grid() const { return m_grid; }
    QLineEdit* filterBox(const QString& alan) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void focusChanged(QWidget* old, QWidget* now);

    db::Database& m_db;
    std::unique_ptr<db::Query> m_qry;
    QWidget* m_pnlLeft;
    QPushButton* m_btnBul;
    GridView* m_grid;
    QMenu* m_ppExcel;
    QList<QLineEdit*> m_filters;
};
