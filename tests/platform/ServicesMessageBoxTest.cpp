#include "Application.h"
#include "Exceptions.h"
#include "LiveServices.h"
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

TEST(RecordingMessageBox, RecordsTextsCaptionsAndTheErrorIcon) {
    RecordingMessageBoxService boxes;
    SetMessageBoxService(&boxes);
    const std::string title = Application->Title();
    Application->SetTitle("Nivara");
    Application->ShowException(Exception("Overwrite?"));
    Application->SetTitle(title);
    SetMessageBoxService(nullptr);

    ASSERT_EQ(1u, boxes.Entries().size());
    EXPECT_EQ("Overwrite?", boxes.Entries()[0].Text);
    EXPECT_EQ("Nivara", boxes.Entries()[0].Caption);
    EXPECT_TRUE(boxes.Entries()[0].Error);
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
        EXPECT_FALSE(entry.Error);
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

TEST(QtMessageBox, ShowsAModalBoxWithTheTextsAnOkButtonAndTheIcon) {
    EnsureQtApplication();
    QtMessageBoxService desktop;
    SetMessageBoxService(&desktop);
    const std::string title = Application->Title();
    Application->SetTitle("Nivara 3.3 - the Southern Hemisphere");
    const struct {
        std::string Text;
        std::string Caption;
        bool Error;
        const char* Title;
        const char* Shown;
        QMessageBox::Icon Icon;
    } cases[] = {
        {"Settings saved", "", false, "Nivara 3.3 - the Southern Hemisphere", "Settings saved",
         QMessageBox::NoIcon},
        {"59\xB0N <b>", "Nivara", false, "Nivara", "59\u00B0N <b>", QMessageBox::NoIcon},
        {"Day error, please choose day manually", "x", true, "x", "Day error, please choose day manually",
         QMessageBox::Critical},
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
                box->button(QMessageBox::Ok)->click();
            },
            Qt::QueuedConnection);
        desktop.Show(c.Text, c.Caption, c.Error);
        ASSERT_TRUE(found) << c.Text;
        EXPECT_TRUE(seen.Modal);
        EXPECT_EQ(seen.Title, QString::fromUtf8(c.Title));
        EXPECT_EQ(seen.Text, QString::fromUtf8(c.Shown));
        EXPECT_EQ(seen.Format, Qt::PlainText); // never read as markup
        EXPECT_EQ(seen.Icon, c.Icon) << c.Text;
        EXPECT_EQ(seen.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok)) << c.Text;
    }
    Application->SetTitle(title);
    SetMessageBoxService(nullptr);
}

} // namespace
