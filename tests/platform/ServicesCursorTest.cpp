/*
 * Checks how the program reads the pointer position and the held keys, through a cursor service
 * whose state the test sets and through the Qt one. The manual service has to be installed before
 * the global functions are called; without a service they throw.
 */
#include "Application.h"
#include "CursorService.h"
#include "Exceptions.h"
#include "LiveServices.h"
#include "QtControl.h"
#include "TestServices.h"

#include <gtest/gtest.h>

namespace {

TEST(ManualCursor, ReportsThePositionATestSets) {
    ManualCursorService cursor;
    SetCursorService(&cursor);
    // Differs from the expected (0, 0), which shows that the call wrote the point.
    TPoint point{-1, -1};
    EXPECT_TRUE(GetCursorPos(point));
    EXPECT_EQ(Point(0, 0), point);
    cursor.SetCursorPos(Point(1250, 1010));
    EXPECT_TRUE(GetCursorPos(point));
    EXPECT_EQ(Point(1250, 1010), point);

    cursor.SetCursorReadable(false);
    point = Point(7, 8);
    EXPECT_FALSE(GetCursorPos(point));
    EXPECT_EQ(Point(7, 8), point); // left alone
    SetCursorService(nullptr);
}

TEST(ManualCursor, KeysAreNegativeWhileHeldDownAndZeroOtherwise) {
    ManualCursorService cursor;
    SetCursorService(&cursor);
    const int keys[] = {VK_SHIFT, VK_CONTROL, VK_MENU, VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
    for (int key : keys)
        EXPECT_EQ(0, GetKeyState(key)) << key;
    cursor.SetKeyDown(VK_SHIFT, true);
    cursor.SetKeyDown(VK_MENU, true);
    // Only the sign counts: a held key may give any negative number.
    for (int key : keys)
        EXPECT_EQ(key == VK_SHIFT || key == VK_MENU, GetKeyState(key) < 0) << key;
    // Releasing one key must not release the other, so each is tracked by itself.
    cursor.SetKeyDown(VK_SHIFT, false);
    EXPECT_EQ(0, GetKeyState(VK_SHIFT));
    EXPECT_LT(GetKeyState(VK_MENU), 0);
    SetCursorService(nullptr);
    TPoint point;
    EXPECT_THROW(GetCursorPos(point), Exception) << "none given";
}

TEST(QtCursor, OnAQuietDesktopThePointerIsReadableAndNothingIsHeld) {
    EnsureQtApplication();
    QtCursorService desktop;
    TPoint point{-5, -5};
    EXPECT_TRUE(desktop.GetCursorPos(point));
    for (int key : {VK_SHIFT, VK_CONTROL, VK_MENU, VK_LBUTTON, VK_RBUTTON, VK_MBUTTON, VK_LEFT})
        EXPECT_EQ(0, desktop.GetKeyState(key)) << key;
}

} // namespace
