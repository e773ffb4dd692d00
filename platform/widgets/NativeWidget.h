#pragma once

// Internal: how controls sit on Qt widgets. For the files of this folder and the test helpers only.

#include "Canvas.h"
#include "Control.h"
#include "Graphic.h"
#include "GraphicControl.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <exception>

// Creates the QApplication when there is none yet (tests need no main of their own).
void EnsureQtApplication();

QColor ToQColor(TColor color);
// The font with "MS Sans Serif" and other missing faces replaced by a metric-compatible family,
// sized in pixels.
QFont ToQFont(const TFont& font);
// Qt's keys and modifiers as virtual-key codes and shift states; 0 for keys without a code.
Word VirtualKeyOf(int qtKey);
int QtKeyOf(Word virtualKey);
// Shows an error that escaped an event handler as the application's error message and goes on.
void ReportException(const std::exception& error);
// The same once the present event is done: for errors in painting, where a modal box would make
// the window paint again.
void ReportExceptionLater(const std::exception& error);
// Runs f; an error escaping it is reported instead of ending the program.
template <class F> void Guarded(const F& f) {
    try {
        f();
    } catch (const std::exception& error) {
        ReportException(error);
    }
}

// The image with every pixel of colour key made fully transparent.
QImage WithoutColor(const QImage& image, TColor key);
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

// The widget of every control: it hands painting and input to the control.
class ControlWidget : public QWidget {
public:
    explicit ControlWidget(TControl* control);
    TControl* Control() const { return control_; }
    // The control is being freed: no more calls into it.
    void Detach() { control_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void wheelEvent(QWheelEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

public:
    // Every way of showing a window passes here: a form gets its window hints first.
    void setVisible(bool visible) override;
    bool event(QEvent* event) override;

private:
    TControl* control_;
};

struct TControl::Native {
    QPointer<ControlWidget> Widget;
};

struct TGraphic::Pixels {
    // ARGB32; empty for an empty graphic.
    QImage Image;
};

struct TCanvas::Target {
    // Set while a control paints.
    QPainter* Painter = nullptr;
    // A bitmap's canvas draws into the bitmap's pixels.
    TGraphic* Graphic = nullptr;
    // The size of the surface while a control paints.
    QSize Size;

    // Runs draw with a painter on the surface; nothing when there is none.
    template <class F> void Draw(F draw) {
        if (Painter) {
            draw(*Painter);
        } else if (Graphic && !Graphic->Empty()) {
            QPainter painter(&Graphic->Data().Image);
            draw(painter);
            painter.end();
            Graphic->Changed();
        }
    }
};

// Reaches the protected and private parts of controls for the widget and the test helpers. Mouse
// positions are given in widget pixels (the border included) and reach the control in client pixels.
struct TControlAccess {
    static QWidget* WidgetOf(const TControl* control);
    static TCanvas* GraphicCanvas(TGraphicControl* control);
    static int BorderOf(const TControl* control) { return control->BorderSize(); }
    static void Paint(TControl* control, QPainter& painter);
    static void MouseDown(TControl* control, TMouseButton button, TShiftState shift, int x, int y, bool dbl);
    static void MouseMove(TControl* control, TShiftState shift, int x, int y);
    static void MouseUp(TControl* control, TMouseButton button, TShiftState shift, int x, int y);
    static void KeyDown(TControl* control, Word key, TShiftState shift);
    static void KeyUp(TControl* control, Word key, TShiftState shift);
    static void KeyPress(TControl* control, char key);
    static void FocusChanged(TControl* control, bool in);
    static void CloseRequested(TControl* control);
    static bool FocusNext(TControl* control, bool forward);
    // A top-level window is about to be mapped.
    static void WindowShowing(TControl* control);
    // The user moved a top-level window, or the window manager changed its state.
    static void WindowMoved(TControl* control, int left, int top);
    static void WindowStateChanged(TControl* control, Qt::WindowStates states);
};
