/*
 * Turns pasted lines of stock code and quantity into basket rows for the current customer.
 * panoyuAyristir splits and validates the text, and parcaNumarasi gives the loose key that pasted
 * and stored codes are compared by. urunBul resolves each key through the catalogue quick search.
 * ekle runs the product checks and confirmations once per product and the quantity checks on every
 * line. It then sums the accepted quantities per stock and writes all stocks in one transaction.
 * It answers the accepted and the rejected lines, each with its explanation.
 */
#include "ordering/core/sepetekle/hizlisiparis.h"

#include "app/core/common/messages.h"
#include "app/core/db/query.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "catalogue/core/arama/aramakriterleri.h"
#include "catalogue/core/stokbilgi/stokipuclari.h"
#include "catalogue/core/stokbilgi/tstokbilgi.h"
#include "ordering/core/sepetekle/sepethesap.h"
#include "ordering/core/sepetekle/sepetkaydi.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>

namespace sepet {

namespace {

// Spaces and no-break spaces are removed first, so "1 000" is read whole. Turkish notation such as
// "12,5" is tried before the C locale, and infinite or NaN results are refused.
bool miktarOku(QString s, double& out) {
    s.remove(QChar(0x00A0));
    s.remove(QLatin1Char(' '));
    if (s.isEmpty())
        return false;
    bool ok = false;
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    out = tr.toDouble(s, &ok);
    if (!ok)
        out = QLocale::c().toDouble(s, &ok);
    return ok && std::isfinite(out);
}

// A spreadsheet's CSV copy may quote a field: "KOL-12";"3".
QString alan(const QString& s) {
    // Strips one pair of enclosing quotes and undoubles inner ones; a lone quote character is left
    // as it is.
    QString t = s.trimmed();
    if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
        t = t.mid(1, t.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\"")).trimmed();
    return t;
}

} // namespace

QList<PanoSatiri> panoyuAyristir(const QString& metin) {
    QList<PanoSatiri> out;
    // CRLF, CR and LF all end a line, so text from any platform splits the same way.
    static const QRegularExpression satirSonu(QStringLiteral("\r\n|\r|\n"));
    const QStringList satirlar = metin.split(satirSonu);
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        const QString& ham = satirlar[i];
        // Blank lines are skipped, but satirNo still counts them, so the numbers match the pasted
        // text.
        if (ham.trimmed().isEmpty())
            continue;
        PanoSatiri s;
        s.satirNo = int(i + 1);
        s.metin = ham;
        // A tab anywhere in the line makes tab the separator; otherwise the separator is a
        // semicolon.
        const QChar ayrac = ham.contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(';');
        QStringList alanlar = ham.split(ayrac);
        s.kod = alan(alanlar.value(0));
        QString miktar;
        // The quantity is the last non-empty field after the code, so columns in between are
        // ignored: "KOL-12;description;3" gives 3.
        for (qsizetype a = alanlar.size() - 1; a >= 1; --a)
            if (!alan(alanlar[a]).isEmpty()) {
                miktar = alan(alanlar[a]);
                break;
            }
        // The first failing check sets the message; a line with an error is still returned, so it
        // can be reported.
        if (alanlar.size() < 2)
            s.hata = QStringLiteral("Satır okunamadı: kod ile miktar TAB veya ; ile ayrılmalı");
        else if (s.kod.isEmpty())
            s.hata = QStringLiteral("Stok kodu yok");
        else if (miktar.isEmpty())
            s.hata = QStringLiteral("Miktar yok");
        else if (!miktarOku(miktar, s.miktar))
            s.hata = QStringLiteral("Miktar okunamadı: ") + miktar;
        else if (s.miktar <= 0)
            s.hata = QStringLiteral("Miktar sıfırdan büyük olmalı");
        else if (s.miktar != std::floor(s.miktar))
            s.hata = QStringLiteral("Miktar tam sayı olmalı");
        else if (s.miktar > kEnFazlaMiktar)
            s.hata = QStringLiteral("Miktar en fazla 1.000.000 olabilir");
        out << s;
    }
    return out;
}

// Folds Turkish letters and Þ, Ý, Ð to plain capitals, drops dots, dashes, whitespace and control
// characters, and upper-cases the rest. Example: "kol-12.ş" becomes "KOL12S".
QString parcaNumarasi(const QString& kod) {
    QString out;
    out.reserve(kod.size());
    for (QChar c : kod) {
        switch (c.unicode()) {
        case u'Ş':
        case u'ş':
        case u'Þ':
        case u'þ':
            out += u'S';
            break;
        case u'İ':
        case u'ı':
        case u'Ý':
        case u'ý':
            out += u'I';
            break;
        case u'Ğ':
        case u'ğ':
        case u'Ð':
        case u'ð':
            out += u'G';
            break;
        case u'Ü':
        case u'ü':
            out += u'U';
            break;
        case u'Ö':
        case u'ö':
            out += u'O';
            break;
        case u'Ç':
        case u'ç':
            out += u'C';
            break;
        case u'.':
        case u'-':
            break;
        default:
            if (c.isSpace() || c.category() == QChar::Other_Control)
                break;
            // ASCII a..z is shifted by 32 directly, so 'i' becomes 'I' under any locale; other
            // ASCII stays, and anything else goes through toUpper.
            out += c.unicode() >= u'a' && c.unicode() <= u'z' ? QChar(c.unicode() - 32)
                   : c.unicode() < 128                        ? c
                                                              : c.toUpper();
        }
    }
    return out;
}

QString HizliSiparisSonucu::reddedilenMetin() const {
    QStringList satirlar;
    // The raw text of each rejected line, one per line, in the order they were rejected.
    for (const HizliSatirSonucu& s : reddedilenler)
        satirlar << s.metin;
    return satirlar.join(QLatin1Char('\n'));
}

struct HizliSiparis::Urun {
    QString stokKodu;
    QString hata; // empty: found
};

HizliSiparis::HizliSiparis(db::Database& db, const TProgramUser& user, const TProperties& props)
    : m_db(db), m_user(user), m_props(props) {}

HizliSiparis::Urun HizliSiparis::urunBul(const QString& kod, TStokBilgi& bilgi) {
    const QString aranan = parcaNumarasi(kod);
    // A code made only of dots, dashes or spaces has no key and is not searched.
    if (aranan.isEmpty())
        return {{}, QStringLiteral("bulunamadı")};
    // The search the user would make with the code in the quick-search box;
    // of its rows the stock code, else the OEM code, must be the code itself.
    katalog::AramaKriterleri k;
    // The search gets the code as pasted, not its key.
    k.hizliArama = kod;
    db::Query q(m_db, katalog::aramaSql(QStringLiteral("ap_Liste")));
    katalog::aramaParametreleri(k, m_user, m_props.FCompanyBr).yaz(q);
    q.open();
    QStringList stokla, oemle;
    QHash<QString, int> satiri;
    for (q.first(); !q.eof(); q.next()) {
        const QString stok = q.fieldByName(QStringLiteral("stok_kodu")).asString();
        // A stock-code match wins over an OEM match. The search row of each matched stock is
        // remembered so that its fields can be read later.
        if (parcaNumarasi(stok) == aranan)
            stokla << stok;
        else if (parcaNumarasi(q.fieldByName(QStringLiteral("uretici_kodu")).asString()) == aranan)
            oemle << stok;
        else
            continue;
        satiri.insert(stok, q.recNo());
    }
    QStringList bulunan = stokla.isEmpty() ? oemle : stokla;
    // One stock can appear on several search rows; only distinct stock codes count.
    bulunan.removeDuplicates();
    if (bulunan.isEmpty())
        return {{}, QStringLiteral("bulunamadı")};
    if (bulunan.size() > 1)
        return {{}, QStringLiteral("Birden fazla ürün: ") + bulunan.mid(0, 5).join(QStringLiteral(", "))};

    // What the checks read: from the search row when it carries it (the same
    // server computation as the dialog's look-up), else the dialog's look-up.
    bilgi.StokKodu = bulunan.first();
    bilgi.GonderimYeri = QStringLiteral("liste");
    static const char* const kAlanlar[] = {"stok_adi",  "LISTE_FIAT", "stok_durum", "br1_payda",
                                           "br2_payda", "olcu_br1",   "UYARI"};
    // The search row is read only when it has all seven fields; otherwise BilgiGetir fills
    // `bilgi`.
    const bool satirYeter = std::all_of(std::begin(kAlanlar), std::end(kAlanlar),
                                        [&q](const char* a) { return q.hasField(QLatin1String(a)); });
    if (!satirYeter)
        return bilgi.BilgiGetir() ? Urun{bilgi.StokKodu, {}} : Urun{{}, QStringLiteral("bulunamadı")};
    // Moves back to the last search row recorded for the chosen stock.
    q.setRecNo(satiri.value(bilgi.StokKodu));
    const auto alan = [&q](const char* ad) { return q.fieldByName(QLatin1String(ad)); };
    bilgi.StokAdi = alan("stok_adi").asString();
    bilgi.ListeFiat = alan("LISTE_FIAT").asFloat();
    bilgi.StokDurum = alan("stok_durum").asString();
    bilgi.MinSiparis = alan("br1_payda").asInteger();
    bilgi.KoliAdedi = alan("br2_payda").asInteger();
    bilgi.Birim = alan("olcu_br1").asString();
    bilgi.Uyari = alan("UYARI").asString();
    return {bilgi.StokKodu, {}};
}

HizliSiparisSonucu HizliSiparis::ekle(const QString& metin) {
    HizliSiparisSonucu sonuc;
    const QList<PanoSatiri> satirlar = panoyuAyristir(metin);

    // One look-up and one set of questions per product, whatever the lines.
    struct UrunBilgisi {
        QString stokKodu, stokAdi, durum, birim, ret;
        double listeFiat = 0;
        int minSiparis = 0, koli = 0;
    };
    // Keyed by parcaNumarasi, so "KOL-12" and "kol12" on different lines share one look-up and one
    // verdict.
    QHash<QString, UrunBilgisi> bilinen; // by part number of the pasted code
    // One TStokBilgi serves every look-up; its fields are copied into UrunBilgisi right after each
    // one.
    TStokBilgi bilgi(m_db, m_user);
    // Stock codes whose warning was already asked, so the warning is asked once per stock even if
    // two keys resolve to it.
    QSet<QString> sorulan;

    std::map<QString, QList<int>> urunSatirlari; // stock code -> indexes into `kabuller`
    QList<HizliSatirSonucu> kabuller;
    QStringList urunSirasi;
    QHash<QString, double> toplamlar; // stock code -> quantity accepted so far

    for (const PanoSatiri& p : satirlar) {
        HizliSatirSonucu r;
        r.satirNo = p.satirNo;
        r.metin = p.metin;
        r.kod = p.kod;
        r.miktar = p.miktar;
        // A parse error rejects the line before any database work.
        if (!p.hata.isEmpty()) {
            r.aciklama = p.hata;
            sonuc.reddedilenler << r;
            continue;
        }
        const QString anahtar = parcaNumarasi(p.kod);
        auto it = bilinen.find(anahtar);
        if (it == bilinen.end()) {
            UrunBilgisi u;
            const Urun bulunan = urunBul(p.kod, bilgi);
            if (!bulunan.hata.isEmpty()) {
                u.ret = bulunan.hata;
            } else {
                {
                    u.stokKodu = bilgi.StokKodu;
                    u.stokAdi = bilgi.StokAdi;
                    u.durum = bilgi.StokDurum;
                    u.birim = bilgi.Birim;
                    u.listeFiat = bilgi.ListeFiat;
                    u.minSiparis = bilgi.MinSiparis;
                    u.koli = bilgi.KoliAdedi;
                    // The dialog's checks before it opens, in its order.
                    if (!bilgi.Uyari.isEmpty() && !sorulan.contains(u.stokKodu)) {
                        sorulan.insert(u.stokKodu);
                        if (!OnayAl(u.stokKodu + QStringLiteral(" : ") + bilgi.Uyari))
                            u.ret = QStringLiteral("Uyarı onaylanmadı: ") + bilgi.Uyari;
                    }
                    if (u.ret.isEmpty() && m_props.SiparisUyarisi) {
                        // Asked for the current customer; a positive pending quantity needs
                        // confirmation.
                        const double bekleyen = bilgi.SiparisKontrol(m_user.CariKodu);
                        if (bekleyen > 0 &&
                            !OnayAl(
                                u.stokKodu +
                                QStringLiteral(" : Bu stok daha önce sipariş geçilmiş ve bakiyede ") +
                                genelSayi(bekleyen) +
                                QStringLiteral(" adet bulunmakta. Tekrar sipariş geçmek istiyormusunuz...")))
                            u.ret = QStringLiteral("Bakiyede ") + genelSayi(bekleyen) +
                                    QStringLiteral(" adet sipariş var; tekrar sipariş onaylanmadı");
                    }
                    if (u.ret.isEmpty() && u.listeFiat == 0)
                        u.ret = QStringLiteral("Fiyatı sıfır olan ürün sipariş geçilemez");
                }
            }
            // Refusals are cached too, so later lines of a refused product are rejected with the
            // same reason without asking again.
            it = bilinen.insert(anahtar, u);
        }
        const UrunBilgisi& u = it.value();
        r.stokKodu = u.stokKodu;
        r.stokAdi = u.stokAdi;
        r.stokDurum = u.durum;
        if (!u.ret.isEmpty()) {
            r.aciklama = u.ret;
            sonuc.reddedilenler << r;
            continue;
        }
        // Quantity checks run on every line, after the product checks.
        if (!minimumKati(p.miktar, u.minSiparis)) {
            r.aciklama = QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda (minimum %1)")
                             .arg(qint64(std::ceil(double(u.minSiparis))));
            sonuc.reddedilenler << r;
            continue;
        }
        // The limit is on the sum over the stock's accepted lines. With 600000 already accepted, a
        // line of 500000 is rejected and the earlier lines stay.
        if (toplamlar.value(u.stokKodu) + p.miktar > kEnFazlaMiktar) {
            r.aciklama = QStringLiteral("Ürünün listedeki toplamı 1.000.000 adedi aşıyor");
            sonuc.reddedilenler << r;
            continue;
        }
        toplamlar[u.stokKodu] += p.miktar;
        // A carton suggestion is only a note; the line is still accepted.
        if (koliOnerisi(p.miktar, u.koli))
            r.aciklama = QStringLiteral("Koli %1 %2; koliye tamamlanmadı").arg(u.koli).arg(u.birim);
        if (u.durum == QLatin1String("5YOK"))
            r.aciklama = (r.aciklama.isEmpty() ? QString() : r.aciklama + QStringLiteral("; ")) +
                         katalog::stokDurumIpucu(u.durum, QString());
        // urunSirasi keeps the order in which products first appear, which is the order of
        // writing.
        if (!urunSatirlari.count(u.stokKodu))
            urunSirasi << u.stokKodu;
        urunSatirlari[u.stokKodu] << int(kabuller.size());
        kabuller << r;
    }

    // Writing: one transaction for every accepted line; each product's row
    // is looked up and written inside it, so nothing is half-added.
    {
        // The commit comes only after every product is written, so an exception from any write
        // leaves the transaction uncommitted.
        db::Transaction t(m_db);
        for (const QString& stok : urunSirasi) {
            const QList<int>& idx = urunSatirlari[stok];
            SepetYazimi y;
            y.stokKodu = stok;
            // One basket row per stock, with the summed quantity of all its accepted lines.
            y.miktar = toplamlar.value(stok);
            QString not_;
            // Asks kilitliSatir for an existing basket row of this customer and stock.
            if (const auto var = kilitliSatir(m_db, m_user.CariKodu, stok)) {
                // Update mode as the dialog's: the stored discount, note and
                // special price stay, the quantity is the pasted one.
                y.cepIsk = var->cepIsk;
                y.spNot = var->spNot;
                y.ozelFiyat = var->ozelFiyat;
                not_ = QStringLiteral("Sepette vardı (%1 kullanıcı tarafından %2 adet); miktar %3 oldu")
                           .arg(var->kayitId, genelSayi(var->miktar), genelSayi(y.miktar));
            }
            satirYaz(m_db, m_user, y);
            if (idx.size() > 1)
                not_ = (not_.isEmpty() ? QString() : not_ + QStringLiteral("; ")) +
                       QStringLiteral("Listede %1 satır, toplam %2").arg(idx.size()).arg(genelSayi(y.miktar));
            // The write notes go onto every accepted line of the stock, after any note the line
            // already has.
            for (int i : idx)
                if (!not_.isEmpty())
                    kabuller[i].aciklama = kabuller[i].aciklama.isEmpty()
                                               ? not_
                                               : kabuller[i].aciklama + QStringLiteral("; ") + not_;
        }
        t.commit();
    }
    // Accepted lines are answered in pasted-line order.
    std::sort(kabuller.begin(), kabuller.end(),
              [](const HizliSatirSonucu& a, const HizliSatirSonucu& b) { return a.satirNo < b.satirNo; });
    sonuc.eklenenler = kabuller;
    return sonuc;
}

} // namespace sepet
