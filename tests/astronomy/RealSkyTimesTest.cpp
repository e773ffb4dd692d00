// Delta T, the true quarters and the seasons against independent tables.

#include "DeltaT.h"
#include "MoonPhases.h"
#include "RealSky.h"
#include "SeasonInstants.h"

#include <gtest/gtest.h>

namespace {

// A row holds a year and its Delta T in seconds; 1600 to 2999 makes 1400 rows.
TEST(DeltaTTest, WithinOneSecondOfTheTableAtFirstJulyOf1600To2999) {
    const auto rows = ReadTable(NIVARA_TESTDATA_DIR "/real-sky-delta-t.tsv");
    ASSERT_EQ(rows.size(), 1400u);
    std::vector<double> errors;
    for (const auto& row : rows) {
        const Word year = static_cast<Word>(std::stoi(row[0]));
        const double error =
            std::fabs(static_cast<double>(DeltaTOfDate(EncodeDate(year, 7, 1))) - std::stod(row[1]));
        EXPECT_LE(error, 1.0) << year;
        errors.push_back(error);
    }
    PrintFigures("Delta T", FiguresOf(errors));
}

// The step back of 1e-9 year is about 0.03 s, enough to land in the earlier piece while Delta T
// itself hardly changes, so the difference is the jump between the pieces.
TEST(DeltaTTest, PolynomialsMeetAtTheirBoundaries) {
    // Each boundary joins two pieces; a mistyped coefficient shows as a jump.
    for (long double year :
         {1700.0L, 1800.0L, 1860.0L, 1900.0L, 1920.0L, 1941.0L, 1961.0L, 1986.0L, 2005.0L, 2050.0L, 2150.0L})
        EXPECT_NEAR(static_cast<double>(DeltaTOfYear(year - 1e-9L)), static_cast<double>(DeltaTOfYear(year)),
                    1.0)
            << static_cast<double>(year);
}

TEST(DeltaTTest, TerrestrialTimeAddsDeltaT) {
    const TDateTime ut = EncodeDate(2024, 6, 21);
    // Date values count days, hence the factor 86400. A double holding a 2024 date resolves about
    // 6e-7 s, so the tolerance is little more than one step.
    EXPECT_NEAR(static_cast<double>((TerrestrialTime(ut) - ut) * 86400),
                static_cast<double>(DeltaTOfDate(ut)), 1e-6);
}

// Loads the table and computes the same span once for the whole suite; the tests just read the two
// lists. They are compared index by index, so one quarter too many or too few would shift all
// later pairs, and the sizes are asserted equal first.
class RealQuartersTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const auto& row : ReadTable(NIVARA_TESTDATA_DIR "/real-sky-quarters.tsv"))
            real_.push_back({static_cast<TMoonQuarter>(std::stoi(row[0])), ParseIsoUtc(row[1])});
        // The span must be that of the table: 201 years of about 12.37 lunations with four
        // quarters each give some 9940 events.
        ours_ = MoonPhasesBetween(EncodeDate(1900, 1, 1), EncodeDate(2101, 1, 1));
    }
    static std::vector<TMoonPhaseEvent> real_;
    static std::vector<TMoonPhaseEvent> ours_;
};

std::vector<TMoonPhaseEvent> RealQuartersTest::real_;
std::vector<TMoonPhaseEvent> RealQuartersTest::ours_;

TEST_F(RealQuartersTest, EveryQuarterOnceAndWithinHalfAMinute) {
    ASSERT_GT(real_.size(), 9900u);
    ASSERT_EQ(ours_.size(), real_.size());
    std::vector<double> errors;
    for (std::size_t i = 0; i < real_.size(); ++i) {
        // Stops at the first wrong quarter, since the pairs after it would be out of step and
        // their errors meaningless.
        ASSERT_EQ(ours_[i].Quarter, real_[i].Quarter) << i;
        errors.push_back(std::fabs(ours_[i].Instant - real_[i].Instant) * 86400);
    }
    const ErrorFigures f = FiguresOf(errors);
    PrintFigures("Moon quarters", f);
    EXPECT_LE(f.p95, 15.0);
    EXPECT_LE(f.worst, 30.0);
}

TEST_F(RealQuartersTest, EveryQuarterOnItsDateInUtcAndFiveZones) {
    // An instant within a few seconds of midnight has no knowable date (Delta T alone is uncertain
    // by more than that) and may fall on either side; one of the table's lies 0.03 s after a
    // midnight of UTC+1. Every other quarter must be on its date.
    constexpr double kUndecided = 5.0 / 86400;
    ASSERT_EQ(ours_.size(), real_.size());
    int undecided = 0;
    for (long double zone : {0.0L, -10.0L, 1.0L, 5.5L, 12.0L}) {
        const double shift = static_cast<double>(zone / 24);
        for (std::size_t i = 0; i < real_.size(); ++i) {
            const double local = real_[i].Instant + shift;
            // Whole numbers are local midnights, so this is the distance to the nearest one,
            // before or after.
            if (std::fabs(local - std::round(local)) < kUndecided) {
                ++undecided;
                continue;
            }
            // The floor of a local date value is its day number, so equal floors mean the same
            // calendar date in that zone.
            EXPECT_EQ(std::floor(ours_[i].Instant + shift), std::floor(local))
                << "quarter " << static_cast<int>(real_[i].Quarter) << " of " << real_[i].Instant << " zone "
                << static_cast<double>(zone);
        }
    }
    // Caps the excused cases over all zones together, so that the exemption cannot hide a general
    // disagreement.
    EXPECT_LE(undecided, 5);
}

TEST_F(RealQuartersTest, PhaseInstantOfLunationZeroIsTheNewMoonOfJanuary2000) {
    // Meeus, example 49.a: the new Moon of 2000-01-06 is lunation 0 near 18:14 UT.
    EXPECT_NEAR(MoonPhaseInstant(0, TMoonQuarter::NewMoon), EncodeDate(2000, 1, 6) + (18 + 14 / 60.0) / 24,
                2.0 / 1440);
}

TEST(SeasonInstantTest, WithinFortySecondsOfTheEphemeris1900To2100) {
    const auto rows = ReadTable(NIVARA_TESTDATA_DIR "/real-sky-seasons.tsv");
    ASSERT_EQ(rows.size(), 804u);
    std::vector<double> errors;
    for (const auto& row : rows) {
        const int year = std::stoi(row[0]);
        const auto kind = static_cast<std::uint8_t>(std::stoi(row[1]));
        const double error = std::fabs(SeasonInstant(year, kind) - ParseIsoUtc(row[2])) * 86400;
        EXPECT_LE(error, 40.0) << year << " kind " << int{kind};
        errors.push_back(error);
    }
    PrintFigures("Equinoxes and solstices", FiguresOf(errors));
}

TEST(SeasonInstantTest, IsTheDynamicalInstantLessDeltaT) {
    // Meeus, example 27.a: the June solstice of 1962 at JDE 2437837.39245, Delta T then about 34 s.
    const TDateTime instant = SeasonInstant(1962, 2);
    // 2415018.5 is the Julian Day of date value 0, so this is the book's instant as a date value,
    // 22818.89245, still in dynamical time. Universal time lags it by Delta T, which the
    // difference below recovers in seconds.
    const double tt = 2437837.39245 - 2415018.5;
    EXPECT_NEAR((tt - instant) * 86400, 34.0, 1.5);
}

// 1582 is the year of the reform itself, and the answer is 0.0 rather than an exception.
TEST(SeasonInstantTest, ZeroBeforeTheGregorianReform) {
    EXPECT_EQ(SeasonInstant(1582, 3), 0.0);
}

} // namespace
