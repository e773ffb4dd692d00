#include "UrlLabel.h"

#include "Application.h"
#include "Clipboard.h"
#include "Screen.h"
#include "ShellService.h"
#include "Translation.h"

#include <algorithm>

namespace {

// Only blanks as the shell's callers see them: spaces and control characters (or nothing).
bool IsBlankText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

} // namespace

TUrlLabel::TUrlLabel(TComponent* AOwner) : TLabel(AOwner) {
    Screen->Cursors[crLinkHand] = LoadCursor(LINK_HAND_CURSOR, LINK_HAND_HOT_SPOT);
    SetCursor(crLinkHand);
    Font()->SetColor(clBlue);
    Font()->SetStyle({fsUnderline});
    linkMenu_ = new TPopupMenu(this);
    copyItem_ = new TMenuItem(linkMenu_);
    copyItem_->SetCaption(Translate("UrlLabel", "Copy"));
    copyItem_->OnClick = [this](TObject* Sender) { CopyToClipboard(Sender); };
    linkMenu_->Items()->Add(copyItem_);
    SetPopupMenu(linkMenu_);
    // A link is reached by Tab and opened by Enter too, and screen readers know it as one.
    SetTabStop(true);
    SetAccessibleRole(arLink);
}

TUrlLabel::~TUrlLabel() {
    // The label lets go of the menu first, so it never points to a deleted one.
    SetPopupMenu(nullptr);
    delete linkMenu_;
}

void TUrlLabel::CopyToClipboard(TObject*) {
    ProgramServices().Clipboard().SetAsText(Caption());
}

void TUrlLabel::Click() {
    TLabel::Click();
    // The test ignores surrounding blanks; the shell gets the text as it stands.
    const std::string& target = IsBlankText(url_) ? Caption() : url_;
    // With both url_ and the caption blank, nothing is opened.
    if (!IsBlankText(target))
        ProgramServices().Shell().ShellExecute("open", target, "", "", SW_SHOWNORMAL);
}

void TUrlLabel::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft) {
        normalColor_ = Font()->Color();
        Font()->SetColor(activeColor_);
    }
    TLabel::MouseDown(Button, Shift, X, Y);
}

void TUrlLabel::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // Other buttons saved no colour in MouseDown, so they must not restore one.
    if (Button == mbLeft)
        Font()->SetColor(normalColor_);
    TLabel::MouseUp(Button, Shift, X, Y);
}
