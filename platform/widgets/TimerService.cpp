/*
 * Keeps a set of the living timer services and runs timers on QTimer objects owned by id.
 * Constructor and destructor of the base class maintain the set, so every kind of service is
 * covered.
 */
#include "TimerService.h"

#include "QtControl.h"

#include <QTimer>

#include <set>

namespace {

std::set<const TimerService*>& Existing() {
    static std::set<const TimerService*> existing;
    return existing;
}

} // namespace

TimerService::TimerService() {
    Existing().insert(this);
}

TimerService::~TimerService() {
    Existing().erase(this);
}

// Only compares the address and never dereferences it, so a pointer to a destroyed service may be
// asked about.
bool TimerServiceExists(const TimerService* service) {
    return Existing().count(service) != 0;
}

QtTimerService::~QtTimerService() {
    for (auto& entry : timers_)
        delete entry.second;
}

int QtTimerService::StartTimer(int intervalMs, std::function<void()> onTimer) {
    EnsureQtApplication();
    const int id = ++lastId_;
    auto* timer = new QTimer();
    timer->setTimerType(Qt::PreciseTimer);
    // An interval of 0 would make Qt fire on every pass of the event loop, so 1 ms is the least.
    timer->setInterval(intervalMs < 1 ? 1 : intervalMs);
    QObject::connect(timer, &QTimer::timeout, [onTimer = std::move(onTimer)] { Guarded(onTimer); });
    timers_[id] = timer;
    timer->start();
    return id;
}

void QtTimerService::StopTimer(int id) {
    const auto found = timers_.find(id);
    if (found == timers_.end())
        return;
    // The timer may be the one whose tick is running.
    found->second->stop();
    // Deleting at once would destroy the callback while it runs; deleteLater waits for the event
    // loop.
    found->second->deleteLater();
    timers_.erase(found);
}
