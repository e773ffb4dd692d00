#include "Graphic.h"

#include "AnsiText.h"
#include "QtControl.h"
#include "StreamErrors.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QThreadPool>

#include <future>

TGraphic::TGraphic() : pixels_(std::make_unique<Pixels>()) {}

TGraphic::~TGraphic() = default;

bool TGraphic::Empty() const {
    return pixels_->Source.isEmpty() && pixels_->Image.isNull();
}

int TGraphic::Width() const {
    return pixels_->Decoded().deviceIndependentSize().toSize().width();
}

int TGraphic::Height() const {
    return pixels_->Decoded().deviceIndependentSize().toSize().height();
}

TColor TGraphic::Pixel(int x, int y) const {
    const QImage& image = pixels_->Decoded();
    const QSize size = image.deviceIndependentSize().toSize();
    if (x < 0 || y < 0 || x >= size.width() || y >= size.height())
        return clNone;
    // The first of the pixels that a picture of a denser screen has there.
    const qreal density = image.devicePixelRatio();
    const QRgb pixel = image.pixel(int(x * density), int(y * density));
    if (qAlpha(pixel) == 0)
        return clNone;
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

void TGraphic::Rotate180() {
    if (Empty())
        return;
    Pixels& pixels = *pixels_;
    // A picture not read yet is turned when it is read, and so is one read again.
    pixels.Turned = !pixels.Turned;
    if (!pixels.Image.isNull())
        pixels.Image.mirror(true, true);
    Changed();
}

void TGraphic::LoadFromFile(const std::string& fileName) {
    // Only the header is read now; the pixels when they are first needed. On a screen of twice the
    // density (or more) the picture's twin "name@2x.png" is read where there is one, as QIcon does.
    EnsureQtApplication();
    const QString path = qt_findAtNxFile(FromAnsi(fileName), qGuiApp->devicePixelRatio());
    if (!QImageReader(path).canRead())
        throw EFOpenError("Cannot open file \"" + fileName + "\"");
    pixels_->Image = QImage();
    pixels_->Source = path;
    pixels_->DropReading();
    pixels_->Turned = false;
    Changed();
}

void TGraphic::ReadAhead() {
    Pixels& pixels = *pixels_;
    if (pixels.Source.isEmpty() || !pixels.Image.isNull() || pixels.Ahead.valid())
        return;
    // On Qt's one pooled thread, one picture after another: most are small, and a thread each would
    // cost more to start than such a picture takes to read.
    auto read =
        std::make_shared<std::packaged_task<QImage()>>([path = pixels.Source] { return ReadPicture(path); });
    pixels.Ahead = read->get_future().share();
    QThreadPool::globalInstance()->start([read] { (*read)(); });
}

void TGraphic::Assign(const TPersistent* Source) {
    const auto* other = dynamic_cast<const TGraphic*>(Source);
    if (!other) {
        TPersistent::Assign(Source);
        return;
    }
    if (other == this)
        return;
    // Shares the pixels until either side changes them (a picture not read yet stays unread).
    pixels_->DropReading();
    *pixels_ = *other->pixels_;
    Changed();
}

void TGraphic::Changed() {
    if (OnChange)
        OnChange(this);
}
