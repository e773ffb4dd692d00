/*
 * Computes sky data for expected requests on a worker thread and hands it out when asked. The
 * constructor starts the worker, which fills one result slot per request; Find and Minima collect
 * the results through Wait, which blocks until the worker ends. results_ and the counters have no
 * lock, so the methods belong to one thread.
 */
#include "SkyPrefetch.h"

#include <cmath>
#include <system_error>
#include <utility>

namespace {

// == alone takes 0.0 and -0.0 as equal, so the sign bit is compared too; a NaN equals nothing.
template <class T> bool SameValue(T a, T b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

} // namespace

bool TSkyInputs::operator==(const TSkyInputs& other) const {
    return SameValue(date, other.date) && SameDayAs(other);
}

bool TSkyInputs::SameDayAs(const TSkyInputs& other) const {
    return DatePart(date) == DatePart(other.date) && day == other.day &&
           SameValue(latitude, other.latitude) && SameValue(longitude, other.longitude) &&
           method == other.method;
}

TSkyPrefetch::TSkyPrefetch(std::vector<TSkyInputs> requests) : requests_(std::move(requests)) {
    try {
        worker_ = std::async(std::launch::async, [this] {
            Results results;
            for (const TSkyInputs& r : requests_) {
                std::optional<TSkyData> sky;
                // The Classic method's Moon follows the clock time throughout: nothing to do ahead.
                if (r.method == TSkyMethod::Precise) {
                    try {
                        sky = ComputeSkyData(r.date, r.day, r.latitude, r.longitude, r.method,
                                             results.minima);
                    } catch (...) {
                        // Computed again where it is asked for, which then meets the fault itself.
                    }
                }
                // Pushed even when empty, so that slot i stays the answer to request i.
                results.sky.push_back(sky);
            }
            return results;
        });
    } catch (const std::system_error&) {
        // No thread could be started: an empty Results set now keeps Wait from calling get on a
        // future without a state.
        results_.emplace();
    }
}

TSkyPrefetch::~TSkyPrefetch() {
    if (worker_.valid())
        worker_.wait();
}

const TSkyPrefetch::Results& TSkyPrefetch::Wait() {
    if (!results_) {
        try {
            // get can be called only once, so its value is kept in results_ for later calls.
            results_ = worker_.get();
        } catch (...) {
            // Whatever the worker could not finish is computed where it is asked for.
            results_.emplace();
        }
    }
    return *results_;
}

std::optional<TSkyData> TSkyPrefetch::Find(const TSkyInputs& inputs) {
    for (std::size_t i = 0; i < requests_.size(); ++i) {
        if (requests_[i].SameDayAs(inputs)) {
            const Results& results = Wait();
            if (i < results.sky.size() && results.sky[i]) {
                ++answered_;
                return results.sky[i];
            }
            break;
        }
    }
    ++unanswered_;
    return std::nullopt;
}

TDailyMinima TSkyPrefetch::Minima() {
    return Wait().minima;
}
