#include "app/ui/widgets/sabityerlesim.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// The width a control's caption needs; 0 for controls without one.
int baslikGenisligi(QWidget* w) {
    if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
        return w->sizeHint().width();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text().isEmpty())
            return 0;
        QString text = b->text();
        text.remove(u'&');
        return b->fontMetrics().horizontalAdvance(text) + 18;  // the button's frame and padding
    }
    return 0;
}

bool esner(QWidget* w) { return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w); }

struct Oge {
    QWidget* w;
    QRect tasarim;
    int genislik;
    int enAz;
};

// Spreads `fazla` pixels over the parts' room above their floor, in proportion.
void azalt(std::vector<int>& degerler, const std::vector<int>& taban, int fazla) {
    long long oda = 0;
    for (size_t i = 0; i < degerler.size(); ++i)
        oda += std::max(0, degerler[i] - taban[i]);
    if (oda <= 0 || fazla <= 0)
        return;
    const double oran = std::min(1.0, double(fazla) / double(oda));
    int kalan = int(std::min<long long>(fazla, oda));
    for (size_t i = 0; i < degerler.size() && kalan > 0; ++i) {
        const int payi = std::min(kalan, int(std::ceil(std::max(0, degerler[i] - taban[i]) * oran)));
        degerler[i] -= payi;
        kalan -= payi;
    }
}

} // namespace

SabitYerlesim::SabitYerlesim(QWidget* panel) : QObject(panel), m_panel(panel) {
    setObjectName(QStringLiteral("SabitYerlesim"));
    panel->installEventFilter(this);
}

bool SabitYerlesim::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_panel && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        sigdir();
    return QObject::eventFilter(watched, event);
}

QRect SabitYerlesim::tasarim(QWidget* w) {
    const QRect simdiki = w->geometry();
    auto it = m_tasarim.find(w);
    if (it == m_tasarim.end())
        return m_tasarim.insert(w, simdiki).value();
    const auto son = m_yerlesen.constFind(w);
    if (son == m_yerlesen.cend() || *son == simdiki)
        return *it;
    // Moved or resized by someone else since: the changed parts are the new design.
    QRect d = *it;
    if (simdiki.x() != son->x())
        d.moveLeft(simdiki.x());
    if (simdiki.y() != son->y())
        d.moveTop(simdiki.y());
    if (simdiki.width() != son->width())
        d.setWidth(simdiki.width());
    if (simdiki.height() != son->height())
        d.setHeight(simdiki.height());
    *it = d;
    return d;
}

void SabitYerlesim::sigdir() {
    if (m_calisiyor)
        return;
    m_calisiyor = true;
    std::vector<Oge> ogeler;
    for (QWidget* w : m_panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isWindow() || w->isHidden())
            continue;
        const QRect d = tasarim(w);
        const int baslik = baslikGenisligi(w);
        const int genislik = std::max(d.width(), baslik);
        ogeler.push_back({w, d, genislik, esner(w) ? std::min(genislik, kEnAzKutuGenisligi) : genislik});
    }
    // Rows: controls whose vertical centres lie within a few pixels.
    std::sort(ogeler.begin(), ogeler.end(), [](const Oge& a, const Oge& b) {
        return a.tasarim.center().y() < b.tasarim.center().y();
    });
    std::vector<std::vector<Oge>> satirlar;
    for (const Oge& o : ogeler) {
        if (satirlar.empty() || o.tasarim.center().y() - satirlar.back().front().tasarim.center().y() > 10)
            satirlar.emplace_back();
        satirlar.back().push_back(o);
    }
    const int genislik = std::max(0, m_panel->width() - kEnAzAralik);
    QList<QRect> yerlesenler;
    for (auto& satir : satirlar) {
        std::sort(satir.begin(), satir.end(), [](const Oge& a, const Oge& b) { return a.tasarim.left() < b.tasarim.left(); });
        std::vector<int> aralik, aralikTabani, en, enTabani;
        for (size_t i = 0; i < satir.size(); ++i) {
            const int onceki = i == 0 ? 0 : satir[i - 1].tasarim.left() + satir[i - 1].genislik;
            aralik.push_back(i == 0 ? std::max(0, satir[i].tasarim.left())
                                    : std::max(kEnAzAralik, satir[i].tasarim.left() - onceki));
            aralikTabani.push_back(i == 0 ? std::min(aralik.back(), kEnAzAralik) : kEnAzAralik);
            en.push_back(satir[i].genislik);
            enTabani.push_back(satir[i].enAz);
        }
        const auto toplam = [&] {
            int t = 0;
            for (size_t i = 0; i < satir.size(); ++i)
                t += aralik[i] + en[i];
            return t;
        };
        // Too wide: the gaps give way first, then the boxes.
        azalt(aralik, aralikTabani, toplam() - genislik);
        azalt(en, enTabani, toplam() - genislik);
        int x = 0;
        for (size_t i = 0; i < satir.size(); ++i) {
            x += aralik[i];
            QRect r(x, satir[i].tasarim.top(), en[i], satir[i].tasarim.height());
            // A control of another row in the way (a distributor's layout may
            // put one between rows): it goes right of it.
            for (bool cakisiyor = true; cakisiyor;) {
                cakisiyor = false;
                for (const QRect& diger : yerlesenler)
                    if (diger.intersects(r)) {
                        r.moveLeft(diger.right() + 1 + kEnAzAralik);
                        cakisiyor = true;
                    }
            }
            x = r.right() + 1;
            yerlesenler.append(r);
            if (satir[i].w->geometry() != r)
                satir[i].w->setGeometry(r);
            m_yerlesen.insert(satir[i].w, r);
        }
    }
    m_calisiyor = false;
}
