#include "Canvas.h"

#include "AnsiText.h"
#include "Bitmap.h"
#include "QtControl.h"

#include <QFontMetrics>

namespace {

QRect ToQRect(const TRect& rect) {
    return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}

// The graphic's pixels as they are drawn: a transparent bitmap's transparent colour left out.
QImage Drawable(const TGraphic* graphic) {
    const QImage& image = graphic->Data().Decoded();
    const auto* bitmap = dynamic_cast<const TBitmap*>(graphic);
    if (!bitmap || !bitmap->Transparent())
        return image;
    return WithoutColor(image, bitmap->TransparentColor());
}

} // namespace

TCanvas::TCanvas()
    : brush_(std::make_unique<TBrush>()), pen_(std::make_unique<TPen>()), font_(std::make_unique<TFont>()),
      target_(std::make_unique<Target>()) {
    EnsureQtApplication();
}

TCanvas::~TCanvas() = default;

void TCanvas::FillRect(const TRect& rect) {
    if (brush_->Style() == bsClear)
        return;
    const QColor color = ToQColor(brush_->Color());
    target_->Draw([&](QPainter& painter) { painter.fillRect(ToQRect(rect), color); });
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const TRect outer = Rect(x1, y1, x2, y2);
    const bool outline = pen_->Style() != psClear;
    const int w = outline ? pen_->Width() : 0;
    target_->Draw([&](QPainter& painter) {
        if (brush_->Style() != bsClear)
            painter.fillRect(QRect(x1 + w, y1 + w, outer.Width() - 2 * w, outer.Height() - 2 * w),
                             ToQColor(brush_->Color()));
        if (!outline)
            return;
        const QColor color = ToQColor(pen_->Color());
        painter.fillRect(QRect(x1, y1, outer.Width(), w), color);
        painter.fillRect(QRect(x1, y2 - w, outer.Width(), w), color);
        painter.fillRect(QRect(x1, y1, w, outer.Height()), color);
        painter.fillRect(QRect(x2 - w, y1, w, outer.Height()), color);
    });
}

void TCanvas::FrameRect(const TRect& rect) {
    const QColor color = ToQColor(brush_->Color());
    target_->Draw([&](QPainter& painter) {
        painter.fillRect(QRect(rect.Left, rect.Top, rect.Width(), 1), color);
        painter.fillRect(QRect(rect.Left, rect.Bottom - 1, rect.Width(), 1), color);
        painter.fillRect(QRect(rect.Left, rect.Top, 1, rect.Height()), color);
        painter.fillRect(QRect(rect.Right - 1, rect.Top, 1, rect.Height()), color);
    });
}

int TCanvas::TextWidth(const std::string& text) {
    return QFontMetrics(ToQFont(*font_)).horizontalAdvance(FromAnsi(text));
}

void TCanvas::Draw(int x, int y, const TGraphic* graphic) {
    if (!graphic || graphic->Empty())
        return;
    const QImage image = Drawable(graphic);
    target_->Draw([&](QPainter& painter) { painter.drawImage(QPoint(x, y), image); });
}

TColor TCanvas::Pixel(int x, int y) const {
    if (!target_->Graphic)
        return clNone;
    return target_->Graphic->Pixel(x, y);
}

