#include "MainWindowFixture.h"

#include "Color.h"
#include "ControlTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// Relative luminance of a colour on the screen, as the WCAG define it for contrast.
double RelativeLuminance(TColor color) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(GetRValue(color)) + 0.7152 * linear(GetGValue(color)) +
           0.0722 * linear(GetBValue(color));
}

double ContrastRatio(TColor a, TColor b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a cell of the rendered calendar shows: the colour most of its pixels have, and the pixel
// that stands out most from it (the core of the digits' strokes).
struct CellColours {
    TColor Fill = clNone;
    TColor Ink = clNone;
};

CellColours PaintedColours(const TBitmap& calendar, TRect cell) {
    std::map<TColor, int> counts;
    for (int y = cell.Top; y < cell.Bottom; ++y)
        for (int x = cell.Left; x < cell.Right; ++x)
            ++counts[calendar.Pixel(x, y)];
    CellColours colours;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) {
            most = count;
            colours.Fill = colour;
        }
    double best = 1;
    for (const auto& entry : counts)
        if (const double ratio = ContrastRatio(entry.first, colours.Fill); ratio > best) {
            best = ratio;
            colours.Ink = entry.first;
        }
    return colours;
}

} // namespace

// The good-fishing mark keeps its lime, and the day numbers on it are as readable as text must be
// (4.5:1), in the plain face and in the bold one of today, measured on the painted pixels.
TEST_F(MainWindow, GoodFishingDayNumbersAreReadableOnTheirMark) {
    Start(EncodeDate(2000, 1, 6));
    clock.AdvanceMs(1000);
    form->Checkfiske->SetChecked(true);
    form->VelCalendar->SetDay(15); // not a fishing day: the selection's frame lies elsewhere
    const auto calendar = RenderControl(form->VelCalendar);
    const int border = (form->VelCalendar->Width() - form->VelCalendar->ClientWidth()) / 2;
    const int offset = form->VelCalendar->FirstDayOffset();
    for (const int day : {2, 6}) { // 6 is today, drawn bold
        ASSERT_TRUE(form->VelCalendar->Marks(day));
        TRect cell = form->VelCalendar->CellRect((day - offset) % 7, (day - offset) / 7 + 1);
        cell = {cell.Left + border, cell.Top + border, cell.Right + border, cell.Bottom + border};
        const CellColours painted = PaintedColours(*calendar, cell);
        EXPECT_EQ(painted.Fill, ColorToRGB(clLime)) << "day " << day;
        EXPECT_GE(ContrastRatio(painted.Ink, painted.Fill), 4.5)
            << "day " << day << ": ink " << std::hex << painted.Ink << " on " << painted.Fill;
    }
}
