#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class NetsisIslemleri;
class TProgramUser;
struct TPropertiesFields;
namespace db {
class Database;
class Query;
} // namespace db

// Turning waiting orders of the order database into sales orders of the ERP
// ("Netsis'e Aktar ve Yazdır" of the approval queue, "Netsis'e Aktar" of the
// order detail).
//
// A run never makes a second ERP order for one order: before it creates the
// document it claims the order (a token and the database's time written in
// one statement that only succeeds on a waiting, unclaimed order), so a
// second staff member's run skips it; it then looks for an ERP sales order
// that already carries the order's number in its description (a run that
// vanished between saving and marking) and marks the order with that one
// instead of creating another. The mark clears the claim; a failure releases
// it with the error text, leaving the order waiting. A claim of a run that
// vanished lapses after `talepSuresi` seconds.
class SiparisAktarimi {
public:
    struct Baglam {
        db::Database* dbSirket = nullptr;
        NetsisIslemleri* netsis = nullptr;
        const TPropertiesFields* props = nullptr;
        const TProgramUser* user = nullptr;
        // The busy indicator (frmPreloader): true shows it, false hides it.
        std::function<void(bool)> mesgul;
        int talepSuresi = 120;
        // Called after the ERP document is saved and before the order is
        // marked (diagnosis and tests).
        std::function<void(int siparisNo, const QString& belgeNo)> belgeKaydedildi;
    };

    // The three statements of the transfer on dbSirket, as the server knows them.
    static const QStringList SiparisOnaySql;       // the order header with its customer card
    static const QString SiparisOnayDetaySql;      // the order lines
    static const QStringList SiparisOnayUpdateSql; // the transfer mark
    static const QString OnayBekliyorSql;

    // One order to transfer.
    struct Istek {
        int siparisNo = 0;
        bool kilitliyiAtla = true; // the queue skips locked orders
        QString belgeNo;           // the ERP number; empty: see numaraAl
        bool numaraAl = true;      // empty belgeNo: take the next number of `seri`
        QString seri;
        QDate tarih;                         // the document's dates; invalid: today
        std::optional<QString> plasiyerKodu; // chosen representative (order detail)
        QString cevap;                       // the answer to the customer (siparis_yanit)
        bool bas = true;                     // print the ERP order
        std::function<void()> isaretlendi;   // after the mark, before the print
    };
    enum class Sonuc {
        Aktarildi,   // a new ERP order was saved and the order marked
        Isaretlendi, // an ERP order for it existed already: the order was marked with it
        Atlandi      // locked, no longer waiting, or being transferred by someone else
    };

    explicit SiparisAktarimi(Baglam baglam);

    // "select siparis_no from tb_siparis where onaylanmis='H' ..." has a row.
    bool OnayBekliyorMu(int siparisNo);

    // mmNetsisAktarClick for the orders selected in the queue, in selection
    // order: the selection check, the confirmation, the busy indicator, then
    // each order. A failure stops the run with db::DbError "Netsis Uyari
    // Mesajı: ..."; orders finished before it stay transferred. Answers false
    // when nothing was selected or the user declined.
    bool mmNetsisAktar(const QList<int>& siparisNolar);

    // Transfers one order. Failures throw db::DbError "Netsis Uyari Mesajı: ...".
    Sonuc aktar(const Istek& istek);

    // The ERP number of the last document that got a header (also after a failure).
    const QString& sonBelgeNo() const { return m_sonBelgeNo; }

private:
    bool talepEt(int siparisNo, bool kilitliyiAtla);
    bool talebiYenile(int siparisNo);
    void talebiBirak(int siparisNo, const QString& hata);
    void isaretle(int siparisNo, const QString& belgeNo, const QString& cevap);
    void belgeYaz(const Istek& istek, const db::Query& baslik, db::Query& kalemler, const QString& numara,
                  bool kosul, class NetsisSession& oturum);

    Baglam m_b;
    QString m_talep; // this run's claim token
    QString m_sonBelgeNo;
};
