#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class GridView;
namespace db {
class Database;
class Query;
} // namespace db

// A product's complementary-product groups. A double-click on a group that
// has members runs the product search restricted to them (the `ara`
// hand-over gets the TAMAMLAYICI text) and closes the window; a group
// without members does nothing.
class TfrmTamamlayiciUrun : public QDialog {
    Q_OBJECT
public:
    using Arama = std::function<void(const QString& tamamlayiciListesi)>;

    TfrmTamamlayiciUrun(db::Database& db, const QString& stokKodu, Arama ara, QWidget* parent = nullptr);
    ~TfrmTamamlayiciUrun() override;

    void FormShow();  // opens qryTamamlayici (run on show)
    void grdTamamlayiciDblClick(int row);

    GridView* grid() const { return m_grid; }
    db::Query& qryTamamlayici() const { return *m_qryTamamlayici; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    db::Database& m_db;
    QString m_stokKodu;
    Arama m_ara;
    std::unique_ptr<db::Query> m_qryTamamlayici;
    GridView* m_grid = nullptr;
    bool m_gosterildi = false;
};

// Opens the window modally over `ana` for the product; `goster` shows it
// (tests), unset: exec().
void TamamlayiciUrunAc(QWidget* ana, db::Database& dbSirket, const QString& stokKodu, TfrmTamamlayiciUrun::Arama ara,
                       const std::function<int(TfrmTamamlayiciUrun&)>& goster = {});
