#include "LiveServices.h"

#include "AnsiText.h"
#include "Graphic.h"
#include "PopupMenu.h"
#include "QtControl.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Docking makes a window of the icon's own and talks to the area, so at start-up it waits until
// the window being shown has its first frame on the screen (a second at most).
bool firstFrameShown = false;
std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waitingForFirstFrame;

void FirstFrameShown() {
    firstFrameShown = true;
    for (auto& [context, call] : std::exchange(waitingForFirstFrame, {}))
        if (context)
            call();
}

// Sees the first paint of a window; the frame is on the screen once that paint is done.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QTimer::singleShot(0, FirstFrameShown);
            deleteLater();
        }
        return false;
    }
};

void AfterFirstFrame(QObject* context, std::function<void()> call) {
    if (firstFrameShown) {
        call();
        return;
    }
    waitingForFirstFrame.emplace_back(context, std::move(call));
    if (waitingForFirstFrame.size() > 1)
        return;
    // Once the window has been shown: the running handler may show it yet.
    QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && !window->isMinimized() && window->windowHandle() &&
                !window->windowHandle()->isExposed()) {
                new FirstPaintWatch(window);
                QTimer::singleShot(1000, FirstFrameShown);
                return;
            }
        FirstFrameShown();
    });
}

class QtNotifyIcon : public NotifyIcon {
public:
    QtNotifyIcon() {
        QObject::connect(&tray_, &QSystemTrayIcon::activated,
                         [this](QSystemTrayIcon::ActivationReason reason) {
                             if (OnActivated)
                                 Guarded([&] { OnActivated(ActivationOf(reason)); });
                         });
    }

    bool Show(const TIcon& icon, const std::string& tip) override {
        if (shown_ || !QSystemTrayIcon::isSystemTrayAvailable())
            return false;
        Apply(icon, tip);
        shown_ = true;
        AfterFirstFrame(&tray_, [this] { Sync(); });
        return true;
    }

    bool Update(const TIcon& icon, const std::string& tip) override {
        if (!shown_)
            return false;
        Apply(icon, tip);
        return true;
    }

    // The icon goes once the present event is done: one taken down and shown anew in the same
    // handler (a new phase) only changes its picture, instead of leaving the area and docking again.
    bool Hide() override {
        if (!shown_)
            return false;
        shown_ = false;
        QTimer::singleShot(0, &tray_, [this] { Sync(); });
        return true;
    }

    void SetContextMenu(TPopupMenu* menu) override {
        tray_.setContextMenu(menu ? menu->NativeMenu() : nullptr);
    }

private:
    static TTrayActivation ActivationOf(QSystemTrayIcon::ActivationReason reason) {
        switch (reason) {
        case QSystemTrayIcon::Context:
            return TTrayActivation::Context;
        case QSystemTrayIcon::DoubleClick:
            return TTrayActivation::DoubleClick;
        case QSystemTrayIcon::MiddleClick:
            return TTrayActivation::MiddleClick;
        default:
            return TTrayActivation::Click;
        }
    }

    void Sync() {
        if (tray_.isVisible() != shown_)
            tray_.setVisible(shown_);
    }

    void Apply(const TIcon& icon, const std::string& tip) {
        tray_.setIcon(ToQIcon(icon));
        tray_.setToolTip(FromAnsi(tip));
    }

    // The application exists before the icon is made.
    bool application_ = (EnsureQtApplication(), true);
    QSystemTrayIcon tray_;
    bool shown_ = false; // as asked; the area follows (see Hide and AfterFirstFrame)
};

} // namespace

std::unique_ptr<NotifyIcon> QtTrayService::CreateIcon() {
    return std::make_unique<QtNotifyIcon>();
}

bool QtTrayService::AreaPresent() const {
    EnsureQtApplication();
    return QSystemTrayIcon::isSystemTrayAvailable();
}
