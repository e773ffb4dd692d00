/*
 * Passes text between the desktop clipboard and Windows-1252 strings; without a Qt application,
 * reading gives an empty string and writing is dropped.
 */
#include "Clipboard.h"

#include "AnsiText.h"

#include <QClipboard>
#include <QGuiApplication>

std::string QtClipboard::GetAsText() const {
    if (!QGuiApplication::instance())
        return std::string();
    return ToAnsi(QGuiApplication::clipboard()->text());
}

void QtClipboard::SetAsText(const std::string& text) {
    if (QGuiApplication::instance())
        QGuiApplication::clipboard()->setText(FromAnsi(text));
}
