#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

// The built-in pictures: every picture comes at its own size and as a twin "name@2x.png" at twice
// that, for screens of twice the density; the tray and window icons are icon files that hold the
// icon at each size a notification area or a window decoration asks for.

namespace {

const QString kFolder = ":/pictures/";

QStringList Files(const QString& pattern) {
    return QDir(kFolder).entryList({pattern}, QDir::Files, QDir::Name);
}

// The pictures at their own size, without their twins.
QStringList Pictures() {
    QStringList pictures;
    for (const QString& file : Files("*.png"))
        if (!file.endsWith("@2x.png"))
            pictures << file;
    return pictures;
}

QString TwinOf(const QString& picture) {
    return picture.chopped(4) + "@2x.png";
}

QImage Read(const QString& file) {
    return QImageReader(kFolder + file).read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The picture of twice the size reduced to its own size, every pixel the mean of the four it covers.
QImage Halved(const QImage& twin) {
    QImage half(twin.width() / 2, twin.height() / 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width(); ++x) {
            const QRgb four[] = {twin.pixel(2 * x, 2 * y), twin.pixel(2 * x + 1, 2 * y),
                                 twin.pixel(2 * x, 2 * y + 1), twin.pixel(2 * x + 1, 2 * y + 1)};
            int sum[4] = {};
            for (QRgb p : four) {
                sum[0] += qRed(p);
                sum[1] += qGreen(p);
                sum[2] += qBlue(p);
                sum[3] += qAlpha(p);
            }
            half.setPixel(x, y,
                          qRgba((sum[0] + 2) / 4, (sum[1] + 2) / 4, (sum[2] + 2) / 4, (sum[3] + 2) / 4));
        }
    return half;
}

// The colour channels of every pixel, one after another, weighed by the pixel's alpha.
std::vector<double> Channels(const QImage& premultiplied) {
    std::vector<double> values;
    for (int y = 0; y < premultiplied.height(); ++y)
        for (int x = 0; x < premultiplied.width(); ++x) {
            const QRgb p = premultiplied.pixel(x, y);
            values.insert(values.end(), {double(qRed(p)), double(qGreen(p)), double(qBlue(p))});
        }
    return values;
}

// How alike two pictures of one size are, -1 ... 1: the correlation of their colours' channels.
double Likeness(const std::vector<double>& u, const std::vector<double>& v) {
    const double meanU = std::accumulate(u.begin(), u.end(), 0.0) / u.size();
    const double meanV = std::accumulate(v.begin(), v.end(), 0.0) / v.size();
    double uv = 0, uu = 0, vv = 0;
    for (size_t i = 0; i < u.size(); ++i) {
        uv += (u[i] - meanU) * (v[i] - meanV);
        uu += (u[i] - meanU) * (u[i] - meanU);
        vv += (v[i] - meanV) * (v[i] - meanV);
    }
    return uv / std::sqrt(uu * vv);
}

// The pixels of the colour of the bottom-left one: what a picture shown transparent leaves out.
std::vector<QPoint> KeyedPixels(const QImage& picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = argb.pixel(0, argb.height() - 1) & RGB_MASK;
    std::vector<QPoint> keyed;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if ((argb.pixel(x, y) & RGB_MASK) == key)
                keyed.emplace_back(x, y);
    return keyed;
}

TEST(Pictures, EveryPictureHasItsTwinAtExactlyTwiceTheSize) {
    ASSERT_GE(Pictures().size(), 50);
    std::vector<std::string> wrong;
    for (const QString& picture : Pictures()) {
        const QSize size = QImageReader(kFolder + picture).size();
        const QSize twin = QImageReader(kFolder + TwinOf(picture)).size();
        if (size.isEmpty() || twin != 2 * size)
            wrong.push_back(picture.toStdString());
    }
    for (const QString& twin : Files("*@2x.png"))
        if (!Pictures().contains(twin.chopped(7) + ".png"))
            wrong.push_back(twin.toStdString() + " without its picture");
    EXPECT_EQ(wrong, std::vector<std::string>{});
}

// The twin is the same picture drawn finer: more like its picture than any other picture of that
// size is, and neither mirrored nor turned. (Small texts and pixel drawings are drawn anew at twice
// the size, so they are alike rather than equal.)
TEST(Pictures, TheTwinShowsThePicture) {
    struct Seen {
        QString name;
        QSize size;
        std::vector<double> picture, twin, twinMirrored, twinTurned;
    };
    std::vector<Seen> seen;
    for (const QString& name : Pictures()) {
        const QImage picture = Read(name), twin = Read(TwinOf(name));
        seen.push_back({name, picture.size(), Channels(picture), Channels(Halved(twin)),
                        Channels(Halved(twin.mirrored(true, false))),
                        Channels(Halved(twin.mirrored(true, true)))});
    }
    std::vector<std::string> wrong;
    for (const Seen& s : seen) {
        const double likeness = Likeness(s.picture, s.twin);
        if (!(likeness > 0.7))
            wrong.push_back(s.name.toStdString() + " unlike its twin");
        for (const Seen& other : seen)
            if (other.name != s.name && other.size == s.size && other.picture != s.picture &&
                Likeness(other.picture, s.twin) >= likeness)
                wrong.push_back(s.name.toStdString() + "'s twin as like " + other.name.toStdString());
        // As like as mirrored or turned only when the picture is that symmetric.
        if (Likeness(s.picture, s.twinMirrored) > likeness + 1e-9 ||
            Likeness(s.picture, s.twinTurned) > likeness + 1e-9)
            wrong.push_back(s.name.toStdString() + "'s twin mirrored or turned");
    }
    EXPECT_EQ(wrong, std::vector<std::string>{});
}

// A picture shown transparent leaves out the pixels of its bottom-left pixel's colour, the twin
// too. Pictures with alpha give exactly their fully transparent pixels that colour, so that keying
// and alpha leave out the same; the map, opaque, gives it to its corner alone.
TEST(Pictures, KeyingOnTheBottomLeftColourLeavesOutWhatIsTransparent) {
    std::vector<std::string> wrong;
    for (const QString& picture : Pictures())
        for (const QString& file : {picture, TwinOf(picture)}) {
            const QImage image = QImageReader(kFolder + file).read().convertToFormat(QImage::Format_ARGB32);
            if (!image.hasAlphaChannel() || qAlpha(image.pixel(0, image.height() - 1)) != 0)
                continue;
            for (const QPoint& p : KeyedPixels(image))
                if (qAlpha(image.pixel(p)) != 0)
                    wrong.push_back(file.toStdString() + " keys a visible pixel");
            int transparent = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    transparent += qAlpha(image.pixel(x, y)) == 0;
            if (transparent != int(KeyedPixels(image).size()))
                wrong.push_back(file.toStdString() + " has transparent pixels of another colour");
        }
    EXPECT_EQ(wrong, std::vector<std::string>{});

    const std::vector<QPoint> mapCorner{{0, 179}};
    const std::vector<QPoint> twinCorner{{0, 358}, {1, 358}, {0, 359}, {1, 359}};
    EXPECT_EQ(KeyedPixels(Read("map.png")), mapCorner);
    EXPECT_EQ(KeyedPixels(Read("map@2x.png")), twinCorner);
}

// Every tray and window icon holds the icon drawn at each size asked for, its own size first.
TEST(Pictures, EveryIconFileHoldsTheIconAtEverySize) {
    const QStringList icons = Files("*.ico");
    ASSERT_EQ(icons.size(), 1 + 28); // the program icon and the phase icons
    std::vector<std::string> wrong;
    for (const QString& icon : icons) {
        QImageReader reader(kFolder + icon);
        std::vector<int> sizes;
        for (int i = 0; i < reader.imageCount(); ++i) {
            reader.jumpToImage(i);
            const QImage image = reader.read();
            sizes.push_back(image.width() == image.height() ? image.width() : -1);
        }
        const int own = icon == "program_icon.ico" ? 32 : 16;
        std::vector<int> expected{own};
        for (int size : {16, 22, 24, 32, 48, 64})
            if (size != own)
                expected.push_back(size);
        if (sizes != expected)
            wrong.push_back(icon.toStdString());
    }
    EXPECT_EQ(wrong, std::vector<std::string>{});
}

} // namespace
