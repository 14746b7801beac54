#pragma once

#include "app/core/rehber/rehbersorgu.h"
#include "app/core/rehber/rehberturleri.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;
class TProgramUser;
namespace sepet {
class SepetSorgulari;
}

// "Sepette seçili ürünleri Farklı Cariye Aktarma": moves the ticked rows of
// the basket (of the scope the sheet shows) to another customer. The current
// customer stays the old one.
class TfrmSepetCariDegistirme : public QDialog {
    Q_OBJECT
public:
    using Rehber = std::function<QString(TRehberListType, const QList<rehber::RehberKisit>&)>;

    TfrmSepetCariDegistirme(sepet::SepetSorgulari& sorgular, const TProgramUser& user, const QString& cariKod,
                            const QString& cariIsim, bool tumSepet, QWidget* parent = nullptr);

    void setRehber(Rehber rehber) { m_rehber = std::move(rehber); }

    void btnRehberClick();
    void txtyeniCariKodExit();
    void btnEvetClick();

private:
    sepet::SepetSorgulari& m_sorgular;
    const TProgramUser& m_user;
    QString m_eskiCariKod;
    bool m_tumSepet;
    Rehber m_rehber;
    QLineEdit* m_txtyeniCariKod;
    QLineEdit* m_txtyeniCariisim;
    QPushButton* m_btnEvet;
    QPushButton* m_btnIptal;
    QPushButton* m_btnRehber;
};
