// Preloaded into a Qt program by the start-up benchmark (LD_PRELOAD). When the first paint has
// reached the window it appends to $NIVARA_PROBE_OUT the milliseconds since $NIVARA_PROBE_START
// (nanoseconds of the real-time clock, taken just before the program was started) and the
// milliseconds of CPU the main thread has used since the program started, which vary far less
// with the load and clock speed of a shared machine; and, when
// $NIVARA_PROBE_EXIT is set, ends the program at once. With $NIVARA_PROBE_PAINTS it appends a line
// to that file for every paint of a widget: milliseconds, the widget's class, the painted area in
// pixels and its bounding rectangle.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPaintEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void Report() {
    const char* out = std::getenv("NIVARA_PROBE_OUT");
    const char* start = std::getenv("NIVARA_PROBE_START");
    if (out && start) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const double nanoseconds = now.tv_sec * 1e9 + now.tv_nsec - std::strtod(start, nullptr);
        timespec used{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
        if (FILE* file = std::fopen(out, "a")) {
            std::fprintf(file, "%.2f %.2f\n", nanoseconds / 1e6, (used.tv_sec * 1e9 + used.tv_nsec) / 1e6);
            std::fclose(file);
        }
    }
    if (std::getenv("NIVARA_PROBE_EXIT"))
        std::_Exit(0);
}

void LogPaint(FILE* log, const QElapsedTimer& clock, QObject* widget, const QPaintEvent& paint) {
    qint64 area = 0;
    for (const QRect& r : paint.region())
        area += static_cast<qint64>(r.width()) * r.height();
    const QRect box = paint.region().boundingRect();
    std::fprintf(log, "%lld %s %lld %dx%d+%d+%d\n", static_cast<long long>(clock.elapsed()),
                 widget->metaObject()->className(), static_cast<long long>(area), box.width(), box.height(), box.x(),
                 box.y());
    std::fflush(log);
}

class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe() {
        if (const char* path = std::getenv("NIVARA_PROBE_PAINTS"))
            paints_ = std::fopen(path, "a");
        clock_.start();
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        if (paints_)
            LogPaint(paints_, clock_, object, static_cast<QPaintEvent&>(*event));
        if (!seen_) {
            seen_ = true;
            // Runs once the paint that is under way has been flushed to the window.
            QTimer::singleShot(0, Report);
        }
        return false;
    }

private:
    bool seen_ = false;
    FILE* paints_ = nullptr;
    QElapsedTimer clock_;
};

void Install() {
    QCoreApplication::instance()->installEventFilter(new FirstPaintProbe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
