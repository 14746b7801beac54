#pragma once

#include <QGroupBox>
#include <QStringList>

class GridRow;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;

// "Ürün Bilgileri (F12)" (pnlIskonto): the current search row's list price,
// discounts ORAN1..ORAN7 (labelled with the discount names), net cost and
// VAT-inclusive net cost, and the read-only memo mmBilgi with the product's
// long information, which cannot be copied out.
//
// Every caption and field is a widget of its own, named so layouts can hide
// them: lblListeFiyati/numListeFiyati, lblGenel1..3/numGenel1..3 (ORAN1..3;
// 1 and 2 in the frame pnlGenel1, 3 in pnlGenel2), lblSatir1..3/numSatir1..3
// (ORAN4..6; 4 and 5 in pnlSatir1, 6 in pnlSatir2), lblSatir4/numSatir4
// (ORAN7), lblNetMaliyet/numNetMaliyet, lblKdvliNetMaliyet/numKdvliNetMaliyet.
// The memo's context menu is the empty menu ppBilgi.
class TUrunBilgiPaneli : public QGroupBox {
    Q_OBJECT
public:
    explicit TUrunBilgiPaneli(QWidget* parent = nullptr);

    // The discount names ISK1NAME..ISK7NAME (captions of lblGenel1..3, lblSatir1..4).
    void setIskontoAdlari(const QStringList& adlar);
    // Shows a row's values (fields "liste_fiat", "ORAN1".."ORAN7",
    // "netmaliyet", "KDVNETMALIYET"); nullptr empties the fields.
    void satirGoster(const GridRow* satir);
    void setBilgi(const QString& metin);
    QPlainTextEdit* bilgiAlani() const { return m_bilgi; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Alan {
        QLineEdit* edit;
        QString field;
    };
    QPlainTextEdit* m_bilgi = nullptr;
    QMenu* m_bosMenu = nullptr;
    QList<QLabel*> m_iskontoEtiketleri;  // ISK1NAME..ISK7NAME order
    QList<Alan> m_alanlar;
};
