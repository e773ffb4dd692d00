/*
 * Draws text and push-button frames on a canvas through Qt, following the GDI flags. Both
 * functions check their arguments first, then paint inside a callback given to the canvas's
 * Surface().Draw. Text is measured before that, so a DT_CALCRECT call returns without painting.
 */
#include "Gdi.h"

#include "AnsiText.h"
#include "Canvas.h"
#include "QtControl.h"

#include <QFontMetrics>

#include <cstring>

int DrawTextA(HDC dc, const char* text, int count, TRect* rect, unsigned format) {
    if (!dc || !text || !rect)
        return 0;
    // A negative count means the text ends at its NUL; otherwise exactly count bytes are read.
    const std::string ansi(text, count < 0 ? std::strlen(text) : static_cast<std::size_t>(count));
    QString string = FromAnsi(ansi);
    const QFont font = ToQFont(*dc->Font());
    const QFontMetrics metrics(font);

    int flags = (format & DT_CENTER)  ? Qt::AlignHCenter
                : (format & DT_RIGHT) ? Qt::AlignRight
                                      : Qt::AlignLeft;
    if (format & DT_SINGLELINE)
        flags |= Qt::TextSingleLine;
    // DT_VCENTER counts only together with DT_SINGLELINE; other text starts at the top.
    flags |= (format & DT_SINGLELINE) && (format & DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop;
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;

    const QRect area(rect->Left, rect->Top, rect->Width(), rect->Height());
    const QRect extent = metrics.boundingRect(area, flags, string);
    if (format & DT_CALCRECT) {
        // Only the extent's size is used, since alignment moves its origin: text 40 wide centred
        // in 10..110 starts at 40, yet Right becomes 10 + 40 = 50.
        rect->Right = rect->Left + extent.width();
        rect->Bottom = rect->Top + extent.height();
        return extent.height();
    }
    dc->Surface().Draw([&](QPainter& painter) {
        // The background covers just the text's extent within rect, not all of rect; a clear brush
        // leaves what is beneath.
        if (dc->Brush()->Style() != bsClear)
            painter.fillRect(extent.intersected(area), ToQColor(dc->Brush()->Color()));
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
        painter.setFont(font);
        painter.setPen(ToQColor(dc->Font()->Color()));
        painter.drawText(area, flags, string);
        painter.restore();
    });
    return extent.height();
}

bool DrawFrameControl(HDC dc, TRect* rect, unsigned kind, unsigned state) {
    if (!dc || !rect || kind != DFC_BUTTON || !(state & DFCS_BUTTONPUSH))
        return false;
    const bool pushed = (state & DFCS_PUSHED) != 0;
    // Outer and inner edges, top-left and bottom-right, as on a classic push button.
    const TColor outerTopLeft = pushed ? clBtnShadow : clBtnHighlight;
    const TColor outerBottomRight = pushed ? clBtnHighlight : cl3DDkShadow;
    const TColor innerTopLeft = pushed ? cl3DDkShadow : cl3DLight;
    const TColor innerBottomRight = pushed ? cl3DLight : clBtnShadow;
    const TRect r = *rect;
    dc->Surface().Draw([&](QPainter& painter) {
        painter.fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), ToQColor(clBtnFace));
        auto edge = [&](int inset, TColor topLeft, TColor bottomRight) {
            const int l = r.Left + inset, t = r.Top + inset, w = r.Width() - 2 * inset,
                      h = r.Height() - 2 * inset;
            // A 2-pixel-wide button has no room for the inner edge: 2 - 2 * 1 = 0.
            if (w <= 0 || h <= 0)
                return;
            painter.fillRect(QRect(l, t, w, 1), ToQColor(topLeft));
            painter.fillRect(QRect(l, t, 1, h), ToQColor(topLeft));
            // Drawn after the top-left lines, so the top-right and bottom-left corners take this
            // colour.
            painter.fillRect(QRect(l, t + h - 1, w, 1), ToQColor(bottomRight));
            painter.fillRect(QRect(l + w - 1, t, 1, h), ToQColor(bottomRight));
        };
        edge(0, outerTopLeft, outerBottomRight);
        edge(1, innerTopLeft, innerBottomRight);
    });
    return true;
}
