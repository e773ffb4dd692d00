#include "LiveServices.h"

#include "AnsiText.h"
#include "Graphic.h"
#include "PopupMenu.h"
#include "QtControl.h"

#include <QIcon>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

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
        Sync();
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
    TTrayActivation ActivationOf(QSystemTrayIcon::ActivationReason reason) const {
        switch (reason) {
        case QSystemTrayIcon::Trigger:
            // An icon embedded in an X11 tray is a window of the program's, with a place on the
            // screen; a host that draws the icon itself tells the program no place.
            return tray_.geometry().isEmpty() ? TTrayActivation::Activate : TTrayActivation::Click;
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
    bool shown_ = false; // as asked; the area follows (see Hide)
};

} // namespace

std::unique_ptr<NotifyIcon> QtTrayService::CreateIcon() {
    return std::make_unique<QtNotifyIcon>();
}

bool QtTrayService::AreaPresent() const {
    EnsureQtApplication();
    return QSystemTrayIcon::isSystemTrayAvailable();
}
