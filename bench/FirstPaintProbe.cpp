// Preloaded into a Qt program by the start-up benchmark (LD_PRELOAD). When the first paint has
// reached the window it appends to $NIVARA_PROBE_OUT the milliseconds since $NIVARA_PROBE_START
// (nanoseconds of the real-time clock, taken just before the program was started) and, when
// $NIVARA_PROBE_EXIT is set, ends the program at once.
#include <QCoreApplication>
#include <QEvent>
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
        if (FILE* file = std::fopen(out, "a")) {
            std::fprintf(file, "%.2f\n", nanoseconds / 1e6);
            std::fclose(file);
        }
    }
    if (std::getenv("NIVARA_PROBE_EXIT"))
        std::_Exit(0);
}

class FirstPaintProbe : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Runs once the paint that is under way has been flushed to the window.
            QTimer::singleShot(0, Report);
        }
        return false;
    }

private:
    bool seen_ = false;
};

void Install() {
    QCoreApplication::instance()->installEventFilter(new FirstPaintProbe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
