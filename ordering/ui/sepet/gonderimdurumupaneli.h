#pragma once

#include <QGroupBox>
#include <QHash>

class QLabel;
class TProgramUser;
class TProperties;
namespace db {
class Database;
}

// "Gönderim Durumu" beside the basket's totals: what the send will find
// (right, minimum order, freight limit, overdue debt, lock, selection), in
// the send's words, refreshed with the basket. It only informs; the send
// runs its own checks.
class GonderimDurumuPaneli : public QGroupBox {
    Q_OBJECT
public:
    GonderimDurumuPaneli(db::Database& dbSirket, const TProgramUser& user, const TProperties* props,
                         QWidget* parent = nullptr);

    // Reads the facts afresh for the ticked rows' general total.
    void yenile(double toplam);
    // No current customer (or no basket yet): nothing to say.
    void temizle();

private:
    QLabel* satir(const QString& ad);

    db::Database& m_db;
    const TProgramUser& m_user;
    const TProperties* m_props;
    QHash<QString, QLabel*> m_satirlar;
};
