/*
 * Drives a grid through simulated clicks, key presses and painting, and checks which hooks it
 * calls, in what order, and what it draws. The fixture shows a form with a small grid whose
 * overrides record selections and clicks in Log and painted cells in Cells, while Vetoed and
 * SwallowKey let a test interfere. Both records only grow, so a test that first moves the current
 * cell clears the one it is about to read.
 */
#include "ControlTesting.h"
#include "CustomGrid.h"
#include "Form.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// A grid that records what the base class asks of it and what it raises.
class TTestGrid : public TCustomGrid {
public:
    using TCustomGrid::FocusCell;
    using TCustomGrid::MoveColRow;
    explicit TTestGrid(TComponent* owner) : TCustomGrid(owner) {}

    // Column and row of the cells that SelectCell refuses. The question is logged before the
    // refusal, so a vetoed move still leaves a "select" line.
    std::set<std::pair<int, int>> Vetoed;
    std::vector<std::string> Log;
    // The default 0 changes nothing, since a key equal to it would only be set to 0 again.
    Word SwallowKey = 0;
    // The canvas colours and font are copied at the moment of the call, because the grid prepares
    // the same canvas differently from cell to cell.
    struct Painted {
        int Col, Row;
        TGridDrawState State;
        TColor Brush, FontColor;
        std::string FontName;
        TRect Rect;
    };
    std::vector<Painted> Cells;

protected:
    bool SelectCell(int ACol, int ARow) override {
        Log.push_back("select " + std::to_string(ACol) + "," + std::to_string(ARow));
        return Vetoed.count({ACol, ARow}) == 0;
    }
    void DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState) override {
        Cells.push_back({ACol, ARow, AState, Canvas()->Brush()->Color(), Canvas()->Font()->Color(),
                         Canvas()->Font()->Name(), ARect});
    }
    void Click() override {
        Log.push_back("click " + std::to_string(Col()) + "," + std::to_string(Row()));
        TCustomGrid::Click();
    }
    void KeyDown(Word& Key, TShiftState Shift) override {
        // Cleared before the base class runs, so neither OnKeyDown nor the grid's own moves see
        // the original key.
        if (Key == SwallowKey)
            Key = 0;
        TCustomGrid::KeyDown(Key, Shift);
    }
};

// A 7 x 7 grid of 20 x 10 cells with one fixed row, as a month calendar uses it.
class GridTest : public ::testing::Test {
protected:
    GridTest() {
        form = std::make_unique<TForm>(nullptr);
        form->FinishCreation();
        form->SetBounds(0, 0, 300, 200);
        // Owned by the form, which destroys it; the fixture's plain pointer must not delete it.
        grid = new TTestGrid(form.get());
        grid->SetParent(form.get());
        grid->SetColCount(7);
        grid->SetRowCount(7);
        grid->SetFixedCols(0);
        grid->SetFixedRows(1);
        grid->SetDefaultColWidth(20);
        grid->SetDefaultRowHeight(10);
        grid->SetGridLineWidth(1);
        // Seven columns of 20 pixels with a line of 1 make 147, and the rows make 77; the extra 4
        // is a border of 2 pixels on each side.
        grid->SetBounds(10, 10, 7 * 21 + 4, 7 * 11 + 4);
        ShowForm(form.get());
        // Whatever the setup logged is dropped, so a test starts with an empty log.
        grid->Log.clear();
    }
    // The middle of a cell in client pixels.
    TPoint Middle(int col, int row) const {
        const TRect r = grid->CellRect(col, row);
        return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }

    std::unique_ptr<TForm> form;
    TTestGrid* grid = nullptr;
};

TEST_F(GridTest, CellsFollowEachOtherWithTheirGridLines) {
    EXPECT_EQ(grid->ClientWidth(), 7 * 21);
    EXPECT_EQ(grid->CellRect(0, 0), Rect(0, 0, 20, 10));
    // Column 3 starts at 3 * 21 = 63 and row 2 at 2 * 11 = 22. The right and bottom edges leave
    // out the grid line that follows the cell.
    EXPECT_EQ(grid->CellRect(3, 2), Rect(63, 22, 83, 32));
    // A column past the last one gives an empty rectangle.
    EXPECT_EQ(grid->CellRect(7, 0), TRect{});
    int col = -1, row = -1;
    ASSERT_TRUE(grid->MouseToCell(63, 31, col, row));
    EXPECT_EQ(col, 3);
    EXPECT_EQ(row, 2);
    EXPECT_FALSE(grid->MouseToCell(7 * 21 + 1, 5, col, row));
    EXPECT_FALSE(grid->MouseToCell(-1, 5, col, row));
}

TEST_F(GridTest, UsersClickAsksSelectCellThenMovesAndRaisesClick) {
    int clicks = 0;
    grid->OnClick = [&](TObject*) { ++clicks; };
    const TPoint p = Middle(4, 3);
    UserClick(grid, p.X, p.Y);
    EXPECT_EQ(grid->Col(), 4);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Log, (std::vector<std::string>{"select 4,3", "click 4,3"}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(GridTest, VetoedOrFixedCellDoesNotBecomeCurrent) {
    grid->Vetoed = {{2, 2}};
    const TPoint vetoed = Middle(2, 2), fixed = Middle(5, 0);
    UserClick(grid, vetoed.X, vetoed.Y);
    UserClick(grid, fixed.X, fixed.Y);
    // Cell 1,1 is the one the setup leaves current, so neither click moved it. The log below shows
    // that the fixed cell was turned down without asking SelectCell.
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Log, (std::vector<std::string>{"select 2,2"}));
}

TEST_F(GridTest, ArrowKeysMoveTheCurrentCellAsTheUserWould) {
    grid->MoveColRow(3, 3, true, false);
    grid->Log.clear();
    // Each step starts where the one before ended. Home and End change the column only.
    const struct {
        Word Key;
        int Col, Row;
    } steps[] = {
        {VK_LEFT, 2, 3}, {VK_UP, 2, 2}, {VK_RIGHT, 3, 2}, {VK_DOWN, 3, 3}, {VK_HOME, 0, 3}, {VK_END, 6, 3},
    };
    for (const auto& step : steps) {
        UserKeyPress(grid, step.Key);
        EXPECT_EQ(grid->Col(), step.Col) << step.Key;
        EXPECT_EQ(grid->Row(), step.Row) << step.Key;
        ASSERT_FALSE(grid->Log.empty());
        EXPECT_EQ(grid->Log.back(), "click " + std::to_string(step.Col) + "," + std::to_string(step.Row));
    }
}

TEST_F(GridTest, KeysStopAtTheEdgesAndNeverEnterTheFixedRow) {
    grid->MoveColRow(0, 1, true, false);
    grid->Log.clear();
    UserKeyPress(grid, VK_UP);
    UserKeyPress(grid, VK_LEFT);
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(grid->Row(), 1);
    // At an edge the key is dropped before SelectCell is asked, unlike a veto, which leaves its
    // "select" line.
    EXPECT_TRUE(grid->Log.empty());
}

TEST_F(GridTest, KeyIntoAVetoedCellMovesNothing) {
    grid->MoveColRow(3, 5, true, false);
    grid->Vetoed = {{3, 6}};
    grid->Log.clear();
    UserKeyPress(grid, VK_DOWN);
    EXPECT_EQ(grid->Row(), 5);
    EXPECT_EQ(grid->Log, (std::vector<std::string>{"select 3,6"}));
}

TEST_F(GridTest, KeyDownHookComesBeforeTheGridsOwnMoves) {
    grid->SwallowKey = VK_LEFT;
    std::vector<Word> seen;
    grid->OnKeyDown = [&](TObject*, Word& key, TShiftState) { seen.push_back(key); };
    grid->MoveColRow(3, 3, true, false);
    UserKeyPress(grid, VK_LEFT);
    UserKeyPress(grid, VK_RIGHT);
    // Only the right key moved the cell, from 3 to 4; had the left key worked too, it would be
    // back at 3.
    EXPECT_EQ(grid->Col(), 4);
    EXPECT_EQ(seen, (std::vector<Word>{0, VK_RIGHT}));
}

TEST_F(GridTest, MovingFromCodeAsksSelectCellButRaisesNoClick) {
    int clicks = 0;
    grid->OnClick = [&](TObject*) { ++clicks; };
    EXPECT_TRUE(grid->MoveColRow(5, 6, false, false));
    EXPECT_EQ(grid->Col(), 5);
    EXPECT_EQ(grid->Row(), 6);
    grid->Vetoed = {{1, 1}};
    EXPECT_FALSE(grid->MoveColRow(1, 1, false, false));
    // Row 7 is outside 0 to 6 and is refused without asking SelectCell, so the log below has no
    // line for it.
    EXPECT_FALSE(grid->MoveColRow(1, 7, false, false));
    EXPECT_EQ(grid->Col(), 5);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(grid->Log, (std::vector<std::string>{"select 5,6", "select 1,1"}));
    // The same kind of move through FocusCell, with true as its last argument, does raise the
    // click.
    EXPECT_TRUE(grid->FocusCell(2, 2, true));
    EXPECT_EQ(clicks, 1);
}

TEST_F(GridTest, EveryCellIsPaintedWithItsStateAndPreparedCanvas) {
    // With goDrawFocusSelected the current cell takes the highlight colours even while it has the
    // focus, which the colour checks below rely on.
    grid->SetOptions(grid->Options() + TGridOptions{goDrawFocusSelected});
    grid->Font()->SetName("DejaVu Sans");
    grid->MoveColRow(2, 4, true, false);
    grid->Cells.clear();
    RenderControl(grid);
    ASSERT_EQ(grid->Cells.size(), 49u);
    for (const auto& cell : grid->Cells) {
        EXPECT_EQ(cell.Rect, grid->CellRect(cell.Col, cell.Row));
        EXPECT_EQ(cell.FontName, "DejaVu Sans");
        EXPECT_EQ(cell.State.Contains(gdFixed), cell.Row == 0);
        const bool current = cell.Col == 2 && cell.Row == 4;
        EXPECT_EQ(cell.State.Contains(gdSelected), current);
        EXPECT_EQ(cell.Brush, cell.Row == 0 ? clBtnFace : current ? clHighlight : clWindow);
        if (current) {
            EXPECT_EQ(cell.FontColor, clHighlightText);
        }
    }
}

TEST_F(GridTest, DefaultDrawingFillsCellsAndDrawsTheLines) {
    grid->SetOptions(
        TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goDrawFocusSelected});
    grid->MoveColRow(2, 4, true, false);
    auto picture = RenderControl(grid);
    // Pixels are counted from the control's corner but cells from inside the border. The current
    // cell 2,4 therefore starts at 2 + 42, 2 + 44, and the line after column 0 lies at 2 + 20.
    const int b = 2; // the border
    EXPECT_EQ(picture->Pixel(b + 5, b + 5), ColorToRGB(clBtnFace));
    EXPECT_EQ(picture->Pixel(b + 5, b + 15), clWhite);
    EXPECT_EQ(picture->Pixel(b + 2 * 21 + 5, b + 4 * 11 + 5), ColorToRGB(clHighlight));
    EXPECT_EQ(picture->Pixel(b + 20, b + 15), clSilver); // inner vertical line
    EXPECT_EQ(picture->Pixel(b + 5, b + 10), clBlack);   // line below the fixed row
}

TEST_F(GridTest, WithoutDefaultDrawingCellsAreLeftToDrawCell) {
    grid->SetDefaultDrawing(false);
    grid->SetOptions(TGridOptions{});
    grid->SetColor(clAqua);
    grid->MoveColRow(2, 4, true, false);
    auto picture = RenderControl(grid);
    // The test grid's DrawCell only records, so both the current cell and the place of a grid line
    // must still show the plain grid colour.
    EXPECT_EQ(picture->Pixel(2 + 2 * 21 + 5, 2 + 4 * 11 + 5), clAqua);
    EXPECT_EQ(picture->Pixel(2 + 20, 2 + 15), clAqua);
}

TEST_F(GridTest, BorderlessGridUsesItsWholeSizeForCells) {
    grid->SetBorderStyle(bsNone);
    // Without a border all 151 pixels are client area, and the cells start at the control's
    // corner.
    EXPECT_EQ(grid->ClientWidth(), grid->Width());
    int col = -1, row = -1;
    const TPoint p = Middle(6, 6);
    UserClick(grid, p.X, p.Y);
    EXPECT_EQ(grid->Col(), 6);
    EXPECT_TRUE(grid->MouseToCell(p.X, p.Y, col, row));
}

} // namespace
