#pragma once

#include <string>

// Shows a modal message with an OK button and waits until the user closes it. Texts are 8-bit
// Windows-1252.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // An empty caption stands for the application's title (Application->Title()); error adds the
    // error icon.
    virtual void Show(const std::string& text, const std::string& caption, bool error) = 0;
};

// A modal box on the screen.
class QtMessageBoxService : public MessageBoxService {
public:
    void Show(const std::string& text, const std::string& caption, bool error) override;
};

// Shows text with the application's title and an OK button.
void ShowMessage(const std::string& text);
