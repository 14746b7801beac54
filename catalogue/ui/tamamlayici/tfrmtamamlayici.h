#pragma once

#include "app/core/rehber/rehberturleri.h"

#include <QDialog>
#include <functional>
#include <memory>

class GridView;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace db {
class Database;
class Query;
} // namespace db

// The complementary-product groups' maintenance for sales support
// ("Tamamlayıcı Grup Stok Tanımlama"): the groups (master) and the members
// of the current group (detail, with their names). Each list has an edit
// line (the new-row line of the groups reads "Yeni Kayıt Ekleyiniz..") with
// a lookup button, and a navigator: insert, delete, edit, post, cancel.
class TfrmTamamlayici : public QDialog {
    Q_OBJECT
public:
    // A lookup: the chosen code, empty when cancelled. Unset: TRehber.
    using Rehber = std::function<QString(TRehberListType)>;

    enum class Durum { Gozat, Ekle, Duzenle };

    TfrmTamamlayici(db::Database& db, QWidget* parent = nullptr, Rehber rehber = {});
    ~TfrmTamamlayici() override;

    void FormShow();  // opens the three queries (run on show)

    // Groups.
    void grupEkle();
    void grupDuzenle();
    bool grupKaydet();  // false: refused (empty name)
    void grupIptal();
    void grupSil();
    void grupRehber();  // the ellipsis: moves to the group the lookup returns

    // Members of the current group.
    void uyeEkle();
    void uyeDuzenle();
    bool uyeKaydet();   // false: refused (empty, unknown product or already a member)
    void uyeIptal();
    void uyeSil();
    void stokRehber();  // the ellipsis: writes the chosen product's code

    int seciliGrup() const;  // tamamlayici_id of the current group, -1 without one
    GridView* grupGrid() const { return m_grdGrup; }
    GridView* detayGrid() const { return m_grdDetay; }
    QLineEdit* grupAlani() const { return m_edtGrup; }
    QLineEdit* stokAlani() const { return m_edtStokKodu; }
    Durum grupDurumu() const { return m_grupDurum; }
    Durum uyeDurumu() const { return m_uyeDurum; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void gruplariAc(int odak);
    void detayiAc();
    QString rehberden(TRehberListType tur);

    db::Database& m_db;
    Rehber m_rehber;
    std::unique_ptr<db::Query> m_qryTamamlayici, m_qryDetay, m_qryStokAdi;
    GridView* m_grdGrup = nullptr;
    GridView* m_grdDetay = nullptr;
    QLineEdit* m_edtGrup = nullptr;
    QLineEdit* m_edtStokKodu = nullptr;
    Durum m_grupDurum = Durum::Gozat;
    Durum m_uyeDurum = Durum::Gozat;
    QString m_duzenlenenUye;
    bool m_gosterildi = false;
};

// "Tamamlayıcı Ürün Tanımlama" of the sales-support operations
// (btnTamamlayiciClick): the maintenance window, modally over `ana`.
void TamamlayiciTanimlamaAc(QWidget* ana, db::Database& dbSirket);
