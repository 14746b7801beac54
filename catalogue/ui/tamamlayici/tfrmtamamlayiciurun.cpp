/*
 * Lists the complementary-product groups of one stock code in a small tool window. The groups are
 * loaded on the first show. A double-click reads the row's tamamlayici_id, fetches the group's
 * members and, when there are any, passes their list text to the `ara` callback and closes the
 * dialog. TamamlayiciUrunAc centres the window over the caller and shows it either through
 * `goster` or modally.
 */
#include "catalogue/ui/tamamlayici/tfrmtamamlayiciurun.h"

#include "app/core/db/query.h"
#include "app/ui/grid/gridview.h"
#include "catalogue/core/tamamlayici/tamamlayicisorgulari.h"

#include <QVBoxLayout>

TfrmTamamlayiciUrun::TfrmTamamlayiciUrun(db::Database& db, const QString& stokKodu, Arama ara, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_db(db), m_stokKodu(stokKodu),
      m_ara(std::move(ara)), m_qryTamamlayici(std::make_unique<db::Query>(db)) {
    setObjectName(QStringLiteral("TfrmTamamlayiciUrun"));
    setWindowTitle(QStringLiteral("Tamamlayıcı Ürün"));
    resize(256, 278);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    m_grid = new GridView(QStringLiteral("grdTamamlayiciView"), this);
    m_grid->addColumns({{"grdTamamlayiciViewAciklama", "Tamamlayıcı Ürün", "aciklama", 230},
                        {"grdTamamlayiciViewId", "tamamlayici_id", "tamamlayici_id", 40, "", false}});
    lay->addWidget(m_grid);
    connect(m_grid, &GridView::rowDoubleClicked, this, &TfrmTamamlayiciUrun::grdTamamlayiciDblClick);
}

TfrmTamamlayiciUrun::~TfrmTamamlayiciUrun() = default;

void TfrmTamamlayiciUrun::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_gosterildi) {
        m_gosterildi = true;
        FormShow();
    }
}

void TfrmTamamlayiciUrun::FormShow() {
    tamamlayici::urunGruplariAc(*m_qryTamamlayici, m_stokKodu);
    m_grid->setQuery(*m_qryTamamlayici);
}

void TfrmTamamlayiciUrun::grdTamamlayiciDblClick(int row) {
    const auto r = m_grid->result();
    // Ignores double-clicks outside the loaded rows, such as on an empty grid.
    if (!r || row < 0 || row >= r->rowCount())
        return;
    const int id = r->at(row, r->columnIndex(QStringLiteral("tamamlayici_id"))).toInt();
    const QStringList uyeler = tamamlayici::grupUyeleri(m_db, id);
    // A group without members leaves the window open.
    if (uyeler.isEmpty())
        return;
    if (m_ara)
        m_ara(tamamlayici::uyeListesiMetni(uyeler));
    // The dialog is accepted even when no `ara` callback is set.
    accept();
}

void TamamlayiciUrunAc(QWidget* ana, db::Database& dbSirket, const QString& stokKodu, TfrmTamamlayiciUrun::Arama ara,
                       const std::function<int(TfrmTamamlayiciUrun&)>& goster) {
    TfrmTamamlayiciUrun frm(dbSirket, stokKodu, std::move(ara), ana);
    if (ana)
        frm.move(ana->window()->geometry().center() - frm.rect().center());
    if (goster)
        goster(frm);
    else
        frm.exec();
}
