#pragma once

#include <string>

// Shows a modal message with an OK button and waits until the user closes it. Texts are 8-bit
// Windows-1252.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // The caption is the application's title; error adds the error icon.
    virtual void Show(const std::string& text, bool error) = 0;
};
