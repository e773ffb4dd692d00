#include "Screen.h"

#include "AnsiText.h"
#include "QtControl.h"

#include <QCursor>
#include <QPixmap>

// Lives for the whole process, as the application does.
TScreen* const Screen = new TScreen();

HCURSOR LoadCursor(const std::string& path, TPoint hotSpot) {
    // The picture at its own size on every screen, never its twin of twice the size: Qt's X11 cursor
    // takes a picture's pixels as they are and the hot spot among them, so it would point beside the
    // fingertip.
    QImage image = ReadPicture(FromAnsi(path)).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return nullptr;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Alpha decides first: 127 becomes clear whatever the colour. Of the rest, grey 127
            // turns black and 128 white.
            const QRgb pixel = image.pixel(x, y);
            image.setPixel(x, y,
                           qAlpha(pixel) < 128  ? qRgba(0, 0, 0, 0)
                           : qGray(pixel) < 128 ? qRgb(0, 0, 0)
                                                : qRgb(255, 255, 255));
        }
    return std::make_shared<const QCursor>(QPixmap::fromImage(image), hotSpot.X, hotSpot.Y);
}

QCursor ToQCursor(TCursor number) {
    const auto own = Screen->Cursors.find(number);
    // An entry with no cursor or no picture falls through to the standard shape.
    if (own != Screen->Cursors.end() && own->second && !own->second->pixmap().isNull())
        return *own->second;
    return QCursor(number == crCross ? Qt::CrossCursor : Qt::ArrowCursor);
}
