#pragma once

#include "finance/core/fatura/faturasorgulari.h"
#include "finance/ui/fatura/finansaraclari.h"

#include <QDateTime>
#include <QDialog>
#include <QHash>

class GridView;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TProperties;

// "Fatura Detay": one ERP invoice or dispatch note with its header, lines,
// extra texts and totals; prints it with the amount in words, opens its
// electronic document and (for one firm) the carrier's tracking page. The
// opener sets FaturaNo, CariKodu, fTarih and the customer's name, then shows
// it modally.
class TFrmFaturaDetay : public QDialog {
    Q_OBJECT
public:
    TFrmFaturaDetay(db::Database& db, const TProperties& props, FinansAraclari araclar,
                    QWidget* parent = nullptr);
    ~TFrmFaturaDetay() override;

    QString FaturaNo;
    QString CariKodu;
    QDateTime fTarih;
    void setCariIsim(const QString& isim);

    // Reads the document into the form (the first show does this once).
    void FormShow();
    void btnBasimClick();  // "Basım Yap"
    void btnEBelgeClick(); // "E-Belge Getir"
    void btnKargoClick();  // "Kargom Nerede"

    fatura::FaturaSorgulari& sorgular() { return m_sorgular; }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    QLineEdit* alan(const QString& name);
    void doldur(const QString& name, const QString& text);

    db::Database& m_db;
    const TProperties& m_props;
    FinansAraclari m_araclar;
    fatura::FaturaSorgulari m_sorgular;
    bool m_gosterildi = false;
    QHash<QString, QLineEdit*> m_alanlar;
    GridView* m_grid;
    QLabel* m_topMik;
    QLabel* m_toplamTutar;
    QLabel* m_genelToplam;
    QPushButton* m_btnEBelge;
    QPushButton* m_btnKargo;
};
