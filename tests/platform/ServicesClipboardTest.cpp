#include "Clipboard.h"

#include <gtest/gtest.h>

namespace {

TEST(MemoryClipboard, HoldsTheLastTextSetThroughTheInstalledClipboard) {
    MemoryClipboard memory;
    SetClipboard(&memory);
    EXPECT_EQ("", Clipboard().GetAsText());
    Clipboard().SetAsText("moon@example.org");
    Clipboard().SetAsText("www.example.org");
    EXPECT_EQ("www.example.org", Clipboard().GetAsText());
    SetClipboard(nullptr);
    EXPECT_EQ("www.example.org", memory.GetAsText());
    EXPECT_NE(&memory, &Clipboard());
}

} // namespace

#include "Application.h"

namespace {

TEST(QtClipboard, KeepsEveryWindows1252CharacterOfAText) {
    Application->Initialize();
    QtClipboard desktop;
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    desktop.SetAsText(all);
    EXPECT_EQ(all, desktop.GetAsText());
    desktop.SetAsText("59\xB0S 18\xB0W \x80");
    EXPECT_EQ("59\xB0S 18\xB0W \x80", desktop.GetAsText());
}

} // namespace
