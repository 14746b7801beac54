/*
 * A lookup dialog with filter boxes on the left, a results grid and Tamam/İptal buttons. Derived
 * code adds one filter per field with TextEditCreate, which also adds the matching grid column,
 * and sets TableName, fKisit, SortField and ReturnField. btnBulClick builds the SQL from the
 * filter boxes through rehber::rehberSorgusu, reopens the query and hands it to the grid.
 * btnEvetClick copies the focused row's ReturnField into ReturnValue and accepts, while İptal
 * clears ReturnValue and rejects. focusChanged moves the default-button role on and off Bul.
 */
#include "app/ui/rehber/tbaserehberform.h"

#include "app/core/db/query.h"
#include "app/ui/grid/gridexcel.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/grid/kolonrutinleri.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TBaseRehberForm::TBaseRehberForm(db::Database& dbSirket, QWidget* parent)
    : QDialog(parent), m_db(dbSirket), m_qry(std::make_unique<db::Query>(dbSirket)) {
    setObjectName(QStringLiteral("TBaseRehberForm"));
    if (parent)
        setPalette(parent->window()->palette());  // the main window's colour

    m_pnlLeft = new QWidget(this);
    m_pnlLeft->setObjectName(QStringLiteral("pnlLeft"));
    m_pnlLeft->setFixedWidth(178);
    m_btnBul = new QPushButton(QStringLiteral("Bul"), m_pnlLeft);
    m_btnBul->setObjectName(QStringLiteral("btnBul"));
    m_btnBul->setGeometry(2, 4, 173, 30);
    // As the default button, Bul runs the search when Enter is pressed in a filter box.
    m_btnBul->setDefault(true);
    connect(m_btnBul, &QPushButton::clicked, this, &TBaseRehberForm::btnBulClick);

    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("grdRehber"));
    m_grid = new GridView(QStringLiteral("grdRehberTableView"), frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(m_grid);
    // A double click and a chosen row both take the same path as Tamam, so all three fill
    // ReturnValue the same way.
    connect(m_grid, &GridView::rowDoubleClicked, this, &TBaseRehberForm::btnEvetClick);
    connect(m_grid, &GridView::rowChosen, this, &TBaseRehberForm::btnEvetClick);

    m_ppExcel = new QMenu(this);
    m_ppExcel->setObjectName(QStringLiteral("ppExcel"));
    QAction* excel = m_ppExcel->addAction(QStringLiteral("Excel'e Aktar"));
    excel->setObjectName(QStringLiteral("mmRehper"));
    connect(excel, &QAction::triggered, this, [this] { SaveToExcel(m_grid); });
    m_grid->tableView()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid->tableView(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { m_ppExcel->popup(m_grid->tableView()->viewport()->mapToGlobal(p)); });

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("pnlBottom"));
    auto* evet = new QPushButton(QStringLiteral("Tamam"), bottom);
    evet->setObjectName(QStringLiteral("btnEvet"));
    // Auto-default is turned off so Tamam and İptal never take over Enter when they get focus.
    evet->setAutoDefault(false);
    auto* hayir = new QPushButton(QStringLiteral("İptal"), bottom);
    hayir->setObjectName(QStringLiteral("btnHayir"));
    hayir->setAutoDefault(false);
    connect(evet, &QPushButton::clicked, this, &TBaseRehberForm::btnEvetClick);
    connect(hayir, &QPushButton::clicked, this, [this] {
        ReturnValue.clear();
        reject();
    });
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->addStretch();
    bottomLayout->addWidget(evet);
    bottomLayout->addWidget(hayir);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(m_pnlLeft);
    top->addWidget(frame, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top, 1);
    layout->addWidget(bottom);
    resize(682, 440);

    // focusChanged reports focus changes across the whole application, so the handler itself
    // filters to widgets inside this dialog.
    connect(qApp, &QApplication::focusChanged, this, &TBaseRehberForm::focusChanged);
}

TBaseRehberForm::~TBaseRehberForm() = default;

void TBaseRehberForm::TextEditCreate(const QString& alan, const QString& baslik, int genislik) {
    auto* label = new QLabel(QStringLiteral("  ") + baslik, m_pnlLeft);
    label->setObjectName(QStringLiteral("Label") + alan);
    // Each filter takes a 44-pixel row. For example, fPos 0 puts the label at y 40 and the box at
    // y 58, while fPos 1 puts them at 84 and 102, with a minimum panel height of 134.
    label->setGeometry(1, fPos * 44 + 40, 175, 22);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* box = new QLineEdit(m_pnlLeft);
    box->setObjectName(alan);
    box->setGeometry(2, fPos * 44 + 58, 173, 25);
    m_filters.append(box);
    KolonEkle(m_grid, baslik, alan, genislik);
    m_pnlLeft->setMinimumHeight(fPos * 44 + 90);
    ++fPos;
}

// The match ignores case, so FocusControlName need not match the field's case exactly; the first
// match wins.
QLineEdit* TBaseRehberForm::filterBox(const QString& alan) const {
    for (QLineEdit* e : m_filters)
        if (e->objectName().compare(alan, Qt::CaseInsensitive) == 0)
            return e;
    return nullptr;
}

void TBaseRehberForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The dialog is centred on its owner's window, after the base class has handled the show.
    if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr)
        move(owner->geometry().center() - rect().center());
    if (!FocusControlName.isEmpty())
        if (QLineEdit* box = filterBox(FocusControlName))
            box->setFocus();
}

void TBaseRehberForm::focusChanged(QWidget*, QWidget* now) {
    // While focus is inside the grid, Bul stops being the default button so Enter is not taken by
    // the search. Focus anywhere else in the dialog restores it.
    if (now && isAncestorOf(now))
        m_btnBul->setDefault(!m_grid->isAncestorOf(now));
}

void TBaseRehberForm::btnBulClick() {
    QStringList alanlar;
    QList<rehber::RehberFiltresi> filtreler;
    for (const QLineEdit* e : m_filters) {
        alanlar.append(e->objectName());
        filtreler.append({e->objectName(), e->text()});
    }
    // Each box's object name is the field name and its text is the filter value; an empty box is
    // passed on with its empty text.
    const rehber::RehberSorgusu s = rehber::rehberSorgusu(alanlar, TableName, filtreler, fKisit, SortField);
    // The query is closed and its parameters cleared before the new SQL is set, so no parameter
    // from an earlier search remains.
    m_qry->close();
    m_qry->setSql(s.satirlar);
    m_qry->clearParams();
    for (const db::Param& p : s.params)
        m_qry->setParam(p.name, p.type, p.value);
    m_qry->open();
    m_grid->setQuery(*m_qry);
    m_grid->setFocus();
    // Focus goes to the first row in the grid's view order, which is the order shown on screen,
    // not the query's order; with no rows nothing is focused.
    if (m_grid->rowCount() > 0)
        m_grid->setFocusedRow(m_grid->rowsInViewOrder().front());
}

void TBaseRehberForm::btnEvetClick() {
    // Before any search, or when the result is empty, nothing happens and the dialog stays open.
    if (!m_qry->isOpen() || m_qry->isEmpty())
        return;
    const int row = m_grid->focusedRow();
    if (row < 0)
        return;
    // ReturnValue holds the focused row's ReturnField value as text.
    ReturnValue = m_grid->focusedValue(ReturnField).toString();
    accept();
}
