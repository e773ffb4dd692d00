/*
 * Checks what labels, images and panels look like and how labels size themselves. The fixture puts
 * a black panel on a shown form, and RenderControl turns a control into a bitmap whose pixels the
 * tests read, so a pixel the control leaves unpainted comes out black. Labels are checked for
 * following their caption and font, both at once and when an open description ends. Images are
 * checked for scaling, for transparency and for giving up pixels that can be read from the file
 * again.
 */
#include "Label.h"
#include "ControlTesting.h"
#include "Form.h"
#include "Image.h"
#include "Panel.h"
#include "QtControl.h"
#include "Reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

// Controls on a black panel of a shown form.
class PictureControlsTest : public ::testing::Test {
protected:
    PictureControlsTest() {
        form = std::make_unique<TForm>(nullptr);
        // Ends the form's description first. Components created later with this form as owner are
        // then not loading, and labels size themselves at once.
        form->FinishCreation();
        form->SetBounds(0, 0, 400, 300);
        panel = new TPanel(form.get());
        panel->SetParent(form.get());
        panel->SetBounds(0, 0, 400, 300);
        panel->SetBevelOuter(bvNone);
        panel->SetColor(clBlack);
        ShowForm(form.get());
    }
    TLabel* NewLabel(const std::string& caption) {
        // The form owns the label and frees it, while the panel is only its parent on the screen.
        // Tests therefore do not delete it.
        auto* label = new TLabel(form.get());
        label->SetParent(panel);
        label->SetLeft(10);
        label->SetTop(10);
        label->Font()->SetName("MS Sans Serif");
        label->Font()->SetHeight(-11);
        label->SetCaption(caption);
        return label;
    }
    // An image at the panel's top-left corner, showing the file.
    TImage* NewImageOf(const char* file, int width, int height) {
        auto* image = new TImage(form.get());
        image->SetParent(panel);
        image->SetBounds(0, 0, width, height);
        image->Picture()->LoadFromFile(file);
        return image;
    }
    // Pixels of the label that are not the colour given.
    static int Count(const TBitmap& picture, TColor color, bool equal) {
        // Counts the pixels of the colour when equal is true and all the others when it is false.
        // In a picture of four pixels with one red, clRed gives 1 and 3.
        int n = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                n += (picture.Pixel(x, y) == color) == equal;
        return n;
    }

    std::unique_ptr<TForm> form;
    // Owned by the form, so it is valid as long as the form is.
    TPanel* panel = nullptr;
};

TEST_F(PictureControlsTest, AutoSizedLabelFollowsItsCaptionAndFont) {
    TLabel* label = NewLabel("Moon Rise:");
    const int width = label->Width();
    const int height = label->Height();
    EXPECT_GT(width, 30);
    EXPECT_GE(height, 11);
    label->SetCaption("Moon Rise: and more");
    EXPECT_GT(label->Width(), width);
    // Goes back to the first caption, so that the bold text is compared with the same words in
    // regular type.
    label->SetCaption("Moon Rise:");
    label->Font()->SetStyle(TFontStyles{fsBold});
    EXPECT_GT(label->Width(), width);
    label->Font()->SetHeight(-16);
    EXPECT_GT(label->Height(), height);
}

TEST(Font, SizeInPointsAndHeightInPixelsFollowEachOther) {
    TFont font;
    EXPECT_EQ(font.Name(), "MS Sans Serif");
    EXPECT_EQ(font.Height(), -11);
    // The values fit 96 dots to the inch: 11 * 72 / 96 is 8.25, so 8 points; 12 points are 16
    // pixels; and 13 pixels are 9.75, so 10 points.
    EXPECT_EQ(font.Size(), 8);
    font.SetSize(12);
    EXPECT_EQ(font.Height(), -16);
    font.SetHeight(13);
    EXPECT_EQ(font.Size(), 10);
    int changes = 0;
    font.OnChange = [&](TObject*) { ++changes; };
    // Repeats the height the font already has and must not run OnChange. The colour and the style
    // below make the two changes counted at the end.
    font.SetHeight(13);
    font.SetColor(clWhite);
    font.SetStyle(TFontStyles{fsBold, fsUnderline});
    TFont copy;
    copy.Assign(&font);
    EXPECT_EQ(copy.Style(), (TFontStyles{fsBold, fsUnderline}));
    EXPECT_EQ(changes, 2);
}

TEST_F(PictureControlsTest, LabelIsMeasuredAgainAfterEveryChangeOfItsFont) {
    TLabel* label = NewLabel("Moon Transit:");
    const int regular = label->Width();
    label->Font()->SetStyle({fsBold});
    EXPECT_GT(label->Width(), regular);
    label->Font()->SetStyle({});
    // Exactly the first width again: a measurement left over from the bold font would show here.
    EXPECT_EQ(label->Width(), regular);
    label->Font()->SetName("DejaVu Sans");
    // Another font family may be wider or narrower, so only a difference is asked for.
    EXPECT_NE(label->Width(), regular);
    label->Font()->SetName("MS Sans Serif");
    label->Font()->SetHeight(-16);
    EXPECT_GT(label->Width(), regular);
}

TEST_F(PictureControlsTest, RightAlignedLabelKeepsItsRightEdge) {
    TLabel* label = NewLabel("-----");
    label->SetAlignment(taRightJustify);
    label->SetLeft(671 - label->Width()); // right edge at 671
    const int right = label->Left() + label->Width();
    // The text is split after some degree signs because a hex escape takes in every hex digit that
    // follows: \xB0 directly before 20, E or 4 would be read as one longer number.
    for (const char* text : {"59\xB0N\xB0"
                             "20  18\xB0"
                             "E\xB0"
                             "4",
                             "1", ""}) {
        label->SetCaption(text);
        // A longer caption moves Left to the left and a shorter one to the right. For the empty
        // caption a width of 0 would put Left at 671 itself.
        EXPECT_EQ(label->Left() + label->Width(), right) << text;
    }
}

TEST_F(PictureControlsTest, LabelOfADescriptionSizesItselfWhenLoaded) {
    // Whatever order the description gives the properties in, the design's right edge is kept.
    TLabel* label = nullptr;
    {
        // While the reader lives, new components count as being loaded. The closing brace ends
        // that, and the label then sizes itself.
        TReader reader;
        label = new TLabel(form.get());
        label->SetParent(panel);
        label->SetCaption("-----");
        label->SetAlignment(taRightJustify);
        label->SetBounds(645, 415, 26, 13);
        // Still the width given by the description: the caption is not measured while loading.
        EXPECT_EQ(label->Width(), 26);
    }
    // The edge comes from the bounds, 645 + 26 = 671. The width is measured anew, and Left moves
    // to make up the difference.
    EXPECT_EQ(label->Left() + label->Width(), 671);
    EXPECT_EQ(label->Width(), TextWidth(TFont(), "-----"));
}

TEST_F(PictureControlsTest, LabelWithoutCaptionTakesTheHeightOfTheFontItHasWhenLoaded) {
    TLabel* small = NewLabel("Moon Rise:");
    const int smallHeight = small->Height();
    TLabel* label = nullptr;
    {
        TReader reader;
        label = new TLabel(form.get());
        label->SetParent(panel);
        label->Font()->SetHeight(-30);
        label->Font()->SetStyle(TFontStyles{fsBold});
    }
    // Without text there is no width, but the height already follows the bold 30 pixel font set
    // after the label was created.
    EXPECT_EQ(label->Width(), 0);
    EXPECT_GT(label->Height(), smallHeight);
    label->SetCaption("Moon Rise:");
    EXPECT_GT(label->Width(), small->Width());
}

TEST_F(PictureControlsTest, TransparentLabelLeavesTheBackgroundUnpainted) {
    TLabel* label = NewLabel("Sun Set:");
    label->Font()->SetColor(clWhite);
    label->SetTransparent(true);
    auto picture = RenderControl(label);
    // The corner lies outside the letters, so it shows the panel through a transparent label.
    EXPECT_EQ(picture->Pixel(0, 0), clBlack);
    EXPECT_GT(Count(*picture, clBlack, false), 0); // the text
    label->SetTransparent(false);
    label->SetColor(clYellow);
    picture = RenderControl(label);
    EXPECT_EQ(picture->Pixel(0, 0), clYellow);
    // White text on yellow leaves no black pixel, so the label's own background covers the whole
    // panel behind it.
    EXPECT_EQ(Count(*picture, clBlack, true), 0);
}

TEST_F(PictureControlsTest, LabelTextHasTheFontsColour) {
    TLabel* label = NewLabel("HHHH");
    label->SetTransparent(true);
    label->Font()->SetColor(clRed);
    // Bold strokes are wide enough to hold pixels of pure red. Smoothed edges are blends of two
    // colours and are not counted.
    label->Font()->SetStyle(TFontStyles{fsBold});
    auto picture = RenderControl(label);
    EXPECT_GT(Count(*picture, clRed, true), 10);
}

TEST_F(PictureControlsTest, UnderlinedLabelHasALineUnderItsText) {
    TLabel* label = NewLabel("link");
    label->SetTransparent(true);
    label->Font()->SetColor(clWhite);
    const int plain = Count(*RenderControl(label), clBlack, false);
    label->Font()->SetStyle(TFontStyles{fsUnderline});
    const int underlined = Count(*RenderControl(label), clBlack, false);
    // Both counts take in everything that is not background, so the gain is the line itself: at
    // least 10 more pixels for a label 20 wide.
    EXPECT_GE(underlined, plain + label->Width() / 2);
}

// A 10 x 10 picture: red with a green bottom-left pixel and a green top-right one.
std::unique_ptr<TBitmap> TwoCornerPicture() {
    auto bitmap = std::make_unique<TBitmap>();
    FillPicture(*bitmap, 10, 10, clRed);
    // Two opposite corners share one colour. The bottom-left one decides what is transparent, and
    // the top-right one shows that the colour goes wherever it occurs.
    SetPicturePixel(*bitmap, 0, 9, clLime);
    SetPicturePixel(*bitmap, 9, 0, clLime);
    return bitmap;
}

TEST_F(PictureControlsTest, PictureIsShownAtItsNaturalSize) {
    auto* image = new TImage(form.get());
    image->SetParent(panel);
    image->SetBounds(20, 20, 30, 30);
    // The temporary bitmap is gone after this statement, which is fine because Assign copies the
    // pixels.
    image->Picture()->Assign(TwoCornerPicture().get());
    auto picture = RenderControl(image);
    EXPECT_EQ(picture->Pixel(5, 5), clRed);
    EXPECT_EQ(picture->Pixel(9, 0), clLime);
    // Inside the 30 x 30 control but beyond the 10 x 10 picture, so the panel shows.
    EXPECT_EQ(picture->Pixel(15, 15), clBlack);
}

TEST_F(PictureControlsTest, StretchedPictureFillsTheControl) {
    auto* image = new TImage(form.get());
    image->SetParent(panel);
    image->SetBounds(20, 20, 30, 30);
    image->SetStretch(true);
    image->Picture()->Assign(TwoCornerPicture().get());
    auto picture = RenderControl(image);
    EXPECT_EQ(picture->Pixel(15, 15), clRed);
    // Each pixel grows to 3 x 3, so the green one at (9, 0) covers columns 27 to 29 and rows 0 to
    // 2. The one at (0, 9) covers (1, 29) in the same way.
    EXPECT_EQ(picture->Pixel(29, 1), clLime);
    EXPECT_EQ(picture->Pixel(1, 29), clLime);
}

TEST_F(PictureControlsTest, TransparentPictureLeavesOutTheBottomLeftColour) {
    auto* image = new TImage(form.get());
    image->SetParent(panel);
    image->SetBounds(20, 20, 10, 10);
    image->SetTransparent(true);
    image->Picture()->Assign(TwoCornerPicture().get());
    auto picture = RenderControl(image);
    EXPECT_EQ(picture->Pixel(0, 9), clBlack);
    EXPECT_EQ(picture->Pixel(9, 0), clBlack);
    EXPECT_EQ(picture->Pixel(5, 5), clRed);
}

TEST_F(PictureControlsTest, PictureChangesAreShownAtOnce) {
    auto* image = new TImage(form.get());
    image->SetParent(panel);
    image->SetBounds(20, 20, 10, 10);
    image->Picture()->Assign(TwoCornerPicture().get());
    SetPicturePixel(*image->Picture(), 5, 5, clBlue);
    EXPECT_EQ(RenderControl(image)->Pixel(5, 5), clBlue);
    // A half turn of 10 x 10 pixels takes (5, 5) to (4, 4), as 9 - 5 is 4.
    image->Picture()->Rotate180();
    EXPECT_EQ(RenderControl(image)->Pixel(4, 4), clBlue);
}

// A transparent picture keeps its masked pixels between paints; every change of the pixels or of
// the transparent colour must still show at the next one.
TEST_F(PictureControlsTest, TransparentPictureChangesAreShownAtOnce) {
    auto* image = new TImage(form.get());
    image->SetParent(panel);
    image->SetBounds(20, 20, 10, 10);
    image->SetTransparent(true);
    image->Picture()->Assign(TwoCornerPicture().get());
    // Painted once before any change, so that masked pixels exist that could go out of date.
    EXPECT_EQ(RenderControl(image)->Pixel(5, 5), clRed);
    SetPicturePixel(*image->Picture(), 5, 5, clBlue);
    EXPECT_EQ(RenderControl(image)->Pixel(5, 5), clBlue);
    image->Picture()->Rotate180();
    EXPECT_EQ(RenderControl(image)->Pixel(4, 4), clBlue);
    SetPicturePixel(*image->Picture(), 0, 9, clBlue); // the bottom-left pixel gives the colour
    // Blue is now the transparent colour, so the blue pixel at (4, 4) disappears and the green
    // corner, left out until now, is drawn.
    EXPECT_EQ(RenderControl(image)->Pixel(4, 4), clBlack);
    EXPECT_EQ(RenderControl(image)->Pixel(9, 0), clLime);
    image->SetTransparent(false);
    EXPECT_EQ(RenderControl(image)->Pixel(4, 4), clBlue);
}

// Shown, a transparent picture read from a file keeps only its masked copy; the picture's own
// pixels are read again when asked for, and a change of the picture shows at the next paint.
TEST_F(PictureControlsTest, TransparentPictureFromAFileKeepsOnlyWhatItDraws) {
    TBitmap upright;
    upright.LoadFromFile(":/pictures/map.png");
    const int w = upright.Width(), h = upright.Height();
    auto* image = new TImage(form.get());
    image->SetParent(panel);
    image->SetBounds(0, 0, w, h);
    image->SetTransparent(true);
    TBitmap* bitmap = image->Picture();
    bitmap->LoadFromFile(":/pictures/map.png");
    const auto first = RenderControl(image);
    // Reads the field directly, since asking for a pixel would fetch the image from the file
    // again. Checks of this kind must come before any call of bitmap->Pixel.
    EXPECT_TRUE(bitmap->Data().Image.isNull());
    const auto second = RenderControl(image);
    EXPECT_TRUE(bitmap->Data().Image.isNull()) << "a repaint needs only the copy";
    const std::pair<int, int> points[] = {{0, 0}, {w / 2, h / 2}, {w - 1, h - 1}, {1, h - 1}, {0, h - 1}};
    for (const auto& [x, y] : points) {
        // Of the five points only the bottom-left corner is expected to be left out; the point
        // right beside it must still be drawn.
        const TColor expected = x == 0 && y == h - 1 ? clBlack : upright.Pixel(x, y);
        EXPECT_EQ(first->Pixel(x, y), expected) << x << "," << y;
        EXPECT_EQ(second->Pixel(x, y), expected) << x << "," << y;
        // The bitmap has given up its image, so this reads the file again and must find the
        // unmasked colours.
        EXPECT_EQ(bitmap->Pixel(x, y), upright.Pixel(x, y)) << x << "," << y;
    }
    bitmap->Rotate180();
    const auto turned = RenderControl(image);
    EXPECT_EQ(turned->Pixel(0, h - 1), clBlack) << "the new bottom-left colour is left out";
    // The old bottom-left pixel now stands at the top right and is drawn, since it no longer sets
    // the transparent colour.
    EXPECT_EQ(turned->Pixel(w - 1, 0), upright.Pixel(0, h - 1));
    // For a picture of 300 x 200, point (100, 50) after the turn shows what was at (199, 149).
    EXPECT_EQ(turned->Pixel(w / 3, h / 4), upright.Pixel(w - 1 - w / 3, h - 1 - h / 4));
    bitmap->LoadFromFile(":/pictures/moon02.png");
    TBitmap moon;
    moon.LoadFromFile(":/pictures/moon02.png");
    EXPECT_EQ(RenderControl(image)->Pixel(150, 150), moon.Pixel(150, 150));
}

// A hidden image gives up pixels it can read again; shown again, it looks as before, turned or not,
// and pixels drawn into are never given up.
TEST_F(PictureControlsTest, HiddenImageDropsOnlyPixelsItCanReadAgain) {
    const struct {
        // The three middle flags say what is done to the picture around its first paint; dropped
        // says whether hiding the image must give up the pixels.
        const char* what;
        const char* file;
        bool turnBeforeRead, turnAfterRead, draw, dropped;
    } cases[] = {
        {"as read", ":/pictures/moon02.png", false, false, false, true},
        {"turned before it was read", ":/pictures/moon02.png", true, false, false, true},
        {"turned after it was read", ":/pictures/moon02.png", false, true, false, true},
        {"turned twice", ":/pictures/moon02.png", true, true, false, true},
        {"drawn into", ":/pictures/moon02.png", false, true, true, false},
    };
    for (const auto& c : cases) {
        TBitmap upright;
        upright.LoadFromFile(c.file);
        const int w = upright.Width(), h = upright.Height();
        auto* image = NewImageOf(c.file, w, h);
        TBitmap* bitmap = image->Picture();
        if (c.turnBeforeRead)
            bitmap->Rotate180();
        // This paint reads the pixels, so a turn before it meets an unread picture and a turn
        // after it one already read.
        RenderControl(image);
        if (c.turnAfterRead)
            bitmap->Rotate180();
        if (c.draw)
            SetPicturePixel(*bitmap, w / 2, h / 2, clLime);
        auto before = RenderControl(image);
        image->SetVisible(false);
        // Pixels drawn into are not in the file, so they must be kept. A turn can be applied again
        // after reading, so turned pixels may go.
        EXPECT_EQ(bitmap->Data().Image.isNull(), c.dropped) << c.what;
        image->SetVisible(true);
        auto after = RenderControl(image);
        // Two half turns cancel out, so the picture counts as turned only if exactly one was made.
        const bool turned = c.turnBeforeRead != c.turnAfterRead;
        // For the 300 x 300 moon the third point is (40, 260), well off the centre, where a
        // missing or doubled turn can show.
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{w / 2, h / 2}, std::pair{w * 2 / 15, h * 13 / 15},
                                   std::pair{w - 1, 1}}) {
            EXPECT_EQ(after->Pixel(x, y), before->Pixel(x, y)) << c.what << " " << x << "," << y;
            // The drawn picture differs from its file at the centre, so it is compared only with
            // its own look before hiding and with the drawn pixel.
            if (!c.draw) {
                EXPECT_EQ(after->Pixel(x, y), turned ? upright.Pixel(w - 1 - x, h - 1 - y) : upright.Pixel(x, y))
                    << c.what << " " << x << "," << y;
            }
        }
        if (c.draw) {
            EXPECT_EQ(after->Pixel(w / 2, h / 2), clLime) << c.what;
        }
        // Removed before the form would free it, so that the images of earlier cases do not pile
        // up on the panel.
        delete image;
    }
}

TEST_F(PictureControlsTest, EmptyPictureDrawsNothingButTakesClicks) {
    auto* image = new TImage(form.get());
    image->SetParent(panel);
    image->SetBounds(20, 20, 30, 30);
    int clicks = 0;
    image->OnClick = [&](TObject*) { ++clicks; };
    EXPECT_EQ(RenderControl(image)->Pixel(5, 5), clBlack);
    // Nothing is painted at this point, but it lies within the control's bounds, and those decide
    // who gets the click.
    UserClick(image, 5, 5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PictureControlsTest, PanelShowsItsColourWithOrWithoutBevel) {
    auto* inner = new TPanel(form.get());
    inner->SetParent(panel);
    inner->SetBounds(50, 50, 40, 30);
    inner->SetColor(clNavy);
    auto picture = RenderControl(inner);
    EXPECT_EQ(picture->Pixel(0, 0), clWhite); // raised bevel by default
    // The last pixel of the 40 x 30 panel: a raised bevel is light at the top left and dark at the
    // bottom right.
    EXPECT_EQ(picture->Pixel(39, 29), RGB(128, 128, 128));
    // Without the bevel the panel's own colour must reach both corners.
    inner->SetBevelOuter(bvNone);
    picture = RenderControl(inner);
    EXPECT_EQ(picture->Pixel(0, 0), clNavy);
    EXPECT_EQ(picture->Pixel(39, 29), clNavy);
}

} // namespace
