#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// The program's texts in the user's language. A text is written in English where it is used and
// looked up by its context (the part of the program it belongs to) and that English text; Qt's
// translation tools read both from the calls below (see translations/README.md). Texts are
// Windows-1252, the English ones ASCII.

// Marks a text in a table for the translation tools without translating it; Translate it where it
// is shown, with the same context.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

// Where the translations come from: the program's main() gives one (TServices::translations), and
// without one every text stays English.
class TranslationCatalogue {
public:
    virtual ~TranslationCatalogue() = default;
    // The translation of text, as its length variants, the full one first and shorter ones after it
    // for a place too narrow for it; empty when the catalogue has none. disambiguation: what tells
    // two uses of the same English text apart, or nullptr; n: the count of a text with "%n" (the
    // form for it is chosen), else -1. "%n" itself is left in.
    virtual std::vector<std::string> Find(const char* context, const char* text, const char* disambiguation,
                                          int n) const = 0;
};

// The text in the user's language, or text itself; with n >= 0 its "%n" is replaced by n.
std::string Translate(const char* context, const char* text, const char* disambiguation = nullptr, int n = -1);
// Every length variant of it, the full one first; at least one.
std::vector<std::string> TranslateVariants(const char* context, const char* text,
                                           const char* disambiguation = nullptr);

// The pattern with "%1" ... "%9" replaced by the arguments, as translated texts put their parts
// in the order their language needs.
std::string FormatText(const std::string& pattern, std::initializer_list<std::string> arguments);

// The languages the user asks for, most wanted first, each as "de_DE" and then "de": from
// LANGUAGE (a list, "sv:de") unless the locale of messages (LC_ALL, LC_MESSAGES, LANG, the first
// set) is C or POSIX, else from that locale; empty for C, POSIX or none, which is English.
std::vector<std::string> UserLanguages();
