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

// The desktop's clipboard.
class QtClipboard : public TClipboard {
public:
    std::string GetAsText() const override;
    void SetAsText(const std::string& text) override;
};

// A clipboard in memory for tests.
class MemoryClipboard : public TClipboard {
public:
    std::string GetAsText() const override { return text_; }
    void SetAsText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

// The installed clipboard (the desktop's until SetClipboard installs another). Not owned.
TClipboard& Clipboard();
// Installs a clipboard (nullptr returns to the desktop's); the caller keeps it alive.
void SetClipboard(TClipboard* clipboard);
