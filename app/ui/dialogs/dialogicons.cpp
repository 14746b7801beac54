/*
 * Draws the dialogs' SVG pictures into pixmaps at the screen's pixel ratio and wraps them in
 * fixed-size hidden labels. Every drawing first makes sure the resources are registered, so a
 * picture path resolves however early it is asked for.
 */
#include "app/ui/dialogs/dialogicons.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

void ensureDialogResources() {
    // The static local runs the lambda only on the first call, so the registration happens once
    // per program.
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    Q_UNUSED(registered);
}

QPixmap dialogPixmap(const QString& resourcePath, QSize size) {
    ensureDialogResources();
    const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // The image is sized in device pixels: at ratio 2 a 48×48 request gives 96×96 pixels, which
    // setDevicePixelRatio below paints back at 48×48.
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(resourcePath);
    if (renderer.isValid()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    image.setDevicePixelRatio(dpr);
    return QPixmap::fromImage(image);
}

QLabel* dialogPicture(const QString& objectName, const QString& resourcePath, QWidget* parent) {
    constexpr int kSize = 48;
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setFixedSize(kSize, kSize);
    label->setPixmap(dialogPixmap(resourcePath, QSize(kSize, kSize)));
    label->hide();
    return label;
}
