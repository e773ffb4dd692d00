#pragma once

#include "CustomControl.h"
#include "Strings.h"

#include <memory>

// A framed group with a caption and one round button per item, one column. ItemIndex is the chosen
// item (-1 none). Choosing from code raises nothing; a user's change (click on another item, or
// the arrow keys) raises Click.
class TRadioGroup : public TCustomControl {
public:
    explicit TRadioGroup(TComponent* AOwner);
    ~TRadioGroup() override;

    TStrings* Items() const { return items_.get(); }
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int value);
    // Where item index is drawn (the button and its text).
    TRect ItemRect(int index) const;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(Word& Key, TShiftState Shift) override;

private:
    void SelectByUser(int index);

    std::unique_ptr<TStrings> items_;
    int itemIndex_ = -1;
};
