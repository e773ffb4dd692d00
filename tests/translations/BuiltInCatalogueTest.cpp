/*
 * Checks how the user's languages are read from the locale, how a catalogue is chosen from them
 * and how texts come out translated. The locale cases run under an Environment that replaces the
 * process's variables and puts them back, so they do not depend on the machine. The catalogue
 * cases build BuiltInCatalogue from a list of languages directly. The last test goes through
 * Translate, which finds its catalogue by the pointer in ProgramServices, state shared by the
 * process that the fixture clears after the test.
 */
#include "BuiltInCatalogue.h"
#include "Services.h"
#include "Translation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Sets the locale's variables for its lifetime, and clears those it is not given.
class Environment {
public:
    Environment(const char* all, const char* messages, const char* lang, const char* language) {
        // The old values are copied before the first Set, since changing a variable can invalidate
        // what getenv returned.
        for (const char* name : kNames)
            if (const char* value = std::getenv(name))
                saved_.push_back({name, value});
        Set("LC_ALL", all);
        Set("LC_MESSAGES", messages);
        Set("LANG", lang);
        Set("LANGUAGE", language);
    }
    ~Environment() {
        // All four are cleared first, so a variable that did not exist before is gone again and
        // not left empty.
        for (const char* name : kNames)
            unsetenv(name);
        for (const auto& [name, value] : saved_)
            setenv(name.c_str(), value.c_str(), 1);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    // Null removes the variable, while "" sets it to an empty value; the cases below use both for
    // LANG.
    static void Set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    std::vector<std::pair<std::string, std::string>> saved_;
};

using Languages = std::vector<std::string>;

// LC_ALL wins over LC_MESSAGES, and that over LANG. Encoding and modifier are dropped, and the
// bare language follows the one with a country. A LANGUAGE list replaces the locale's own:
// "sv:de_AT::fr" skips the empty item and adds "de" after "de_AT".
TEST(UserLanguages, FollowTheLocaleOfMessagesAndTheLanguageList) {
    const struct {
        const char *All, *Messages, *Lang, *Language;
        Languages Expected;
    } cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", nullptr, {"de_DE", "de"}},
        {nullptr, nullptr, "sv_SE.ISO-8859-1@euro", nullptr, {"sv_SE", "sv"}},
        {"fr_CA.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8", nullptr, {"fr_CA", "fr"}},
        {nullptr, "es_ES.UTF-8", "de_DE.UTF-8", nullptr, {"es_ES", "es"}},
        {nullptr, nullptr, "de_DE.UTF-8", "sv:de_AT::fr", {"sv", "de_AT", "de", "fr"}},
        // The C locale speaks English whatever the list says, as gettext has it.
        {nullptr, nullptr, "C.UTF-8", "de", {}},
        {"POSIX", nullptr, "de_DE.UTF-8", "de", {}},
        {nullptr, nullptr, nullptr, "de", {}},
        {nullptr, nullptr, "", nullptr, {}},
    };
    for (const auto& c : cases) {
        // Made anew in the loop, so each case's variables are undone before the next case sets its
        // own.
        const Environment environment(c.All, c.Messages, c.Lang, c.Language);
        EXPECT_EQ(UserLanguages(), c.Expected) << (c.Lang ? c.Lang : "-") << " " << (c.Language ? c.Language : "-");
    }
}

TEST(FormatText, PutsTheArgumentsWhereTheTranslationWantsThem) {
    EXPECT_EQ(FormatText("%2 %1", {"a", "b"}), "b a");
    EXPECT_EQ(FormatText("%1: %1", {"x"}), "x: x");
    // A number with no argument, and a percent sign, stay as written.
    EXPECT_EQ(FormatText("%1 at 100%, %3", {"lit", "unused"}), "lit at 100%, %3");
    EXPECT_EQ(FormatText("%", {"a"}), "%");
}

// An empty Language means the texts stay in English. English needs no catalogue, so {"en_GB",
// "en", "de"} stops at English although German is shipped.
TEST(BuiltInCatalogue, TakesTheFirstShippedLanguageAndEnglishBeforeAnyLater) {
    const struct {
        Languages Asked;
        std::string Chosen;
    } cases[] = {
        {{"de_AT", "de"}, "de"},
        {{"it_IT", "it", "sv_SE", "sv"}, "sv"},
        {{"en_GB", "en", "de"}, ""},
        {{"ja_JP", "ja"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuiltInCatalogue(c.Asked).Language(), c.Chosen) << c.Chosen;
}

TEST(BuiltInCatalogue, ChoosesTheFormOfACountAsEachLanguageCounts) {
    // French counts zero as one; English, German, Swedish and Spanish only one.
    const struct {
        // Form counts from 0: 0 is the singular, 1 the plural.
        const char* Language;
        int N;
        std::size_t Form;
    } cases[] = {{"fr", 0, 0}, {"fr", 1, 0}, {"fr", 2, 1}, {"de", 0, 1}, {"de", 1, 0},
                 {"de", 2, 1}, {"en", 1, 0}, {"en", 5, 1}, {"sv", 1, 0}, {"es", 3, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(CountForm(c.Language, c.N), c.Form) << c.Language << " " << c.N;
}

// Through the platform's call, as the command's text output asks.
class CatalogueInServices : public ::testing::Test {
protected:
    // Only the address is kept, so the catalogue has to live as long as texts are translated
    // through it.
    void Use(const TranslationCatalogue& catalogue) { ProgramServices().translations = &catalogue; }
    void TearDown() override { ProgramServices().translations = nullptr; }
};

TEST_F(CatalogueInServices, TranslatesTheTextsAndKeepsEnglishAsTheSource) {
    // No catalogue is set yet, so the source text comes back.
    EXPECT_EQ(Translate("AlmanacText", "Place"), "Place");
    const BuiltInCatalogue english({});
    Use(english);
    EXPECT_EQ(Translate("AlmanacText", "Place"), "Place");
    const BuiltInCatalogue german({"de"});
    Use(german);
    EXPECT_EQ(Translate("AlmanacText", "Place"), "Ort");
    EXPECT_EQ(Translate("PhaseNames", "full moon"), "Vollmond");
    EXPECT_EQ(Translate("Preferences", "%1: lines %2 set to their defaults"),
              "%1: Zeilen %2 auf ihre Standardwerte gesetzt");
    // Windows-1252, as every text of the program.
    EXPECT_EQ(Translate("Seasons", "spring"), "Fr\xFChling");
    // A text the catalogue lacks stays English.
    EXPECT_EQ(Translate("AlmanacText", "no such text"), "no such text");
    const BuiltInCatalogue french({"fr"});
    Use(french);
    // The literal is split after \xE9 because "fa" would otherwise be read as more digits of the
    // hex escape.
    EXPECT_EQ(Translate("Preferences", "%1: line %2 set to its default"),
              "%1 : ligne %2 remise \xE0 sa valeur par d\xE9" "faut");
}

} // namespace
