#include "MessageBoxService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(RecordingMessageBox, RecordsTextsCaptionsAndFlagsAndAnswersAtOnce) {
    RecordingMessageBoxService boxes(IDNO);
    SetMessageBoxService(&boxes);
    EXPECT_EQ(IDNO, MessageBox("Overwrite?", "Nivara", MB_YESNO | MB_ICONQUESTION));
    boxes.SetAnswer(IDCANCEL);
    EXPECT_EQ(IDCANCEL, MessageBox("Second", "", MB_OKCANCEL));
    SetMessageBoxService(nullptr);

    ASSERT_EQ(2u, boxes.Entries().size());
    EXPECT_EQ("Overwrite?", boxes.Entries()[0].Text);
    EXPECT_EQ("Nivara", boxes.Entries()[0].Caption);
    EXPECT_EQ(MB_YESNO | MB_ICONQUESTION, boxes.Entries()[0].Flags);
    EXPECT_EQ(MB_OKCANCEL, boxes.Entries()[1].Flags);
    EXPECT_NE(&boxes, &CurrentMessageBoxService());
}

TEST(RecordingMessageBox, ShowMessageUsesTheApplicationsTitleAndAnOkButton) {
    RecordingMessageBoxService boxes;
    SetMessageBoxService(&boxes);
    ShowMessage("An error occurred while loading preferences");
    ShowMessage("Settings saved");
    ShowMessage("Temperature \xB0"); // Windows-1252 bytes pass unchanged
    SetMessageBoxService(nullptr);

    EXPECT_EQ((std::vector<std::string>{"An error occurred while loading preferences", "Settings saved",
                                        "Temperature \xB0"}),
              boxes.Texts());
    for (const auto& entry : boxes.Entries()) {
        EXPECT_EQ("", entry.Caption);
        EXPECT_EQ(MB_OK, entry.Flags);
    }
    boxes.Clear();
    EXPECT_TRUE(boxes.Texts().empty());
}

} // namespace
