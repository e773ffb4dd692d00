/*
 * Keeps the addresses of all living services, so that TimerServiceExists can judge a pointer
 * without dereferencing it.
 */
#include "TimerService.h"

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

bool TimerServiceExists(const TimerService* service) {
    return Existing().count(service) != 0;
}
