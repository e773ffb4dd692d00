#include "Screen.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

HCURSOR Bitmap(int width, int height, TPoint hotSpot) {
    auto shape = std::make_shared<TCursorShape>();
    shape->Width = width;
    shape->Height = height;
    shape->Pixels.assign(std::size_t(width) * std::size_t(height), TCursorPixel::Black);
    shape->HotSpot = hotSpot;
    return shape;
}

// Puts the table back as it was, whatever a test assigned.
class ScreenCursors : public ::testing::Test {
protected:
    void TearDown() override {
        for (TCursor number : {5, 6, crHandPoint})
            Screen->Cursors[number] = nullptr;
    }
};

TEST_F(ScreenCursors, StandardNumbersGiveTheirOwnShapeAndUnknownOnesTheDefault) {
    const struct {
        TCursor Number;
        TCursor Shape;
    } cases[] = {
        {crDefault, crDefault}, {crArrow, crArrow},         {crHandPoint, crHandPoint},
        {crIBeam, crIBeam},     {crHourGlass, crHourGlass}, {crNone, crNone},
        {5, crDefault},         {-99, crDefault},
    };
    for (const auto& c : cases) {
        const HCURSOR cursor = Screen->Cursors[c.Number];
        ASSERT_TRUE(cursor) << c.Number;
        EXPECT_EQ(0, cursor->Width) << c.Number;
        EXPECT_EQ(c.Shape, cursor->Standard) << c.Number;
    }
}

TEST_F(ScreenCursors, AnAssignedCursorReplacesTheNumbersPictureForEveryReader) {
    const HCURSOR first = Bitmap(32, 32, Point(5, 0));
    const HCURSOR second = Bitmap(32, 32, Point(5, 0));
    Screen->Cursors[5] = first;
    EXPECT_EQ(first, Screen->Cursors.Get(5));
    Screen->Cursors[5] = second; // as every new link label does
    const HCURSOR read = Screen->Cursors[5];
    EXPECT_EQ(second, read);
    EXPECT_EQ(Point(5, 0), read->HotSpot);
    EXPECT_EQ(crDefault, Screen->Cursors.Get(6)->Standard); // other numbers untouched
}

TEST_F(ScreenCursors, AnEmptyCursorGivesTheNumberBackItsOwnPicture) {
    Screen->Cursors[crHandPoint] = Bitmap(16, 16, Point(0, 0));
    EXPECT_EQ(16, Screen->Cursors.Get(crHandPoint)->Width);
    Screen->Cursors[crHandPoint] = nullptr;
    EXPECT_EQ(0, Screen->Cursors.Get(crHandPoint)->Width);
    EXPECT_EQ(crHandPoint, Screen->Cursors.Get(crHandPoint)->Standard);
    Screen->Cursors[5] = Bitmap(32, 32, Point(1, 1));
    Screen->Cursors[5] = LoadCursor("/nonexistent/hand.png", Point(5, 0)); // a failed load
    EXPECT_EQ(crDefault, Screen->Cursors.Get(5)->Standard);
    EXPECT_EQ(0, Screen->Cursors.Get(5)->Width);
}

TEST(LoadCursor, AMissingPictureGivesAnEmptyCursor) {
    EXPECT_FALSE(LoadCursor("/nonexistent/hand.png", Point(5, 0)));
    EXPECT_FALSE(LoadCursor(":/pictures/no-such-cursor.png", Point(5, 0)));
}

} // namespace

namespace {

TEST(LoadCursor, TheLinkHandLoadsAsATwoColourBitmapWithItsHotSpot) {
    const HCURSOR hand = LoadCursor(":/pictures/cursor_hand.png", Point(5, 0));
    ASSERT_TRUE(hand);
    EXPECT_EQ(32, hand->Width);
    EXPECT_EQ(32, hand->Height);
    EXPECT_EQ(Point(5, 0), hand->HotSpot);
    ASSERT_EQ(32u * 32u, hand->Pixels.size());
    const auto at = [&](int x, int y) { return hand->Pixels[std::size_t(y) * 32 + std::size_t(x)]; };
    EXPECT_NE(TCursorPixel::Transparent, at(5, 0)); // the fingertip points
    EXPECT_EQ(TCursorPixel::Transparent, at(31, 0));
    std::size_t black = 0;
    std::size_t white = 0;
    for (TCursorPixel pixel : hand->Pixels) {
        black += pixel == TCursorPixel::Black;
        white += pixel == TCursorPixel::White;
    }
    EXPECT_GT(black, 0u); // the outline
    EXPECT_GT(white, 0u); // the fill
}

} // namespace
