#pragma once

#include "CustomControl.h"
#include "Strings.h"

#include <memory>

// A list of rows of ItemHeight pixels with a sunken border and a vertical scroll bar when the rows
// do not fit. ItemIndex is the selected row (-1 none). Selecting from code raises nothing; a
// user's selection (mouse press on a row, or the arrow, page and home/end keys) raises Click. The
// selected row is scrolled into view; TopIndex is the first row shown.
class TListBox : public TCustomControl {
public:
    explicit TListBox(TComponent* AOwner);
    ~TListBox() override;

    TStrings* Items() const { return items_.get(); }
    // -1 .. Count - 1; other values select nothing.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int value);
    // Pixels, default 13.
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int value);
    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int value);
    // The row at a point of the client area, or -1.
    int ItemAtPos(TPoint pos, bool existing) const;
    TRect ItemRect(int index) const;

    // Less the scroll bar when the rows do not fit.
    int ClientWidth() const override;

protected:
    int BorderSize() const override { return 2; }
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void Resize() override;

private:
    void ItemsChanged();
    void SelectByUser(int index);
    int VisibleRows() const;
    bool NeedsScrollBar() const;
    void ClampTop();

    std::unique_ptr<TStrings> items_;
    int itemIndex_ = -1;
    int itemHeight_ = 13;
    int topIndex_ = 0;
};
