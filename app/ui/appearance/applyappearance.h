#pragma once

class GridLocalizer;
class QWidget;
class TProperties;
struct GridStyles;

// The name of the grid texts' translation file beside the program.
inline constexpr char kIzgaraCeviriDosyasi[] = "DElsttrk.ini";

// Applies the settings' appearance to the main window, in this order:
//  1. restores the remembered control states (store named after FCompanyBr);
//  2. window colour and font colour; the skin name as the window's and the
//     status bar's "skinName" property;
//  3. the toolbar gradient on tbrMain, RzToolbar1..4 and RzToolbar8, the font
//     colour on tbrMain;
//  4. the customer-name bar pnlMusteriAdi: gradient and font colour;
//  5. the tool buttons' selection colours on tbrMain and RzToolbar1..4;
//  6. the grid styles and the focused-editor colour (the window's style sheet);
//  7. the grid texts' translation from DElsttrk.ini, language 1: when the
//     file is missing or broken, "Hata : " and the reason (kind 1), and the
//     grids keep their own language.
// Controls are found by objectName; a missing one is skipped.
void ApplyAppearance(const TProperties& props, QWidget* mainWindow, GridStyles& styles,
                     GridLocalizer& localizer);
