#include "Control.h"

#include "AnsiText.h"
#include "CustomControl.h"
#include "Form.h"
#include "GraphicControl.h"
#include "NativeWidget.h"
#include "PopupMenu.h"
#include "Screen.h"
#include "WinControl.h"

#include <QCursor>

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner), native_(std::make_unique<Native>()),
      font_(std::make_unique<TFont>()), controlStyle_{csClickEvents, csDoubleClicks} {
    EnsureQtApplication();
    native_->Widget = new ControlWidget(this);
    native_->Widget->hide();
    native_->Widget->setFocusPolicy(Qt::NoFocus);
    font_->OnChange = [this](TObject*) { FontChanged(); };
}

TControl::~TControl() {
    SetParent(nullptr);
    if (ControlWidget* widget = native_->Widget) {
        widget->Detach();
        delete widget;
    }
}

void TControl::SetParent(TWinControl* value) {
    if (value == parent_)
        return;
    if (parent_)
        parent_->RemoveControl(this);
    parent_ = value;
    QWidget* widget = native_->Widget;
    if (parent_) {
        parent_->InsertControl(this);
        // A new child is put on top of its siblings.
        widget->setParent(parent_->native_->Widget);
        widget->setGeometry(left_, top_, width_, height_);
        widget->setVisible(visible_);
    } else if (!dynamic_cast<TForm*>(this)) {
        widget->hide();
        widget->setParent(nullptr);
    }
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    AWidth = AWidth < 0 ? 0 : AWidth;
    AHeight = AHeight < 0 ? 0 : AHeight;
    if (ALeft == left_ && ATop == top_ && AWidth == width_ && AHeight == height_)
        return;
    const bool resized = AWidth != width_ || AHeight != height_;
    left_ = ALeft;
    top_ = ATop;
    width_ = AWidth;
    height_ = AHeight;
    native_->Widget->setGeometry(left_, top_, width_, height_);
    if (resized)
        Resize();
}

void TControl::SetClientWidth(int value) {
    SetWidth(value + (width_ - ClientWidth()));
}

void TControl::SetClientHeight(int value) {
    SetHeight(value + (height_ - ClientHeight()));
}

TPoint TControl::ClientToScreen(TPoint point) const {
    const QPoint global =
        native_->Widget->mapToGlobal(QPoint(point.X + BorderSize(), point.Y + BorderSize()));
    return TPoint{global.x(), global.y()};
}

void TControl::SetVisible(bool value) {
    if (value == visible_)
        return;
    visible_ = value;
    if (parent_)
        native_->Widget->setVisible(visible_);
}

bool TControl::Showing() const {
    return native_->Widget->isVisible();
}

void TControl::SetEnabled(bool value) {
    if (value == enabled_)
        return;
    enabled_ = value;
    native_->Widget->setEnabled(value);
    Invalidate();
}

void TControl::SetCursor(TCursor value) {
    cursor_ = value;
    if (value == crDefault)
        native_->Widget->unsetCursor();
    else
        native_->Widget->setCursor(ToQCursor(*Screen->Cursors.Get(value)));
}

void TControl::SetHint(const std::string& value) {
    hint_ = value;
    native_->Widget->setToolTip(FromAnsi(value));
}

void TControl::SetShowHint(bool value) {
    showHint_ = value;
}

void TControl::SetCaption(const std::string& value) {
    if (value == caption_)
        return;
    caption_ = value;
    TextChanged();
}

void TControl::SetColor(TColor value) {
    if (value == color_)
        return;
    color_ = value;
    Invalidate();
}

void TControl::Invalidate() {
    native_->Widget->update();
}

void TControl::Repaint() {
    native_->Widget->repaint();
}

void TControl::BringToFront() {
    if (parent_) {
        parent_->RemoveControl(this);
        parent_->InsertControl(this);
    }
    native_->Widget->raise();
}

void TControl::SendToBack() {
    if (parent_) {
        auto& list = parent_->controls_;
        list.erase(std::find(list.begin(), list.end(), this));
        list.insert(list.begin(), this);
    }
    native_->Widget->lower();
}

void TControl::Click() {
    if (OnClick)
        OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick)
        OnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
    if (OnMouseMove)
        OnMouseMove(this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::Resize() {
    if (OnResize)
        OnResize(this);
}

// ---- the widget's side

QWidget* TControlAccess::WidgetOf(const TControl* control) {
    return control->native_->Widget;
}

namespace {

TCanvas* CanvasOf(TControl* control) {
    if (auto* graphic = dynamic_cast<TGraphicControl*>(control))
        return TControlAccess::GraphicCanvas(graphic);
    if (auto* custom = dynamic_cast<TCustomControl*>(control))
        return custom->Canvas();
    return nullptr;
}

// A two-pixel sunken edge inside rect.
void DrawSunkenBorder(QPainter& painter, const QRect& rect) {
    const QColor shadow = ToQColor(clBtnShadow), highlight = ToQColor(clBtnHighlight);
    const QColor dark = ToQColor(cl3DDkShadow), light = ToQColor(cl3DLight);
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    painter.fillRect(QRect(l, t, r - l, 1), shadow);
    painter.fillRect(QRect(l, t, 1, b - t), shadow);
    painter.fillRect(QRect(l, b, r - l + 1, 1), highlight);
    painter.fillRect(QRect(r, t, 1, b - t + 1), highlight);
    painter.fillRect(QRect(l + 1, t + 1, r - l - 2, 1), dark);
    painter.fillRect(QRect(l + 1, t + 1, 1, b - t - 2), dark);
    painter.fillRect(QRect(l + 1, b - 1, r - l - 1, 1), light);
    painter.fillRect(QRect(r - 1, t + 1, 1, b - t - 1), light);
}

} // namespace

TCanvas* TControlAccess::GraphicCanvas(TGraphicControl* control) {
    return control->canvas_.get();
}

void TControlAccess::Paint(TControl* control, QPainter& painter) {
    const int border = control->BorderSize();
    if (border > 0)
        DrawSunkenBorder(painter, QRect(0, 0, control->Width(), control->Height()));
    painter.translate(border, border);
    painter.setClipRect(QRect(0, 0, control->ClientWidth(), control->ClientHeight()));
    TCanvas* canvas = CanvasOf(control);
    if (!canvas) {
        // A plain windowed control (a form) shows its colour.
        painter.fillRect(QRect(0, 0, control->ClientWidth(), control->ClientHeight()),
                         ToQColor(control->Color()));
        return;
    }
    canvas->Font()->Assign(control->Font());
    canvas->Brush()->SetColor(control->Color());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Pen()->SetColor(clBlack);
    canvas->Pen()->SetWidth(1);
    canvas->Pen()->SetStyle(psSolid);
    TCanvas::Target& target = canvas->Surface();
    target.Painter = &painter;
    target.Size = QSize(control->ClientWidth(), control->ClientHeight());
    try {
        control->Paint();
    } catch (...) {
        target.Painter = nullptr;
        throw;
    }
    target.Painter = nullptr;
}

void TControlAccess::MouseDown(TControl* control, TMouseButton button, TShiftState shift, int x, int y,
                               bool dbl) {
    x -= control->BorderSize();
    y -= control->BorderSize();
    if (button == mbLeft && !dbl && control->controlStyle_.Contains(csClickEvents))
        control->clicked_ = true;
    if (dbl && control->controlStyle_.Contains(csDoubleClicks))
        control->DblClick();
    control->MouseDown(button, shift, x, y);
}

void TControlAccess::MouseMove(TControl* control, TShiftState shift, int x, int y) {
    control->MouseMove(shift, x - control->BorderSize(), y - control->BorderSize());
}

void TControlAccess::MouseUp(TControl* control, TMouseButton button, TShiftState shift, int x, int y) {
    x -= control->BorderSize();
    y -= control->BorderSize();
    if (button == mbLeft && control->clicked_) {
        control->clicked_ = false;
        if (PtInRect(control->ClientRect(), TPoint{x, y}))
            control->Click();
    }
    control->MouseUp(button, shift, x, y);
    if (button == mbRight && control->popupMenu_ && control->popupMenu_->AutoPopup()) {
        const TPoint screen = control->ClientToScreen(TPoint{x, y});
        control->popupMenu_->SetPopupComponent(control);
        control->popupMenu_->Popup(screen.X, screen.Y);
    }
}

void TControlAccess::KeyDown(TControl* control, Word key, TShiftState shift) {
    if (auto* windowed = dynamic_cast<TWinControl*>(control))
        windowed->KeyDown(key, shift);
}

void TControlAccess::KeyUp(TControl* control, Word key, TShiftState shift) {
    if (auto* windowed = dynamic_cast<TWinControl*>(control))
        windowed->KeyUp(key, shift);
}

void TControlAccess::KeyPress(TControl* control, char key) {
    if (auto* windowed = dynamic_cast<TWinControl*>(control))
        windowed->KeyPress(key);
}

void TControlAccess::FocusChanged(TControl* control, bool in) {
    auto* windowed = dynamic_cast<TWinControl*>(control);
    if (!windowed)
        return;
    if (in)
        windowed->DoEnter();
    else
        windowed->DoExit();
}

void TControlAccess::CloseRequested(TControl* control) {
    if (auto* form = dynamic_cast<TForm*>(control))
        form->Close();
}

bool TControlAccess::FocusNext(TControl* control, bool forward) {
    QWidget* window = control->native_->Widget->window();
    auto* top = dynamic_cast<ControlWidget*>(window);
    auto* form = top ? dynamic_cast<TForm*>(top->Control()) : nullptr;
    if (!form)
        return false;
    form->SelectNext(form->ActiveControl(), forward);
    return true;
}
