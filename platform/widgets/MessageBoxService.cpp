/*
 * Shows text in a modal QMessageBox, blocking until it closes. ShowMessage goes through the
 * application's message service with an empty caption, which this box replaces with the
 * application's title.
 */
#include "MessageBoxService.h"

#include "AnsiText.h"
#include "Application.h"

#include <QMessageBox>

void QtMessageBoxService::Show(const std::string& text, const std::string& caption, bool error) {
    const QString title = FromAnsi(caption.empty() ? Application->Title() : caption);
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::NoIcon, title, FromAnsi(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ShowMessage(const std::string& text) {
    Application->Messages().Show(text, std::string(), false);
}
