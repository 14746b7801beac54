#pragma once

#include "app/ui/mainwindow/oturumbaglami.h"
#include "ordering/core/siparis/siparissorgulari.h"

#include <QObject>
#include <functional>

class TfrmListeMain;
class TfrmSepetSayfasi;
class TProgramUser;
class TProperties;
namespace db {
class Database;
}

// Sending the basket as an order ("Sipariş Gönder", actHemenSiparis): the
// checks in their order (right, minimum order, freight, branch, overdue
// debt, locks, an empty selection), the advance-payment redirect to the
// virtual POS, the order-information dialog and the order call. One press
// makes at most one order: the button is disabled while a send runs, and the
// order carries a send token that the server answers with the order already
// made from it; a send that failed keeps its token for the same selection,
// so pressing again after a lost answer cannot make a second order.
class SiparisGonderme : public QObject {
    Q_OBJECT
public:
    struct Baglam : OturumBaglami {
        TfrmSepetSayfasi* sepet = nullptr;
        // MusteriYukle: reloads the current customer (lock state, cargo flag).
        std::function<void(const QString& cariKodu, int terminalNo)> musteriYukle;
        // The order's payment request is about to be made: the POS sheet comes
        // to the front on its payment page, marked so that it makes no request
        // of its own. Unset: nothing is switched.
        std::function<void()> sanalPosaGec;
        // Opens the virtual POS address: in the default browser when `harici`,
        // else in the POS sheet's browser. Unset: nothing is opened.
        std::function<void(const QString& adres, bool harici)> sanalPosAc;
        // The order-information dialog; unset: TfrmSiparisBilgi. Answers false
        // when it was closed any other way than "Tamam".
        std::function<bool(QString& sevkSekli, QString& bakiyeTakibi)> siparisBilgiAl;
        // The order call; unset: siparis::SiparisKaydet on dbSirket.
        std::function<qint64(const siparis::SiparisBasligi&)> siparisKaydet;
        // A new send token; unset: a random UUID.
        std::function<QString()> anahtarUret;
    };

    explicit SiparisGonderme(Baglam baglam, QObject* parent = nullptr);

    Baglam& baglam() { return m_b; }

    void actHemenSiparisExecute();
    // The overdue-debt warning for the current customer; never blocks.
    void VadeKontrol();
    bool VadeGecmisBorcGetir(double& tutar);
    bool OdemeYonlendirmeGetir(const QString& cariKodu, bool nakliye, double& tutar);
    bool SiparisBilgiAl(QString& sevkSekli, QString& bakiyeTakibi);

    // The total the checks use: the KDV-inclusive net total of the ticked
    // rows, as the order database computed them (0 when none is ticked).
    double secilenToplam() const;
    bool gonderiliyor() const { return m_gonderiliyor; }

private:
    siparis::SiparisBasligi baslik() const;
    QString secimIzi() const;

    Baglam m_b;
    bool m_gonderiliyor = false;
    QString m_anahtar;   // the token of the last send that did not succeed
    QString m_secimIzi;  // and the selection it was made for
};
