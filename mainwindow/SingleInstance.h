#pragma once

#include "CommandLine.h"

class InstanceService;

enum class TInstanceStart {
    Run,          // this start is the running copy
    HandedOver,   // the copy already running has the start's request: this one ends
    NotAnswering, // a copy runs but does not answer: this one runs beside it
};

// Makes this start the running copy, or hands over to the copy that already runs: asks it to show
// and raise its window, or, for a start that is to keep the window hidden (the session's autostart,
// a hidden relaunch), leaves it as it is.
TInstanceStart ClaimOrHandOver(InstanceService& instance, TStartWindow window);
