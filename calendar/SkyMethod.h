#pragma once

// Which computation of the sky the almanac shows.
enum class TSkyMethod {
    // Rise, set and transit of the local day with Delta T and the correction repeated until it
    // settles, quarter days from the true instants, seasons with Delta T: the default.
    Precise,
    // The one-step method of the UT day shifted into the zone, the quarter days of the mean cycle
    // and the seasons without Delta T, as the program first computed them.
    Classic,
};
