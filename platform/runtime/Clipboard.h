#pragma once

#include <string>

// The clipboard's text. Texts are 8-bit Windows-1252.
class TClipboard {
public:
    virtual ~TClipboard() = default;
    // Empty when the clipboard holds no text.
    virtual std::string GetAsText() const = 0;
    virtual void SetAsText(const std::string& text) = 0;
};
