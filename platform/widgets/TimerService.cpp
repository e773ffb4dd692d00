#include "TimerService.h"

#include "NativeWidget.h"

#include <QTimer>

#include <map>
#include <set>

namespace {

std::set<const TimerService*>& Existing() {
    static std::set<const TimerService*> existing;
    return existing;
}

// The window system's timers.
class QtTimerService : public TimerService {
public:
    int StartTimer(int intervalMs, std::function<void()> onTimer) override {
        EnsureQtApplication();
        const int id = ++lastId_;
        auto* timer = new QTimer();
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(intervalMs < 1 ? 1 : intervalMs);
        QObject::connect(timer, &QTimer::timeout, [onTimer = std::move(onTimer)] { Guarded(onTimer); });
        timers_[id] = timer;
        timer->start();
        return id;
    }

    void StopTimer(int id) override {
        const auto found = timers_.find(id);
        if (found == timers_.end())
            return;
        // The timer may be the one whose tick is running.
        found->second->stop();
        found->second->deleteLater();
        timers_.erase(found);
    }

private:
    std::map<int, QTimer*> timers_;
    int lastId_ = 0;
};

TimerService* installed = nullptr;

} // namespace

TimerService::TimerService() {
    Existing().insert(this);
}

TimerService::~TimerService() {
    Existing().erase(this);
}

bool TimerServiceExists(const TimerService* service) {
    return Existing().count(service) != 0;
}

TimerService& CurrentTimerService() {
    static QtTimerService* windowSystem = new QtTimerService();
    return installed ? *installed : *windowSystem;
}

void SetTimerService(TimerService* service) {
    installed = service;
}
