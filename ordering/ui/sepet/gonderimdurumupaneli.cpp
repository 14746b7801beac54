/*
 * Builds one hidden plain-text label per status line, keyed by its object name, and on each
 * refresh hides them all before filling and showing only the lines that siparis::gonderimDurumu
 * returns. yenile reads the customer's facts for the given total, adds the overdue debt from the
 * company database, and colours each returned line: red when it blocks, green for the ready line,
 * amber otherwise. temizle leaves the panel empty, which is also its state right after
 * construction.
 */
#include "ordering/ui/sepet/gonderimdurumupaneli.h"

#include "app/core/session/tprogramuser.h"
#include "ordering/core/siparis/gonderimdurumu.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// The lines in the order the panel shows them.
const char* const kSatirlar[] = {"lblDurumYetki", "lblDurumAsgari", "lblDurumKargo", "lblDurumVade",
                                 "lblDurumKilit", "lblDurumSecim",  "lblDurumHazir"};

} // namespace

GonderimDurumuPaneli::GonderimDurumuPaneli(db::Database& dbSirket, const TProgramUser& user,
                                           const TProperties* props, QWidget* parent)
    : QGroupBox(QStringLiteral("Gönderim Durumu"), parent), m_db(dbSirket), m_user(user), m_props(props) {
    setObjectName(QStringLiteral("grpGonderimDurumu"));
    auto* l = new QVBoxLayout(this);
    l->setSpacing(2);
    for (const char* ad : kSatirlar)
        l->addWidget(satir(QString::fromLatin1(ad)));
    l->addStretch(1);
    setMinimumWidth(220);
    // Every line starts hidden until the first yenile.
    temizle();
}

QLabel* GonderimDurumuPaneli::satir(const QString& ad) {
    auto* lbl = new QLabel(this);
    lbl->setObjectName(ad);
    lbl->setWordWrap(true);
    lbl->setTextFormat(Qt::PlainText);
    // The hash key is the same name the status lines carry in their ad field, which is how yenile
    // finds each label.
    m_satirlar.insert(ad, lbl);
    return lbl;
}

void GonderimDurumuPaneli::temizle() {
    for (QLabel* l : std::as_const(m_satirlar)) {
        l->clear();
        l->setVisible(false);
    }
}

void GonderimDurumuPaneli::yenile(double toplam) {
    temizle();
    // Without settings or a current customer code nothing is read, and the panel stays cleared.
    if (!m_props || m_user.CariKodu.isEmpty())
        return;
    siparis::GonderimGercekleri g = siparis::GonderimGercekleri::oku(m_user, toplam);
    g.vadeBorcu = siparis::vadeBorcuOku(m_db, m_user.CariKodu, *m_props);
    for (const siparis::DurumSatiri& s : siparis::gonderimDurumu(g, *m_props)) {
        QLabel* l = m_satirlar.value(s.ad);
        // A status line whose name has no label here is skipped rather than shown.
        if (!l)
            continue;
        l->setText(s.metin);
        // The blocking state is also kept as a property, so it can be read without parsing the
        // colour.
        l->setProperty("engel", s.engel);
        l->setStyleSheet(s.engel ? QStringLiteral("color: #b00020;")
                                 : s.ad == QLatin1String("lblDurumHazir") ? QStringLiteral("color: #1b6e20;")
                                                                          : QStringLiteral("color: #8a5a00;"));
        l->setVisible(true);
    }
}
