/*
 * Rewinds the stream, opening it read-only if needed, and decodes it strictly as PNG, without
 * guessing another format from the content.
 */
#include "app/core/common/pngload.h"

#include <QIODevice>
#include <QImageReader>

QImage PNGLoadImage(QIODevice& stream) {
    if (!stream.isOpen() && !stream.open(QIODevice::ReadOnly))
        return {};
    if (!stream.seek(0))
        return {};
    QImageReader reader(&stream, "png");
    reader.setDecideFormatFromContent(false);
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}
