/*
 * Holds the sky data cache and its prefetch to exact equality with ComputeSkyData, and pins down
 * what TDailyMinima and TRecentResults keep and when they compute again. One list of requests,
 * kSession, drives the comparisons: a helper replays it through a single cache, first Precise and
 * then Classic, while the prefetch tests hand over the same days beforehand at another clock time
 * and look them up later. A prefetch reaches the caches through a static pointer, so a guard
 * object sets it and clears it again before the prefetch is destroyed.
 */
#include "AstroDataCache.h"

#include "DailyMinima.h"
#include "Exceptions.h"
#include "RecentResults.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// No tolerance is given, because a kept result has to be the very number the computation returns.
// The EXPECT_ checks carry on after a failure, so one run shows every field that differs.
void ExpectSame(const TMoonData& a, const TMoonData& b) {
    EXPECT_EQ(a.DistanceKm, b.DistanceKm);
    EXPECT_EQ(a.Fraction, b.Fraction);
    EXPECT_EQ(a.Trend, b.Trend);
    EXPECT_EQ(a.RiseTime, b.RiseTime);
    EXPECT_EQ(a.SetTime, b.SetTime);
    EXPECT_EQ(a.TransitTime, b.TransitTime);
    EXPECT_EQ(a.HasRise, b.HasRise);
    EXPECT_EQ(a.HasSet, b.HasSet);
    EXPECT_EQ(a.HasTransit, b.HasTransit);
    EXPECT_EQ(a.AllDay, b.AllDay);
}

void ExpectSame(const TSunData& a, const TSunData& b) {
    EXPECT_EQ(a.DistanceKm, b.DistanceKm);
    EXPECT_EQ(a.RiseTime, b.RiseTime);
    EXPECT_EQ(a.SetTime, b.SetTime);
    EXPECT_EQ(a.TransitTime, b.TransitTime);
    EXPECT_EQ(a.HasRise, b.HasRise);
    EXPECT_EQ(a.HasSet, b.HasSet);
    EXPECT_EQ(a.HasTransit, b.HasTransit);
    EXPECT_EQ(a.AllDay, b.AllDay);
}

// The date carries day and clock time together, the zone is in hours added to UT, and longitudes
// count positive to the west, so -18.07 lies east of Greenwich.
struct Request {
    TDateTime date;
    long double zone, latitude, longitude;
};

// A session of updates as the window makes them: zone 0 and then the chosen zone for each day,
// a click through neighbouring days across a new moon, a place changed a coordinate at a time,
// a jump back to a day seen before, zones of both signs and a latitude of -0.
const std::vector<Request> kSession = {
    {EncodeDate(2024, 1, 10) + 0.25, 0, 59.33L, -18.07L},  {EncodeDate(2024, 1, 10) + 0.25, 1, 59.33L, -18.07L},
    {EncodeDate(2024, 1, 10) + 0.25, 1, 59.33L, -18.07L},  {EncodeDate(2024, 1, 11) + 0.3, 0, 59.33L, -18.07L},
    {EncodeDate(2024, 1, 11) + 0.3, 1, 59.33L, -18.07L},   {EncodeDate(2024, 1, 12) + 0.3, 1, 59.33L, -18.07L},
    {EncodeDate(2024, 1, 12) + 0.3, 1, -33.87L, -18.07L},  {EncodeDate(2024, 1, 12) + 0.3, 1, -33.87L, -151.2L},
    {EncodeDate(2024, 1, 10) + 0.25, 1, 59.33L, -18.07L},  {EncodeDate(2024, 1, 10) + 0.25, -5.5L, 0.0L, 0.0L},
    {EncodeDate(2024, 1, 10) + 0.25, -5.5L, -0.0L, 0.0L},  {EncodeDate(1899, 12, 29) + 0.75, 0, 51.6L, -7.5L},
    {EncodeDate(1899, 12, 30) + 0.75, 0, 51.6L, -7.5L},    {EncodeDate(1899, 12, 30) + 0.75, 0, 51.6L, -7.5L},
};

// The session through one cache by both methods, each answer against the computation's own.
void ExpectTheSessionAsComputed() {
    // One cache serves both passes. The Classic pass therefore meets whatever the Precise pass
    // left behind, and a cache that confused the methods would return the wrong numbers.
    TAstroDataCache cache;
    for (const TSkyMethod method : {TSkyMethod::Precise, TSkyMethod::Classic})
        for (std::size_t i = 0; i < kSession.size(); ++i) {
            const Request& r = kSession[i];
            SCOPED_TRACE(testing::Message() << "request " << i << (method == TSkyMethod::Classic ? " classic" : ""));
            // The cache takes a local day and the computation takes the bare zone hours, so the
            // two must also agree on what a fixed zone means. Request 2 repeats request 1 at once,
            // and request 8 repeats it after other days and places.
            const TSkyData kept = cache.SkyData(r.date, FixedLocalDay(r.date, r.zone), r.latitude, r.longitude, method);
            const TSkyData computed = ComputeSkyData(r.date, r.zone, r.latitude, r.longitude, method);
            ExpectSame(kept.Moon, computed.Moon);
            ExpectSame(kept.Sun, computed.Sun);
        }
}

TEST(AstroDataCache, GivesBitForBitWhatTheComputationGivesThroughASession) {
    ExpectTheSessionAsComputed();
}

TEST(AstroDataCache, AFaultTravelsToTheCallerEveryTime) {
    TAstroDataCache cache;
    const TDateTime date = EncodeDate(2024, 6, 21);
    // The second round matters: a failed computation must leave nothing behind that a later call
    // with the same inputs could return instead of throwing. Both poles are asked, so the two
    // faults also alternate.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(cache.SkyData(date, FixedLocalDay(date, 0), 90, 0, TSkyMethod::Classic), EZeroDivide);
        EXPECT_THROW(cache.SkyData(date, FixedLocalDay(date, 0), -90, 0, TSkyMethod::Classic), EZeroDivide);
    }
}

// The session's inputs at another clock time of their day, as a prefetch started earlier asks.
std::vector<TSkyInputs> EarlierOnTheSameDay(const std::vector<Request>& session) {
    std::vector<TSkyInputs> requests;
    // The clock time becomes 03:00 while the local day still comes from the request's own date. A
    // request for 10 January at 06:00 thus turns into 10 January at 03:00 in the same zone.
    for (const Request& r : session)
        requests.push_back({DatePart(r.date) + 0.125, FixedLocalDay(r.date, r.zone), r.latitude, r.longitude, TSkyMethod::Precise});
    return requests;
}

// Takes the prefetch's data for as long as it lives.
struct AheadOfTime {
    // The pointer is static and the prefetch is not owned here, so the guard must be declared
    // after the prefetch: locals are destroyed in reverse order, and the pointer is cleared first.
    explicit AheadOfTime(TSkyPrefetch& prefetch) { TAstroDataCache::TakeAheadFrom(&prefetch); }
    ~AheadOfTime() { TAstroDataCache::TakeAheadFrom(nullptr); }
};

TEST(SkyPrefetch, GivesBitForBitWhatTheComputationGivesAtAnyClockTimeOfTheDay) {
    // The lookups follow at once and must all succeed, so Find may not report work that is still
    // under way as missing.
    TSkyPrefetch prefetch(EarlierOnTheSameDay(kSession));
    for (std::size_t i = 0; i < kSession.size(); ++i) {
        const Request& r = kSession[i];
        SCOPED_TRACE(testing::Message() << "request " << i);
        const std::optional<TSkyData> ahead =
            prefetch.Find({r.date, FixedLocalDay(r.date, r.zone), r.latitude, r.longitude, TSkyMethod::Precise});
        // The fatal form is needed because the lines below dereference the optional.
        ASSERT_TRUE(ahead.has_value());
        const TSkyData computed = ComputeSkyData(r.date, r.zone, r.latitude, r.longitude, TSkyMethod::Precise);
        ExpectSame(ahead->Moon, computed.Moon);
        ExpectSame(ahead->Sun, computed.Sun);
    }
    // Answered counts lookups, not distinct results: the session has 14 requests but only 11
    // different inputs, and the count must be 14.
    EXPECT_EQ(prefetch.Answered(), static_cast<int>(kSession.size()));
}

TEST(SkyPrefetch, HasNothingForInputsThatNoRequestHas) {
    const TDateTime day = EncodeDate(2024, 1, 10);
    TSkyPrefetch prefetch({{day + 0.5, FixedLocalDay(day + 0.5, 1), 59.33L, -18.07L, TSkyMethod::Precise},
                           {day + 0.5, FixedLocalDay(day + 0.5, 0), 59.33L, 0.0L, TSkyMethod::Precise},
                           {day + 0.5, FixedLocalDay(day + 0.5, 0), 59.33L, -18.07L, TSkyMethod::Classic}});
    // Each of the first six differs from the Precise requests in one respect. The -0.0 entry needs
    // a key that looks at the sign, since == takes 0.0 and -0.0 as equal. The last entry matches a
    // request exactly and still finds nothing, because it is Classic.
    const TSkyInputs others[] = {
        {day - 0.001, FixedLocalDay(day - 0.001, 1), 59.33L, -18.07L, TSkyMethod::Precise}, // the day before
        {day + 1, FixedLocalDay(day + 1, 1), 59.33L, -18.07L, TSkyMethod::Precise},     // the day after
        {day + 0.5, FixedLocalDay(day + 0.5, 2), 59.33L, -18.07L, TSkyMethod::Precise},   // another zone
        {day + 0.5, FixedLocalDay(day + 0.5, 1), 59.34L, -18.07L, TSkyMethod::Precise},   // another place
        {day + 0.5, FixedLocalDay(day + 0.5, 1), 59.33L, -18.07L, TSkyMethod::Classic},   // another method
        {day + 0.5, FixedLocalDay(day + 0.5, 0), 59.33L, -0.0L, TSkyMethod::Precise},     // a zero of the other sign
        {day + 0.5, FixedLocalDay(day + 0.5, 0), 59.33L, -18.07L, TSkyMethod::Classic},   // asked for, but never done ahead
    };
    for (const TSkyInputs& other : others) {
        SCOPED_TRACE(testing::Message() << other.date << " " << other.day.StartHours << " " << other.latitude << " "
                                        << other.longitude << " " << static_cast<int>(other.method));
        EXPECT_FALSE(prefetch.Find(other).has_value());
    }
    EXPECT_EQ(prefetch.Unanswered(), static_cast<int>(std::size(others)));
    // A lookup at 21:36 finds the result requested for noon, which shows that the misses above
    // come from their inputs and not from an empty prefetch.
    EXPECT_TRUE(prefetch.Find({day + 0.9, FixedLocalDay(day + 0.9, 1), 59.33L, -18.07L, TSkyMethod::Precise}).has_value());
}

TEST(SkyPrefetch, ACacheTakesItsDataAndComputesTheRestBitForBitAsWithout) {
    // Every other request of the session done ahead; the first of them at another day.
    std::vector<TSkyInputs> requests = EarlierOnTheSameDay(kSession);
    // Moving a request by a day leaves its real inputs without a result, unless an unmoved twin
    // remains. Request 1 is still covered by request 2, but request 3, 11 January in zone 0, has
    // no twin and must be computed.
    for (std::size_t i = 1; i < requests.size(); i += 2)
        requests[i].date += 1;
    TSkyPrefetch prefetch(requests);
    const AheadOfTime ahead(prefetch);
    ExpectTheSessionAsComputed();
    // Both ways must have been taken, or the comparison would prove only one of them. The counts
    // are bounded only from below, so the test does not depend on how many repeats the cache
    // answers itself.
    EXPECT_GT(prefetch.Answered(), 0);
    EXPECT_GT(prefetch.Unanswered(), 0);
}

TEST(SkyPrefetch, AFaultOnTheWorkerReachesTheCallerWhereItAsks) {
    const TDateTime date = EncodeDate(2024, 6, 21) + 0.5;
    // Far beyond any longitude: the reduction to a turn overflows.
    const long double beyond = 1e15L;
    TSkyPrefetch prefetch({{date, FixedLocalDay(date, 0), 59.33L, beyond, TSkyMethod::Precise}});
    // A request whose computation threw looks like one without a result; Find itself does not
    // throw. The EOverflow appears when the cache is asked for the same inputs below.
    EXPECT_FALSE(prefetch.Find({date, FixedLocalDay(date, 0), 59.33L, beyond, TSkyMethod::Precise}).has_value());
    const AheadOfTime ahead(prefetch);
    TAstroDataCache cache;
    EXPECT_THROW(cache.SkyData(date, FixedLocalDay(date, 0), 59.33L, beyond, TSkyMethod::Precise), EOverflow);
}

TEST(DailyMinima, GivesTheDailyMinimumOfTheUtDayOfAnyClockTime) {
    TDailyMinima minima;
    // One object sees 11 January first, again late in the day, and once more after its neighbours
    // and a jump to March, so values held from another day would show up.
    const TDateTime days[] = {EncodeDate(2024, 1, 11), EncodeDate(2024, 1, 11) + 0.99, EncodeDate(2024, 1, 10) + 0.5,
                              EncodeDate(2024, 1, 12),  EncodeDate(2024, 3, 1),          EncodeDate(2024, 1, 11) + 0.1};
    for (const TDateTime day : days) {
        SCOPED_TRACE(day);
        EXPECT_EQ(minima.Of(day), DailyMinimumFraction(day));
    }
}

TEST(RecentResults, ComputesEachKeyOnceWhileItIsKept) {
    TRecentResults<int, int, 3> recent;
    std::vector<int> computed;
    // The inner function runs only when the key is not held, so the list records the misses in
    // order.
    auto get = [&](int key) {
        return recent.Get(key, [&] {
            computed.push_back(key);
            return key * 10;
        });
    };
    // With room for three, a hit does not renew an entry. Key 1 is read again just before 4
    // arrives, yet 4 replaces it; the next 1 is then computed anew and replaces 2, so 3 is still
    // held at the end. Replacing the least recently used entry would give a different list.
    const struct {
        int key;
        std::vector<int> computedSoFar;
    } steps[] = {
        {1, {1}},          {1, {1}},          {2, {1, 2}},          {3, {1, 2, 3}},
        {1, {1, 2, 3}},    {4, {1, 2, 3, 4}}, {1, {1, 2, 3, 4, 1}}, // 4 replaced the oldest, 1
        {3, {1, 2, 3, 4, 1}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.key);
        EXPECT_EQ(get(step.key), step.key * 10);
        EXPECT_EQ(computed, step.computedSoFar);
    }
}

TEST(RecentResults, AComputationThatThrowsKeepsNothing) {
    TRecentResults<int, int, 2> recent;
    // The return type is spelled out because a lambda that only throws would otherwise be deduced
    // as returning void.
    EXPECT_THROW(recent.Get(1, []() -> int { throw std::runtime_error("fault"); }), std::runtime_error);
    int calls = 0;
    // The first call must compute and give 1, not some leftover of the failed attempt. The second
    // must give the kept 1; computing again would give 2.
    EXPECT_EQ(recent.Get(1, [&] { return ++calls; }), 1);
    EXPECT_EQ(recent.Get(1, [&] { return ++calls; }), 1);
}

} // namespace
