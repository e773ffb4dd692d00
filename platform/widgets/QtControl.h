#pragma once

// Internal: how controls sit on Qt widgets. For the files of this folder and the test helpers only.

#include "Canvas.h"
#include "Control.h"
#include "Graphic.h"
#include "WinControl.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>

#include <exception>
#include <future>

// Creates the QApplication when there is none yet (tests need no main of their own).
void EnsureQtApplication();
// Makes screen readers see the controls on the program's own widgets through the interfaces of
// Accessible.cpp.
void InstallAccessibility();
// Called once the widget is a control's: screen readers are shown it as the control.
void ShowAsControl(QWidget* widget);
// Label names control to screen readers (TControl::SetAccessibleLabel).
void NameByLabel(QWidget* control, QWidget* label);
// A grid's current cell moved or says something new (TWinControl::AccessibleCellChanged); with
// Force the cell is told again as focused, as when the grid takes the focus.
void AnnounceCurrentCell(QWidget* grid, bool force = false);
// Puts the focus mark around the widget of a control of a form that has the keyboard focus
// (nullptr or any other widget: no mark).
void MarkFocus(QWidget* focus);
// Whether the widget is a window's focus mark, which is no control.
bool IsFocusMark(const QWidget* widget);

QColor ToQColor(TColor color);
inline QRect ToQRect(const TRect& rect) {
    return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}
// The font sized in pixels, with missing faces replaced by a metric-compatible family.
QFont ToQFont(const TFont& font);
// Qt's keys as virtual-key codes; 0 for keys without a code.
Word VirtualKeyOf(int qtKey);
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

// Shows an error that escaped an event handler as the application's error message and goes on.
void ReportException(const std::exception& error);
// The same once the present event is done: for errors in painting, where a modal box would make
// the window paint again.
void ReportExceptionLater(const std::exception& error);
template <class F> void Guarded(const F& f) {
    try {
        f();
    } catch (const std::exception& error) {
        ReportException(error);
    }
}

// A picture file's pixels: 32 bits each with alpha, 24 without.
QImage ReadPicture(const QString& path);

// The pixels of a graphic. A picture loaded from a file is read when its pixels are first needed.
struct TGraphic::Pixels {
    QImage Image; // null while not read
    // The file that Image is read from (turned by 180 degrees with Turned), while the pixels are its;
    // empty for pixels made in memory.
    QString Source;
    // Source being read on another thread, when valid; copies of a picture share the reading.
    std::shared_future<QImage> Ahead;
    // Lets go of the reading once it is done: a reading left to itself could outlive the library it
    // reads with when the program ends.
    void DropReading() {
        if (Ahead.valid())
            Ahead.wait();
        Ahead = {};
    }
    ~Pixels() { DropReading(); }
    bool Turned = false;
    QImage& Decoded();
    // Drops pixels that can be read again from their file, so a picture not shown costs no memory.
    void Release();
};

// The graphic as an icon for the window decoration and the notification area: a picture as read
// from its file with every size the file holds (turned as the picture is), any other its pixels.
class QIcon;
QIcon ToQIcon(const TGraphic& graphic);

// A widget that its control paints on the control's canvas (pictures, the calendar grid).
class PaintedWidget : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override;
};

// Reaches the protected parts of controls for the widgets and the test helpers.
class QKeyEvent;
class QMouseEvent;
struct TControlAccess {
    static QWidget* WidgetOf(const TControl* control);
    // The control of a widget, or nullptr.
    static TControl* ControlOf(const QWidget* widget);
    // Where the client area (of the mouse events and Paint) starts in the widget.
    static QPoint ClientOrigin(const TControl* control);
    static void Paint(TControl* control, QPainter& painter);
    static void Mouse(TControl* control, QWidget* receiver, const QMouseEvent& event);
    // Whether the control swallowed the key.
    static bool Key(TControl* control, const QKeyEvent& event);
    // Closing, moving, showing a form; whether the event is done with.
    static bool WindowEvent(TControl* control, QEvent& event);
    // What screen readers are shown: the role asked for, whether the control is a picture without a
    // name (decoration), whether a press does something, and the press itself (a click).
    static TAccessibleRole AccessibleRole(const TControl* control) { return control->accessibleRole_; }
    static bool Decoration(const TControl* control);
    static bool Pressable(const TControl* control);
    static void Press(TControl* control);
    // A grid's table of cells; no columns for any other control.
    static TWinControl::TAccessibleTable Table(const TControl* control);
    static TWinControl::TAccessibleCell Cell(TControl* control, int col, int row);
    static void ChooseCell(TControl* control, int col, int row);
};

// A control's widget of type W, made once the application exists.
template <class W> W* NewWidget() {
    EnsureQtApplication();
    return new W();
}
