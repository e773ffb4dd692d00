#include "ControlTesting.h"
#include "Form.h"
#include "Graphic.h"
#include "Image.h"
#include "Panel.h"
#include "QtControl.h"

#include <QImageReader>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace {

// Every test of this program runs on a screen of twice the density, as a desktop scaled to 200%.
const bool kScreenOfTwiceTheDensity = qputenv("QT_SCALE_FACTOR", "2");

// The twin of a built-in picture, "name.png".
QImage Twin(const QString& picture) {
    return QImageReader(":/pictures/" + picture.chopped(4) + "@2x.png").read().convertToFormat(QImage::Format_ARGB32);
}

// A picture of its own and its twin in the temporary folder: the twin a checkerboard of single
// pixels, the finest detail a picture can have.
class CheckerFiles {
public:
    CheckerFiles() {
        QImage own(8, 8, QImage::Format_RGB32);
        own.fill(Qt::gray);
        QImage twin(16, 16, QImage::Format_RGB32);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                twin.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        own.save(QString::fromStdString(picture_));
        twin.save(QString::fromStdString(twin_));
    }
    ~CheckerFiles() {
        std::remove(picture_.c_str());
        std::remove(twin_.c_str());
    }
    const std::string& Picture() const { return picture_; }

private:
    std::string picture_ = ::testing::TempDir() + "dense_checker.png";
    std::string twin_ = ::testing::TempDir() + "dense_checker@2x.png";
};

TEST(DenseScreen, APictureIsReadFromItsTwinAndKeepsItsOwnSizeAndPlaces) {
    ASSERT_TRUE(kScreenOfTwiceTheDensity);
    TBitmap moon;
    moon.LoadFromFile(":/pictures/moon05.png");
    EXPECT_EQ(moon.Width(), 300);
    EXPECT_EQ(moon.Height(), 300);
    EXPECT_EQ(moon.Data().Decoded().size(), QSize(600, 600));
    const QImage twin = Twin("moon05.png");
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{150, 150}, std::pair{40, 260}, std::pair{299, 299}})
        EXPECT_EQ(moon.Pixel(x, y), TColor(RGB(qRed(twin.pixel(2 * x, 2 * y)), qGreen(twin.pixel(2 * x, 2 * y)),
                                              qBlue(twin.pixel(2 * x, 2 * y)))))
            << x << "," << y;
    EXPECT_EQ(moon.Pixel(300, 0), clNone);

    // A picture without a twin is read as it is.
    TBitmap plain;
    FillPicture(plain, 3, 2, clRed);
    const std::string file = ::testing::TempDir() + "dense_plain.png";
    ASSERT_TRUE(plain.Data().Decoded().save(QString::fromStdString(file)));
    TBitmap loaded;
    loaded.LoadFromFile(file);
    EXPECT_EQ(loaded.Width(), 3);
    EXPECT_EQ(loaded.Data().Decoded().size(), QSize(3, 2));
    EXPECT_EQ(loaded.Pixel(2, 1), clRed);
    std::remove(file.c_str());
}

// Pictures on a black panel of a shown form.
class DenseScreenPictures : public ::testing::Test {
protected:
    DenseScreenPictures() {
        form = std::make_unique<TForm>(nullptr);
        form->FinishCreation();
        form->SetBounds(0, 0, 400, 320);
        panel = new TPanel(form.get());
        panel->SetParent(form.get());
        panel->SetBounds(0, 0, 400, 320);
        panel->SetBevelOuter(bvNone);
        panel->SetColor(clBlack);
        ShowForm(form.get());
    }
    TImage* NewImageOf(const std::string& file, int width, int height) {
        auto* image = new TImage(form.get());
        image->SetParent(panel);
        image->SetBounds(0, 0, width, height);
        image->Picture()->LoadFromFile(file);
        return image;
    }
    std::unique_ptr<TForm> form;
    TPanel* panel = nullptr;
};

// The screen shows every pixel of the twin, one for one: nothing is scaled, also when the picture is
// turned, shown transparent (the map's keyed corner is its four pixels) or stretched to its size.
TEST_F(DenseScreenPictures, AnImageShowsEveryPixelOfTheTwin) {
    const auto cornerOnBlack = [](QImage twin) {
        for (const auto& [x, y] : {std::pair{0, 358}, std::pair{1, 358}, std::pair{0, 359}, std::pair{1, 359}})
            twin.setPixel(x, y, qRgb(0, 0, 0));
        return twin;
    };
    const struct {
        const char* what;
        const char* picture;
        int width, height;
        std::function<void(TImage*)> set;
        QImage expected;
    } cases[] = {
        {"as read", "moon05.png", 300, 300, [](TImage*) {}, Twin("moon05.png")},
        {"turned", "moon05.png", 300, 300, [](TImage* i) { i->Picture()->Rotate180(); },
         Twin("moon05.png").mirrored(true, true)},
        {"transparent", "map.png", 360, 180, [](TImage* i) { i->SetTransparent(true); },
         cornerOnBlack(Twin("map.png"))},
        {"stretched", "quarter_full.png", 30, 30, [](TImage* i) { i->SetStretch(true); },
         Twin("quarter_full.png")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TImage* image = NewImageOf(std::string(":/pictures/") + c.picture, c.width, c.height);
        c.set(image);
        const QImage shown = RenderControl(image)->Data().Decoded().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown.size(), c.expected.size());
        EXPECT_TRUE(shown == c.expected);
        delete image;
    }
}

// On a screen between densities (a desktop scaled to 150%) the twin is drawn smoothly scaled down:
// its finest detail becomes grey, not a pattern of its pixels left out.
TEST_F(DenseScreenPictures, BetweenDensitiesAPictureIsScaledDownSmoothly) {
    const CheckerFiles files;
    TImage* image = NewImageOf(files.Picture(), 8, 8);
    QWidget* window = TControlAccess::WidgetOf(form.get());
    QImage screen(window->size() * 1.5, QImage::Format_ARGB32);
    screen.setDevicePixelRatio(1.5);
    window->render(&screen);
    const QPoint origin = TControlAccess::WidgetOf(image)->mapTo(window, QPoint(0, 0)) * 1.5;
    int grey = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const int level = qGray(screen.pixel(origin + QPoint(x, y)));
            grey += level > 40 && level < 215;
        }
    EXPECT_GT(grey, 12 * 12 / 2);
}

} // namespace
