#pragma once

#include "Translation.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// The translations built into the program from the .ts files (MakeCatalogue writes the table), for
// a program without Qt: the command line's text output.

// The most forms of a count that a shipped language has.
inline constexpr std::size_t kMaxCountForms = 3;

// One translated text: its forms of a count (Forms[0] alone for a text without one), each the
// full length variant; Windows-1252.
struct TBuiltInMessage {
    const char* Language; // "de"
    const char* Context;
    const char* Source;
    const char* Disambiguation; // "" for none
    const char* Forms[kMaxCountForms];
};

// The table: every language's messages.
extern const TBuiltInMessage kBuiltInMessages[];
extern const std::size_t kBuiltInMessageCount;

class BuiltInCatalogue : public TranslationCatalogue {
public:
    // The first of the languages (UserLanguages()) that the table has, else English.
    explicit BuiltInCatalogue(const std::vector<std::string>& languages);
    // "de", or "" for English.
    const std::string& Language() const { return language_; }
    std::vector<std::string> Find(const char* context, const char* text, const char* disambiguation,
                                  int n) const override;

private:
    std::string language_;
    // The chosen language's messages by context, source and disambiguation, each ended by a zero byte.
    std::map<std::string, const TBuiltInMessage*> messages_;
};

// Which of a language's forms a count takes: 0 for "one", 1 for the others (French counts 0 as one).
std::size_t CountForm(const std::string& language, int n);
