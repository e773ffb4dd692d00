/*
 * Draws through the QPainter lent for one paint, coloured by the canvas's own pen, brush and font;
 * without a painter the calls draw nothing.
 */
#include "Canvas.h"

#include "AnsiText.h"
#include "QtControl.h"

#include <QApplication>
#include <qdrawutil.h>

void TCanvas::FillRect(const TRect& rect) {
    if (painter_)
        painter_->fillRect(ToQRect(rect), ToQColor(brush_.Color()));
}

void TCanvas::Rectangle(const TRect& rect) {
    const QBrush fill(ToQColor(brush_.Color()));
    // With a pen of width 2, a 10 by 10 rect keeps a 6 by 6 inside for the brush.
    if (painter_)
        qDrawPlainRect(painter_, ToQRect(rect), ToQColor(pen_.Color()), pen_.Width(), &fill);
}

void TCanvas::FrameRect(const TRect& rect) {
    if (painter_)
        qDrawPlainRect(painter_, ToQRect(rect), ToQColor(brush_.Color()));
}

void TCanvas::TextCentred(const TRect& rect, const std::string& text) {
    if (!painter_)
        return;
    painter_->save();
    // Narrows the clip the paint already set instead of replacing it; restore then undoes clip,
    // font and pen.
    painter_->setClipRect(ToQRect(rect), Qt::IntersectClip);
    painter_->setFont(ToQFont(font_));
    painter_->setPen(ToQColor(font_.Color()));
    painter_->drawText(ToQRect(rect), Qt::AlignCenter | Qt::TextSingleLine, FromAnsi(text));
    painter_->restore();
}

void TCanvas::ButtonFrame(const TRect& rect, bool pushed) {
    const QBrush face(ToQColor(clBtnFace));
    if (painter_)
        qDrawWinPanel(painter_, ToQRect(rect), QApplication::palette(), pushed, &face);
}
