#pragma once

#include <string>
#include <vector>

// Buttons and icon of a message box, combined with |, as on Windows.
inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_OKCANCEL = 0x01;
inline constexpr unsigned MB_YESNOCANCEL = 0x03;
inline constexpr unsigned MB_YESNO = 0x04;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;

// The button the user chose.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Shows a modal message and waits for the user's answer. Texts are 8-bit Windows-1252.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // An empty caption stands for the application's title (Application->Title()). Returns IDOK, IDCANCEL,
    // IDYES or IDNO.
    virtual int Show(const std::string& text, const std::string& caption, unsigned flags) = 0;
};

// A modal box on the screen.
class QtMessageBoxService : public MessageBoxService {
public:
    int Show(const std::string& text, const std::string& caption, unsigned flags) override;
};

// Shows text with caption and flags through the application's service; returns the chosen button.
int MessageBox(const std::string& text, const std::string& caption, unsigned flags);
// Shows text with the application's title and an OK button.
void ShowMessage(const std::string& text);
