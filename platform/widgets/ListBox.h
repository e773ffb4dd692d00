#pragma once

#include "Strings.h"
#include "WinControl.h"

#include <memory>

// A list of rows of 13 pixels on a QListView over the lines, with a scroll bar when the rows do not
// fit. ItemIndex is the selected row (-1 none). Selecting from code raises nothing; a user's selection (a
// press on a row, a drag, the arrow, page and home/end keys, or typing the start of a row's text) raises
// Click. The selected row is scrolled into view.
class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* AOwner);
    ~TListBox() override;

    TStrings* Items() const { return items_.get(); }
    // -1 .. Count - 1; other values select nothing.
    int ItemIndex() const;
    void SetItemIndex(int value);
    // Where row index is shown; empty for a row that does not exist.
    TRect ItemRect(int index) const;

    // The rows' area: less the border and the scroll bar.
    int ClientWidth() const override;
    int ClientHeight() const override;

protected:
    void ApplyLook() override;

private:
    std::unique_ptr<TStrings> items_;
};
