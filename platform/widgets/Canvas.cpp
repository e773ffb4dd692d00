#include "Canvas.h"

#include "AnsiText.h"
#include "Bitmap.h"
#include "QtControl.h"

#include <QFontMetrics>

#include <algorithm>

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

void TCanvas::MoveTo(int x, int y) {
    penPos_ = TPoint{x, y};
}

void TCanvas::LineTo(int x, int y) {
    const TPoint from = penPos_;
    penPos_ = TPoint{x, y};
    if (pen_->Style() == psClear || (from.X == x && from.Y == y))
        return;
    const int w = pen_->Width();
    const QColor color = ToQColor(pen_->Color());
    target_->Draw([&](QPainter& painter) {
        // The end point itself is not drawn; a wide pen is centred on the line.
        if (from.Y == y || from.X == x) {
            const int left = std::min(from.X, x + (x > from.X ? 0 : 1)), right = std::max(from.X + 1, x);
            const int top = std::min(from.Y, y + (y > from.Y ? 0 : 1)), bottom = std::max(from.Y + 1, y);
            if (from.Y == y)
                painter.fillRect(QRect(left, y - w / 2, right - left, w), color);
            else
                painter.fillRect(QRect(x - w / 2, top, w, bottom - top), color);
            return;
        }
        QPen pen(color);
        pen.setWidth(w);
        pen.setCapStyle(Qt::SquareCap);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(pen);
        const int dx = (x > from.X) - (x < from.X), dy = (y > from.Y) - (y < from.Y);
        painter.drawLine(from.X, from.Y, x - dx, y - dy);
        painter.restore();
    });
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    const QFont font = ToQFont(*font_);
    const QFontMetrics metrics(font);
    const QString string = FromAnsi(text);
    target_->Draw([&](QPainter& painter) {
        if (brush_->Style() != bsClear)
            painter.fillRect(QRect(x, y, metrics.horizontalAdvance(string), metrics.height()),
                             ToQColor(brush_->Color()));
        painter.setFont(font);
        painter.setPen(ToQColor(font_->Color()));
        painter.drawText(QPoint(x, y + metrics.ascent()), string);
    });
}

int TCanvas::TextWidth(const std::string& text) {
    return QFontMetrics(ToQFont(*font_)).horizontalAdvance(FromAnsi(text));
}

int TCanvas::TextHeight(const std::string& text) {
    (void)text;
    return QFontMetrics(ToQFont(*font_)).height();
}

void TCanvas::Draw(int x, int y, const TGraphic* graphic) {
    if (!graphic || graphic->Empty())
        return;
    const QImage image = Drawable(graphic);
    target_->Draw([&](QPainter& painter) { painter.drawImage(QPoint(x, y), image); });
}

void TCanvas::StretchDraw(const TRect& rect, const TGraphic* graphic) {
    if (!graphic || graphic->Empty())
        return;
    const QImage image = Drawable(graphic);
    target_->Draw([&](QPainter& painter) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(ToQRect(rect), image);
        painter.restore();
    });
}

TColor TCanvas::Pixel(int x, int y) const {
    if (!target_->Graphic)
        return clNone;
    return target_->Graphic->Pixel(x, y);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    if (target_->Graphic && !target_->Painter) {
        target_->Graphic->SetPixel(x, y, color);
        return;
    }
    target_->Draw([&](QPainter& painter) { painter.fillRect(QRect(x, y, 1, 1), ToQColor(color)); });
}

TRect TCanvas::ClipRect() const {
    if (target_->Painter) {
        const QRect clip = target_->Painter->hasClipping()
                               ? target_->Painter->clipBoundingRect().toAlignedRect()
                               : QRect(QPoint(0, 0), target_->Size);
        return Rect(clip.left(), clip.top(), clip.left() + clip.width(), clip.top() + clip.height());
    }
    if (target_->Graphic)
        return Rect(0, 0, target_->Graphic->Width(), target_->Graphic->Height());
    return TRect{};
}
