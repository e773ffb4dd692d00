#pragma once

#include "Control.h"

#include <string>
#include <vector>

// A windowed control: it can contain other controls. Its controls are listed in drawing order (the
// last is drawn on top). The focus moves with Tab and Shift+Tab through the visible, enabled controls
// with TabStop of a form, in the order they were put into it unless the form sets another
// (TForm::SetTabOrder).
class TWinControl : public TControl {
public:
    // A windowed control that paints itself.
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    // Columns x Rows cells, the first HeaderRows rows of them headings, one cell current.
    struct TAccessibleTable {
        int Columns = 0, Rows = 0, HeaderRows = 0;
        int CurrentColumn = -1, CurrentRow = -1;
    };
    struct TAccessibleCell {
        std::string Name;
        TRect Rect;
        bool Selectable = false;
    };

    // Set by the controls that take the focus (lists, boxes, grids), which a click focuses either
    // way. Panels and forms take no focus.
    void SetTabStop(bool value) override;

protected:
    TWinControl(TComponent* AOwner, QWidget* widget);

    // A control that paints a table of cells (a grid) shows it to screen readers as a table (see
    // TAccessibleTable); no columns: a control that is none.
    virtual TAccessibleTable AccessibleTable() const { return {}; }
    // What a screen reader says of a cell, where it is in the client area and whether the user may
    // choose it.
    virtual TAccessibleCell AccessibleCell(int ACol, int ARow);
    // A screen reader chooses a cell, as a click on it would.
    virtual void AccessibleChooseCell(int ACol, int ARow);
    // The current cell moved or says something new: screen readers hear of it once the present
    // event is done, through the cell (its focus, while the control has the focus, and selection).
    void AccessibleCellChanged();

private:
    friend class TControl;
    friend struct TControlAccess;
    std::vector<TControl*> controls_;
};
