#include "QtControl.h"

#include "Form.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>

namespace {

constexpr int kMarkWidth = 2;

// The mark around the control that has the keyboard focus: a light line outside a dark one, so that
// it shows on the window's dark sky and on light controls alike. It lies in the window above all its
// controls, so no panel cuts it off (the map fills its panel), and follows the control's moves.
class FocusMark : public QWidget {
public:
    explicit FocusMark(QWidget* window) : QWidget(window) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    void Follow(QWidget* target) {
        if (target_)
            target_->removeEventFilter(this);
        target_ = target;
        if (!target_) {
            hide();
            return;
        }
        target_->installEventFilter(this);
        Place();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            Place();
            break;
        default:
            break;
        }
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), Qt::black);
    }

private:
    void Place() {
        if (!target_ || !target_->isVisible() || target_->window() != parentWidget()) {
            hide();
            return;
        }
        setGeometry(QRect(target_->mapTo(parentWidget(), QPoint(0, 0)), target_->size())
                        .adjusted(-kMarkWidth, -kMarkWidth, kMarkWidth, kMarkWidth));
        setMask(QRegion(rect()) - QRegion(rect().adjusted(kMarkWidth, kMarkWidth, -kMarkWidth, -kMarkWidth)));
        raise();
        show();
    }

    QPointer<QWidget> target_;
};

} // namespace

bool IsFocusMark(const QWidget* widget) {
    return dynamic_cast<const FocusMark*>(widget);
}

void MarkFocus(QWidget* focus) {
    // One mark in each of the program's windows, which goes with it; a message box shows the focus
    // its own way.
    static QPointer<FocusMark> shown;
    QWidget* window = focus ? focus->window() : nullptr;
    FocusMark* mark = nullptr;
    if (window && focus != window && dynamic_cast<const TForm*>(TControlAccess::ControlOf(window))) {
        for (QObject* child : window->children())
            if (auto* found = dynamic_cast<FocusMark*>(child))
                mark = found;
        if (!mark)
            mark = new FocusMark(window);
    }
    if (shown && shown != mark)
        shown->Follow(nullptr);
    shown = mark;
    if (mark)
        mark->Follow(focus);
}
