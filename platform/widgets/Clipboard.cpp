#include "Clipboard.h"

#include "AnsiText.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

TClipboard* installed = nullptr;

} // namespace

std::string QtClipboard::GetAsText() const {
    if (!QGuiApplication::instance())
        return std::string();
    return ToAnsi(QGuiApplication::clipboard()->text());
}

void QtClipboard::SetAsText(const std::string& text) {
    if (QGuiApplication::instance())
        QGuiApplication::clipboard()->setText(FromAnsi(text));
}

TClipboard& Clipboard() {
    static QtClipboard desktop;
    return installed ? *installed : desktop;
}

void SetClipboard(TClipboard* clipboard) {
    installed = clipboard;
}
