#pragma once

#include "BorderStyle.h"
#include "Canvas.h"
#include "Set.h"
#include "WinControl.h"

enum TGridOption {
    goFixedVertLine, // lines between fixed cells
    goFixedHorzLine,
    goVertLine, // lines between the other cells
    goHorzLine,
    goRangeSelect,
    goDrawFocusSelected, // the current cell is drawn in the selection colours
};
using TGridOptions = TSet<TGridOption>;

// gdFixed: a fixed cell; gdSelected: the current cell; gdFocused: the current cell while the grid
// has the focus.
enum TGridDrawStateItem { gdSelected, gdFocused, gdFixed };
using TGridDrawState = TSet<TGridDrawStateItem>;

// A grid of ColCount x RowCount cells, each DefaultColWidth x DefaultRowHeight pixels with
// GridLineWidth pixels of line after it; the first FixedCols columns and FixedRows rows are fixed
// (headings). One cell is current (Col, Row). The grid does not scroll: cells beyond the client
// area are not shown.
//
// Painting: for each cell the canvas gets the control's font and, with DefaultDrawing, the brush
// of the cell (Color, FixedColor for fixed cells, clHighlight with clHighlightText for the current
// cell when goDrawFocusSelected is set) and the cell is filled; then DrawCell is called; then, with
// DefaultDrawing, fixed cells get a raised edge and the current cell a focus frame while the grid
// has the focus.
//
// Input: a left press on a cell, or the arrow, Home/End and page keys, ask SelectCell for the new
// current cell; when it is allowed the cell becomes current and Click follows. KeyDown is the hook
// in front of the grid's own key moves: an override that handles a key sets it to 0 before calling
// the inherited KeyDown. FocusCell and MoveColRow move the current cell from code.
//
// Screen readers see a table: the fixed rows its column headings, the cells those SelectCell allows
// choosable (a screen reader's choice is a click), the current cell selected and told of whenever it
// moves; what each cell says is AccessibleCell's Name, empty unless a derived grid gives one.
class TCustomGrid : public TWinControl {
public:
    explicit TCustomGrid(TComponent* AOwner);

    int ColCount() const { return colCount_; }
    void SetColCount(int value);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int value);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int value);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int value);
    // Pixels.
    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int value);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int value);
    int GridLineWidth() const { return gridLineWidth_; }
    void SetGridLineWidth(int value);
    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions value);
    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool value);
    TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(TColor value);
    // bsSingle (default) draws a 2-pixel sunken border around the cells.
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle value);

    // The current cell.
    int Col() const { return col_; }
    int Row() const { return row_; }

    // The cell's rectangle in the client area (an empty rectangle for a cell outside the counts).
    TRect CellRect(int ACol, int ARow) const;
    // The cell under a client point; false outside every cell.
    bool MouseToCell(int X, int Y, int& ACol, int& ARow) const;

protected:
    int BorderSize() const override { return borderStyle_ == bsSingle ? 2 : 0; }
    // Whether (ACol, ARow) may become the current cell; the grid allows every non-fixed cell.
    virtual bool SelectCell(int ACol, int ARow);
    // Paints one cell after the default drawing; Rect excludes the grid lines.
    virtual void DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState);
    // Moves the current cell as the user would: asks SelectCell, then raises Click. Returns
    // whether the cell moved.
    bool FocusCell(int ACol, int ARow, bool MoveAnchor);
    // Moves the current cell from code: asks SelectCell but raises no Click. Show is accepted for
    // compatibility (the grid does not scroll). Returns whether the cell moved.
    bool MoveColRow(int ACol, int ARow, bool MoveAnchor, bool Show);

    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(Word& Key, TShiftState Shift) override;

    TAccessibleTable AccessibleTable() const override;
    TAccessibleCell AccessibleCell(int ACol, int ARow) override;
    void AccessibleChooseCell(int ACol, int ARow) override;

private:
    int colCount_ = 5;
    int rowCount_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    int gridLineWidth_ = 1;
    TGridOptions options_{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    bool defaultDrawing_ = true;
    TColor fixedColor_ = clBtnFace;
    TBorderStyle borderStyle_ = bsSingle;
    int col_ = 1;
    int row_ = 1;
};
