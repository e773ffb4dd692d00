#include "MessageBoxService.h"

#include "AnsiText.h"
#include "Application.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon IconOf(unsigned flags) {
    switch (flags & 0xF0) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ButtonsOf(unsigned flags) {
    switch (flags & 0x0F) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

int AnswerOf(int button) {
    switch (button) {
    case QMessageBox::Cancel:
        return IDCANCEL;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return IDOK;
    }
}

} // namespace

int QtMessageBoxService::Show(const std::string& text, const std::string& caption, unsigned flags) {
    const QString title = FromAnsi(caption.empty() ? Application->Title() : caption);
    QMessageBox box(IconOf(flags), title, FromAnsi(text), ButtonsOf(flags));
    box.setTextFormat(Qt::PlainText);
    return AnswerOf(box.exec());
}

int MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    return Application->Messages().Show(text, caption, flags);
}

void ShowMessage(const std::string& text) {
    Application->Messages().Show(text, std::string(), MB_OK);
}
