/*
 * Applies the settings' appearance to the main window by first restoring the remembered control
 * states and then setting the palette and the skin-name property. It then gives each named bar a
 * style sheet scoped to its own objectName, copies colours into the grid styles, sets a focus rule
 * on the window, and finally loads and selects the grid texts' translation. A colour that does not
 * convert leaves its palette role unchanged, and in a style sheet it falls back to
 * palette(window). If the translation cannot be loaded or selected, a warning with the reason is
 * shown.
 */
#include "app/ui/appearance/applyappearance.h"

#include "app/core/common/messages.h"
#include "app/core/settings/programfolder.h"
#include "app/core/settings/propertiesstore.h"
#include "app/core/settings/renk.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/appearance/controlstates.h"
#include "app/ui/appearance/gridlocalizer.h"
#include "app/ui/appearance/gridstyles.h"

#include <QWidget>
#include <optional>

using settings::renkQColor;

namespace {

// Gives the colour's "#rrggbb" name, or palette(window) for an invalid colour, so the rule still
// parses and shows the window colour.
QString css(qint32 renk) {
    const QColor c = renkQColor(renk);
    return c.isValid() ? c.name() : QStringLiteral("palette(window)");
}

// A vertical gradient with start at the top (y1:0) and stop at the bottom (y2:1).
QString gradient(qint32 start, qint32 stop) {
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
        .arg(css(start), css(stop));
}

// The window itself may carry the name. Otherwise findChild searches all descendants and returns
// null when none matches.
QWidget* named(QWidget* window, const QString& name) {
    return name == window->objectName() ? window : window->findChild<QWidget*>(name);
}

// Style sheets with the control's own name as selector, so the rules reach
// the control (and the children they name) and nothing else.
void styleBar(QWidget* bar, const QString& background, const QString& extra) {
    // Makes the widget paint the style sheet's background even when its class draws none of its
    // own.
    bar->setAttribute(Qt::WA_StyledBackground);
    // Replaces any earlier sheet on the bar, so applying again does not pile up rules.
    bar->setStyleSheet(
        QStringLiteral("#%1 { background: %2; border: none; }\n").arg(bar->objectName(), background) + extra);
}

// Flat buttons on the bar's gradient; the selection colours while the mouse
// is over a button, while it is pressed and while it is checked. (A style
// draws its own panel unless the style sheet gives the button a border.)
QString buttonSelection(const QString& bar, const TProperties& p) {
    // The transparent 1px border keeps the button size the same when hover, checked or pressed
    // gives it a visible border colour. All three states share one gradient.
    return QStringLiteral(
               "#%1 QToolButton { border: 1px solid transparent; border-radius: 2px; padding: 2px; }\n"
               "#%1 QToolButton:hover, #%1 QToolButton:checked, #%1 QToolButton:pressed "
               "{ background: %2; border-color: %3; }\n")
        .arg(bar, gradient(p.FP_TopBarButtonColorStart, p.FP_TopBarButtonColorStop),
             css(p.FP_TopBarButtonColorStop));
}

// The text colour is written only when one is given; otherwise the style's textColor stays as it
// was.
void setStyle(GridStyle& style, qint32 color, std::optional<qint32> text = std::nullopt) {
    style.color = renkQColor(color);
    if (text)
        style.textColor = renkQColor(*text);
}

} // namespace

void ApplyAppearance(const TProperties& p, QWidget* window, GridStyles& styles, GridLocalizer& localizer) {
    // With no window nothing happens, not even the translation load.
    if (!window)
        return;
    // States are restored before any colour is set.
    restoreControlStates(window, settings::PropertiesStore(p.FCompanyBr));

    // Starts from the current palette so that every other role keeps its value.
    QPalette pal = window->palette();
    if (const QColor c = renkQColor(p.FP_FormColor); c.isValid())
        pal.setColor(QPalette::Window, c);
    if (const QColor c = renkQColor(p.FP_FormTextColor); c.isValid())
        pal.setColor(QPalette::WindowText, c);
    window->setPalette(pal);
    window->setProperty("skinName", p.FP_Skin);
    if (QWidget* status = named(window, QStringLiteral("StBarMain")))
        status->setProperty("skinName", p.FP_Skin);

    const QString toolbarBackground = gradient(p.FP_TopBarColorStart, p.FP_TopBarColorStop);
    for (const QString& name :
         {QStringLiteral("tbrMain"), QStringLiteral("RzToolbar1"), QStringLiteral("RzToolbar2"),
          QStringLiteral("RzToolbar3"), QStringLiteral("RzToolbar4"), QStringLiteral("RzToolbar8")}) {
        QWidget* bar = named(window, name);
        if (!bar)
            continue;
        QString extra;
        // RzToolbar8 gets only the background and none of the button selection rules.
        if (name != QLatin1String("RzToolbar8"))
            extra += buttonSelection(name, p);
        // Only tbrMain gets the toolbar text colour.
        if (name == QLatin1String("tbrMain"))
            extra += QStringLiteral("#tbrMain QToolButton, #tbrMain QLabel { color: %1; }\n")
                         .arg(css(p.FP_TopBarTextColor));
        styleBar(bar, toolbarBackground, extra);
    }
    if (QWidget* bar = named(window, QStringLiteral("pnlMusteriAdi")))
        styleBar(bar, gradient(p.FP_NameBarColorStar, p.FP_NameBarColorStop),
                 QStringLiteral("#pnlMusteriAdi, #pnlMusteriAdi QLabel { color: %1; }\n")
                     .arg(css(p.FP_NameBarTextColor)));

    // Only the header's text colour is set here; its background is not touched.
    styles.StyleHeader.textColor = renkQColor(p.FP_HeaderTextColor);
    setStyle(styles.IlkSatir, p.FP_GridFirstColor);
    setStyle(styles.IkinciSatir, p.FP_GridNextColor);
    setStyle(styles.MaliyetSatiri, p.FP_GridCostCoulmn);
    setStyle(styles.StyleKampanya, p.FP_GridKmpColor);
    setStyle(styles.GridSecim, p.FP_GridActiveColor, p.FP_GridActiveTextColor);
    styles.editFocusColor = renkQColor(p.FP_ComponentsFocusColor);
    // This replaces the window's whole style sheet, and only when the focus colour is valid.
    if (styles.editFocusColor.isValid())
        window->setStyleSheet(
            QStringLiteral("QLineEdit:focus, QAbstractSpinBox:focus, QComboBox:focus, "
                           "QTextEdit:focus, QPlainTextEdit:focus { background-color: %1; }")
                .arg(styles.editFocusColor.name()));

    QString error;
    // Order matters: the file must load before activation, and selecting language 1 after
    // activating reinstalls the translator so windows retranslate.
    if (localizer.loadFile(settings::programFile(QString::fromLatin1(kIzgaraCeviriDosyasi)), &error)) {
        localizer.activate();
        if (localizer.selectLanguage(1, &error))
            return;
    }
    // This is reached when either loading or selecting fails, and error holds that step's reason.
    // After a failed selection the translator stays installed but answers nothing.
    UyariGoster(QStringLiteral("Hata : ") + error, uyDikkat);
}
