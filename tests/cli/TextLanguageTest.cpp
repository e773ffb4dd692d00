/*
 * Runs the command under different locale variables and checks which language its text takes, and
 * that JSON and CSV do not change with them. The environment belongs to the whole process, so the
 * fixture saves and clears the caller's settings before each test and puts them back afterwards.
 * In between, a test calls Locale first and Run second, and reads out before the next Run replaces
 * it.
 */
#include "AlmanacRun.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <string>

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// The command with the environment's locale settings of a test, and none of the caller's.
class AlmanacLanguage : public AlmanacRun {
protected:
    void SetUp() override {
        AlmanacRun::SetUp();
        // The values are copied into strings before Locale clears the variables, since a pointer
        // from getenv may not outlive a change to the environment.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
            if (const char* value = std::getenv(name))
                saved.push_back({name, value});
        Locale(nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        // Clearing first matters for variables the caller did not have: they are not in saved, so
        // nothing else would remove what a test set.
        Locale(nullptr, nullptr, nullptr);
        for (const auto& [name, value] : saved)
            setenv(name.c_str(), value.c_str(), 1);
        AlmanacRun::TearDown();
    }
    // A null value removes the variable, which setenv cannot do.
    static void Set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // All four variables are set or removed on each call, so nothing carries over from an earlier
    // case. LC_MESSAGES is removed because it would take precedence over LANG.
    static void Locale(const char* lang, const char* all, const char* language) {
        Set("LANG", lang);
        Set("LC_ALL", all);
        Set("LANGUAGE", language);
        unsetenv("LC_MESSAGES");
    }

    std::vector<std::pair<std::string, std::string>> saved;
};

// The date must stay at index 1, where a test replaces it to get another day.
const std::vector<std::string> kFullMoonDay = {"day", "2027-01-22", "--lat", "59.33", "--lon", "18.06", "--zone", "1",
                                               "--holidays", "BY"};

TEST_F(AlmanacLanguage, TextFollowsAShippedLanguageOfTheLocale) {
    // de_AT shows that the language alone decides, not the country, and the Swedish case that
    // LC_ALL wins over LANG.
    const struct {
        const char *Lang, *All, *Language;
        std::string Place, Phase, Season;
    } cases[] = {
        {"de_DE.UTF-8", nullptr, nullptr, "Ort ", "Vollmond", "Winter"},
        {"de_AT.UTF-8", nullptr, nullptr, "Ort ", "Vollmond", "Winter"},
        {"en_US.UTF-8", "sv_SE.UTF-8", nullptr, "Plats ", "fullm\xC3\xA5ne", "vinter"},
        // LANGUAGE lists the languages in the order wanted; a language not shipped is passed over.
        {"de_DE.UTF-8", nullptr, "it:fr", "Lieu ", "pleine lune", "hiver"},
        {"es_ES.UTF-8", nullptr, nullptr, "Lugar ", "luna llena", "invierno"},
        // English, a language not shipped, and C speak the source's English; C ignores LANGUAGE.
        {"en_GB.UTF-8", nullptr, "en:de", "Place ", "full moon", "winter"},
        {"ja_JP.UTF-8", nullptr, nullptr, "Place ", "full moon", "winter"},
        {"C.UTF-8", nullptr, "de", "Place ", "full moon", "winter"},
    };
    for (const auto& c : cases) {
        // The cases share one process, so the command has to read the locale anew on each run.
        Locale(c.Lang, c.All, c.Language);
        ASSERT_EQ(Run(kFullMoonDay), 0) << err.str();
        const std::string text = out.str();
        EXPECT_THAT(text, StartsWith(c.Place)) << c.Lang;
        EXPECT_THAT(text, HasSubstr(c.Phase)) << c.Lang;
        // The match is case-sensitive, so the English "winter" cannot pass for the German
        // "Winter".
        EXPECT_THAT(text, HasSubstr(" " + c.Season + "\n")) << c.Lang;
        // The decimal point stays in every language, even where a comma is usual.
        EXPECT_THAT(text, HasSubstr("59.3300\xC2\xB0N")) << c.Lang;
    }
}

TEST_F(AlmanacLanguage, GermanTextAlignsItsLabelsAndTranslatesTheMonthTable) {
    Locale("de_DE.UTF-8", nullptr, nullptr);
    ASSERT_EQ(Run(kFullMoonDay), 0);
    // Labels are padded to 12 columns: "Beleuchtet" has 10 letters and 2 spaces, "Angeln" 6 and 6,
    // "Feiertag" 8 and 4.
    EXPECT_THAT(out.str(), HasSubstr("\nBeleuchtet  "));
    EXPECT_THAT(out.str(), HasSubstr("\nAngeln      guter Angeltag\n"));
    // The holidays keep their own, German names.
    std::vector<std::string> epiphany = kFullMoonDay;
    epiphany[1] = "2027-01-06";
    ASSERT_EQ(Run(epiphany), 0);
    EXPECT_THAT(out.str(), HasSubstr("\nFeiertag    Heilige 3 K\xC3\xB6nige (gesetzlicher Feiertag)\n"));
    ASSERT_EQ(Run({"month", "2027-01", "--lat", "59.33", "--lon", "18.06", "--zone", "1"}), 0);
    EXPECT_THAT(out.str(), HasSubstr("\nJanuar 2027: Neumond "));
    EXPECT_THAT(out.str(), HasSubstr("\nDatum "));
}

TEST_F(AlmanacLanguage, JsonAndCsvStayEnglishWhateverTheLocale) {
    Locale("de_DE.UTF-8", nullptr, nullptr);
    std::vector<std::string> json = kFullMoonDay, csv = kFullMoonDay;
    json.insert(json.end(), {"--format", "json"});
    csv.insert(csv.end(), {"--format", "csv"});
    ASSERT_EQ(Run(json), 0);
    const std::string german = out.str();
    // The C locale gives the English reference, and the whole output must match it byte for byte.
    Locale("C.UTF-8", nullptr, nullptr);
    ASSERT_EQ(Run(json), 0);
    EXPECT_EQ(german, out.str());
    // Equal outputs could both be German, which this rules out.
    EXPECT_THAT(german, HasSubstr("\"phase\":\"full moon\""));
    Locale("de_DE.UTF-8", nullptr, nullptr);
    ASSERT_EQ(Run(csv), 0);
    const std::string germanCsv = out.str();
    Locale("C.UTF-8", nullptr, nullptr);
    ASSERT_EQ(Run(csv), 0);
    EXPECT_EQ(germanCsv, out.str());
}

} // namespace
