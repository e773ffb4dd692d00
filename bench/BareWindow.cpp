// The anchor of the start-up, memory and idle benchmarks: a bare Qt window of the program's size
// with a 100 ms and a 300 ms timer, each repainting one picture. "--hidden" starts it hidden.
// "--labels" adds as many labels as the program's window shows controls, in the program's three
// fonts: what Qt's text and widgets alone cost, without anything else of the program's window.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {

constexpr int kLabelCount = 100;

class BareWindow : public QWidget {
public:
    explicit BareWindow(bool labels) : picture_(800, 480, QImage::Format_RGB32) {
        picture_.fill(QColor(20, 30, 60));
        setFixedSize(800, 480);
        for (int interval : {100, 300}) {
            auto* timer = new QTimer(this);
            connect(timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
            timer->start(interval);
        }
        if (labels)
            AddLabels();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }

private:
    void AddLabels() {
        // The program's fonts: 11 px, 11 px bold and 13 px bold, fully hinted.
        const struct {
            int PixelSize;
            bool Bold;
        } fonts[] = {{11, false}, {11, true}, {13, true}};
        for (int i = 0; i < kLabelCount; ++i) {
            QFont font("PT Sans");
            font.setPixelSize(fonts[i % 3].PixelSize);
            font.setBold(fonts[i % 3].Bold);
            font.setHintingPreference(QFont::PreferFullHinting);
            auto* label = new QLabel(QStringLiteral("Moon Rise %1: 12:%2").arg(i).arg(i % 60, 2, 10, QChar('0')), this);
            label->setFont(font);
            label->setStyleSheet(QStringLiteral("color: white"));
            label->setGeometry((i % 5) * 160, (i / 5) * 24, 150, 20);
        }
    }

    QImage picture_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    bool hidden = false;
    bool labels = false;
    for (int i = 1; i < argc; ++i) {
        hidden = hidden || std::strcmp(argv[i], "--hidden") == 0;
        labels = labels || std::strcmp(argv[i], "--labels") == 0;
    }
    BareWindow window(labels);
    if (!hidden)
        window.show();
    return application.exec();
}
