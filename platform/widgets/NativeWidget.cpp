/*
 * Turns Qt's events on a widget into calls on the control behind it, and converts colours, fonts,
 * keys and shift states between the two sides. A handler that calls the control first checks
 * control_, which Detach sets to null, then translates the event's data and goes through
 * TControlAccess. Input runs inside Guarded, so a std::exception escaping the control's code is
 * reported at once, while an error in painting is reported later. The control's code may destroy
 * the widget during such a call, so a handler that goes on afterwards must check again.
 */
#include "NativeWidget.h"

#include "AnsiText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <cstdlib>

void EnsureQtApplication() {
    if (!QCoreApplication::instance()) {
        // Lives for the whole process; widgets may be freed as late as the end of main.
        static int argc = 1;
        // QApplication goes on using argc and argv after its constructor returns, so all three are
        // static.
        static char name[] = "nivara";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    // Kept apart from the test above, so that an application created elsewhere also gets these
    // settings, and gets them once.
    static bool configured = false;
    if (configured)
        return;
    configured = true;
    // The program lives on in the notification area when its window is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    // Lets the desktop match the windows with the installed entry and its icon (Wayland's app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("nivara"));
    // One look on every desktop: the same style everywhere.
    QApplication::setStyle("Fusion");
    // Qt turns to the substitutes, in this order, when the named face is not installed.
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
}

QColor ToQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

QFont ToQFont(const TFont& font) {
    QFont result(FromAnsi(font.Name()));
    result.setStyleHint(QFont::SansSerif);
    // A negative height is the character height; a positive one includes the internal leading.
    const int height = std::abs(font.Height());
    // Height -11 gives 11 pixels, and 16 gives 16 * 7 / 8 = 14. Heights 0 and 1 both end as 1,
    // because Qt refuses a pixel size of zero.
    result.setPixelSize(font.Height() > 0 ? std::max(1, height * 7 / 8) : std::max(1, height));
    result.setBold(font.Style().Contains(fsBold));
    result.setItalic(font.Style().Contains(fsItalic));
    result.setUnderline(font.Style().Contains(fsUnderline));
    result.setStrikeOut(font.Style().Contains(fsStrikeOut));
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
}

QImage WithoutColor(const QImage& image, TColor key) {
    // The alpha byte is left out of the comparison, so a pixel matches by colour whatever its
    // opacity.
    const QRgb rgb = ToQColor(key).rgb() & 0xFFFFFF;
    // The loop below relies on this format: one QRgb for each pixel, with an alpha byte to clear.
    // Writing through scanLine detaches the copy, so the caller's image keeps its pixels.
    QImage masked = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if ((line[x] & 0xFFFFFF) == rgb)
                line[x] = 0;
    }
    return masked;
}

namespace {

struct KeyPair {
    int Qt;
    Word Vk;
};

// Order matters to QtKeyOf, which takes the first row with a code: 0x09 gives Key_Tab rather than
// Key_Backtab, and 0x0D gives Key_Return rather than Key_Enter.
constexpr KeyPair keys[] = {
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},   {Qt::Key_Backtab, 0x09}, {Qt::Key_Return, 0x0D},
    {Qt::Key_Enter, 0x0D},     {Qt::Key_Shift, 0x10}, {Qt::Key_Control, 0x11}, {Qt::Key_Alt, 0x12},
    {Qt::Key_Escape, 0x1B},    {Qt::Key_Space, 0x20}, {Qt::Key_PageUp, 0x21},  {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, 0x23},       {Qt::Key_Home, 0x24},  {Qt::Key_Left, 0x25},    {Qt::Key_Up, 0x26},
    {Qt::Key_Right, 0x27},     {Qt::Key_Down, 0x28},  {Qt::Key_Insert, 0x2D},  {Qt::Key_Delete, 0x2E},
};

} // namespace

Word VirtualKeyOf(int qtKey) {
    // Digits and capital letters have the same number in both systems.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return static_cast<Word>(qtKey);
    // F5 lies four after F1 and so becomes 0x70 + 4 = 0x74.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return static_cast<Word>(0x70 + (qtKey - Qt::Key_F1));
    for (const KeyPair& pair : keys)
        if (pair.Qt == qtKey)
            return pair.Vk;
    return 0;
}

// The way back from VirtualKeyOf, though not an exact inverse: Key_Enter becomes 0x0D and returns
// as Key_Return. A code without a Qt key gives Key_unknown, not 0.
int QtKeyOf(Word virtualKey) {
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return virtualKey;
    if (virtualKey >= 0x70 && virtualKey <= 0x7B)
        return Qt::Key_F1 + (virtualKey - 0x70);
    for (const KeyPair& pair : keys)
        if (pair.Vk == virtualKey)
            return pair.Qt;
    return Qt::Key_unknown;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    TShiftState shift;
    if (modifiers & Qt::ShiftModifier)
        shift << ssShift;
    if (modifiers & Qt::AltModifier)
        shift << ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift << ssCtrl;
    if (buttons & Qt::LeftButton)
        shift << ssLeft;
    if (buttons & Qt::RightButton)
        shift << ssRight;
    if (buttons & Qt::MiddleButton)
        shift << ssMiddle;
    return shift;
}

namespace {

// On false, button stays unset, so callers must return before reading it.
bool ButtonOf(Qt::MouseButton qt, TMouseButton& button) {
    switch (qt) {
    case Qt::LeftButton:
        button = mbLeft;
        return true;
    case Qt::RightButton:
        button = mbRight;
        return true;
    case Qt::MiddleButton:
        button = mbMiddle;
        return true;
    default:
        return false;
    }
}

} // namespace

ControlWidget::ControlWidget(TControl* control) : control_(control) {
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
    // Keeps a mouse event that this widget leaves unhandled from going on to its parent, which
    // would take it as its own.
    setAttribute(Qt::WA_NoMousePropagation);
}

void ControlWidget::paintEvent(QPaintEvent*) {
    if (!control_)
        return;
    QPainter painter(this);
    try {
        TControlAccess::Paint(control_, painter);
    } catch (const std::exception& error) {
        ReportExceptionLater(error);
    }
}

void ControlWidget::mousePressEvent(QMouseEvent* event) {
    TMouseButton button;
    if (!control_ || !ButtonOf(event->button(), button))
        return;
    // A press gives the focus to a control that takes it.
    if ((focusPolicy() & Qt::ClickFocus) && !hasFocus())
        setFocus(Qt::MouseFocusReason);
    const QPoint pos = event->position().toPoint();
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
    Guarded([&] { TControlAccess::MouseDown(control_, button, shift, pos.x(), pos.y(), false); });
}

// Qt sends this event in place of the second press, so the control gets it as another MouseDown,
// marked by ssDouble and the final true.
void ControlWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    TMouseButton button;
    if (!control_ || !ButtonOf(event->button(), button))
        return;
    const QPoint pos = event->position().toPoint();
    TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
    shift << ssDouble;
    Guarded([&] { TControlAccess::MouseDown(control_, button, shift, pos.x(), pos.y(), true); });
}

void ControlWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!control_)
        return;
    const QPoint pos = event->position().toPoint();
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
    Guarded([&] { TControlAccess::MouseMove(control_, shift, pos.x(), pos.y()); });
}

void ControlWidget::mouseReleaseEvent(QMouseEvent* event) {
    TMouseButton button;
    if (!control_ || !ButtonOf(event->button(), button))
        return;
    const QPoint pos = event->position().toPoint();
    // On a release, buttons() no longer holds the button that went up, so shift names only those
    // still down; the released one travels in button.
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
    Guarded([&] { TControlAccess::MouseUp(control_, button, shift, pos.x(), pos.y()); });
}

void ControlWidget::keyPressEvent(QKeyEvent* event) {
    if (!control_) {
        QWidget::keyPressEvent(event);
        return;
    }
    const TShiftState shift = ShiftStateOf(event->modifiers(), Qt::NoButton);
    const Word key = VirtualKeyOf(event->key());
    // QWidget::event has already tried to move the focus for a plain Tab, through
    // focusNextPrevChild. What arrives here goes to Qt's default and not to the control. Backtab
    // shares Tab's code, so Shift+Tab takes this way too; with Ctrl or Alt the key goes to the
    // control.
    if (key == VK_TAB && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // KeyDown may destroy this widget. The QPointer then turns null, and it must be tested before
    // control_, which would be a member of a dead object.
    QPointer<ControlWidget> self(this);
    if (key != 0)
        Guarded([&] { TControlAccess::KeyDown(control_, key, shift); });
    if (!self || !control_)
        return;
    const QString text = event->text();
    // KeyPress follows KeyDown only for a key that yields a single character without Ctrl: "a"
    // gives KeyDown 0x41 and then KeyPress 'a', while an arrow key has no text and stops after
    // KeyDown.
    if (!text.isEmpty() && text.size() == 1 && !shift.Contains(ssCtrl)) {
        const std::string ansi = ToAnsi(text);
        if (!ansi.empty())
            Guarded([&] { TControlAccess::KeyPress(control_, ansi[0]); });
    }
}

void ControlWidget::keyReleaseEvent(QKeyEvent* event) {
    const Word key = VirtualKeyOf(event->key());
    const TShiftState shift = ShiftStateOf(event->modifiers(), Qt::NoButton);
    if (control_ && key != 0)
        Guarded([&] { TControlAccess::KeyUp(control_, key, shift); });
}

void ControlWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (control_)
        Guarded([&] { TControlAccess::FocusChanged(control_, true); });
}

void ControlWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (control_)
        Guarded([&] { TControlAccess::FocusChanged(control_, false); });
}

void ControlWidget::closeEvent(QCloseEvent* event) {
    // The form decides (OnClose); Qt must not close the window by itself.
    event->ignore();
    if (control_)
        Guarded([&] { TControlAccess::CloseRequested(control_); });
}

bool ControlWidget::focusNextPrevChild(bool next) {
    // The control chooses the next focus first; Qt's own tab order serves when it declines or is
    // detached.
    if (control_ && TControlAccess::FocusNext(control_, next))
        return true;
    return QWidget::focusNextPrevChild(next);
}

void ControlWidget::setVisible(bool visible) {
    // Tells the control only when a top-level window goes from hidden to shown, and before Qt maps
    // it. Showing a visible window again sends nothing.
    if (visible && isWindow() && !isVisible() && control_)
        TControlAccess::WindowShowing(control_);
    QWidget::setVisible(visible);
}

void ControlWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // geometry() leaves out the window frame, unlike pos(), so the control gets the corner of the
    // area inside the frame.
    if (isWindow() && control_)
        TControlAccess::WindowMoved(control_, geometry().x(), geometry().y());
}

void ControlWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isWindow() && control_)
        TControlAccess::WindowStateChanged(control_, windowState());
}

void ControlWidget::wheelEvent(QWheelEvent* event) {
    // Lists scroll with the wheel through their scroll bar.
    if (auto* bar = findChild<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly); bar && bar->isVisible()) {
        QCoreApplication::sendEvent(bar, event);
        return;
    }
    QWidget::wheelEvent(event);
}

bool ControlWidget::event(QEvent* event) {
    if (event->type() == QEvent::Enter && control_ && control_->Cursor() != crDefault)
        // The screen's table may have changed since the cursor was set.
        control_->SetCursor(control_->Cursor());
    if (event->type() == QEvent::ToolTip) {
        // Hints show only where ShowHint is set.
        if (!control_ || !control_->ShowHint() || control_->Hint().empty()) {
            // Takes down a tip that is still showing. Returning true then keeps QWidget::event
            // from putting up a new one.
            QToolTip::hideText();
            event->ignore();
            return true;
        }
    }
    return QWidget::event(event);
}
