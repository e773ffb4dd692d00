#include "Screen.h"

#include "AnsiText.h"

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QPixmap>

namespace {

TScreen theScreen;

struct StandardCursor {
    TCursor Number;
    Qt::CursorShape Shape;
};

constexpr StandardCursor kStandard[] = {
    {crDefault, Qt::ArrowCursor},
    {crNone, Qt::BlankCursor},
    {crArrow, Qt::ArrowCursor},
    {crCross, Qt::CrossCursor},
    {crIBeam, Qt::IBeamCursor},
    {crSizeNESW, Qt::SizeBDiagCursor},
    {crSizeNS, Qt::SizeVerCursor},
    {crSizeNWSE, Qt::SizeFDiagCursor},
    {crSizeWE, Qt::SizeHorCursor},
    {crUpArrow, Qt::UpArrowCursor},
    {crHourGlass, Qt::WaitCursor},
    {crNo, Qt::ForbiddenCursor},
    {crHandPoint, Qt::PointingHandCursor},
};

const StandardCursor* FindStandard(TCursor number) {
    for (const StandardCursor& standard : kStandard)
        if (standard.Number == number)
            return &standard;
    return nullptr;
}

HCURSOR StandardShape(TCursor number) {
    auto shape = std::make_shared<TCursorShape>();
    shape->Standard = number;
    return shape;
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

TScreen::TCursorTable::TEntry& TScreen::TCursorTable::TEntry::operator=(HCURSOR cursor) {
    table_.Set(number_, std::move(cursor));
    return *this;
}

TScreen::TCursorTable::TEntry::operator HCURSOR() const {
    return table_.Get(number_);
}

HCURSOR TScreen::TCursorTable::Get(TCursor number) const {
    auto found = assigned_.find(number);
    if (found != assigned_.end())
        return found->second;
    return StandardShape(FindStandard(number) ? number : crDefault);
}

void TScreen::TCursorTable::Set(TCursor number, HCURSOR cursor) {
    if (cursor)
        assigned_[number] = std::move(cursor);
    else
        assigned_.erase(number);
}

QCursor ToQCursor(const TCursorShape& shape) {
    if (shape.Width <= 0 || shape.Height <= 0 ||
        shape.Pixels.size() != std::size_t(shape.Width) * std::size_t(shape.Height)) {
        const StandardCursor* standard = FindStandard(shape.Standard);
        return QCursor(standard ? standard->Shape : Qt::ArrowCursor);
    }
    QImage image(shape.Width, shape.Height, QImage::Format_ARGB32);
    for (int y = 0; y < shape.Height; ++y)
        for (int x = 0; x < shape.Width; ++x) {
            const TCursorPixel pixel =
                shape.Pixels[std::size_t(y) * std::size_t(shape.Width) + std::size_t(x)];
            image.setPixel(x, y,
                           pixel == TCursorPixel::Transparent ? qRgba(0, 0, 0, 0)
                           : pixel == TCursorPixel::Black     ? qRgb(0, 0, 0)
                                                              : qRgb(255, 255, 255));
        }
    return QCursor(QPixmap::fromImage(image), shape.HotSpot.X, shape.HotSpot.Y);
}
