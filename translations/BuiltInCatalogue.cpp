/*
 * Holds one language's share of the built-in table and looks translations up in it. The
 * constructor picks the language and indexes its messages, and Find builds the same key to reach
 * one and picks the count's form. The map points into the static table, so nothing is copied or
 * freed.
 */
#include "BuiltInCatalogue.h"

namespace {

// The zero bytes keep neighbouring parts apart: "ab" with "c" and "a" with "bc" get different
// keys. A null disambiguation gives the same key as "".
std::string Key(const char* context, const char* text, const char* disambiguation) {
    std::string key = context;
    key += '\0';
    key += text;
    key += '\0';
    key += disambiguation ? disambiguation : "";
    return key;
}

bool Shipped(const std::string& language) {
    for (std::size_t i = 0; i < kBuiltInMessageCount; ++i)
        if (language == kBuiltInMessages[i].Language)
            return true;
    return false;
}

} // namespace

BuiltInCatalogue::BuiltInCatalogue(const std::vector<std::string>& languages) {
    for (const std::string& language : languages) {
        // English needs no table, so it ends the search: {"en_GB", "de"} stays English.
        if (language == "en" || language.rfind("en_", 0) == 0)
            break;
        if (Shipped(language)) {
            language_ = language;
            break;
        }
    }
    for (std::size_t i = 0; i < kBuiltInMessageCount; ++i) {
        const TBuiltInMessage& message = kBuiltInMessages[i];
        if (!language_.empty() && language_ == message.Language)
            messages_[Key(message.Context, message.Source, message.Disambiguation)] = &message;
    }
}

std::vector<std::string> BuiltInCatalogue::Find(const char* context, const char* text,
                                                const char* disambiguation, int n) const {
    const auto found = messages_.find(Key(context, text, disambiguation));
    if (found == messages_.end())
        return {};
    const TBuiltInMessage& message = *found->second;
    std::size_t form = n < 0 ? 0 : CountForm(message.Language, n);
    // Forms a message lacks are null. A text with one form and n = 5 starts at form 1 and falls
    // back to 0.
    while (form > 0 && !message.Forms[form])
        --form;
    return {message.Forms[form]};
}

std::size_t CountForm(const std::string& language, int n) {
    if (language == "fr")
        return n > 1 ? 1 : 0;
    return n == 1 ? 0 : 1;
}
