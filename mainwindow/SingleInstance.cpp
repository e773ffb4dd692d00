#include "SingleInstance.h"

#include "InstanceService.h"

TInstanceStart ClaimOrHandOver(InstanceService& instance, TStartWindow window) {
    // A running copy may end between finding it and asking it (its own relaunch, or the user
    // closing it): its name is then free for the next try.
    constexpr int kTries = 2;
    for (int i = 0; i < kTries; ++i) {
        if (instance.Claim())
            return TInstanceStart::Run;
        if (window == TStartWindow::Hidden || instance.ActivateRunningCopy())
            return TInstanceStart::HandedOver;
    }
    return TInstanceStart::NotAnswering;
}
