#pragma once

#include <string>

// The desktop entry that starts the program hidden in the notification area when the session
// starts: the command "nivara" (found along PATH; the desktop skips the entry when it is not
// installed) with its start-hidden option.
std::string AutostartEntryText();

// Writes the session's autostart entry (AutostartEntryPath) when startHidden, making its folder,
// and removes it otherwise. Raises EFCreateError when the entry cannot be written or removed.
void UpdateAutostartEntry(bool startHidden);
