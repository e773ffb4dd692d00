#include "Screen.h"

#include "AnsiText.h"

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QPixmap>

namespace {

TScreen theScreen;

// The program's own picture of a number, when it has a whole one.
const TCursorShape* OwnShape(TCursor number) {
    const auto own = Screen->Cursors.find(number);
    if (own == Screen->Cursors.end() || !own->second)
        return nullptr;
    const TCursorShape& shape = *own->second;
    const bool whole = shape.Width > 0 && shape.Height > 0 &&
                       shape.Pixels.size() == std::size_t(shape.Width) * std::size_t(shape.Height);
    return whole ? &shape : nullptr;
}

} // namespace

TScreen* const Screen = &theScreen;

HCURSOR LoadCursor(const std::string& path, TPoint hotSpot) {
    const QImage image = QImage(FromAnsi(path)).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return nullptr;
    auto shape = std::make_shared<TCursorShape>();
    shape->Width = image.width();
    shape->Height = image.height();
    shape->HotSpot = hotSpot;
    shape->Pixels.reserve(std::size_t(image.width()) * std::size_t(image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) < 128)
                shape->Pixels.push_back(TCursorPixel::Transparent);
            else
                shape->Pixels.push_back(qGray(pixel) < 128 ? TCursorPixel::Black : TCursorPixel::White);
        }
    return shape;
}

QCursor ToQCursor(TCursor number) {
    const TCursorShape* shape = OwnShape(number);
    if (!shape)
        return QCursor(number == crCross ? Qt::CrossCursor : Qt::ArrowCursor);
    QImage image(shape->Width, shape->Height, QImage::Format_ARGB32);
    for (int y = 0; y < shape->Height; ++y)
        for (int x = 0; x < shape->Width; ++x) {
            const TCursorPixel pixel =
                shape->Pixels[std::size_t(y) * std::size_t(shape->Width) + std::size_t(x)];
            image.setPixel(x, y,
                           pixel == TCursorPixel::Transparent ? qRgba(0, 0, 0, 0)
                           : pixel == TCursorPixel::Black     ? qRgb(0, 0, 0)
                                                              : qRgb(255, 255, 255));
        }
    return QCursor(QPixmap::fromImage(image), shape->HotSpot.X, shape->HotSpot.Y);
}
