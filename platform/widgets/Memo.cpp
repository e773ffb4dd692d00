#include "Memo.h"

#include "AnsiText.h"
#include "QtControl.h"
#include "Strings.h"

#include <QPlainTextEdit>

TMemo::TMemo(TComponent* AOwner)
    : TWinControl(AOwner, NewWidget<QPlainTextEdit>()), lines_(std::make_unique<TStrings>()) {
    auto* edit = WidgetAs<QPlainTextEdit>();
    edit->setReadOnly(true);
    SetTabStop(true);
    SetAcceptsFocus(true);
    lines_->OnChange = [this, edit](TObject*) { edit->setPlainText(FromAnsi(lines_->Text())); };
    SetBounds(0, 0, 185, 89);
}

TMemo::~TMemo() {
    lines_->OnChange = nullptr;
}
