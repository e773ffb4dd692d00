#include "QtControl.h"

#include "AnsiText.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QPalette>
#include <QPixmapCache>
#include <QThreadPool>

#include <cstdlib>
#include <malloc.h>
#include <thread>

#include <fontconfig/fontconfig.h>

void EnsureQtApplication() {
    if (QCoreApplication::instance())
        return;
    // Lives for the whole process; widgets may be freed as late as the end of main.
    static int argc = 1;
    static char name[] = "nivara";
    static char* argv[] = {name, nullptr};
    // The shown window repaints a few pixels ten times a second (the map's drifting dashes).
    // Through X shared memory each such repaint first waits for the server to have read the
    // last one; sent over the connection, it need not.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // Every thread allocates from the one heap: each of the threads reading pictures ahead would
    // otherwise keep a heap of its own, with what it freed, for the rest of the process.
    mallopt(M_ARENA_MAX, 1);
    // Over 20,000 monkey events the program's allocations grew by 3.6 MB, with this threshold, one
    // pooled thread and the bound of the style's pixmaps below by 0.8 MB. Pictures and the window's
    // pixels stay in mappings of their own, handed back whole when freed: by default the first one
    // freed raises the threshold, and the later ones stay in the heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // The font configuration is read while the window system is connected, instead of at the
    // first text the window measures.
    std::thread fonts([] { FcInit(); });
    new QApplication(argc, argv);
    fonts.join();
    // Pictures are read ahead on one pooled thread, one after another, instead of a thread for each
    // core, each idling half a minute with its stack after its picture.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // The style keeps what it draws of each scroll bar in each of its positions, up to Qt's 10 MB;
    // the window's lists need a fortieth of that.
    QPixmapCache::setCacheLimit(256);
    // The program lives on in the notification area when its window is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    // Lets the desktop match the windows with the installed entry and its icon (Wayland's app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("nivara"));
    // One look on every desktop: the same style everywhere.
    QApplication::setStyle("Fusion");
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
    // The fixed system colours, so native controls look as the painted ones around them.
    QPalette palette = QApplication::palette();
    const struct {
        QPalette::ColorRole Role;
        TColor Color;
    } roles[] = {{QPalette::Window, clBtnFace},      {QPalette::WindowText, clWindowText},
                 {QPalette::Base, clWindow},         {QPalette::Text, clWindowText},
                 {QPalette::Button, clBtnFace},      {QPalette::ButtonText, clBtnText},
                 {QPalette::Highlight, clHighlight}, {QPalette::HighlightedText, clHighlightText},
                 {QPalette::Light, clBtnHighlight},  {QPalette::Dark, clBtnShadow},
                 {QPalette::Midlight, cl3DLight},    {QPalette::Shadow, cl3DDkShadow},
                 {QPalette::ToolTipBase, clInfoBk},  {QPalette::ToolTipText, clInfoText}};
    for (const auto& role : roles)
        palette.setColor(role.Role, ToQColor(role.Color));
    QApplication::setPalette(palette);
    InstallAccessibility();
    QObject::connect(qApp, &QApplication::focusChanged, [](QWidget*, QWidget* now) { MarkFocus(now); });
}

QColor ToQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

QFont ToQFont(const TFont& font) {
    QFont result(FromAnsi(font.Name()));
    result.setStyleHint(QFont::SansSerif);
    // A negative height is the character height; a positive one includes the internal leading.
    const int height = std::abs(font.Height());
    result.setPixelSize(font.Height() > 0 ? std::max(1, height * 7 / 8) : std::max(1, height));
    result.setBold(font.Style().Contains(fsBold));
    result.setUnderline(font.Style().Contains(fsUnderline));
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
}

namespace {

struct KeyPair {
    int Qt;
    Word Vk;
};

constexpr KeyPair keys[] = {
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},   {Qt::Key_Backtab, 0x09}, {Qt::Key_Return, 0x0D},
    {Qt::Key_Enter, 0x0D},     {Qt::Key_Shift, 0x10}, {Qt::Key_Control, 0x11}, {Qt::Key_Alt, 0x12},
    {Qt::Key_Escape, 0x1B},    {Qt::Key_Space, 0x20}, {Qt::Key_PageUp, 0x21},  {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, 0x23},       {Qt::Key_Home, 0x24},  {Qt::Key_Left, 0x25},    {Qt::Key_Up, 0x26},
    {Qt::Key_Right, 0x27},     {Qt::Key_Down, 0x28},  {Qt::Key_Insert, 0x2D},  {Qt::Key_Delete, 0x2E},
};

} // namespace

Word VirtualKeyOf(int qtKey) {
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return static_cast<Word>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return static_cast<Word>(0x70 + (qtKey - Qt::Key_F1));
    for (const KeyPair& pair : keys)
        if (pair.Qt == qtKey)
            return pair.Vk;
    return 0;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    TShiftState shift;
    if (modifiers & Qt::ShiftModifier)
        shift << ssShift;
    if (modifiers & Qt::AltModifier)
        shift << ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift << ssCtrl;
    if (buttons & Qt::LeftButton)
        shift << ssLeft;
    if (buttons & Qt::RightButton)
        shift << ssRight;
    if (buttons & Qt::MiddleButton)
        shift << ssMiddle;
    return shift;
}

QImage ReadPicture(const QString& path) {
    QImage image = QImageReader(path).read();
    // An opaque picture needs no alpha byte: three bytes a pixel.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB888);
    return image;
}

QImage& TGraphic::Pixels::Decoded() {
    if (Image.isNull() && !Source.isEmpty()) {
        Image = Ahead.valid() ? Ahead.get() : ReadPicture(Source);
        Ahead = {};
        if (Turned)
            Image.mirror(true, true);
    }
    return Image;
}

void TGraphic::Pixels::Release() {
    if (!Source.isEmpty())
        Image = QImage();
}

QIcon ToQIcon(const TGraphic& graphic) {
    if (graphic.Empty())
        return QIcon();
    const TGraphic::Pixels& pixels = graphic.Data();
    if (pixels.Source.isEmpty())
        return QIcon(QPixmap::fromImage(pixels.Image));
    QIcon icon;
    QImageReader reader(pixels.Source);
    QImage size;
    for (bool more = reader.read(&size); more; more = reader.jumpToNextImage() && reader.read(&size))
        icon.addPixmap(QPixmap::fromImage(pixels.Turned ? size.mirrored(true, true) : size));
    return icon;
}

void PaintedWidget::paintEvent(QPaintEvent*) {
    TControl* control = TControlAccess::ControlOf(this);
    if (!control)
        return;
    QPainter painter(this);
    try {
        TControlAccess::Paint(control, painter);
    } catch (const std::exception& error) {
        ReportExceptionLater(error);
    }
}
