#pragma once

#include "Color.h"
#include "Component.h"
#include "Cursor.h"
#include "Events.h"
#include "Font.h"
#include "Geometry.h"

#include <memory>
#include <string>
#include <vector>

class QWidget;
class TCanvas;
class TWinControl;
class TPopupMenu;
struct TControlAccess;

enum TAccessibleRole { arAutomatic, arLink };

// A visible element with a place inside its parent, on a Qt widget of its own. Left and Top are pixels
// relative to the parent's client area, Width and Height the outer size. A control is shown when it and all
// its parents are visible; among the controls of one parent a later one (by SetParent) is drawn above an
// earlier one, and a parent clips its controls.
//
// Mouse: the control that receives a button press receives the moves and the release that follow,
// wherever the pointer is; the release of the left button raises Click (before MouseUp) only when
// the pointer is still over the control, unless the control raises Click its own way. The second
// press of a double click is a MouseDown with ssDouble and raises no Click. X and Y are in the
// control's pixels.
class TControl : public TComponent {
public:
    // A control that paints itself (Paint).
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    // Moves the control into another parent's list, on top of its controls; nullptr removes it.
    void SetParent(TWinControl* value);

    int Left() const { return Bounded().left_; }
    int Top() const { return Bounded().top_; }
    int Width() const { return Bounded().width_; }
    int Height() const { return Bounded().height_; }
    void SetLeft(int value) { SetBounds(value, Top(), Width(), Height()); }
    void SetTop(int value) { SetBounds(Left(), value, Width(), Height()); }
    void SetWidth(int value) { SetBounds(Left(), Top(), value, Height()); }
    void SetHeight(int value) { SetBounds(Left(), Top(), Width(), value); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    // The inside of the control (the outer size less any border). Mouse coordinates and the
    // canvas of Paint are relative to the inside's top-left corner.
    virtual int ClientWidth() const { return Width() - 2 * BorderSize(); }
    virtual int ClientHeight() const { return Height() - 2 * BorderSize(); }
    void SetClientWidth(int value);
    void SetClientHeight(int value);
    TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
    // A point of the control's client area in screen pixels.
    TPoint ClientToScreen(TPoint point) const;

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor value);

    // Whether Tab reaches the control. A painted control or a label then takes the keyboard focus
    // from Tab alone (a click leaves it where it is) and receives keys; Space and Enter press one that
    // raises Click from the mouse, as a click does.
    virtual void SetTabStop(bool value);
    bool Focused() const;

    // What a screen reader says for the control (Windows-1252); labels and boxes say their text. A
    // picture without a name is decoration, which screen readers are not shown.
    void SetAccessibleName(const std::string& value);
    // Said after the name: what the control does, or how to use it.
    void SetAccessibleDescription(const std::string& value);
    // What a screen reader calls the control; arAutomatic: what it shows (a picture, a text, a list
    // ...), and a clicked picture without a bitmap is a button.
    void SetAccessibleRole(TAccessibleRole value) { accessibleRole_ = value; }
    // The label whose text names the control to screen readers, which relate the two and say the
    // label's text before a label's own ("Moon Rise: 07:56:27").
    void SetAccessibleLabel(TControl* label);

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& value);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool value);

    // Not owned. A right-button click over the control pops it up (if its AutoPopup is set) at
    // the pointer's screen position.
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* value) { popupMenu_ = value; }

    // Windows-1252 text: the caption of a label, box, group or form.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& value);
    // Shows the first of the texts (a translation's length variants, the full one first) that fits
    // the control, else the last; when a shorter one is shown the full text becomes the hint (shown)
    // and what a screen reader says.
    void SetCaptionVariants(const std::vector<std::string>& variants);
    // The full text that a shorter variant stands in for, else the caption.
    const std::string& FullCaption() const { return fullCaption_.empty() ? caption_ : fullCaption_; }
    // Whether the text would fit the control as it is now: every control's text fits, but that of a
    // label of a fixed size or of a box, which must fit their width.
    virtual bool CaptionFits(const std::string& text) const;

    // The background, which forms, panels, boxes and labels that are not transparent fill.
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    // The owned font; changing it repaints the control.
    TFont* Font() const { return font_.get(); }

    // Repaints the control soon (at once when Repaint is used).
    void Invalidate();
    void Repaint();

    // Lets the mouse pass through the control to the controls beneath it (the map's marks).
    void SetMouseThrough(bool value);

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TKeyEvent OnKeyDown;

protected:
    // A control on a Qt widget of another kind (a list, a box), which it then owns; with nullptr the
    // widget is made by MakeWidget when the control first shows or the widget is asked for.
    TControl(TComponent* AOwner, QWidget* widget);
    // The widget, nullptr while not made yet (then the control keeps its state in its own fields).
    QWidget* Widget() const { return widget_; }
    // A new widget for a control made without one, set up from the control's own state.
    virtual QWidget* MakeWidget() const;
    // Off for controls that raise Click their own way (lists, boxes, grids).
    void SetClickEvents(bool value) { clickEvents_ = value; }
    // The widget as the Qt class it is, for the files that know that class.
    template <class W> W* WidgetAs() const { return static_cast<W*>(widget_); }

    // Raise the events; overrides call the inherited version where they want the event.
    virtual void Click();
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    // Key handling of the focused control: KeyDown raises OnKeyDown; a control's own key handling
    // follows the inherited call and sees the Key the handler left (0 when handled).
    virtual void KeyDown(Word& Key, TShiftState Shift);
    // After every change of the size.
    virtual void Resize() {}
    // Draws the control on Canvas, which is ready while it runs.
    virtual void Paint() {}
    // A painted control's canvas; nullptr for a control on a Qt widget of another kind.
    TCanvas* Canvas() const { return canvas_.get(); }
    virtual void TextChanged() { Invalidate(); }
    virtual void FontChanged();
    // Pixels of sunken border that a painted control draws on each side around its client area.
    virtual int BorderSize() const { return 0; }
    // Hands Color and Font to the widget's palette and font.
    virtual void ApplyLook();
    // Bounds worked out only when they are first needed (a hidden label's text measure): Bound then runs.
    void SetBoundsPending() { boundsPending_ = true; }
    virtual void Bound() {}

private:
    friend struct TControlAccess;
    friend class TWinControl;

    QWidget* widget_ = nullptr;
    std::unique_ptr<TCanvas> canvas_;
    TWinControl* parent_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    TCursor cursor_ = crDefault;
    std::string hint_;
    bool showHint_ = false;
    TPopupMenu* popupMenu_ = nullptr;
    std::string caption_;
    std::string fullCaption_;
    TColor color_ = clBtnFace;
    std::unique_ptr<TFont> font_;
    bool clickEvents_ = true;
    bool clicked_ = false;
    bool mouseThrough_ = false;
    bool boundsPending_ = false;
    std::string accessibleName_;
    TAccessibleRole accessibleRole_ = arAutomatic;
    const TControl& Bounded() const {
        if (boundsPending_)
            BoundNow();
        return *this;
    }
    void BoundNow() const;
    // Takes the widget on, with the event handling and look every control's widget has.
    void Attach(QWidget* widget);
    // The widget, made now if it was not yet.
    QWidget* Made() const;
    // Puts the made widget into its parent's.
    void PlaceWidget();
    // Makes the widgets that are missing for this control and its controls, once they all show.
    void MakeShownWidgets();
};
