/*
 * Checks that messages and exceptions reach the installed message box service with the right text
 * and error mark, and that the Qt service shows them as a proper modal box. The recording service
 * only keeps entries, so its tests read them afterwards. The Qt box blocks its caller, so that
 * test queues its answer before it opens the box.
 */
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

TEST(RecordingMessageBox, RecordsTextsAndTheErrorIcon) {
    RecordingMessageBoxService boxes;
    SetMessageBoxService(&boxes);
    // An exception takes the same way as ShowMessage but sets the error mark; its text arrives
    // without additions.
    Application->ShowException(Exception("Overwrite?"));
    SetMessageBoxService(nullptr);

    ASSERT_EQ(1u, boxes.Entries().size());
    EXPECT_EQ("Overwrite?", boxes.Entries()[0].Text);
    EXPECT_TRUE(boxes.Entries()[0].Error);
    EXPECT_THROW(ShowMessage("Lost"), Exception) << "none given";
}

TEST(RecordingMessageBox, ShowMessageShowsTheTextWithoutTheErrorIcon) {
    RecordingMessageBoxService boxes;
    SetMessageBoxService(&boxes);
    ShowMessage("An error occurred while loading preferences");
    ShowMessage("Settings saved");
    ShowMessage("Temperature \xB0"); // Windows-1252 bytes pass unchanged
    SetMessageBoxService(nullptr);

    EXPECT_EQ((std::vector<std::string>{"An error occurred while loading preferences", "Settings saved",
                                        "Temperature \xB0"}),
              boxes.Texts());
    for (const auto& entry : boxes.Entries())
        EXPECT_FALSE(entry.Error);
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

TEST(QtMessageBox, ShowsAModalBoxWithTheTitleTheTextAnOkButtonAndTheIcon) {
    EnsureQtApplication();
    QtMessageBoxService desktop;
    SetMessageBoxService(&desktop);
    // Application is shared with code outside this test, so its title is kept here and put back at
    // the end.
    const std::string title = Application->Title();
    const struct {
        std::string Text;
        std::string Title; // the application's
        bool Error;
        const char* ShownTitle;
        const char* Shown;
        QMessageBox::Icon Icon;
    } cases[] = {
        {"Settings saved", "Nivara 3.3 - the Southern Hemisphere", false, "Nivara 3.3 - the Southern Hemisphere",
         "Settings saved", QMessageBox::NoIcon},
        {"59\xB0N <b>", "Nivara \xB0", false, "Nivara \u00B0", "59\u00B0N <b>", QMessageBox::NoIcon},
        {"Day error, please choose day manually", "x", true, "x", "Day error, please choose day manually",
         QMessageBox::Critical},
    };
    for (const auto& c : cases) {
        Application->SetTitle(c.Title);
        SeenBox seen;
        // Show does not return until the box is closed, so the call that inspects and answers the
        // box must be in the queue before Show starts.
        bool found = false;
        // Runs inside the box's own message loop, as the user's answer would.
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                // With no box open found stays false, and the assertion after Show reports it.
                if (!box)
                    return;
                found = true;
                // Everything is copied before the click, as the box need not exist any more once
                // Show has returned.
                seen = {box->isModal(), box->windowTitle(),     box->text(),
                        box->icon(),    box->standardButtons(), box->textFormat()};
                // Pressing Ok ends the box's loop and lets Show return.
                box->button(QMessageBox::Ok)->click();
            },
            Qt::QueuedConnection);
        desktop.Show(c.Text, c.Error);
        ASSERT_TRUE(found) << c.Text;
        EXPECT_TRUE(seen.Modal);
        // The input holds the degree sign as the single byte B0, while the expected literals are
        // UTF-8. The comparison therefore also covers the conversion from the program's bytes to
        // Qt's text.
        EXPECT_EQ(seen.Title, QString::fromUtf8(c.ShownTitle));
        EXPECT_EQ(seen.Text, QString::fromUtf8(c.Shown));
        EXPECT_EQ(seen.Format, Qt::PlainText); // never read as markup
        EXPECT_EQ(seen.Icon, c.Icon) << c.Text;
        EXPECT_EQ(seen.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok)) << c.Text;
    }
    Application->SetTitle(title);
    SetMessageBoxService(nullptr);
}

} // namespace
