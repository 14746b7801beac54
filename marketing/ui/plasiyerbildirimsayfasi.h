#pragma once

#include <QWidget>
#include <memory>

class GridView;
namespace db {
class Database;
}
namespace pazarlama {
class PlasiyerBildirimSorgusu;
}

// The representatives' notification page "Plasiyer Bildirim Ekranı"
// (tabPlsBildirim on the representative's sheet): a read-only list of
// "Başlık" and "Açıklama", with the number of rows under the text column,
// loaded each time the page is shown.
class PlasiyerBildirimSayfasi : public QWidget {
    Q_OBJECT
public:
    PlasiyerBildirimSayfasi(db::Database& db, QWidget* parent = nullptr);
    ~PlasiyerBildirimSayfasi() override;

    void tabPlasiyerBildirimShow();
    GridView* grid() const { return m_grid; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::unique_ptr<pazarlama::PlasiyerBildirimSorgusu> m_qry;
    GridView* m_grid;
};

// The page for the representative's sheet; the sheet adds it as its sub-page
// "Plasiyer Bildirim Ekranı".
QWidget* plasiyerBildirimSayfasiOlustur(db::Database& db, QWidget* parent);
