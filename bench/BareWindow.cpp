// The anchor of the start-up, memory and idle benchmarks: a bare Qt window of the program's size
// with a 100 ms and a 300 ms timer, each repainting one picture. "--hidden" starts it hidden.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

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
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }

private:
    QImage picture_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    BareWindow window;
    if (!(argc > 1 && std::strcmp(argv[1], "--hidden") == 0))
        window.show();
    return application.exec();
}
