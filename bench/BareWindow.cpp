// The anchor of the start-up, memory and idle benchmarks: a bare Qt window of the program's size
// with a 100 ms and a 300 ms timer, each repainting one picture. "--hidden" starts it hidden.
//
// Built once more as label_window (NIVARA_BARE_LABELS), with as many labels as the program's window
// shows controls, in the program's three fonts and with the font configuration read as the program
// reads it: what Qt's text and widgets alone add to the bare window.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#ifdef NIVARA_BARE_LABELS
#include <QLabel>
#include <QPalette>
#include <fontconfig/fontconfig.h>

#include <thread>
#endif

#include <cstring>

namespace {

class BareWindow : public QWidget {
public:
    BareWindow() : picture_(800, 480, QImage::Format_RGB32) {
        picture_.fill(QColor(20, 30, 60));
        setFixedSize(800, 480);
        for (int interval : {100, 300}) {
            auto* timer = new QTimer(this);
            connect(timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
            timer->start(interval);
        }
#ifdef NIVARA_BARE_LABELS
        AddLabels();
#endif
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }

private:
#ifdef NIVARA_BARE_LABELS
    void AddLabels() {
        constexpr int kLabelCount = 100;
        // The program's fonts: 11 px, 11 px bold and 13 px bold, fully hinted.
        const struct {
            int PixelSize;
            bool Bold;
        } fonts[] = {{11, false}, {11, true}, {13, true}};
        QPalette white = palette();
        white.setColor(QPalette::WindowText, Qt::white);
        for (int i = 0; i < kLabelCount; ++i) {
            QFont font("PT Sans");
            font.setPixelSize(fonts[i % 3].PixelSize);
            font.setBold(fonts[i % 3].Bold);
            font.setHintingPreference(QFont::PreferFullHinting);
            auto* label =
                new QLabel(QStringLiteral("Moon Rise %1: 12:%2").arg(i).arg(i % 60, 2, 10, QChar('0')), this);
            label->setFont(font);
            label->setPalette(white);
            label->setGeometry((i % 5) * 160, (i / 5) * 24, 150, 20);
        }
    }
#endif

    QImage picture_;
};

} // namespace

int main(int argc, char** argv) {
#ifdef NIVARA_BARE_LABELS
    // Read while the window system is connected, as the program does.
    std::thread fonts([] { FcInit(); });
    QApplication application(argc, argv);
    fonts.join();
#else
    QApplication application(argc, argv);
#endif
    BareWindow window;
    if (!(argc > 1 && std::strcmp(argv[1], "--hidden") == 0))
        window.show();
    return application.exec();
}
