#include "Canvas.h"

#include "AnsiText.h"
#include "QtControl.h"

#include <QApplication>
#include <QFontMetrics>
#include <qdrawutil.h>

namespace {

QRect ToQRect(const TRect& rect) {
    return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}

} // namespace

TCanvas::TCanvas()
    : brush_(std::make_unique<TBrush>()), pen_(std::make_unique<TPen>()), font_(std::make_unique<TFont>()),
      target_(std::make_unique<Target>()) {
    EnsureQtApplication();
}

TCanvas::~TCanvas() = default;

void TCanvas::FillRect(const TRect& rect) {
    const QColor color = ToQColor(brush_->Color());
    target_->Draw([&](QPainter& painter) { painter.fillRect(ToQRect(rect), color); });
}

void TCanvas::Rectangle(const TRect& rect) {
    const QBrush fill(ToQColor(brush_->Color()));
    target_->Draw([&](QPainter& painter) {
        qDrawPlainRect(&painter, ToQRect(rect), ToQColor(pen_->Color()), pen_->Width(), &fill);
    });
}

void TCanvas::FrameRect(const TRect& rect) {
    target_->Draw(
        [&](QPainter& painter) { qDrawPlainRect(&painter, ToQRect(rect), ToQColor(brush_->Color())); });
}

int TCanvas::TextWidth(const std::string& text) {
    return QFontMetrics(ToQFont(*font_)).horizontalAdvance(FromAnsi(text));
}

void TCanvas::TextCentred(const TRect& rect, const std::string& text) {
    target_->Draw([&](QPainter& painter) {
        painter.save();
        painter.setClipRect(ToQRect(rect), Qt::IntersectClip);
        painter.setFont(ToQFont(*font_));
        painter.setPen(ToQColor(font_->Color()));
        painter.drawText(ToQRect(rect), Qt::AlignCenter | Qt::TextSingleLine, FromAnsi(text));
        painter.restore();
    });
}

void TCanvas::ButtonFrame(const TRect& rect, bool pushed) {
    const QBrush face(ToQColor(clBtnFace));
    target_->Draw([&](QPainter& painter) {
        qDrawWinPanel(&painter, ToQRect(rect), QApplication::palette(), pushed, &face);
    });
}
