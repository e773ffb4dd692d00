#pragma once

#include "Strings.h"
#include "WinControl.h"

#include <memory>

// A framed group (QGroupBox) with a caption and one round button (QRadioButton) per item, one
// column. ItemIndex is the chosen item (-1 none). Choosing from code raises nothing; a user's change
// (a click on another item, or an arrow key on the focused one) raises Click.
class TRadioGroup : public TWinControl {
public:
    explicit TRadioGroup(TComponent* AOwner);
    ~TRadioGroup() override;

    TStrings* Items() const { return items_.get(); }
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int value);
    // Where item index is drawn (the button and its text).
    TRect ItemRect(int index) const;

protected:
    void TextChanged() override;
    void Resize() override;

private:
    void ItemsChanged();
    void PlaceButtons();

    std::unique_ptr<TStrings> items_;
    int itemIndex_ = -1;
};
