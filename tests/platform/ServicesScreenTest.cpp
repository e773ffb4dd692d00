/*
 * Checks the table of numbered cursors behind Screen and the loading of cursor pictures. The tests
 * assign cursors through Screen->Cursors and read them back with ToQCursor, so the table is state
 * they share, and the fixture erases the numbers it used after each test. An empty cursor, whether
 * from nullptr, a failed LoadCursor or a picture without size, must fall back to the shape the
 * number has by itself. QPixmap needs a running Qt application, so EnsureQtApplication comes
 * before any picture is built.
 */
#include "Screen.h"

#include "QtControl.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QPixmap>

#include <memory>

namespace {

// A width and height of 0 give a null pixmap, which the empty-cursor test uses as one of its ways
// to pass no picture.
HCURSOR Bitmap(int width, int height, TPoint hotSpot) {
    QPixmap picture(width, height);
    picture.fill(Qt::black);
    return std::make_shared<const QCursor>(picture, hotSpot.X, hotSpot.Y);
}

// Puts the table back as it was, whatever a test assigned.
class ScreenCursors : public ::testing::Test {
protected:
    void SetUp() override { EnsureQtApplication(); }
    // Lists exactly the numbers assigned in this fixture. A test that assigns another one must add
    // it here, or its cursor stays in the table for later tests.
    void TearDown() override {
        for (TCursor number : {5, 6, crCross})
            Screen->Cursors.erase(number);
    }
};

TEST_F(ScreenCursors, StandardNumbersGiveTheDesktopsShapeAndUnknownOnesTheArrow) {
    const struct {
        TCursor Number;
        Qt::CursorShape Shape;
    } cases[] = {
        {crDefault, Qt::ArrowCursor},
        {crCross, Qt::CrossCursor},
        {5, Qt::ArrowCursor},
        {-99, Qt::ArrowCursor},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Shape, ToQCursor(c.Number).shape()) << c.Number;
}

TEST_F(ScreenCursors, AnAssignedCursorReplacesTheNumbersPictureForEveryReader) {
    const HCURSOR first = Bitmap(32, 32, Point(5, 0));
    const HCURSOR second = Bitmap(16, 16, Point(2, 3));
    Screen->Cursors[5] = first;
    EXPECT_EQ(Qt::BitmapCursor, ToQCursor(5).shape());
    Screen->Cursors[5] = second; // as every new link label does
    const QCursor shown = ToQCursor(5);
    EXPECT_EQ(Qt::BitmapCursor, shown.shape());
    EXPECT_EQ(QPoint(2, 3), shown.hotSpot());
    EXPECT_EQ(QSize(16, 16), shown.pixmap().size());
    EXPECT_EQ(Qt::ArrowCursor, ToQCursor(6).shape()); // other numbers untouched
}

TEST_F(ScreenCursors, AnEmptyCursorGivesTheNumberBackItsOwnShape) {
    // crCross has a shape of its own to return to, while 5 and 6 have none and end at the arrow.
    Screen->Cursors[crCross] = Bitmap(16, 16, Point(0, 0));
    EXPECT_EQ(Qt::BitmapCursor, ToQCursor(crCross).shape());
    Screen->Cursors[crCross] = nullptr;
    EXPECT_EQ(Qt::CrossCursor, ToQCursor(crCross).shape());
    Screen->Cursors[5] = Bitmap(32, 32, Point(1, 1));
    Screen->Cursors[5] = LoadCursor("/nonexistent/hand.png", Point(5, 0)); // a failed load
    EXPECT_EQ(Qt::ArrowCursor, ToQCursor(5).shape());
    Screen->Cursors[6] = Bitmap(0, 0, Point(0, 0));
    EXPECT_EQ(Qt::ArrowCursor, ToQCursor(6).shape());
}

TEST(LoadCursor, AMissingPictureGivesAnEmptyCursor) {
    EXPECT_FALSE(LoadCursor("/nonexistent/hand.png", Point(5, 0)));
    EXPECT_FALSE(LoadCursor(":/pictures/no-such-cursor.png", Point(5, 0)));
}

} // namespace

namespace {

TEST(LoadCursor, TheLinkHandLoadsAsATwoColourBitmapWithItsHotSpot) {
    EnsureQtApplication();
    const HCURSOR hand = LoadCursor(":/pictures/cursor_hand.png", Point(5, 0));
    ASSERT_TRUE(hand);
    EXPECT_EQ(QPoint(5, 0), hand->hotSpot());
    const QImage shown = hand->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(QSize(32, 32), shown.size());
    EXPECT_NE(0, qAlpha(shown.pixel(5, 0))); // the fingertip points
    EXPECT_EQ(0, qAlpha(shown.pixel(31, 0)));
    std::size_t black = 0;
    std::size_t white = 0;
    std::size_t other = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            // qRgb sets alpha to 255, so only fully opaque pixels count as black or white. A
            // half-transparent black pixel lands in other, and a fully transparent one is not
            // counted.
            const QRgb pixel = shown.pixel(x, y);
            if (pixel == qRgb(0, 0, 0))
                ++black;
            else if (pixel == qRgb(255, 255, 255))
                ++white;
            else
                other += qAlpha(pixel) != 0; // two colours, or nothing
        }
    EXPECT_GT(black, 0u); // the outline
    EXPECT_GT(white, 0u); // the fill
    EXPECT_EQ(0u, other);
}

} // namespace
