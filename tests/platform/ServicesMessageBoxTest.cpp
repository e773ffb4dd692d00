#include "Application.h"
#include "Exceptions.h"
#include "MessageBoxService.h"
#include "QtControl.h"
#include "TestServices.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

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
    EXPECT_THROW(ShowMessage("Lost"), Exception) << "none given";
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

// What the user saw in the box, and the button pressed.
struct SeenBox {
    bool Modal = false;
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    Qt::TextFormat Format = Qt::AutoText;
};

TEST(QtMessageBox, ShowsAModalBoxWithTheTextsButtonsAndIconAndAnswersWithTheButtonPressed) {
    EnsureQtApplication();
    QtMessageBoxService desktop;
    SetMessageBoxService(&desktop);
    const std::string title = Application->Title();
    Application->SetTitle("Nivara 3.3 - the Southern Hemisphere");
    const struct {
        std::string Text;
        std::string Caption;
        unsigned Flags;
        QMessageBox::StandardButton Press;
        const char* Title;
        const char* Shown;
        QMessageBox::Icon Icon;
        QMessageBox::StandardButtons Buttons;
        int Answer;
    } cases[] = {
        {"Settings saved", "", MB_OK, QMessageBox::Ok, "Nivara 3.3 - the Southern Hemisphere",
         "Settings saved", QMessageBox::NoIcon, QMessageBox::Ok, IDOK},
        {"59\xB0N <b>", "Nivara", MB_YESNO | MB_ICONQUESTION, QMessageBox::No, "Nivara", "59\u00B0N <b>",
         QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, IDNO},
        {"Go on?", "x", MB_YESNOCANCEL | MB_ICONWARNING, QMessageBox::Cancel, "x", "Go on?",
         QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, IDCANCEL},
        {"Go on?", "x", MB_OKCANCEL | MB_ICONERROR, QMessageBox::Ok, "x", "Go on?", QMessageBox::Critical,
         QMessageBox::Ok | QMessageBox::Cancel, IDOK},
        {"Day error, please choose day manually", "x", MB_YESNO | MB_ICONINFORMATION, QMessageBox::Yes, "x",
         "Day error, please choose day manually", QMessageBox::Information,
         QMessageBox::Yes | QMessageBox::No, IDYES},
    };
    for (const auto& c : cases) {
        SeenBox seen;
        bool found = false;
        // Runs inside the box's own message loop, as the user's answer would.
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                found = true;
                seen = {box->isModal(), box->windowTitle(),     box->text(),
                        box->icon(),    box->standardButtons(), box->textFormat()};
                box->button(c.Press)->click();
            },
            Qt::QueuedConnection);
        const int answer = MessageBox(c.Text, c.Caption, c.Flags);
        ASSERT_TRUE(found) << c.Text;
        EXPECT_TRUE(seen.Modal);
        EXPECT_EQ(seen.Title, QString::fromUtf8(c.Title));
        EXPECT_EQ(seen.Text, QString::fromUtf8(c.Shown));
        EXPECT_EQ(seen.Format, Qt::PlainText); // never read as markup
        EXPECT_EQ(seen.Icon, c.Icon) << c.Text;
        EXPECT_EQ(seen.Buttons, c.Buttons) << c.Text;
        EXPECT_EQ(answer, c.Answer) << c.Text;
    }
    Application->SetTitle(title);
    SetMessageBoxService(nullptr);
}

} // namespace
