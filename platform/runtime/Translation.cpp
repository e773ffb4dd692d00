/*
 * Looks texts up in the catalogue held by ProgramServices, falling back to the English text, and
 * fills in counts and arguments. Separately, it derives the wanted languages from the environment.
 */
#include "Translation.h"

#include "Services.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable counts as an empty one, since a std::string must not be built from a null
    // pointer.
    return value ? value : "";
}

// "de_DE.UTF-8@euro" -> "de_DE".
std::string LanguagePart(const std::string& locale) {
    return locale.substr(0, locale.find_first_of(".@"));
}

// The locales whose programs speak their own language, English here.
bool IsPlainLocale(const std::string& locale) {
    const std::string language = LanguagePart(locale);
    return language.empty() || language == "C" || language == "POSIX";
}

void AddLanguage(std::vector<std::string>& languages, const std::string& language) {
    for (const std::string& known : languages)
        if (known == language)
            return;
    languages.push_back(language);
}

} // namespace

std::vector<std::string> TranslateVariants(const char* context, const char* text, const char* disambiguation) {
    std::vector<std::string> variants;
    // The count -1 means no plural form is chosen, and a "%n" in the text stays.
    if (const TranslationCatalogue* catalogue = ProgramServices().translations)
        variants = catalogue->Find(context, text, disambiguation, -1);
    if (variants.empty())
        variants.push_back(text);
    return variants;
}

std::string Translate(const char* context, const char* text, const char* disambiguation, int n) {
    std::vector<std::string> found;
    if (const TranslationCatalogue* catalogue = ProgramServices().translations)
        found = catalogue->Find(context, text, disambiguation, n);
    std::string translated = found.empty() ? std::string(text) : found.front();
    // The digits put in contain no "%n", so searching on from the same place ends. With n = 3, "%n
    // files" becomes "3 files".
    if (n >= 0)
        for (std::size_t at = translated.find("%n"); at != std::string::npos; at = translated.find("%n", at))
            translated.replace(at, 2, std::to_string(n));
    return translated;
}

std::string FormatText(const std::string& pattern, std::initializer_list<std::string> arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // "%1" gives index 0. For "%0" the difference is -1, which wraps to a huge unsigned value,
        // fails the bounds test and leaves the text as it is. Arguments go straight to the output
        // and are not scanned again, so a "%2" inside one stays.
        const std::size_t number = i + 1 < pattern.size() ? static_cast<std::size_t>(pattern[i + 1] - '1') : 9;
        if (pattern[i] == '%' && number < arguments.size()) {
            text += arguments.begin()[number];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::vector<std::string> UserLanguages() {
    std::string messages = Environment("LC_ALL");
    if (messages.empty())
        messages = Environment("LC_MESSAGES");
    if (messages.empty())
        messages = Environment("LANG");
    std::vector<std::string> asked;
    // Checked before LANGUAGE is read, so a plain locale overrides that list.
    if (IsPlainLocale(messages))
        return asked;
    const std::string list = Environment("LANGUAGE");
    if (list.empty()) {
        asked.push_back(messages);
    } else {
        // For "sv:de" the parts start at 0 and 3, then start becomes 6, past the size 5, and the
        // loop ends. Empty parts are skipped.
        for (std::size_t start = 0; start <= list.size();) {
            const std::size_t end = std::min(list.find(':', start), list.size());
            if (end > start)
                asked.push_back(list.substr(start, end - start));
            start = end + 1;
        }
    }
    std::vector<std::string> languages;
    for (const std::string& locale : asked) {
        const std::string language = LanguagePart(locale);
        if (language.empty())
            continue;
        // The order of first appearance is kept: "de_AT:de_DE" gives de_AT, de, de_DE. A name
        // without "_" yields itself twice, and AddLanguage drops the repeat.
        AddLanguage(languages, language);
        AddLanguage(languages, language.substr(0, language.find('_')));
    }
    return languages;
}
