#pragma once

#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QString>

// Pictures of the shared dialogs, drawn from the program's SVG resources at
// the screen's pixel density.
QPixmap dialogPixmap(const QString& resourcePath, QSize size);

// A label showing one dialog picture, hidden until the dialog chooses it.
QLabel* dialogPicture(const QString& objectName, const QString& resourcePath, QWidget* parent);

// Makes sure the program's resources are registered; the resource file lives
// in a static library, whose registration the linker would otherwise drop.
void ensureDialogResources();
