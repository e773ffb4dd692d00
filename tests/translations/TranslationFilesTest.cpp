/*
 * Reads the shipped .ts files as XML and checks that each language is complete and usable in the
 * program. Messages turns a file into a flat list of Message records, and both parameterised tests
 * work on that list: one looks at each translation by itself, the other compares the set of texts
 * with the German file.
 */
#include "Cp1252.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct Message {
    QString Context, Source, Type;
    bool Numerus = false;
    std::vector<QString> Forms; // every form of a count, or the text; each length variant
};

// A variable that is set and not empty wins over the folder compiled in by the macro of the same
// name.
std::string Folder() {
    const char* folder = std::getenv("NIVARA_TRANSLATIONS_DIR");
    return folder && *folder ? folder : NIVARA_TRANSLATIONS_DIR;
}

// The messages of nivara_<language>.ts, as lupdate and the translators leave them.
std::vector<Message> Messages(const std::string& language) {
    QFile file(QString::fromStdString(Folder() + "/nivara_" + language + ".ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    // A context's name comes before its messages, so the last name read belongs to each message
    // that follows. The uses of back() rely on the message element having started before its
    // source and translation.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.push_back({context, {}, {}, xml.attributes().value("numerus") == u"yes", {}});
        } else if (xml.name() == u"source") {
            messages.back().Source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            messages.back().Type = xml.attributes().value("type").toString();
            // A translation with count forms or length variants holds child elements, on which
            // this plain readElementText would raise an error. They are left to the loop, which
            // meets them in the last branch.
            if (xml.attributes().value("variants") != u"yes" && !messages.back().Numerus)
                messages.back().Forms.push_back(xml.readElementText());
        } else if (xml.name() == u"numerusform" || xml.name() == u"lengthvariant") {
            messages.back().Forms.push_back(xml.readElementText(QXmlStreamReader::IncludeChildElements));
        }
    }
    // The reader also reports its end after an error, so without this check a truncated file would
    // pass as a shorter list.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// As a set, so a translation may reorder or repeat them: "%1: lines %2" and "%2 %1 %1" both give
// {%1, %2}.
std::set<QString> Placeholders(const QString& text) {
    std::set<QString> found;
    const QRegularExpression placeholder("%[0-9n]");
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found.insert(match.next().captured());
    return found;
}

// Texts a language writes as English does: names (of places, of signs), words that are the same in
// it, and texts without words.
const std::map<std::string, std::set<QString>> kSameAsEnglish = {
    {"de", {"April", "August", "September", "November", "Phase", "OK", "-10 Hawaii ", "-9  Alaska, Yukon ",
            "-4  Labrador, New Brunswick, Nova Scotia "}},
    {"sv", {"OK", "-10 Hawaii ", "-9  Alaska, Yukon ", "-4  Labrador, New Brunswick, Nova Scotia "}},
    {"fr", {"Date", "Distance", "Phase", "OK", "-9  Alaska, Yukon ", "Cancer", "Latitude", "Longitude"}},
    {"es", {"Aries", "Leo", "Virgo", "Libra"}},
};

class TranslationFiles : public ::testing::TestWithParam<std::string> {};

TEST_P(TranslationFiles, TranslateEveryTextWithItsPlaceholdersAndNoneLeftInEnglish) {
    const std::vector<Message> messages = Messages(GetParam());
    ASSERT_FALSE(messages.empty());
    // Two letters in a row count as a word; a text such as "%1: %2" may therefore equal its
    // source.
    const QRegularExpression word("[A-Za-z]{2}");
    for (const Message& message : messages) {
        const std::string where = GetParam() + " " + message.Context.toStdString() + " \"" +
                                  message.Source.toStdString() + "\"";
        // Unfinished (new or changed in the sources), vanished or obsolete.
        EXPECT_EQ(message.Type, "") << where;
        ASSERT_FALSE(message.Forms.empty()) << where;
        // Two forms of a count in each of these languages, as in English.
        if (message.Numerus) {
            EXPECT_EQ(message.Forms.size(), 2u) << where;
        }
        for (const QString& form : message.Forms) {
            EXPECT_FALSE(form.trimmed().isEmpty()) << where;
            EXPECT_EQ(Placeholders(form), Placeholders(message.Source)) << where << ": " << form.toStdString();
            if (form == message.Source && message.Source.contains(word)) {
                // at() throws for a language without an entry, so a language added to the suite
                // needs one as soon as one of its texts equals the English.
                EXPECT_TRUE(kSameAsEnglish.at(GetParam()).count(message.Source)) << where << " is left in English";
            }
            // The program's texts are Windows-1252: no character of the translation may be lost.
            EXPECT_EQ(Utf8ToCp1252(form.toStdString()).find('?') == std::string::npos, !form.contains('?'))
                << where << ": " << form.toStdString();
        }
    }
}

TEST_P(TranslationFiles, HoldTheSameTextsAsEveryOtherLanguage) {
    // Context and source together identify a text, since the same words can stand in several
    // contexts.
    std::set<std::pair<QString, QString>> these, german;
    for (const Message& message : Messages(GetParam()))
        these.insert({message.Context, message.Source});
    for (const Message& message : Messages("de"))
        german.insert({message.Context, message.Source});
    EXPECT_EQ(these, german);
}

// The language becomes the end of the test's name, so a failure shows which file it concerns.
INSTANTIATE_TEST_SUITE_P(Shipped, TranslationFiles, ::testing::Values("de", "sv", "fr", "es"),
                         [](const auto& info) { return info.param; });

} // namespace
