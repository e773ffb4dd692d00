/*
 * Maps the eight phases to their words and emoji, and a picture slot to its phase. Both tables are
 * indexed by the enum's value, so a change to the order of TPhaseName must be made in them too.
 */
#include "PhaseNames.h"

#include "Translation.h"

const char* PhaseNameText(TPhaseName phase) {
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("PhaseNames", "new moon"),       QT_TRANSLATE_NOOP("PhaseNames", "waxing crescent"),
        QT_TRANSLATE_NOOP("PhaseNames", "first quarter"),  QT_TRANSLATE_NOOP("PhaseNames", "waxing gibbous"),
        QT_TRANSLATE_NOOP("PhaseNames", "full moon"),      QT_TRANSLATE_NOOP("PhaseNames", "waning gibbous"),
        QT_TRANSLATE_NOOP("PhaseNames", "last quarter"),   QT_TRANSLATE_NOOP("PhaseNames", "waning crescent")};
    return names[static_cast<int>(phase)];
}

const char* PhaseNameEmoji(TPhaseName phase) {
    static const char* const emoji[] = {"\U0001F311", "\U0001F312", "\U0001F313", "\U0001F314",
                                        "\U0001F315", "\U0001F316", "\U0001F317", "\U0001F318"};
    return emoji[static_cast<int>(phase)];
}

// The tests run upwards, so each bound needs only its upper end: slots 2 to 8 are waxing crescent,
// 10 to 15 waxing gibbous, 18 to 24 waning gibbous, and from 26 on waning crescent.
TPhaseName PhaseNameOfSlot(int slot) {
    if (slot == 1)
        return TPhaseName::NewMoon;
    if (slot < 9)
        return TPhaseName::WaxingCrescent;
    if (slot == 9)
        return TPhaseName::FirstQuarter;
    if (slot < 16)
        return TPhaseName::WaxingGibbous;
    if (slot < 18)
        return TPhaseName::FullMoon;
    if (slot < 25)
        return TPhaseName::WaningGibbous;
    if (slot == 25)
        return TPhaseName::LastQuarter;
    return TPhaseName::WaningCrescent;
}
