/*
 * Builds the picture window: a header with the product's code and name and the step buttons, one
 * tab per picture of the product, and the OK row. The pictures are loaded the first time the
 * window is shown. Each step empties the tabs, moves the list's cursor, takes the new code and
 * name from the list and loads again. Pressing and dragging the header moves the window, and
 * ResimPenceresiAc runs the window modally.
 */
#include "catalogue/ui/resim/tfrmresim.h"

#include "app/ui/dialogs/tamamsatiri.h"
#include "catalogue/core/resim/urunresimleri.h"
#include "catalogue/ui/resim/resimkutusu.h"
#include "catalogue/ui/resim/resimlistesi.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmResim::TfrmResim(db::Database& dbSirket, const QString& sStok, const QString& sIsim, ResimListesi* fquery,
                     QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_db(dbSirket), m_sStok(sStok), m_sIsim(sIsim), m_liste(fquery) {
    setObjectName(QStringLiteral("TfrmResim"));
    setWindowTitle(QStringLiteral("Stok Resim"));

    m_pnlUst = new QFrame(this);
    m_pnlUst->setObjectName(QStringLiteral("pnlUst"));
    m_pnlUst->setFrameShape(QFrame::StyledPanel);
    m_pnlUst->installEventFilter(this);  // pressing it drags the window
    m_edtKod = new QLineEdit(m_pnlUst);
    m_edtKod->setObjectName(QStringLiteral("edtKod"));
    m_edtKod->setReadOnly(true);
    m_edtKod->setMaximumWidth(200);
    m_edtIsim = new QLineEdit(m_pnlUst);
    m_edtIsim->setObjectName(QStringLiteral("edtIsim"));
    m_edtIsim->setReadOnly(true);
    auto* geri = new QPushButton(QStringLiteral("<"), m_pnlUst);
    geri->setObjectName(QStringLiteral("btnGeri"));
    geri->setToolTip(QStringLiteral("Geri"));
    geri->setFixedWidth(28);
    geri->setAutoDefault(false);
    auto* ileri = new QPushButton(QStringLiteral(">"), m_pnlUst);
    ileri->setObjectName(QStringLiteral("btnIleri"));
    ileri->setToolTip(QStringLiteral("İleri"));
    ileri->setFixedWidth(28);
    ileri->setAutoDefault(false);
    connect(geri, &QPushButton::clicked, this, &TfrmResim::btnGeriClick);
    connect(ileri, &QPushButton::clicked, this, &TfrmResim::btnIleriClick);
    auto* ust = new QHBoxLayout(m_pnlUst);
    ust->addWidget(new QLabel(QStringLiteral("Stok Kodu"), m_pnlUst));
    ust->addWidget(m_edtKod);
    ust->addWidget(new QLabel(QStringLiteral("Stok Adı"), m_pnlUst));
    ust->addWidget(m_edtIsim, 1);
    ust->addWidget(geri);
    ust->addWidget(ileri);

    m_pageResim = new QTabWidget(this);
    m_pageResim->setObjectName(QStringLiteral("pageResim"));

    auto* l = new QVBoxLayout(this);
    l->addWidget(m_pnlUst);
    l->addWidget(m_pageResim, 1);
    l->addLayout(TamamSatiri(this));
    resize(983, 654);
    // Centres on the parent's top-level window. ResimPenceresiAc moves the window again when it is
    // given `ana`.
    if (parent) {
        const QRect ana = parent->window()->geometry();
        move(ana.center() - rect().center());
    }
}

QSize TfrmResim::enBuyukBoyut() { return {2048, 2048}; }

void TfrmResim::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The flag keeps a second show from adding a second set of tabs; after the first load, only
    // adim reloads.
    if (!m_yuklendi) {
        m_yuklendi = true;
        resimleriYukle();
    }
}

void TfrmResim::resimleriYukle() {
    m_edtKod->setText(m_sStok);
    m_edtIsim->setText(m_sIsim);
    const QList<katalog::UrunResmi> resimler = katalog::urunResimleri(m_db, m_sStok);
    // n numbers the tabs from 1 ("Resim 1", "Page1", "Image1"), in the order urunResimleri returns
    // the pictures.
    int n = 0;
    for (const katalog::UrunResmi& r : resimler) {
        ++n;
        auto* sayfa = new QWidget;
        sayfa->setObjectName(QStringLiteral("Page%1").arg(n));
        auto* kutu = new ResimKutusu(sayfa);
        kutu->setObjectName(QStringLiteral("Image%1").arg(n));
        auto* l = new QVBoxLayout(sayfa);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(kutu);
    // A GIF is handed over as raw bytes to be played. Other formats are decoded by resmiCoz,
    // scaled to at most enBuyukBoyut. A failed decode shows c.hata, and a picture whose format is
    // Yok still gets a tab, which stays empty.
    if (r.bicim() == katalog::ResimBicimi::Gif) {
            kutu->setHareketli(r.veri);
        } else if (r.bicim() != katalog::ResimBicimi::Yok) {
            const katalog::CozulmusResim c = katalog::resmiCoz(r, enBuyukBoyut());
            if (c.goruntu.isNull())
                kutu->setHata(c.hata);
            else
                kutu->setResim(c.goruntu);
        }
        m_pageResim->addTab(sayfa, QStringLiteral("Resim %1").arg(n));
    }
    if (n > 0)
        m_pageResim->setCurrentIndex(0);
}

void TfrmResim::resimleriBosalt() {
    // removeTab does not delete the page, so each page and its picture control are deleted here.
    // Always taking index 0 keeps the loop clear of shifting indices.
    while (m_pageResim->count() > 0) {
        QWidget* sayfa = m_pageResim->widget(0);
        m_pageResim->removeTab(0);
        delete sayfa;
    }
}

void TfrmResim::adim(int yon) {
    if (!m_liste)
        return;
    // The tabs are emptied before the cursor moves. The result of adimAt is not checked, so at an
    // end of the list the same row's pictures are loaded again.
    resimleriBosalt();
    m_liste->adimAt(yon);
    m_sStok = m_liste->stokKodu();
    m_sIsim = m_liste->stokAdi();
    resimleriYukle();
}

bool TfrmResim::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pnlUst) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton)
                m_surukle = e->globalPosition().toPoint() - frameGeometry().topLeft();
        } else if (event->type() == QEvent::MouseMove) {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->buttons() & Qt::LeftButton)
                move(e->globalPosition().toPoint() - m_surukle);
        }
    }
    // Events are passed on, never consumed, so the header still gets its own handling.
    return QDialog::eventFilter(watched, event);
}

void ResimPenceresiAc(QWidget* ana, db::Database& dbSirket, const QString& stokKodu, const QString& stokAdi,
                      ResimListesi* liste) {
    // Over the add dialog when it opens the window; centred on the main window.
    QWidget* ust = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : ana;
    // The window lives on the stack and exec blocks until it closes, so `liste` only has to
    // outlive this call.
    TfrmResim frm(dbSirket, stokKodu, stokAdi, liste, ust);
    // The constructor centred the window on `ust`; this centres it on the main window even when it
    // is opened over a modal dialog.
    if (ana)
        frm.move(ana->window()->geometry().center() - frm.rect().center());
    frm.exec();
}
