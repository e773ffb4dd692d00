#pragma once

// The eight named phases of the Moon, as running text ("waxing gibbous") and as emoji.
enum class TPhaseName {
    NewMoon,
    WaxingCrescent,
    FirstQuarter,
    WaxingGibbous,
    FullMoon,
    WaningGibbous,
    LastQuarter,
    WaningCrescent,
};

const char* PhaseNameText(TPhaseName phase);
const char* PhaseNameEmoji(TPhaseName phase);
// The phase that a photograph slot 1..31 of the mean cycle shows: 1 new, 9 and 25 the quarters,
// 16 and 17 full.
TPhaseName PhaseNameOfSlot(int slot);
