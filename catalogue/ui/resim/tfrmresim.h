#pragma once

#include <QDialog>

class QLineEdit;
class QTabWidget;
class QFrame;
class ResimListesi;
namespace db {
class Database;
}

// "Stok Resim": every picture of one product, one tab each ("Resim 1", ...,
// tabs "Page1", ... each holding the picture control "Image1", ...), and
// stepping to the previous ("Geri") or next ("İleri") product of the list
// the window was opened from. Children: edtKod, edtIsim, pageResim, btnGeri,
// btnIleri, btnTamam (also Esc).
class TfrmResim : public QDialog {
    Q_OBJECT
public:
    // `fquery`: the list the window was opened from, or none (the step
    // buttons then do nothing). Not owned; it must outlive the window.
    TfrmResim(db::Database& dbSirket, const QString& sStok, const QString& sIsim, ResimListesi* fquery,
              QWidget* parent = nullptr);

    QString sStok() const { return m_sStok; }
    // Pictures larger than this are scaled down once when they are loaded.
    static QSize enBuyukBoyut();

    void btnGeriClick() { adim(-1); }
    void btnIleriClick() { adim(+1); }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resimleriYukle();
    void resimleriBosalt();
    void adim(int yon);

    db::Database& m_db;
    QString m_sStok, m_sIsim;
    ResimListesi* m_liste;
    bool m_yuklendi = false;
    QPoint m_surukle;
    QFrame* m_pnlUst = nullptr;
    QLineEdit* m_edtKod = nullptr;
    QLineEdit* m_edtIsim = nullptr;
    QTabWidget* m_pageResim = nullptr;
};

// Opens the picture window modally over `ana` for one product; `liste` as
// for TfrmResim.
void ResimPenceresiAc(QWidget* ana, db::Database& dbSirket, const QString& stokKodu, const QString& stokAdi,
                      ResimListesi* liste = nullptr);
