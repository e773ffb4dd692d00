/*
 * Draws a grid of equal cells with fixed rows and columns at the top and left, and keeps one
 * current cell among the others. Mouse, keyboard and accessibility choices go through FocusCell to
 * MoveColRow, which asks SelectCell, stores the cell, repaints and tells accessibility; FocusCell
 * then calls Click. The setters keep at least one column and row that are not fixed and hold the
 * current cell inside that area. Paint prepares each visible cell and leaves its content to
 * DrawCell.
 */
#include "CustomGrid.h"

#include <algorithm>

TCustomGrid::TCustomGrid(TComponent* AOwner) : TWinControl(AOwner) {
    SetClickEvents(false);
    SetColor(clWindow);
    SetTabStop(true);
    SetBounds(0, 0, 320, 120);
}

// The fixed columns shrink before the current one is clamped, as clamp needs its lower limit no
// higher than its upper. Going from 7 columns with 1 fixed and column 6 current to 3 columns makes
// column 2 current; going to 1 leaves none fixed and column 0 current. Such a move asks no
// SelectCell and calls no Click.
void TCustomGrid::SetColCount(int value) {
    value = std::max(1, value);
    if (value == colCount_)
        return;
    colCount_ = value;
    fixedCols_ = std::min(fixedCols_, colCount_ - 1);
    col_ = std::clamp(col_, fixedCols_, colCount_ - 1);
    Invalidate();
}

void TCustomGrid::SetRowCount(int value) {
    value = std::max(1, value);
    if (value == rowCount_)
        return;
    rowCount_ = value;
    fixedRows_ = std::min(fixedRows_, rowCount_ - 1);
    row_ = std::clamp(row_, fixedRows_, rowCount_ - 1);
    Invalidate();
}

// At most colCount_ - 1 columns can be fixed, so a movable one remains; a current column that has
// become fixed moves right to the first movable one.
void TCustomGrid::SetFixedCols(int value) {
    value = std::clamp(value, 0, colCount_ - 1);
    if (value == fixedCols_)
        return;
    fixedCols_ = value;
    col_ = std::max(col_, fixedCols_);
    Invalidate();
}

void TCustomGrid::SetFixedRows(int value) {
    value = std::clamp(value, 0, rowCount_ - 1);
    if (value == fixedRows_)
        return;
    fixedRows_ = value;
    row_ = std::max(row_, fixedRows_);
    Invalidate();
}

void TCustomGrid::SetDefaultColWidth(int value) {
    value = std::max(0, value);
    if (value == defaultColWidth_)
        return;
    defaultColWidth_ = value;
    Invalidate();
}

void TCustomGrid::SetDefaultRowHeight(int value) {
    value = std::max(0, value);
    if (value == defaultRowHeight_)
        return;
    defaultRowHeight_ = value;
    Invalidate();
}

void TCustomGrid::SetGridLineWidth(int value) {
    value = std::max(0, value);
    if (value == gridLineWidth_)
        return;
    gridLineWidth_ = value;
    Invalidate();
}

void TCustomGrid::SetOptions(TGridOptions value) {
    if (value == options_)
        return;
    options_ = value;
    Invalidate();
}

void TCustomGrid::SetDefaultDrawing(bool value) {
    if (value == defaultDrawing_)
        return;
    defaultDrawing_ = value;
    Invalidate();
}

void TCustomGrid::SetFixedColor(TColor value) {
    if (value == fixedColor_)
        return;
    fixedColor_ = value;
    Invalidate();
}

// A value other than bsNone and bsSingle is ignored, leaving the style as it was.
void TCustomGrid::SetBorderStyle(TBorderStyle value) {
    if (value == borderStyle_ || (value != bsNone && value != bsSingle))
        return;
    borderStyle_ = value;
    Invalidate();
}

TRect TCustomGrid::CellRect(int ACol, int ARow) const {
    if (ACol < 0 || ARow < 0 || ACol >= colCount_ || ARow >= rowCount_)
        return TRect{};
    const int left = ACol * (defaultColWidth_ + gridLineWidth_);
    const int top = ARow * (defaultRowHeight_ + gridLineWidth_);
    return Rect(left, top, left + defaultColWidth_, top + defaultRowHeight_);
}

bool TCustomGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
    const int colStep = defaultColWidth_ + gridLineWidth_;
    const int rowStep = defaultRowHeight_ + gridLineWidth_;
    if (X < 0 || Y < 0 || colStep <= 0 || rowStep <= 0)
        return false;
    const int col = X / colStep;
    const int row = Y / rowStep;
    if (col >= colCount_ || row >= rowCount_)
        return false;
    ACol = col;
    ARow = row;
    return true;
}

// Accepts every cell. AccessibleCell also asks this without moving, so an answer must not count on
// a move to follow.
bool TCustomGrid::SelectCell(int ACol, int ARow) {
    (void)ACol;
    (void)ARow;
    return true;
}

// Draws nothing: with default drawing on, the cell's background is already filled when this is
// called.
void TCustomGrid::DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState) {
    (void)ACol;
    (void)ARow;
    (void)ARect;
    (void)AState;
}

// The range is tested before SelectCell, which is therefore asked only about movable cells. Moving
// to the cell that is already current succeeds and notifies again; callers that don't want this
// compare first, as KeyDown does. MoveAnchor and Show have no effect here.
bool TCustomGrid::MoveColRow(int ACol, int ARow, bool MoveAnchor, bool Show) {
    (void)MoveAnchor;
    (void)Show;
    if (ACol < fixedCols_ || ARow < fixedRows_ || ACol >= colCount_ || ARow >= rowCount_)
        return false;
    if (!SelectCell(ACol, ARow))
        return false;
    col_ = ACol;
    row_ = ARow;
    Invalidate();
    AccessibleCellChanged();
    return true;
}

// Click comes after the move, so what it runs already finds the new cell current; a refused move
// calls no Click.
bool TCustomGrid::FocusCell(int ACol, int ARow, bool MoveAnchor) {
    if (!MoveColRow(ACol, ARow, MoveAnchor, true))
        return false;
    Click();
    return true;
}

void TCustomGrid::Paint() {
    TCanvas* canvas = Canvas();
    const TRect client = ClientRect();
    // What lies beyond the last cells shows the grid's colour.
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(client);

    const bool focused = Focused();
    for (int row = 0; row < rowCount_; ++row) {
        for (int col = 0; col < colCount_; ++col) {
            const TRect cell = CellRect(col, row);
            // Only cells that start beyond the client area are skipped; one cut by its edge is
            // still drawn.
            if (cell.Left >= client.Right || cell.Top >= client.Bottom)
                continue;
            // Lines after the cell: fixed lines in black, the others in silver.
            if (gridLineWidth_ > 0) {
                const bool fixedCell = col < fixedCols_ || row < fixedRows_;
                const bool vert = options_.Contains(fixedCell ? goFixedVertLine : goVertLine);
                const bool horz = options_.Contains(fixedCell ? goFixedHorzLine : goHorzLine);
                canvas->Brush()->SetColor(fixedCell ? clBlack : clSilver);
                // The line runs on below the cell by its own width, so the corner between four
                // cells is filled even when only one direction is drawn.
                if (vert)
                    canvas->FillRect(Rect(cell.Right, cell.Top, cell.Right + gridLineWidth_,
                                          cell.Bottom + gridLineWidth_));
                if (horz)
                    canvas->FillRect(Rect(cell.Left, cell.Bottom, cell.Right + gridLineWidth_,
                                          cell.Bottom + gridLineWidth_));
            }
            TGridDrawState state;
            const bool fixed = col < fixedCols_ || row < fixedRows_;
            const bool current = col == col_ && row == row_;
            if (fixed)
                state << gdFixed;
            if (current && !fixed)
                state << gdSelected;
            if (current && !fixed && focused)
                state << gdFocused;

            // Set again for each cell, because a highlighted cell changes the font's colour and
            // DrawCell may change font and pen.
            canvas->SetFont(Font());
            canvas->Pen()->SetColor(clBlack);
            canvas->Pen()->SetWidth(1);
            if (defaultDrawing_) {
                if (fixed) {
                    canvas->Brush()->SetColor(fixedColor_);
                } else if (state.Contains(gdSelected) &&
                           (!state.Contains(gdFocused) || options_.Contains(goDrawFocusSelected))) {
                    canvas->Brush()->SetColor(clHighlight);
                    canvas->Font()->SetColor(clHighlightText);
                } else {
                    canvas->Brush()->SetColor(Color());
                }
                canvas->FillRect(cell);
            } else {
                // Here the brush is only made ready; filling the cell is left to DrawCell.
                canvas->Brush()->SetColor(fixed ? fixedColor_ : Color());
            }
            DrawCell(col, row, cell, state);
            // The raised edge comes after DrawCell so that content can't cover it. Shadow follows
            // highlight and so takes the two corners they share, top right and bottom left.
            if (defaultDrawing_ && fixed && options_.Contains(goFixedVertLine) &&
                options_.Contains(goFixedHorzLine)) {
                canvas->Brush()->SetColor(clBtnHighlight);
                canvas->FillRect(Rect(cell.Left, cell.Top, cell.Right, cell.Top + 1));
                canvas->FillRect(Rect(cell.Left, cell.Top, cell.Left + 1, cell.Bottom));
                canvas->Brush()->SetColor(clBtnShadow);
                canvas->FillRect(Rect(cell.Left, cell.Bottom - 1, cell.Right, cell.Bottom));
                canvas->FillRect(Rect(cell.Right - 1, cell.Top, cell.Right, cell.Bottom));
            }
            // Last of all, so that the focus frame stays visible over the cell's content.
            if (defaultDrawing_ && state.Contains(gdFocused)) {
                canvas->Brush()->SetColor(clWindowText);
                canvas->FrameRect(cell);
            }
        }
    }
}

// The cell is chosen before the inherited handling runs, so that handling meets the new current
// cell. Other buttons, and points outside the cells, choose nothing.
void TCustomGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    int col = 0, row = 0;
    if (Button == mbLeft && MouseToCell(X, Y, col, row))
        FocusCell(col, row, !Shift.Contains(ssShift));
    TWinControl::MouseDown(Button, Shift, X, Y);
}

void TCustomGrid::KeyDown(Word& Key, TShiftState Shift) {
    TWinControl::KeyDown(Key, Shift);
    int col = col_, row = row_;
    const int page =
        std::max(1, ClientHeight() / std::max(1, defaultRowHeight_ + gridLineWidth_) - fixedRows_);
    switch (Key) {
    case VK_UP:
        --row;
        break;
    case VK_DOWN:
        ++row;
        break;
    case VK_LEFT:
        --col;
        break;
    case VK_RIGHT:
        ++col;
        break;
    case VK_PRIOR:
        row -= page;
        break;
    case VK_NEXT:
        row += page;
        break;
    case VK_HOME:
        col = fixedCols_;
        if (Shift.Contains(ssCtrl))
            row = fixedRows_;
        break;
    case VK_END:
        col = colCount_ - 1;
        if (Shift.Contains(ssCtrl))
            row = rowCount_ - 1;
        break;
    default:
        return;
    }
    // The steps above may overshoot; clamping brings them back. A key pressed at the edge thus
    // changes nothing and calls no Click.
    col = std::clamp(col, fixedCols_, colCount_ - 1);
    row = std::clamp(row, fixedRows_, rowCount_ - 1);
    if (col != col_ || row != row_)
        FocusCell(col, row, !Shift.Contains(ssShift));
}

TWinControl::TAccessibleTable TCustomGrid::AccessibleTable() const {
    return {colCount_, rowCount_, fixedRows_, col_, row_};
}

// A cell is choosable by the tests a move would make, so fixed cells are not. The text is left
// empty here.
TWinControl::TAccessibleCell TCustomGrid::AccessibleCell(int ACol, int ARow) {
    const bool choosable = ACol >= fixedCols_ && ARow >= fixedRows_ && SelectCell(ACol, ARow);
    return {"", CellRect(ACol, ARow), choosable};
}

// Takes the same path as a click with the mouse, so SelectCell can refuse and Click follows a
// success.
void TCustomGrid::AccessibleChooseCell(int ACol, int ARow) {
    FocusCell(ACol, ARow, true);
}
