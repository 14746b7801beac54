#pragma once

#include <QImage>

class QIODevice;

// A PNG picture from a stream (a database blob, say), read from the stream's
// start. A stream that cannot be positioned or data that is not a valid PNG
// give an empty picture; nothing is raised.
QImage PNGLoadImage(QIODevice& stream);
