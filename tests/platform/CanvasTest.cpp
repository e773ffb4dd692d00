/*
 * Draws on a control through its canvas and checks the pixels that come out. Surface holds a shown
 * form with a white sheet on it: Draw stores a drawing and renders the sheet into Bitmap, which At
 * and Ink then read, so a Draw must come first. Ink reduces a drawing to the rectangle around its
 * pixels that are not background. The tests of colours and rectangle arithmetic need no surface.
 */
#include "Canvas.h"
#include "Color.h"
#include "ControlTesting.h"
#include "Form.h"
#include "Geometry.h"
#include "WinControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// A white painted control of a shown form to draw on; Draw paints it and keeps what it shows.
struct Surface {
    // The using line for Canvas makes it callable from Surface, which draws nothing itself but
    // hands the canvas on.
    struct Sheet : TWinControl {
        using TWinControl::Canvas;
        using TWinControl::TWinControl;
        std::function<void(TCanvas*)> Drawing;
        // A paint starts from a white ground and a black font, so colours left by an earlier
        // drawing do not show. Showing the form can paint the sheet before any Draw, when Drawing
        // is still empty, and calling an empty std::function would throw.
        void Paint() override {
            Canvas()->Brush()->SetColor(clWhite);
            Canvas()->FillRect(ClientRect());
            Canvas()->Font()->SetColor(clBlack);
            if (Drawing)
                Drawing(Canvas());
        }
    };
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    // The form owns the sheet, so Surface does not delete it. Form must stay declared before this
    // member, because the initializer uses it.
    Sheet* Control = new Sheet(Form.get());
    std::unique_ptr<TBitmap> Bitmap;
    explicit Surface(int width = 60, int height = 40) {
        Form->FinishCreation();
        Control->SetParent(Form.get());
        Control->SetBounds(0, 0, width, height);
        ShowForm(Form.get());
    }
    void Draw(std::function<void(TCanvas*)> drawing) {
        Control->Drawing = std::move(drawing);
        Bitmap = RenderControl(Control);
    }
    TCanvas* Canvas() { return Control->Canvas(); }
    TColor At(int x, int y) const { return Bitmap->Pixel(x, y); }
    // The smallest rectangle holding every pixel that differs from background.
    TRect Ink(TColor background = clWhite) const {
        // Starts inside out, so that the first differing pixel sets all four edges. If no pixel
        // differs it stays so: on a blank 60 x 40 bitmap it is 60, 40, -1, -1, with Right to the
        // left of Left.
        TRect ink{Bitmap->Width(), Bitmap->Height(), -1, -1};
        for (int y = 0; y < Bitmap->Height(); ++y)
            for (int x = 0; x < Bitmap->Width(); ++x)
                if (Bitmap->Pixel(x, y) != background) {
                    ink.Left = std::min(ink.Left, x);
                    ink.Top = std::min(ink.Top, y);
                    // Right and bottom lie one past the last pixel, as in the rectangles that are
                    // drawn: a single pixel at (2, 3) gives (2, 3, 3, 4).
                    ink.Right = std::max(ink.Right, x + 1);
                    ink.Bottom = std::max(ink.Bottom, y + 1);
                }
        return ink;
    }
};

TEST(Color, ColoursAreBlueGreenRedWithRedInTheLowByte) {
    // Red 0x12 goes into the lowest byte, green 0x34 into the middle one and blue 0x56 into the
    // highest.
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412);
    EXPECT_EQ(GetRValue(clRed), 0xFF);
    EXPECT_EQ(GetBValue(clBlue), 0xFF);
    EXPECT_EQ(clPurple, 0x800080);
}

TEST(Color, SystemColoursComeFromOneFixedPalette) {
    const struct {
        TColor System;
        TColor Rgb;
    } cases[] = {
        {clBtnFace, RGB(192, 192, 192)},
        {clBtnText, clBlack},
        {clWindow, clWhite},
        {clWindowText, clBlack},
        {clHighlight, RGB(0, 0, 128)},
        {clHighlightText, clWhite},
        {clGrayText, RGB(128, 128, 128)},
        {clBtnShadow, RGB(128, 128, 128)},
        {clBtnHighlight, clWhite},
        {cl3DDkShadow, clBlack},
        {cl3DLight, RGB(223, 223, 223)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorToRGB(c.System), c.Rgb) << std::hex << c.System;
    // A colour that is not a system colour passes through unchanged, while clNone becomes black.
    EXPECT_EQ(ColorToRGB(clMaroon), clMaroon);
    EXPECT_EQ(ColorToRGB(clNone), clBlack);
}

TEST(Canvas, FillRectCoversTheRectangleWithoutItsRightAndBottomEdges) {
    Surface s;
    s.Draw([](TCanvas* c) {
        // A system colour, so the pixel checked below also shows that the brush turns it into its
        // palette value.
        c->Brush()->SetColor(clHighlight);
        c->FillRect(Rect(2, 3, 10, 8));
    });
    // Columns 2 to 9 and rows 3 to 7 are filled.
    EXPECT_EQ(s.Ink(), Rect(2, 3, 10, 8));
    EXPECT_EQ(s.At(2, 3), RGB(0, 0, 128));
}

TEST(Canvas, RectangleHasItsOutlineInThePenAndItsInsideInTheBrush) {
    Surface s;
    s.Draw([](TCanvas* c) {
        c->Pen()->SetColor(clRed);
        // A pen of two pixels must grow inwards, or the ink would reach beyond the rectangle. The
        // outline then takes columns 5, 6 and 23, 24, which makes (7, 7) and (22, 12) the first
        // pixels inside at their corners.
        c->Pen()->SetWidth(2);
        c->Brush()->SetColor(clLime);
        c->Rectangle(Rect(5, 5, 25, 15));
    });
    EXPECT_EQ(s.Ink(), Rect(5, 5, 25, 15));
    for (TPoint p : {TPoint{5, 5}, TPoint{6, 6}, TPoint{24, 14}, TPoint{23, 13}, TPoint{15, 5}})
        EXPECT_EQ(s.At(p.X, p.Y), clRed) << p.X << "," << p.Y;
    EXPECT_EQ(s.At(7, 7), clLime);
    EXPECT_EQ(s.At(22, 12), clLime);
}

TEST(Canvas, FrameRectIsAOnePixelOutlineInTheBrush) {
    Surface s;
    s.Draw([](TCanvas* c) {
        c->Brush()->SetColor(clRed);
        c->FrameRect(Rect(0, 0, 10, 10));
    });
    EXPECT_EQ(s.Ink(), Rect(0, 0, 10, 10));
    EXPECT_EQ(s.At(0, 0), clRed);
    EXPECT_EQ(s.At(9, 9), clRed);
    EXPECT_EQ(s.At(5, 5), clWhite);
}

TEST(Canvas, CentredTextSitsInTheMiddleOfTheRectangle) {
    Surface s(80, 40);
    s.Draw([](TCanvas* c) { c->TextCentred(Rect(0, 0, 80, 40), "88"); });
    const TRect ink = s.Ink();
    ASSERT_GT(ink.Width(), 0);
    // The sum of two opposite edges is twice the centre, so 80 means centred at 40. The tolerance
    // of 3 lets the centre lie up to one and a half pixels off.
    EXPECT_NEAR(ink.Left + ink.Right, 80, 3);
    EXPECT_NEAR(ink.Top + ink.Bottom, 40, 3);
}

TEST(Canvas, CentredTextIsClippedToItsRectangle) {
    Surface s(80, 40);
    s.Draw([](TCanvas* c) { c->TextCentred(Rect(10, 10, 40, 30), "WWWWWWWWWWWWWW"); });
    const TRect ink = s.Ink();
    EXPECT_GE(ink.Left, 10);
    EXPECT_LE(ink.Right, 40);
    // The ink must come close to the right edge as well, which shows that the long text was cut
    // there and not shrunk or left out.
    EXPECT_GE(ink.Right, 37);
}

TEST(Canvas, CentredTextDrawsTheAmpersandItself) {
    // If the ampersand were taken as the mark of a shortcut key, both drawings would show a lone A
    // and be equally wide.
    Surface ampersand, letter;
    ampersand.Draw([](TCanvas* c) { c->TextCentred(Rect(0, 0, 60, 40), "&A"); });
    letter.Draw([](TCanvas* c) { c->TextCentred(Rect(0, 0, 60, 40), "A"); });
    EXPECT_GT(ampersand.Ink().Width(), letter.Ink().Width());
}

TEST(Canvas, TextsAreWindows1252) {
    // The degree sign is one byte, 0xB0; drawn it is not the '?' of an unknown character.
    Surface degree, question;
    degree.Draw([](TCanvas* c) { c->TextCentred(Rect(0, 0, 60, 40), "\xB0"); });
    question.Draw([](TCanvas* c) { c->TextCentred(Rect(0, 0, 60, 40), "?"); });
    EXPECT_NE(degree.Ink(), question.Ink());
    const TFont& font = *degree.Canvas()->Font();
    // The widths must add up, so the degree sign is measured as one character with a width of its
    // own.
    EXPECT_EQ(TextWidth(font, "59\xB0N"),
              TextWidth(font, "59") + TextWidth(font, "\xB0") + TextWidth(font, "N"));
}

TEST(Canvas, RaisedButtonIsLightTopLeftAndDarkBottomRight) {
    Surface s(30, 20);
    // The frame is two pixels thick: (0, 0) and (29, 19) lie on its outer ring, (1, 1) and (28,
    // 18) on its inner one, and (15, 10) on the face.
    s.Draw([](TCanvas* c) { c->ButtonFrame(Rect(0, 0, 30, 20), false); });
    EXPECT_EQ(s.At(0, 0), clWhite);
    EXPECT_EQ(s.At(1, 1), RGB(223, 223, 223));
    EXPECT_EQ(s.At(29, 19), clBlack);
    EXPECT_EQ(s.At(28, 18), RGB(128, 128, 128));
    EXPECT_EQ(s.At(15, 10), RGB(192, 192, 192));
}

TEST(Canvas, PushedButtonIsDarkTopLeft) {
    Surface s(30, 20);
    // Pushed, the top left turns grey and then black and the bottom right white and then light
    // grey, while the face keeps its colour.
    s.Draw([](TCanvas* c) { c->ButtonFrame(Rect(0, 0, 30, 20), true); });
    EXPECT_EQ(s.At(0, 0), RGB(128, 128, 128));
    EXPECT_EQ(s.At(1, 1), clBlack);
    EXPECT_EQ(s.At(29, 19), clWhite);
    EXPECT_EQ(s.At(28, 18), RGB(223, 223, 223));
    EXPECT_EQ(s.At(15, 10), RGB(192, 192, 192));
}

TEST(Geometry, InflateRectGrowsOrShrinksEverySide) {
    TRect rect = Rect(10, 10, 20, 30);
    InflateRect(rect, -1, -1);
    EXPECT_EQ(rect, Rect(11, 11, 19, 29));
    // The second argument is for top and bottom, so 0 leaves them: 11 to 19 becomes 9 to 21
    // across, and 11 to 29 stays down.
    InflateRect(rect, 2, 0);
    EXPECT_EQ(rect, Rect(9, 11, 21, 29));
    OffsetRect(rect, 1, -1);
    EXPECT_EQ(rect, Rect(10, 10, 22, 28));
    EXPECT_TRUE(PtInRect(rect, TPoint{10, 10}));
    // The right edge, 22, is already outside.
    EXPECT_FALSE(PtInRect(rect, TPoint{22, 10}));
    // Bounds takes a position and a size: 1 + 3 is the right edge, 2 + 4 the bottom.
    EXPECT_EQ(Bounds(1, 2, 3, 4), Rect(1, 2, 4, 6));
}

} // namespace
