#include "Memo.h"

#include "AnsiText.h"
#include "QtControl.h"
#include "Strings.h"

#include <QPlainTextEdit>

namespace {

// The box lays its text out only while it can be seen: a hidden memo (the program's preference
// lines, changed by nearly every click) is a list in memory and nothing more.
class MemoEdit : public QPlainTextEdit {
public:
    void Watch(const TStrings* lines) { lines_ = lines; }
    void Stale() {
        stale_ = true;
        if (isVisible())
            Sync();
    }

protected:
    void showEvent(QShowEvent* event) override {
        Sync();
        QPlainTextEdit::showEvent(event);
    }
    // A new font lays the text out again, and loads the font: only once the box shows.
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange && !isVisible())
            fontStale_ = true;
        else
            QPlainTextEdit::changeEvent(event);
    }

private:
    void Sync() {
        if (fontStale_) {
            QEvent fontChange(QEvent::FontChange);
            QPlainTextEdit::changeEvent(&fontChange);
            fontStale_ = false;
        }
        if (!stale_ || !lines_)
            return;
        stale_ = false;
        setPlainText(FromAnsi(lines_->Text()));
    }

    const TStrings* lines_ = nullptr;
    bool stale_ = false;
    bool fontStale_ = false;
};

} // namespace

TMemo::TMemo(TComponent* AOwner)
    : TWinControl(AOwner, NewWidget<MemoEdit>()), lines_(std::make_unique<TStrings>()) {
    auto* edit = WidgetAs<MemoEdit>();
    edit->setReadOnly(true);
    edit->Watch(lines_.get());
    SetTabStop(true);
    lines_->OnChange = [edit](TObject*) { edit->Stale(); };
    SetBounds(0, 0, 185, 89);
}

TMemo::~TMemo() {
    lines_->OnChange = nullptr;
    WidgetAs<MemoEdit>()->Watch(nullptr);
}
