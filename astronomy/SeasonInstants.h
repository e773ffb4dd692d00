#pragma once

#include "DateTime.h"

#include <cstdint>

// The UT instant of an equinox or solstice: the dynamical-time instant of EquinoxOrSolstice's
// method less Delta T. kind 0 = December solstice, 1 = March equinox, 2 = June solstice,
// 3 = September equinox. Meant for 1600-2999; 0 before 1582-10-15; years outside -1000..3000
// raise E_OutOfAlgorithRange.
TDateTime SeasonInstant(int year, std::uint8_t kind);
