#include "Control.h"

#include "AnsiText.h"
#include "Canvas.h"
#include "Form.h"
#include "PopupMenu.h"
#include "QtControl.h"
#include "Screen.h"
#include "WinControl.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <qdrawutil.h>

#include <algorithm>
#include <unordered_map>

namespace {

// The control of each widget (and of a list's viewport). Looked up at every paint; a property's
// look-up compares the name with each of the widget's own properties first.
std::unordered_map<const QWidget*, TControl*>& Owners() {
    static auto* owners = new std::unordered_map<const QWidget*, TControl*>();
    return *owners;
}

// The three buttons a control reports; others (back, forward) raise nothing.
bool ButtonOf(Qt::MouseButton qt, TMouseButton& button) {
    button = qt == Qt::RightButton ? mbRight : qt == Qt::MiddleButton ? mbMiddle : mbLeft;
    return qt == Qt::LeftButton || qt == Qt::RightButton || qt == Qt::MiddleButton;
}

// Turns a widget's input into its control's events; the widget's own handling follows unless the
// control swallowed the event.
class ControlEvents : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(watched);
        TControl* control = nullptr;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            if ((control = TControlAccess::ControlOf(widget)))
                Guarded([&] { TControlAccess::Mouse(control, widget, *static_cast<QMouseEvent*>(event)); });
            return false;
        case QEvent::KeyPress:
            if (!(control = TControlAccess::ControlOf(widget)))
                return false;
            // The first control a key reaches has it: unless swallowed, its widget handles it here, and
            // Qt passes what the widget left to no parent control.
            if (!TControlAccess::Key(control, *static_cast<QKeyEvent*>(event)))
                watched->event(event);
            event->accept();
            return true;
        case QEvent::FocusIn:
            // A grid taking the focus tells of its current cell, which screen readers then read.
            if ((control = TControlAccess::ControlOf(widget)) && TControlAccess::Table(control).Columns > 0)
                AnnounceCurrentCell(widget, true);
            return false;
        case QEvent::Enter:
            // The screen's table may have changed since the cursor was set.
            if ((control = TControlAccess::ControlOf(widget)) && control->Cursor() != crDefault)
                control->SetCursor(control->Cursor());
            return false;
        default:
            // Most events (paints, timers, layout) concern no control: they pass before the look-up.
            if (!widget->isWindow())
                return false;
            control = TControlAccess::ControlOf(widget);
            return control && TControlAccess::WindowEvent(control, *event);
        }
    }
};

ControlEvents& Events() {
    static auto* events = new ControlEvents();
    return *events;
}

} // namespace

TControl::TControl(TComponent* AOwner) : TControl(AOwner, nullptr) {
    canvas_ = std::make_unique<TCanvas>();
}

TControl::TControl(TComponent* AOwner, QWidget* widget) : TComponent(AOwner), font_(std::make_unique<TFont>()) {
    EnsureQtApplication();
    font_->OnChange = [this](TObject*) { FontChanged(); };
    if (widget)
        Attach(widget);
}

QWidget* TControl::MakeWidget() const {
    return new PaintedWidget();
}

void TControl::Attach(QWidget* widget) {
    widget_ = widget;
    widget_->hide();
    widget_->setFocusPolicy(Qt::NoFocus);
    widget_->setMouseTracking(true);
    // A press belongs to the control under the pointer, never to the parent behind it.
    widget_->setAttribute(Qt::WA_NoMousePropagation);
    Owners()[widget_] = this;
    ShowAsControl(widget_);
    widget_->installEventFilter(&Events());
    // A list's rows lie in a viewport of its own, which receives the mouse.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget_)) {
        Owners()[area->viewport()] = this;
        area->viewport()->installEventFilter(&Events());
    }
    ApplyLook();
}

// A hidden control costs no widget (the phase photographs not shown, the help's lines): it is made
// when the control first shows, or when anything needs it.
QWidget* TControl::Made() const {
    if (widget_)
        return widget_;
    // Making the widget changes nothing the control shows or reports.
    auto* self = const_cast<TControl*>(this);
    Bounded();
    self->Attach(MakeWidget());
    widget_->setGeometry(left_, top_, width_, height_);
    if (!enabled_)
        widget_->setEnabled(false);
    if (cursor_ != crDefault)
        self->SetCursor(cursor_);
    if (showHint_)
        self->SetShowHint(true);
    if (!accessibleName_.empty())
        widget_->setAccessibleName(FromAnsi(accessibleName_));
    if (mouseThrough_)
        widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (parent_)
        self->PlaceWidget();
    return widget_;
}

void TControl::PlaceWidget() {
    widget_->setParent(parent_->widget_);
    // Below the siblings that come after it, whenever they were made.
    const auto& siblings = parent_->controls_;
    const auto next = std::find_if(std::find(siblings.begin(), siblings.end(), this) + 1, siblings.end(),
                                   [](const TControl* sibling) { return sibling->widget_; });
    if (next != siblings.end())
        widget_->stackUnder((*next)->widget_);
    widget_->setVisible(visible_);
}

void TControl::BoundNow() const {
    auto* self = const_cast<TControl*>(this);
    self->boundsPending_ = false;
    self->Bound();
}

void TControl::MakeShownWidgets() {
    for (const TControl* control = this; control; control = control->parent_)
        if (!control->visible_)
            return;
    if (!widget_ && parent_)
        Made();
    if (const auto* windowed = dynamic_cast<const TWinControl*>(this))
        for (TControl* control : windowed->controls_)
            control->MakeShownWidgets();
}

TControl::~TControl() {
    SetParent(nullptr);
    // The widget's last events find no control.
    Owners().erase(widget_);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget_))
        Owners().erase(area->viewport());
    delete widget_;
}

void TControl::SetParent(TWinControl* value) {
    if (value == parent_)
        return;
    if (parent_) {
        auto& siblings = parent_->controls_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    parent_ = value;
    if (parent_) {
        parent_->controls_.push_back(this);
        // A new child is put on top of its siblings.
        if (widget_)
            PlaceWidget();
        MakeShownWidgets();
    } else if (widget_ && !dynamic_cast<TForm*>(this)) {
        widget_->hide();
        widget_->setParent(nullptr);
    }
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    Bounded();
    AWidth = std::max(0, AWidth);
    AHeight = std::max(0, AHeight);
    if (ALeft == left_ && ATop == top_ && AWidth == width_ && AHeight == height_)
        return;
    const bool resized = AWidth != width_ || AHeight != height_;
    left_ = ALeft;
    top_ = ATop;
    width_ = AWidth;
    height_ = AHeight;
    if (widget_)
        widget_->setGeometry(left_, top_, width_, height_);
    if (resized)
        Resize();
}

void TControl::SetClientWidth(int value) {
    SetWidth(value + (Width() - ClientWidth()));
}

void TControl::SetClientHeight(int value) {
    SetHeight(value + (Height() - ClientHeight()));
}

TPoint TControl::ClientToScreen(TPoint point) const {
    const QPoint global = Made()->mapToGlobal(TControlAccess::ClientOrigin(this) + QPoint(point.X, point.Y));
    return TPoint{global.x(), global.y()};
}

void TControl::SetVisible(bool value) {
    if (value == visible_)
        return;
    visible_ = value;
    // Its controls are made before Qt shows them with it.
    MakeShownWidgets();
    if (parent_ && widget_)
        widget_->setVisible(visible_);
}

void TControl::SetEnabled(bool value) {
    if (value == enabled_)
        return;
    enabled_ = value;
    if (widget_)
        widget_->setEnabled(value);
}

void TControl::SetCursor(TCursor value) {
    cursor_ = value;
    if (!widget_)
        return;
    if (value == crDefault)
        widget_->unsetCursor();
    else
        widget_->setCursor(ToQCursor(value));
}

void TControl::SetTabStop(bool value) {
    TControlAccess::WidgetOf(this)->setFocusPolicy(value ? Qt::TabFocus : Qt::NoFocus);
}

bool TControl::Focused() const {
    return widget_ && widget_->window()->focusWidget() == widget_;
}

void TControl::SetMouseThrough(bool value) {
    mouseThrough_ = value;
    if (widget_)
        widget_->setAttribute(Qt::WA_TransparentForMouseEvents, value);
}

void TControl::SetAccessibleName(const std::string& value) {
    accessibleName_ = value;
    if (widget_)
        widget_->setAccessibleName(FromAnsi(value));
}

void TControl::SetAccessibleDescription(const std::string& value) {
    TControlAccess::WidgetOf(this)->setAccessibleDescription(FromAnsi(value));
}

void TControl::SetAccessibleLabel(TControl* label) {
    NameByLabel(TControlAccess::WidgetOf(this), label ? TControlAccess::WidgetOf(label) : nullptr);
}

void TControl::SetHint(const std::string& value) {
    hint_ = value;
    SetShowHint(showHint_);
}

void TControl::SetShowHint(bool value) {
    showHint_ = value;
    if (widget_)
        widget_->setToolTip(showHint_ ? FromAnsi(hint_) : QString());
}

void TControl::SetCaption(const std::string& value) {
    fullCaption_.clear();
    if (value == caption_)
        return;
    caption_ = value;
    TextChanged();
}

void TControl::SetCaptionVariants(const std::vector<std::string>& variants) {
    if (variants.empty())
        return;
    std::size_t shown = 0;
    while (shown + 1 < variants.size() && !CaptionFits(variants[shown]))
        ++shown;
    SetCaption(variants[shown]);
    fullCaption_ = shown > 0 ? variants.front() : std::string();
    if (shown > 0) {
        SetHint(variants.front());
        SetShowHint(true);
        SetAccessibleName(variants.front());
    }
}

bool TControl::CaptionFits(const std::string&) const {
    return true;
}

void TControl::SetColor(TColor value) {
    if (value == color_)
        return;
    color_ = value;
    ApplyLook();
}

void TControl::FontChanged() {
    ApplyLook();
}

void TControl::ApplyLook() {
    if (!widget_)
        return;
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, ToQColor(color_));
    palette.setColor(QPalette::WindowText, ToQColor(font_->Color()));
    // A disabled control's text is grey whatever its font's colour, so that it looks unavailable.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(clGrayText));
    widget_->setPalette(palette);
    // Buttons and boxes draw on the button roles unless told otherwise.
    widget_->setBackgroundRole(QPalette::Window);
    widget_->setForegroundRole(QPalette::WindowText);
    widget_->setFont(ToQFont(*font_));
    Invalidate();
}

void TControl::Invalidate() {
    if (widget_)
        widget_->update();
}

void TControl::Repaint() {
    if (widget_)
        widget_->repaint();
}

void TControl::Click() {
    if (OnClick)
        OnClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::KeyDown(Word& Key, TShiftState Shift) {
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

// ---- the widget's side

QWidget* TControlAccess::WidgetOf(const TControl* control) {
    return control->Made();
}

TControl* TControlAccess::ControlOf(const QWidget* widget) {
    const auto found = Owners().find(widget);
    return found == Owners().end() ? nullptr : found->second;
}

QPoint TControlAccess::ClientOrigin(const TControl* control) {
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(control->widget_))
        return area->viewport()->pos();
    return QPoint(control->BorderSize(), control->BorderSize());
}

void TControlAccess::Paint(TControl* control, QPainter& painter) {
    TCanvas* canvas = control->canvas_.get();
    if (!canvas)
        return;
    const int border = control->BorderSize();
    if (border > 0)
        qDrawWinPanel(&painter, QRect(0, 0, control->width_, control->height_), QApplication::palette(), true);
    painter.translate(border, border);
    if (border > 0) // Qt clips a widget's own paint already
        painter.setClipRect(QRect(0, 0, control->ClientWidth(), control->ClientHeight()));
    canvas->Font()->Assign(control->Font());
    canvas->Brush()->SetColor(control->Color());
    *canvas->Pen() = TPen();
    canvas->SetPainter(&painter);
    // The painter is the canvas's only while the paint lasts, also when it fails.
    const auto unset = qScopeGuard([canvas] { canvas->SetPainter(nullptr); });
    control->Paint();
}

void TControlAccess::Mouse(TControl* control, QWidget* receiver, const QMouseEvent& event) {
    const QPoint client =
        receiver->mapTo(control->widget_, event.position().toPoint()) - ClientOrigin(control);
    const int x = client.x(), y = client.y();
    const TShiftState shift = ShiftStateOf(event.modifiers(), event.buttons());
    if (event.type() == QEvent::MouseMove) {
        if (control->OnMouseMove)
            control->OnMouseMove(control, shift, x, y);
        return;
    }
    TMouseButton button;
    if (!ButtonOf(event.button(), button))
        return;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        if (button == mbLeft && control->clickEvents_)
            control->clicked_ = true;
        control->MouseDown(button, shift, x, y);
        break;
    case QEvent::MouseButtonDblClick:
        control->MouseDown(button, shift + TShiftState{ssDouble}, x, y);
        break;
    default: {
        // The release reaches the pressed control wherever the pointer is; it clicks only over it.
        if (button == mbLeft && control->clicked_) {
            control->clicked_ = false;
            if (PtInRect(control->ClientRect(), TPoint{x, y}))
                control->Click();
        }
        control->MouseUp(button, shift, x, y);
        TPopupMenu* menu = control->popupMenu_;
        if (button == mbRight && menu && menu->AutoPopup()) {
            const TPoint screen = control->ClientToScreen(TPoint{x, y});
            menu->SetPopupComponent(control);
            menu->Popup(screen.X, screen.Y);
        }
        break;
    }
    }
}

bool TControlAccess::Key(TControl* control, const QKeyEvent& event) {
    const TShiftState shift = ShiftStateOf(event.modifiers(), Qt::NoButton);
    Word key = VirtualKeyOf(event.key());
    // Tab moves the focus as the window system does.
    if (key == VK_TAB && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt))
        return false;
    if (key == 0)
        return false;
    QPointer<QWidget> alive(control->widget_);
    Guarded([&] { control->KeyDown(key, shift); });
    // The keyboard's click, once per press however long the key is held.
    if (alive && (key == VK_SPACE || key == VK_RETURN) && control->clickEvents_) {
        if (!event.isAutoRepeat())
            Guarded([&] { control->Click(); });
        key = 0;
    }
    return key == 0 || !alive;
}
