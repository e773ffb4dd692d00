#include "ControlTesting.h"
#include "LiveServices.h"
#include "MainWindowFixture.h"

#include <gmock/gmock.h>

#include <string>

namespace {

// The window in one of its shipped languages.
class TranslatedWindow : public MainWindow, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        ProgramServices().translations = &catalogue;
    }
    void TearDown() override {
        MainWindow::TearDown();
        ProgramServices().translations = nullptr;
    }

    // Every control of the form and of its panels.
    std::vector<TControl*> AllControls() const {
        std::vector<TControl*> all;
        std::vector<TWinControl*> parents = {form};
        while (!parents.empty()) {
            TWinControl* parent = parents.back();
            parents.pop_back();
            for (TControl* control : ChildControls(parent)) {
                all.push_back(control);
                if (auto* inner = dynamic_cast<TWinControl*>(control))
                    parents.push_back(inner);
            }
        }
        return all;
    }

    const QtTranslationCatalogue catalogue{{GetParam(), GetParam().substr(0, 2)}};
};

TEST_P(TranslatedWindow, EveryTextFitsItsBoxWithTheHelpShownOrNot) {
    ASSERT_EQ(catalogue.Language(), GetParam()); // its file is among the resources
    Start();
    ShowForm(form);
    EXPECT_THAT(TextsBeyondTheirBoxes(form), ::testing::IsEmpty());
    form->ButtonHelpknappClick(nullptr);
    EXPECT_THAT(TextsBeyondTheirBoxes(form), ::testing::IsEmpty());
}

TEST_P(TranslatedWindow, AShortenedCaptionGivesItsFullTextAsHintAndToScreenReaders) {
    Start();
    ShowForm(form);
    form->ButtonHelpknappClick(nullptr);
    // The day's times set the headings' hints anew.
    form->CalendarChange(nullptr);
    for (TControl* control : AllControls()) {
        if (control->Caption() == control->FullCaption())
            continue;
        EXPECT_TRUE(control->ShowHint()) << control->Name();
        EXPECT_EQ(control->Hint().substr(0, control->FullCaption().size()), control->FullCaption())
            << control->Name() << ": " << control->Hint();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindow, ::testing::Values("de", "sv", "fr", "es"),
                         [](const auto& info) { return info.param; });

using GermanWindow = TranslatedWindow;

// What the user reads in German: the window's texts, the zone list, the tray's menu and a message.
TEST_P(GermanWindow, SpeaksGerman) {
    Start();
    EXPECT_EQ(form->Caption(), "Nivara 3.3 - die S\xFC" "dhalbkugel");
    EXPECT_EQ(form->Label5->Caption(), "Neumond:");
    EXPECT_EQ(form->Checksommar->Caption(), "Sommerzeit");
    EXPECT_EQ(form->Open1->Caption(), "\xD6" "ffnen");
    EXPECT_EQ(form->ListBox3->Items()->Strings(3), "-9  Alaska, Yukon ");
    EXPECT_EQ(form->ListBox3->Items()->Strings(10), "-2  Kap Verde ");
    form->ButtonSparaClick(nullptr);
    EXPECT_EQ(messages.Texts().back(), "Einstellungen gespeichert");
}

// A German desktop asks for "de_DE" first, which falls back to "de".
INSTANTIATE_TEST_SUITE_P(German, GermanWindow, ::testing::Values("de_DE"));

} // namespace
