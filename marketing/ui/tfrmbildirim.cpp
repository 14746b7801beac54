/*
 * A modal dialog that shows either a text message (type M, with a heading) or a picture (type R).
 * Callers set its public fields before it is shown. The constructor builds the layout hidden, and
 * showEvent reveals the part that fits fTip. Any click closes it, and done records the showing
 * once through kaydet for periodic messages (place P).
 */
#include "marketing/ui/tfrmbildirim.h"

#include "marketing/core/banner/resimyukleme.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>
#include <exception>

TfrmBildirim::TfrmBildirim(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmBildirim"));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_img = new QLabel(this);
    m_img->setObjectName(QStringLiteral("imgResim"));
    m_img->setScaledContents(true);
    m_img->hide();
    column->addWidget(m_img);
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("pnlMesaj"));
    m_panel->hide();
    auto* inner = new QVBoxLayout(m_panel);
    m_lblCompany = new QLabel(m_panel);
    m_lblCompany->setObjectName(QStringLiteral("lblCompany"));
    QFont f = m_lblCompany->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    m_lblCompany->setFont(f);
    m_lblCompany->hide();
    inner->addWidget(m_lblCompany);
    m_lblMesaj = new QLabel(m_panel);
    m_lblMesaj->setObjectName(QStringLiteral("lblMesaj"));
    m_lblMesaj->setAlignment(Qt::AlignCenter);
    m_lblMesaj->setWordWrap(true);
    inner->addWidget(m_lblMesaj, 1);
    column->addWidget(m_panel);
    resize(408, 371);
}

bool TfrmBildirim::resimYukle(const QByteArray& png) {
    // The same limits as the banner pictures: a huge or broken picture is not shown.
    const auto img = pazarlama::resimCoz(png, pazarlama::YuklemeSiniri{});
    // A picture that fails to decode leaves the label empty, and showEvent then falls back to the
    // default size.
    if (!img)
        return false;
    m_img->setPixmap(QPixmap::fromImage(*img));
    return true;
}

void TfrmBildirim::showEvent(QShowEvent* e) {
    setWindowTitle(prgBaslik);
    // Any other type shows neither part, leaving an empty dialog at the default size.
    if (fTip == QLatin1String("M")) {
        m_panel->show();
        m_lblCompany->setText(mesajBaslik);
        m_lblCompany->show();
        m_lblMesaj->setText(fMesaj);
    } else if (fTip == QLatin1String("R")) {
        m_img->show();
        const QPixmap pm = m_img->pixmap();
        if (!pm.isNull())
            setFixedSize(pm.size().boundedTo(QSize(1600, 1200)));
        else
            setFixedSize(408, 371);  // a picture that cannot be sized
    }
    QDialog::showEvent(e);
}

void TfrmBildirim::mousePressEvent(QMouseEvent* e) {
    // The picture and the labels pass their clicks on: a click anywhere closes.
    e->accept();
    accept();
}

void TfrmBildirim::done(int r) {
    // m_kaydedildi prevents a second record if done is called again. Start-up messages (place A)
    // are never recorded here.
    if (!m_kaydedildi && fYeri == QLatin1String("P") && kaydet) {
        m_kaydedildi = true;
        try {
            kaydet(fIslem, finckeyno);
        } catch (const std::exception&) {
            // A periodic message's record is a convenience; its failure is not the user's business.
        }
    }
    QDialog::done(r);
}
