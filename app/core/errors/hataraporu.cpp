/*
 * Builds the error window's description text and the HTML report as a list of lines, and writes
 * that list to a file.
 */
#include "app/core/errors/hataraporu.h"

#include <QSaveFile>

QString hataAciklamasi(const QString& mesaj) {
    // The two fixed heading lines come before the message, which keeps its own line breaks.
    return QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \n") + mesaj;
}

QStringList hataRaporu(const HataRaporBilgisi& b) {
    // Only the values pass through this escape, never the fixed markup: "<NULL>" becomes
    // "&lt;NULL&gt;".
    const auto h = [](const QString& s) { return s.toHtmlEscaped(); };
    // Opening markup of the value cells in the first three rows.
    const QString deger = QStringLiteral("<TD Style=\"Color: Navy;\"><b>");
    return {
        QStringLiteral("<html>"),
        QStringLiteral("<Title>Hata Bildirim Raporu</Title>"),
        QStringLiteral("<Body style=\"font-family: verdana;\">"),
        QStringLiteral("<Center>"),
        QStringLiteral("<H4>ZKT Yazılım"),
        QStringLiteral("<br>Hata Bildirim Raporu<br><H4>"),
        QStringLiteral("<HR Style=\"Color: Red;\">"),
        QStringLiteral("<Table Width=\"100%\">"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD Width='17%'><b>Program Türü"),
        deger + h(b.company) + QStringLiteral(" Orvanta Müşteri<b>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD Width='17%'><b>Hata Alan Müşteri<b>"),
        deger + h(b.cariKodu) + QStringLiteral(" - ") + h(b.cariIsim) + QStringLiteral("<b>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD Width='17%'><b>Program Versiyonu"),
        deger + h(b.versiyon) + QStringLiteral("<b>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Tarih"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><B>") + h(b.zaman),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Başlık<TD>"),
        h(b.baslik),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Sınf Adı<TD>"),
        h(b.sinifAdi),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Hatayı oluşturan<TD>"),
        h(b.gonderen),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Hata açıklaması<TD>"),
        h(b.aciklama),
        QStringLiteral("</Table>"),
        QStringLiteral("<BR><HR Style=\"Color: navy;\"> "),
        QStringLiteral("</Center>"),
        QStringLiteral("</Body>"),
        QStringLiteral("</html>"),
    };
}

bool hataRaporuYaz(const QString& dosya, const QStringList& rapor, QString* neden) {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier report untouched.
    QSaveFile f(dosya);
    if (f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        // The byte-order mark has to come first so that a browser reads the rest as UTF-8.
        f.write("\xEF\xBB\xBF");
        f.write((rapor.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        if (f.commit())
            return true;
    }
    // Reached on a failed open or a failed commit; either way errorString gives the reason.
    if (neden)
        *neden = f.errorString();
    return false;
}
