/*
 * Converts a report::Report to and from its JSON description. toJson writes every setting, naming
 * the paper from kSizes when its id matches and otherwise giving its size in millimetres, and
 * leaves out optional keys that hold their defaults. Reading goes fromJson, then oku, then
 * sayfaOku and sutunOku and the small typed readers. Each reader throws a Hata whose Turkish
 * reason is prefixed with where it happened; fromJson catches it once and turns it into nullopt
 * plus an error text. loadReport and saveReport wrap these with file access.
 */
#include "app/core/report/reportfile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace report {

namespace {

// The paper names accepted in "size" and written back by toJson. Reading ignores case, so "a4"
// selects A4, while toJson always writes the spelling held in kSizes.
struct NamedSize {
    const char* name;
    QPageSize::PageSizeId id;
};
constexpr NamedSize kSizes[] = {{"A3", QPageSize::A3},
                                {"A4", QPageSize::A4},
                                {"A5", QPageSize::A5},
                                {"Letter", QPageSize::Letter},
                                {"Legal", QPageSize::Legal}};

QJsonArray strings(const QStringList& list) {
    QJsonArray a;
    for (const QString& s : list)
        a.append(s);
    return a;
}

// Only the horizontal part is written. AlignRight wins when both the right and centre bits are
// set, and anything with neither bit, such as AlignJustify, is written as "left".
QString alignName(Qt::Alignment a) {
    if (a & Qt::AlignRight)
        return QStringLiteral("right");
    if (a & Qt::AlignHCenter)
        return QStringLiteral("center");
    return QStringLiteral("left");
}

// The reading: each step throws its Turkish reason, caught once in fromJson.
struct Hata {
    // The complete message, already prefixed with its place (e.g. "\"page\": "), and shown to the
    // user as it stands.
    QString neden;
};

// Marked noreturn so a reader can end a branch with it and need no return value after it.
[[noreturn]] void hata(const QString& neden) {
    throw Hata{neden};
}

// Fails on the first key of `o` that is not in `izinli`, naming it after the `yer` prefix. An
// empty object passes, so an absent section needs no special case.
void yalnizBunlar(const QJsonObject& o, std::initializer_list<const char*> izinli, const QString& yer) {
    for (auto it = o.begin(); it != o.end(); ++it) {
        bool var = false;
        for (const char* k : izinli)
            var = var || it.key() == QLatin1String(k);
        if (!var)
            hata(QStringLiteral("%1bilinmeyen alan \"%2\".").arg(yer, it.key()));
    }
}

// Like the other typed readers, this returns `varsayilan` only when the key is absent. A key that
// is present with the wrong type, even JSON null, is an error and never falls back to the default.
QString metin(const QJsonObject& o, const char* anahtar, const QString& yer, const QString& varsayilan) {
    const QJsonValue v = o.value(QLatin1String(anahtar));
    if (v.isUndefined())
        return varsayilan;
    if (!v.isString())
        hata(QStringLiteral("%1\"%2\" bir metin olmalıdır.").arg(yer, QLatin1String(anahtar)));
    return v.toString();
}

// `pozitif` selects the range: true needs a value above 0 (widths, the font size), while false
// also allows 0. A number given as text, e.g. "8", is rejected.
double sayi(const QJsonObject& o, const char* anahtar, const QString& yer, double varsayilan, bool pozitif) {
    const QJsonValue v = o.value(QLatin1String(anahtar));
    if (v.isUndefined())
        return varsayilan;
    if (!v.isDouble() || (pozitif ? v.toDouble() <= 0 : v.toDouble() < 0))
        hata(QStringLiteral("%1\"%2\" %3 bir sayı olmalıdır.")
                 .arg(yer, QLatin1String(anahtar),
                      pozitif ? QStringLiteral("sıfırdan büyük") : QStringLiteral("sıfır ya da pozitif")));
    return v.toDouble();
}

// An absent flag reads as false; the caller cannot give another default.
bool mantik(const QJsonObject& o, const char* anahtar, const QString& yer) {
    const QJsonValue v = o.value(QLatin1String(anahtar));
    if (v.isUndefined())
        return false;
    if (!v.isBool())
        hata(QStringLiteral("%1\"%2\" true ya da false olmalıdır.").arg(yer, QLatin1String(anahtar)));
    return v.toBool();
}

// Every element must be a string, so a single number in the list fails the whole list.
QStringList metinler(const QJsonObject& o, const char* anahtar, const QString& yer,
                     const QStringList& varsayilan) {
    const QJsonValue v = o.value(QLatin1String(anahtar));
    if (v.isUndefined())
        return varsayilan;
    if (!v.isArray())
        hata(QStringLiteral("%1\"%2\" bir metin listesi olmalıdır.").arg(yer, QLatin1String(anahtar)));
    QStringList out;
    for (const QJsonValue& x : v.toArray()) {
        if (!x.isString())
            hata(QStringLiteral("%1\"%2\" bir metin listesi olmalıdır.").arg(yer, QLatin1String(anahtar)));
        out << x.toString();
    }
    return out;
}

// An absent section reads as an empty object, so every later read from it takes its default.
QJsonObject nesne(const QJsonObject& o, const char* anahtar, const QString& yer) {
    const QJsonValue v = o.value(QLatin1String(anahtar));
    if (v.isUndefined())
        return {};
    if (!v.isObject())
        hata(QStringLiteral("%1\"%2\" bir nesne ({ ... }) olmalıdır.").arg(yer, QLatin1String(anahtar)));
    return v.toObject();
}

// Sets only what the page object names. The size may be a paper name or a [width, height] pair in
// millimetres; for example, [210, 99] becomes a custom size. An absent orientation reads as
// "portrait" and sets Portrait.
void sayfaOku(const QJsonObject& page, Report& r) {
    const QString yer = QStringLiteral("\"page\": ");
    yalnizBunlar(page, {"size", "orientation", "margins"}, yer);
    const QJsonValue size = page.value(QLatin1String("size"));
    if (size.isString()) {
        bool bulundu = false;
        for (const NamedSize& s : kSizes)
            if (size.toString().compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0) {
                r.pageSize = QPageSize(s.id);
                bulundu = true;
            }
        if (!bulundu)
            hata(QStringLiteral(
                     "%1bilinmeyen kağıt boyutu \"%2\" (A3, A4, A5, Letter, Legal ya da [en, boy]).")
                     .arg(yer, size.toString()));
    } else if (size.isArray()) {
        const QJsonArray a = size.toArray();
        if (a.size() != 2 || !a[0].isDouble() || !a[1].isDouble() || a[0].toDouble() <= 0 ||
            a[1].toDouble() <= 0)
            hata(yer + QStringLiteral("\"size\" [en, boy] milimetre olarak iki pozitif sayı olmalıdır."));
        r.pageSize = QPageSize(QSizeF(a[0].toDouble(), a[1].toDouble()), QPageSize::Millimeter);
    } else if (!size.isUndefined()) {
        hata(yer + QStringLiteral("\"size\" bir kağıt adı ya da [en, boy] olmalıdır."));
    }
    const QString yon = metin(page, "orientation", yer, QStringLiteral("portrait"));
    if (yon == QLatin1String("portrait"))
        r.orientation = QPageLayout::Portrait;
    else if (yon == QLatin1String("landscape"))
        r.orientation = QPageLayout::Landscape;
    else
        hata(QStringLiteral("%1\"orientation\" portrait ya da landscape olmalıdır, \"%2\" değil.")
                 .arg(yer, yon));
    // A value that is not an array converts to an empty array, so the count check fails. Each of
    // the four values must be a number of 0 or more, in the order left, top, right, bottom.
    const QJsonValue m = page.value(QLatin1String("margins"));
    if (!m.isUndefined()) {
        const QJsonArray a = m.toArray();
        bool iyi = m.isArray() && a.size() == 4;
        for (const QJsonValue& x : a)
            iyi = iyi && x.isDouble() && x.toDouble() >= 0;
        if (!iyi)
            hata(yer + QStringLiteral("\"margins\" sol, üst, sağ, alt olarak dört sayı (mm) olmalıdır."));
        r.margins = QMarginsF(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble());
    }
}

// `sira` counts from 1 and appears only in messages, e.g. "3. sütun: ". "field" is the only
// required key and must hold more than spaces; the width keeps the Column default of 25 mm when it
// is absent.
Column sutunOku(const QJsonValue& v, int sira) {
    const QString yer = QStringLiteral("%1. sütun: ").arg(sira);
    if (!v.isObject())
        hata(yer + QStringLiteral("bir nesne ({ ... }) olmalıdır."));
    const QJsonObject o = v.toObject();
    yalnizBunlar(o, {"caption", "field", "width", "align", "format", "sum", "summaryText"}, yer);
    Column c;
    c.field = metin(o, "field", yer, QString());
    if (c.field.trimmed().isEmpty())
        hata(yer + QStringLiteral("\"field\" (alan adı) boş olamaz."));
    c.caption = metin(o, "caption", yer, QString());
    c.width = sayi(o, "width", yer, c.width, true);
    const QString hiza = metin(o, "align", yer, QStringLiteral("left"));
    if (hiza == QLatin1String("left"))
        c.align = Qt::AlignLeft;
    else if (hiza == QLatin1String("right"))
        c.align = Qt::AlignRight;
    else if (hiza == QLatin1String("center"))
        c.align = Qt::AlignHCenter;
    else
        hata(QStringLiteral("%1\"align\" left, center ya da right olmalıdır, \"%2\" değil.").arg(yer, hiza));
    c.format = metin(o, "format", yer, QString());
    c.sum = mantik(o, "sum", yer);
    c.summaryText = metin(o, "summaryText", yer, QString());
    return c;
}

// An unknown top-level key fails before anything else is read. The sections are then read in this
// fixed order, and the first one that throws decides the message.
Report oku(const QJsonObject& o) {
    yalnizBunlar(o,
                 {"page", "font", "pageHeader", "pageHeaderRight", "columns", "group", "summary",
                  "pageFooter", "variables"},
                 QString());
    Report r;
    sayfaOku(nesne(o, "page", QString()), r);
    const QJsonObject font = nesne(o, "font", QString());
    yalnizBunlar(font, {"family", "size"}, QStringLiteral("\"font\": "));
    r.fontFamily = metin(font, "family", QStringLiteral("\"font\": "), r.fontFamily);
    r.fontSize = sayi(font, "size", QStringLiteral("\"font\": "), r.fontSize, true);
    r.pageHeader = metinler(o, "pageHeader", QString(), {});
    r.pageHeaderRight = metinler(o, "pageHeaderRight", QString(), {});
    // An absent "columns" converts to an empty array and gives no columns; a value that is present
    // but not an array is an error.
    const QJsonValue cols = o.value(QLatin1String("columns"));
    if (!cols.isUndefined() && !cols.isArray())
        hata(QStringLiteral("\"columns\" bir sütun listesi ([ ... ]) olmalıdır."));
    int sira = 0;
    for (const QJsonValue& c : cols.toArray())
        r.columns << sutunOku(c, ++sira);
    // A group section without "field" leaves groupField empty, which means no groups, but its
    // header and footer are still read and checked.
    const QJsonObject grup = nesne(o, "group", QString());
    const QString gy = QStringLiteral("\"group\": ");
    yalnizBunlar(grup, {"field", "header", "footer"}, gy);
    r.groupField = metin(grup, "field", gy, QString());
    r.groupHeader = metin(grup, "header", gy, r.groupHeader);
    r.groupFooter = metin(grup, "footer", gy, r.groupFooter);
    const QJsonObject ozet = nesne(o, "summary", QString());
    const QString oy = QStringLiteral("\"summary\": ");
    yalnizBunlar(ozet, {"caption", "lines"}, oy);
    r.summaryCaption = metin(ozet, "caption", oy, r.summaryCaption);
    r.summaryLines = metinler(ozet, "lines", oy, {});
    r.pageFooter = metin(o, "pageFooter", QString(), r.pageFooter);
    // Every variable must be a string, so a number such as 5 has to be written as "5".
    const QJsonObject degiskenler = nesne(o, "variables", QString());
    for (auto it = degiskenler.begin(); it != degiskenler.end(); ++it) {
        if (!it.value().isString())
            hata(QStringLiteral("\"variables\": \"%1\" bir metin olmalıdır.").arg(it.key()));
        r.variables.insert(it.key(), it.value().toString());
    }
    return r;
}

} // namespace

// Keys with nothing to say are left out: pageHeaderRight when it is empty, group when there is no
// group field, and a column's format, sum and summaryText when they are at their defaults.
// fromJson reads each absent key as its default. The size is the page size's own width and height;
// the orientation is written separately.
QByteArray toJson(const Report& r) {
    QJsonObject page;
    QString sizeName;
    for (const NamedSize& s : kSizes)
        if (r.pageSize.id() == s.id)
            sizeName = QString::fromLatin1(s.name);
    if (sizeName.isEmpty()) {
        const QSizeF mm = r.pageSize.size(QPageSize::Millimeter);
        QJsonArray wh;
        wh.append(mm.width());
        wh.append(mm.height());
        page.insert(QStringLiteral("size"), wh);
    } else {
        page.insert(QStringLiteral("size"), sizeName);
    }
    page.insert(QStringLiteral("orientation"), r.orientation == QPageLayout::Landscape
                                                   ? QStringLiteral("landscape")
                                                   : QStringLiteral("portrait"));
    page.insert(QStringLiteral("margins"),
                QJsonArray{r.margins.left(), r.margins.top(), r.margins.right(), r.margins.bottom()});
    QJsonObject o;
    o.insert(QStringLiteral("page"), page);
    o.insert(QStringLiteral("font"),
             QJsonObject{{QStringLiteral("family"), r.fontFamily}, {QStringLiteral("size"), r.fontSize}});
    o.insert(QStringLiteral("pageHeader"), strings(r.pageHeader));
    if (!r.pageHeaderRight.isEmpty())
        o.insert(QStringLiteral("pageHeaderRight"), strings(r.pageHeaderRight));
    QJsonArray cols;
    for (const Column& c : r.columns) {
        QJsonObject x{{QStringLiteral("caption"), c.caption},
                      {QStringLiteral("field"), c.field},
                      {QStringLiteral("width"), c.width},
                      {QStringLiteral("align"), alignName(c.align)}};
        if (!c.format.isEmpty())
            x.insert(QStringLiteral("format"), c.format);
        if (c.sum)
            x.insert(QStringLiteral("sum"), true);
        if (!c.summaryText.isEmpty())
            x.insert(QStringLiteral("summaryText"), c.summaryText);
        cols.append(x);
    }
    o.insert(QStringLiteral("columns"), cols);
    if (!r.groupField.isEmpty())
        o.insert(QStringLiteral("group"), QJsonObject{{QStringLiteral("field"), r.groupField},
                                                      {QStringLiteral("header"), r.groupHeader},
                                                      {QStringLiteral("footer"), r.groupFooter}});
    o.insert(QStringLiteral("summary"), QJsonObject{{QStringLiteral("caption"), r.summaryCaption},
                                                    {QStringLiteral("lines"), strings(r.summaryLines)}});
    o.insert(QStringLiteral("pageFooter"), r.pageFooter);
    QJsonObject vars;
    for (auto it = r.variables.cbegin(); it != r.variables.cend(); ++it)
        vars.insert(it.key(), it.value());
    o.insert(QStringLiteral("variables"), vars);
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

std::optional<Report> fromJson(const QByteArray& data, QString* error) {
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &pe);
    try {
        if (pe.error != QJsonParseError::NoError) {
            const qsizetype satir = data.left(pe.offset).count('\n') + 1;
            hata(QStringLiteral("JSON yazımı hatalı, %1. satırda: %2").arg(satir).arg(pe.errorString()));
        }
        if (!doc.isObject())
            hata(QStringLiteral("Tanım bir nesne ({ ... }) olmalıdır."));
        return oku(doc.object());
    } catch (const Hata& h) {
        if (error)
            *error = h.neden;
        return std::nullopt;
    }
}

// Every failure message starts with baslik, which names only the file and not its folder. A
// failure to open adds QFile's reason; a failure to read adds the reason from fromJson.
std::optional<Report> loadReport(const QString& path, QString* error) {
    const QString baslik = QStringLiteral("Rapor tanımı okunamadı: %1\n").arg(QFileInfo(path).fileName());
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = baslik + QStringLiteral("Dosya açılamadı (%1).").arg(f.errorString());
        return std::nullopt;
    }
    QString neden;
    std::optional<Report> r = fromJson(f.readAll(), &neden);
    if (!r && error)
        *error = baslik + neden;
    return r;
}

// QSaveFile writes to a temporary file and replaces `path` only on commit. A failed open, write or
// commit therefore leaves any existing file as it was.
bool saveReport(const Report& report, const QString& path, QString* error) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(toJson(report)) < 0 || !f.commit()) {
        if (error)
            *error = QStringLiteral("Rapor tanımı yazılamadı: %1 (%2)").arg(path, f.errorString());
        return false;
    }
    return true;
}

} // namespace report
