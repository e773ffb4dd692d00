#pragma once

#include "AstroData.h"
#include "DailyMinima.h"

#include <future>
#include <optional>
#include <vector>

// The arguments of one ComputeSkyData call.
struct TSkyInputs {
    TDateTime date = 0;        // UT date-time, clock time included
    TLocalDay day;             // date's day in the zone
    long double latitude = 0;  // degrees, north positive
    long double longitude = 0; // degrees, WEST positive
    TSkyMethod method = TSkyMethod::Precise;
    // Equal values, zeros of the same sign included.
    bool operator==(const TSkyInputs& other) const;
    // The same but for the clock time of date.
    bool SameDayAs(const TSkyInputs& other) const;
};

// The Precise sky data of a few days, zones and places that are about to be asked for, computed
// on another thread meanwhile. The worker runs nothing but the astronomy, which keeps no state.
class TSkyPrefetch {
public:
    // Starts the worker on requests by the Precise method (any clock time of their day); without
    // a thread to run it, nothing is computed ahead.
    explicit TSkyPrefetch(std::vector<TSkyInputs> requests);
    // Waits for the worker.
    ~TSkyPrefetch();
    TSkyPrefetch(const TSkyPrefetch&) = delete;
    TSkyPrefetch& operator=(const TSkyPrefetch&) = delete;

    // Bit for bit what ComputeSkyData gives for inputs, when a request has their day, zone, place
    // and method, waiting for the worker if it is not done; none otherwise, and none when the
    // worker met a fault there (the caller then meets it itself).
    std::optional<TSkyData> Find(const TSkyInputs& inputs);
    // The daily minima the worker's trends computed.
    TDailyMinima Minima();
    // How many Find calls had an answer and how many had none.
    int Answered() const { return answered_; }
    int Unanswered() const { return unanswered_; }

private:
    struct Results {
        std::vector<std::optional<TSkyData>> sky; // by request
        TDailyMinima minima;
    };
    const Results& Wait();

    const std::vector<TSkyInputs> requests_;
    std::future<Results> worker_;
    std::optional<Results> results_;
    int answered_ = 0;
    int unanswered_ = 0;
};
