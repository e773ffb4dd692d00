/*
 * Checks how bitmaps and icons are loaded, copied, turned and read ahead. Loading may leave the
 * pixels in their file until they are needed, so many tests change or copy a picture before that
 * moment and compare it with one read plainly. Pixel() answers for a single point, and
 * Data().Decoded() gives the whole image for exact comparison. Names starting with ":/pictures/"
 * come from Qt resources built into the program, the other files are written to the temporary
 * directory and removed again.
 */
#include "ControlTesting.h"
#include "Graphic.h"
#include "Image.h"
#include "QtControl.h"
#include "StreamErrors.h"

#include <gtest/gtest.h>

#include <utility>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// A 3 x 2 bitmap whose pixels are all different.
void FillDistinct(TGraphic& graphic) {
    FillPicture(graphic, 3, 2);
    // The column sets red and the row sets green, so pixel (2, 1) is RGB(20, 101, 7), and a
    // swapped or reversed axis shows up in the colours.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            SetPicturePixel(graphic, x, y, RGB(10 * x, 100 + y, 7));
}

TEST(Bitmap, PixelsOutsideThePictureAreNone) {
    TBitmap bitmap;
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.Pixel(0, 0), clNone);
    FillPicture(bitmap, 4, 3);
    EXPECT_FALSE(bitmap.Empty());
    EXPECT_EQ(bitmap.Width(), 4);
    EXPECT_EQ(bitmap.Height(), 3);
    EXPECT_EQ(bitmap.Pixel(3, 2), clWhite);
    // Columns run from 0 to 3, so 4 is the first one outside. Reading there, or at a negative row,
    // answers clNone instead of failing.
    EXPECT_EQ(bitmap.Pixel(4, 0), clNone);
    EXPECT_EQ(bitmap.Pixel(0, -1), clNone);
}

TEST(Bitmap, AssignmentCopiesThePixels) {
    TBitmap original;
    FillDistinct(original);
    TBitmap copy;
    copy.Assign(&original);
    // Changes the copy after the assignment; the original must keep its own pixel.
    SetPicturePixel(copy, 0, 0, clBlack);
    EXPECT_EQ(original.Pixel(0, 0), RGB(0, 100, 7));
    EXPECT_EQ(copy.Pixel(2, 1), RGB(20, 101, 7));
    EXPECT_EQ(copy.Pixel(0, 0), clBlack);
}

TEST(Bitmap, TurningBy180DegreesReversesTheColumnsAndTheRows) {
    TBitmap bitmap;
    FillDistinct(bitmap);
    bitmap.Rotate180();
    // Corner (0, 0) now holds what was at (2, 1), RGB(20, 101, 7). A turn that reversed only the
    // columns would fail on the green value.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(bitmap.Pixel(x, y), RGB(10 * (2 - x), 100 + (1 - y), 7));
    bitmap.Rotate180();
    EXPECT_EQ(bitmap.Pixel(0, 0), RGB(0, 100, 7));
}

TEST(Bitmap, PictureFileLoadsBackAndAMissingFileRaises) {
    TBitmap bitmap;
    FillDistinct(bitmap);
    const std::string file = ::testing::TempDir() + "bitmap_roundtrip.png";
    ASSERT_TRUE(bitmap.Data().Decoded().save(QString::fromStdString(file)));
    TBitmap loaded;
    loaded.LoadFromFile(file);
    EXPECT_EQ(loaded.Width(), 3);
    EXPECT_EQ(loaded.Pixel(2, 1), RGB(20, 101, 7));
    // Removed only after Pixel has fetched the colours, since a loaded picture may still need its
    // file. The next load then has nothing to open.
    std::remove(file.c_str());
    EXPECT_THROW(loaded.LoadFromFile(file), EFOpenError);
    EXPECT_EQ(loaded.Width(), 3); // unchanged after the failure
}

// The format is taken from the suffix first; a file whose suffix names another format, or none,
// is still read by its contents, and a picture keeps its transparency.
TEST(Bitmap, APictureLoadsWhateverItsFileIsNamed) {
    TIcon source;
    FillDistinct(source);
    // Decoded() gives access to the icon's own image, so this makes one pixel fully transparent.
    // It must come back as clNone, while its neighbours keep their colours.
    source.Data().Decoded().setPixel(1, 0, qRgba(0, 0, 0, 0));
    for (const char* name : {"named.png", "named.jpg", "named.gif", "named.dat", "named"}) {
        SCOPED_TRACE(name);
        const std::string file = ::testing::TempDir() + name;
        // The format is named outright, because save would otherwise choose it by the suffix.
        // Every file thus holds PNG data, whatever its name says.
        ASSERT_TRUE(source.Data().Decoded().save(QString::fromStdString(file), "png"));
        TIcon loaded;
        loaded.LoadFromFile(file);
        EXPECT_EQ(loaded.Width(), 3);
        EXPECT_EQ(loaded.Pixel(2, 1), RGB(20, 101, 7));
        EXPECT_EQ(loaded.Pixel(1, 0), clNone);
        EXPECT_EQ(loaded.Pixel(0, 1), RGB(0, 101, 7));
        std::remove(file.c_str());
    }
}

TEST(Bitmap, LoadsFromTheProgramsResources) {
    TBitmap bitmap;
    bitmap.LoadFromFile(":/pictures/moon01.png");
    EXPECT_EQ(bitmap.Width(), 300);
    EXPECT_EQ(bitmap.Height(), 300);
}

// Pictures are read from their files when their pixels are first needed; what was done to them
// before must hold all the same.
TEST(Bitmap, APictureTurnedOrCopiedBeforeItIsReadShowsAsIfReadFirst) {
    TBitmap readFirst;
    readFirst.LoadFromFile(":/pictures/moon02.png");
    ASSERT_EQ(readFirst.Width(), 300);
    readFirst.Rotate180();

    TBitmap turnedFirst;
    turnedFirst.LoadFromFile(":/pictures/moon02.png");
    TBitmap copy;
    // Copied while the picture is unread and before it is turned, so the turn must not reach the
    // copy.
    copy.Assign(&turnedFirst);
    turnedFirst.Rotate180();
    EXPECT_FALSE(copy.Empty()) << "an unread copy is no empty picture";
    // The copy is upright and the reference turned, so their points mirror each other: (40, 260)
    // in one is (259, 39) in the other.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{150, 150}, std::pair{40, 260}, std::pair{299, 1}}) {
        EXPECT_EQ(turnedFirst.Pixel(x, y), readFirst.Pixel(x, y)) << x << "," << y;
        EXPECT_EQ(copy.Pixel(299 - x, 299 - y), readFirst.Pixel(x, y)) << "the copy stays unturned";
    }
}

// A picture read ahead on another thread shows the same pixels as one read when first needed,
// whatever happens to it while the read is under way.
TEST(Bitmap, APictureReadAheadShowsAsIfReadWhenNeeded) {
    TBitmap moon, map;
    moon.LoadFromFile(":/pictures/moon02.png");
    map.LoadFromFile(":/pictures/map.png");
    // A deep copy keeps the expected pixels apart from the bitmap they came from.
    const QImage moonPixels = moon.Data().Decoded().copy();
    const QImage turnedMoon = moonPixels.mirrored(true, true);
    const QImage mapPixels = map.Data().Decoded().copy();
    // Holds a reference to the expected image, so the three images above must outlive the table.
    struct Case {
        const char* what;
        void (*meanwhile)(TBitmap&);
        const QImage& expected;
    };
    const Case cases[] = {
        {"nothing", [](TBitmap&) {}, moonPixels},
        {"read ahead twice", [](TBitmap& b) { b.ReadAhead(); }, moonPixels},
        {"turned", [](TBitmap& b) { b.Rotate180(); }, turnedMoon},
        {"another file loaded", [](TBitmap& b) { b.LoadFromFile(":/pictures/map.png"); }, mapPixels},
    };
    for (const Case& c : cases) {
        TBitmap bitmap;
        bitmap.LoadFromFile(":/pictures/moon02.png");
        bitmap.ReadAhead();
        // Runs straight after ReadAhead, when the read may still be under way. Loading another
        // file must win over the result of the earlier read.
        c.meanwhile(bitmap);
        TBitmap copy;
        // The copy is taken before the bitmap's pixels are asked for, so it too may meet an
        // unfinished read.
        copy.Assign(&bitmap);
        EXPECT_EQ(bitmap.Data().Decoded(), c.expected) << c.what;
        EXPECT_EQ(copy.Data().Decoded(), c.expected) << c.what << ", the copy";
    }
}

// Pictures read ahead together each get their own pixels, also when another one was freed before
// its reading was done.
TEST(Bitmap, PicturesReadAheadTogetherEachGetTheirOwn) {
    const char* const files[] = {":/pictures/moon02.png", ":/pictures/map.png", ":/pictures/marker_dot.png",
                                 ":/pictures/button_exit.png"};
    // Owning pointers keep every bitmap at one address while the vector grows, even with its read
    // still running.
    std::vector<std::unique_ptr<TBitmap>> ahead;
    for (const char* file : files) {
        ahead.push_back(std::make_unique<TBitmap>());
        ahead.back()->LoadFromFile(file);
        ahead.back()->ReadAhead();
        // Freed at the end of the round, perhaps before its read is done. That late result must
        // not end up in one of the kept pictures.
        auto freed = std::make_unique<TBitmap>();
        freed->LoadFromFile(file);
        freed->ReadAhead();
    }
    for (std::size_t i = 0; i < ahead.size(); ++i) {
        TBitmap direct;
        direct.LoadFromFile(files[i]);
        EXPECT_EQ(ahead[i]->Data().Decoded(), direct.Data().Decoded()) << files[i];
    }
}

TEST(Bitmap, ChangesRunOnChange) {
    TBitmap bitmap;
    int changes = 0;
    bitmap.OnChange = [&](TObject*) { ++changes; };
    bitmap.LoadFromFile(":/pictures/moon02.png");
    bitmap.Rotate180();
    const TBitmap other;
    bitmap.Assign(&other);
    // One each for the load, the turn and the assignment. Taking over an empty picture counts as a
    // change as well.
    EXPECT_EQ(changes, 3);
}

TEST(Icon, AssignmentCopiesAndTransparentPixelsReadAsNone) {
    TIcon source;
    FillPicture(source, 2, 2);
    // Wipes the pixels set by FillPicture, so that just the yellow one set next is opaque.
    source.Data().Image.fill(Qt::transparent);
    SetPicturePixel(source, 0, 0, clYellow);
    TIcon copy;
    copy.Assign(&source);
    // Here the source changes after the assignment, and the copy must stay yellow.
    SetPicturePixel(source, 0, 0, clBlack);
    EXPECT_EQ(copy.Pixel(0, 0), clYellow);
    EXPECT_EQ(copy.Pixel(1, 1), clNone);
}

} // namespace
