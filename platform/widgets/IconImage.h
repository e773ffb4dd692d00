#pragma once

#include <QImage>

// The picture behind an icon handle (HICON): a copy of the icon's pixels taken when the handle was
// asked for. Platform internals; components see only the handle.
struct TIconImage : QImage {
    explicit TIconImage(const QImage& image) : QImage(image) {}
};
