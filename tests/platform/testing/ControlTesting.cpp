/*
 * Drives controls with synthesized Qt events and reads back what their widgets show. The User
 * functions turn a point of a control's client area into its window's pixels, pick the widget that
 * should receive the event and send it synchronously, so its handlers have run when the call
 * returns. Press, move and release share two pieces of static state, the widget that holds the
 * mouse and the set of buttons down, so the order of these calls matters. The queries start from
 * widgets and climb to the control they belong to, or search the components through their owners.
 */
#include "ControlTesting.h"

#include "AnsiText.h"
#include "QtControl.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QWheelEvent>

namespace {

// The widget that holds the mouse between a press and the release.
QPointer<QWidget>& Grabber() {
    // A QPointer, so it turns null by itself when the widget is destroyed with a button down; the
    // next press then starts afresh.
    static QPointer<QWidget> grabber;
    return grabber;
}

// The buttons down once the current event has happened, as Qt reports them: it is updated before
// Send, so a press includes its own button and a release no longer does.
Qt::MouseButtons held;

Qt::MouseButton QtButton(TMouseButton button) {
    switch (button) {
    case mbRight:
        return Qt::RightButton;
    case mbMiddle:
        return Qt::MiddleButton;
    case mbLeft:
        break;
    }
    return Qt::LeftButton;
}

Qt::KeyboardModifiers Modifiers(TShiftState shift) {
    Qt::KeyboardModifiers modifiers;
    if (shift.Contains(ssShift))
        modifiers |= Qt::ShiftModifier;
    if (shift.Contains(ssCtrl))
        modifiers |= Qt::ControlModifier;
    if (shift.Contains(ssAlt))
        modifiers |= Qt::AltModifier;
    return modifiers;
}

// The Qt key that the controls read as a virtual key: the first of Qt's printable and special keys.
int QtKeyOf(Word key) {
    // Walks Key_Space to Key_AsciiTilde, then jumps straight to Key_Escape and on to Key_F12,
    // since the special keys start millions of values higher. If several Qt keys give the same
    // virtual key, the lowest wins; a key without a match is sent as Key_unknown.
    for (int qtKey = Qt::Key_Space; qtKey <= Qt::Key_F12;
         qtKey = qtKey == Qt::Key_AsciiTilde ? Qt::Key_Escape : qtKey + 1)
        if (VirtualKeyOf(qtKey) == key)
            return qtKey;
    return Qt::Key_unknown;
}

// The point (X, Y) of the control's client area in its window's pixels.
QPoint WindowPoint(TControl* control, int X, int Y, QWidget*& window) {
    QWidget* widget = TControlAccess::WidgetOf(control);
    window = widget->window();
    // The client area may begin inside the widget: with a client origin of (2, 20), the point (5,
    // 5) is (7, 25) in the widget, and mapTo then adds the widget's place in the window.
    return widget->mapTo(window, TControlAccess::ClientOrigin(control) + QPoint(X, Y));
}

// The topmost widget under a point of the window, as the window system would find it.
QWidget* WidgetAt(QWidget* window, QPoint point) {
    // childAt passes over hidden widgets and returns null where no child lies; the window itself
    // is the target then.
    QWidget* child = window->childAt(point);
    return child ? child : window;
}

void Send(QWidget* target, QEvent::Type type, QWidget* window, QPoint windowPoint, Qt::MouseButton button,
          Qt::KeyboardModifiers modifiers) {
    // A disabled target gets nothing, and neither does one destroyed in the meantime. Otherwise
    // the target must be the window or lie inside it, as mapFrom requires.
    if (!target || !target->isEnabled())
        return;
    const QPointF local = target->mapFrom(window, windowPoint);
    const QPointF global = window->mapToGlobal(windowPoint);
    QMouseEvent event(type, local, local, global, button, held, modifiers);
    QApplication::sendEvent(target, &event);
}

} // namespace

std::unique_ptr<TBitmap> RenderControl(TControl* control) {
    auto bitmap = std::make_unique<TBitmap>();
    QWidget* widget = TControlAccess::WidgetOf(control);
    if (!control->Visible())
        return bitmap;
    QWidget* window = widget->window();
    // Render the window and cut the control out, so that what lies above it is seen too; on a denser
    // screen with all of the screen's pixels.
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal density = image.devicePixelRatio();
    const QPoint origin = widget->mapTo(window, QPoint(0, 0));
    // Scales the control's logical rectangle to image pixels: at density 2, a 30 x 40 control at
    // (10, 20) is cut out as 60 x 80 pixels at (20, 40).
    bitmap->Data().Image = image.copy(QRectF(QPointF(origin) * density, QSizeF(widget->size()) * density).toRect());
    bitmap->Changed();
    return bitmap;
}

void FillPicture(TGraphic& picture, int width, int height, TColor color) {
    TGraphic::Pixels& pixels = picture.Data();
    // Starts from fresh Pixels, so that nothing of an earlier picture, such as its Source, remains
    // beside the new image.
    pixels = TGraphic::Pixels{};
    pixels.Image = QImage(width, height, QImage::Format_ARGB32);
    pixels.Image.fill(ToQColor(color));
    picture.Changed();
}

void SetPicturePixel(TGraphic& picture, int x, int y, TColor color) {
    TGraphic::Pixels& pixels = picture.Data();
    // rgb() carries full alpha, so the changed pixel is opaque. x and y must lie inside the
    // picture.
    pixels.Decoded().setPixel(x, y, ToQColor(color).rgb());
    // No longer the file's pixels.
    pixels.Source.clear();
    picture.Changed();
}

void ShowForm(TForm* form) {
    form->Show();
    QWidget* window = TControlAccess::WidgetOf(form);
    window->activateWindow();
    // activateWindow only asks the window system; this makes the form active within Qt at once,
    // which setFocus needs to take effect.
    QApplication::setActiveWindow(window);
    ProcessQueuedEvents();
}

void ProcessQueuedEvents() {
    QApplication::processEvents();
}

void UserMouseDown(TControl* control, int X, int Y, TMouseButton button, TShiftState shift) {
    QWidget* window = nullptr;
    const QPoint point = WindowPoint(control, X, Y, window);
    QWidget* target = WidgetAt(window, point);
    // While one button is down, the press of a second goes to the widget already holding the
    // mouse, not to the one under the point.
    if (!Grabber()) {
        // Nothing holds the mouse (also when an earlier test ended with a button down).
        Grabber() = target;
        held = Qt::NoButton;
    }
    held |= QtButton(button);
    // The window system gives the focus to the first widget from there up that takes it by a click.
    for (QWidget* w = Grabber(); w && !w->isWindow(); w = w->parentWidget())
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
            // The focus moves before the press is sent, so focus handlers run ahead of the mouse
            // handler. The search stops below the window, which never takes the focus this way.
            w->setFocus(Qt::MouseFocusReason);
            break;
        }
    // Reads the grabber again, because a focus handler may have destroyed it; Send then drops the
    // press.
    Send(Grabber(), QEvent::MouseButtonPress, window, point, QtButton(button), Modifiers(shift));
}

void UserMouseMove(TControl* control, int X, int Y, TShiftState shift) {
    QWidget* window = nullptr;
    const QPoint point = WindowPoint(control, X, Y, window);
    QWidget* target = Grabber() ? Grabber().data() : WidgetAt(window, point);
    // A move has no button of its own; the handler learns which ones are down from held.
    Send(target, QEvent::MouseMove, window, point, Qt::NoButton, Modifiers(shift));
}

void UserMouseUp(TControl* control, int X, int Y, TMouseButton button, TShiftState shift) {
    QWidget* window = nullptr;
    const QPoint point = WindowPoint(control, X, Y, window);
    QWidget* target = Grabber() ? Grabber().data() : WidgetAt(window, point);
    // The target was chosen above, before the grabber is let go, so the release still reaches the
    // widget that got the press. With left and right down, releasing left keeps the grabber until
    // right is up too.
    held &= ~QtButton(button);
    if (held == Qt::NoButton)
        Grabber() = nullptr;
    Send(target, QEvent::MouseButtonRelease, window, point, QtButton(button), Modifiers(shift));
}

void UserClick(TControl* control, int X, int Y, TMouseButton button, TShiftState shift) {
    UserMouseDown(control, X, Y, button, shift);
    UserMouseUp(control, X, Y, button, shift);
}

void UserDoubleClick(TControl* control, int X, int Y) {
    UserClick(control, X, Y);
    QWidget* window = nullptr;
    const QPoint point = WindowPoint(control, X, Y, window);
    // Looked up after the first click, whose handlers may have shown, hidden or moved widgets.
    QWidget* target = WidgetAt(window, point);
    // Qt delivers the second press as a double click instead of a press. It does not pass through
    // the grabber, so held is set and cleared here.
    held |= Qt::LeftButton;
    Send(target, QEvent::MouseButtonDblClick, window, point, Qt::LeftButton, Qt::NoModifier);
    held &= ~Qt::LeftButton;
    Send(target, QEvent::MouseButtonRelease, window, point, Qt::LeftButton, Qt::NoModifier);
}

void UserWheel(TControl* control, int X, int Y, int notches) {
    QWidget* window = nullptr;
    const QPoint point = WindowPoint(control, X, Y, window);
    QWidget* target = WidgetAt(window, point);
    const QPointF local = target->mapFrom(window, point);
    // Qt counts 120 for one notch of an ordinary wheel: 3 notches up give 360, 2 down give -240.
    // The event goes to the widget under the point even while another holds the mouse, and Qt
    // offers it to the parents if it is ignored.
    QWheelEvent event(local, window->mapToGlobal(point), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

void UserKeyPress(TControl* control, Word key, TShiftState shift, char text) {
    // The key goes to the part of the control that has the focus (a radio button of a group).
    QWidget* widget = TControlAccess::WidgetOf(control);
    // isAncestorOf is false for the widget itself, which then simply stays the target. If the
    // focus is elsewhere, the key still goes to the control's own widget.
    if (QWidget* focus = QApplication::focusWidget(); focus && widget->isAncestorOf(focus))
        widget = focus;
    const QString typed = text ? FromAnsi(std::string(1, text)) : QString();
    QKeyEvent press(QEvent::KeyPress, QtKeyOf(key), Modifiers(shift), typed);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, QtKeyOf(key), Modifiers(shift), typed);
    QApplication::sendEvent(widget, &release);
}

void GiveFocus(TControl* control) {
    // In a window that is not active Qt only remembers the widget and focuses it on activation, so
    // call ShowForm first.
    TControlAccess::WidgetOf(control)->setFocus(Qt::OtherFocusReason);
}

void UserKeyPressFocused(TForm* form, Word key, TShiftState shift, char text) {
    TControl* focused = FocusedControl(form);
    // Without a focused control the key goes to the form itself.
    UserKeyPress(focused ? focused : form, key, shift, text);
}

// A control covered by others still counts as showing.
bool Showing(const TControl* control) {
    return TControlAccess::WidgetOf(control)->isVisible();
}

TControl* FocusedControl(const TForm* form) {
    QWidget* window = TControlAccess::WidgetOf(form);
    // Uses the window's own focus widget, which Qt keeps even while the window is inactive. The
    // climb ends before the window, so the form is never returned as its own focused control.
    for (QWidget* focus = window->focusWidget(); focus && focus != window; focus = focus->parentWidget())
        if (TControl* control = TControlAccess::ControlOf(focus))
            return control;
    return nullptr;
}

std::vector<TControl*> ChildControls(const TWinControl* parent) {
    // From the owners, since a hidden control may have no widget yet.
    const TComponent* root = parent;
    // Climbs to the topmost owner first, because a control's owner need not be its parent.
    while (root->Owner())
        root = root->Owner();
    std::vector<TControl*> children;
    std::vector<const TComponent*> owners{root};
    while (!owners.empty()) {
        const TComponent* owner = owners.back();
        owners.pop_back();
        for (int i = 0; i < owner->ComponentCount(); ++i) {
            TComponent* component = owner->Components(i);
            if (auto* control = dynamic_cast<TControl*>(component); control && control->Parent() == parent)
                children.push_back(control);
            // Each component is searched as an owner too, the last one pushed first: if the root
            // owns A and then B, what B owns is listed before what A owns. Callers should not read
            // the result as a visual order.
            owners.push_back(component);
        }
    }
    return children;
}

int ListRowAt(const TListBox* list, TPoint point) {
    // Rules out the part of a row that reaches beyond the client area, which its ItemRect may
    // still contain.
    if (!PtInRect(list->ClientRect(), point))
        return -1;
    for (int row = 0; row < list->Items()->Count(); ++row)
        if (PtInRect(list->ItemRect(row), point))
            return row;
    return -1;
}

int TextWidth(const TFont& font, const std::string& text) {
    // Qt needs an application object before it can measure fonts.
    EnsureQtApplication();
    return QFontMetrics(ToQFont(font)).horizontalAdvance(FromAnsi(text));
}

std::vector<std::string> TextsBeyondTheirBoxes(const TWinControl* root) {
    std::vector<std::string> beyond;
    const auto report = [&](const QWidget* widget, const QString& text, int need, int room) {
        // An exact fit is fine: 72 in 72 is not reported, 73 in 72 is.
        if (need <= room)
            return;
        const QWidget* named = widget;
        // The widget may be an inner part of a control, so the name comes from the nearest control
        // above it.
        while (named && !TControlAccess::ControlOf(named))
            named = named->parentWidget();
        const std::string name = named ? TControlAccess::ControlOf(named)->Name() : "?";
        beyond.push_back(name + " \"" + ToAnsi(text) + "\" " + std::to_string(need) + " > " + std::to_string(room));
    };
    QWidget* top = TControlAccess::WidgetOf(root);
    // Finds widgets at every depth but not top itself, so a text drawn by root's own widget is not
    // measured.
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // Visibility relative to top, so the check also works on a form that has not been shown.
        if (!widget->isVisibleTo(top))
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            report(label, label->text(), label->fontMetrics().horizontalAdvance(label->text()), label->width());
            // right() is the last pixel inside, hence the + 1: a label at x 50 with width 40 needs
            // 90 pixels of its parent.
            if (label->parentWidget())
                report(label, label->text(), label->geometry().right() + 1, label->parentWidget()->width());
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            report(box, box->text(), box->sizeHint().width(), box->width());
        } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            // Measured against the parent, not the button's own width: at x 10 with a hint of 70
            // it needs 80.
            report(radio, radio->text(), radio->geometry().x() + radio->sizeHint().width(),
                   radio->parentWidget()->width());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            report(group, group->title(), group->fontMetrics().horizontalAdvance(group->title()) + 8, group->width());
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            // The text and the margins the item delegate leaves on each side of it.
            const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
            const QAbstractItemModel* model = view->model();
            // Looks at the first column only. The viewport's width leaves out a vertical scroll
            // bar, so a row can stop fitting when one appears.
            for (int row = 0; model && row < model->rowCount(); ++row) {
                const QString text = model->index(row, 0).data().toString();
                report(view, text, view->fontMetrics().horizontalAdvance(text) + margins, view->viewport()->width());
            }
        }
    }
    return beyond;
}
