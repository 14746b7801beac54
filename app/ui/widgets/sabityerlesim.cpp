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
    int genislik;  // design width, widened to the caption
    int enAz;      // the narrowest it may become
};

// The horizontal span two controls share: one is in the other's way.
bool ustUste(const QRect& a, const QRect& b) { return a.top() < b.bottom() + 1 && b.top() < a.bottom() + 1; }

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
        // Boxes give way down to their minimum, captioned controls down to their text.
        const int enAz = esner(w) ? std::min(genislik, kEnAzKutuGenisligi) : baslik > 0 ? baslik : genislik;
        ogeler.push_back({w, d, genislik, enAz});
    }
    std::sort(ogeler.begin(), ogeler.end(), [](const Oge& a, const Oge& b) {
        return a.tasarim.left() != b.tasarim.left() ? a.tasarim.left() < b.tasarim.left() : a.tasarim.top() < b.tasarim.top();
    });
    // Each control stays right of every control left of it that shares part
    // of its height, with the designed gap between them (at least kEnAzAralik).
    struct Kisit {
        size_t onceki;
        int aralik;
    };
    const size_t n = ogeler.size();
    std::vector<std::vector<Kisit>> kisitlar(n);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < i; ++j)
            if (ustUste(ogeler[j].tasarim, ogeler[i].tasarim))
                kisitlar[i].push_back(
                    {j, std::max(kEnAzAralik, ogeler[i].tasarim.left() - ogeler[j].tasarim.left() - ogeler[j].genislik)});
    // t from 0 (the design) to 1 (every gap at its minimum) to 2 (every box
    // at its minimum too): the smallest t that fits the panel.
    std::vector<double> x(n), en(n);
    const auto yerlestir = [&](double t) {
        const double a = std::min(t, 1.0), b = std::max(0.0, t - 1.0);
        double sag = 0;
        for (size_t i = 0; i < n; ++i) {
            const Oge& o = ogeler[i];
            en[i] = o.genislik - (o.genislik - o.enAz) * b;
            const double sol = o.tasarim.left();
            x[i] = sol - (sol - std::min<double>(sol, kEnAzAralik)) * a;
            for (const Kisit& k : kisitlar[i])
                x[i] = std::max(x[i], x[k.onceki] + en[k.onceki] + k.aralik - (k.aralik - kEnAzAralik) * a);
            sag = std::max(sag, x[i] + en[i]);
        }
        return sag;
    };
    const double genislik = std::max(0, m_panel->width() - kEnAzAralik);
    double t = 0;
    if (yerlestir(0) > genislik) {
        double alt = 0, ust = 2;
        for (int adim = 0; adim < 30; ++adim) {
            const double orta = (alt + ust) / 2;
            (yerlestir(orta) > genislik ? alt : ust) = orta;
        }
        t = ust;
    }
    yerlestir(t);
    for (size_t i = 0; i < n; ++i) {
        const int sol = int(std::floor(x[i]));
        const QRect r(sol, ogeler[i].tasarim.top(), int(std::floor(x[i] + en[i])) - sol, ogeler[i].tasarim.height());
        if (ogeler[i].w->geometry() != r)
            ogeler[i].w->setGeometry(r);
        m_yerlesen.insert(ogeler[i].w, r);
    }
    m_calisiyor = false;
}
