/*
 * Checks that text put on a clipboard comes back unchanged, first through an in-memory clipboard
 * installed for the whole program, then through the Qt clipboard used directly.
 */
#include "Application.h"
#include "Clipboard.h"
#include "Exceptions.h"
#include "LiveServices.h"
#include "QtControl.h"
#include "TestServices.h"

#include <gtest/gtest.h>

namespace {

TEST(MemoryClipboard, HoldsTheLastTextSetThroughTheApplicationsClipboard) {
    MemoryClipboard memory;
    SetClipboard(&memory);
    EXPECT_EQ("", ProgramServices().Clipboard().GetAsText());
    ProgramServices().Clipboard().SetAsText("moon@example.org");
    ProgramServices().Clipboard().SetAsText("www.example.org");
    EXPECT_EQ("www.example.org", ProgramServices().Clipboard().GetAsText());
    // The test owns the clipboard object, so its text stays readable after it is taken out, while
    // the program is left with none.
    SetClipboard(nullptr);
    EXPECT_EQ("www.example.org", memory.GetAsText());
    EXPECT_THROW(ProgramServices().Clipboard(), Exception) << "none given";
}

} // namespace

namespace {

TEST(QtClipboard, KeepsEveryWindows1252CharacterOfAText) {
    EnsureQtApplication();
    QtClipboard desktop;
    std::string all;
    // Starts at 1 because the zero byte is left out of the check.
    for (int byte = 1; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    desktop.SetAsText(all);
    EXPECT_EQ(all, desktop.GetAsText());
    desktop.SetAsText("59\xB0S 18\xB0W \x80");
    EXPECT_EQ("59\xB0S 18\xB0W \x80", desktop.GetAsText());
}

} // namespace
