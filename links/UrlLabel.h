#pragma once

#include "Color.h"
#include "Cursor.h"
#include "Geometry.h"
#include "Label.h"
#include "MenuItem.h"
#include "PopupMenu.h"

#include <string>

// The number under which the link labels install their pointing hand in the screen's cursor table.
inline constexpr TCursor crLinkHand = 5;
// The hand's picture and its hot spot, the tip of the index finger.
inline constexpr const char* LINK_HAND_CURSOR = ":/pictures/cursor_hand.png";
inline constexpr TPoint LINK_HAND_HOT_SPOT{5, 0};

// A label that behaves like a hyperlink: underlined blue text under a pointing hand, a click opens
// URL (or, when URL is blank, the caption) with the shell, the text takes ActiveColor while the left
// button is held, and a right-click menu offers "Copy".
class TUrlLabel : public TLabel {
public:
    // Installs the hand as cursor crLinkHand again (every label does) and uses it.
    explicit TUrlLabel(TComponent* AOwner);
    ~TUrlLabel() override;

    // What the shell opens ("https://...", "mailto:..."); handed over exactly as it is. May be empty.
    const std::string& URL() const { return url_; }
    void SetURL(const std::string& value) { url_ = value; }
    // The font colour while the left button is held down (default purple).
    TColor ActiveColor() const { return activeColor_; }
    void SetActiveColor(TColor value) { activeColor_ = value; }

    // The label's own right-click menu and its single item "Copy"; owned by the label.
    TPopupMenu* LinkMenu() const { return linkMenu_; }
    TMenuItem* CopyItem() const { return copyItem_; }

    // Puts the caption (not URL) on the clipboard as text.
    void CopyToClipboard(TObject* Sender);

protected:
    void Click() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    std::string url_;
    TColor normalColor_ = clBlue;
    TColor activeColor_ = clPurple;
    TPopupMenu* linkMenu_ = nullptr;
    TMenuItem* copyItem_ = nullptr;
};
