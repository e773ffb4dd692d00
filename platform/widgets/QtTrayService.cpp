#include "LiveServices.h"

#include "AnsiText.h"
#include "Graphic.h"
#include "PopupMenu.h"
#include "QtControl.h"

#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace {

class QtNotifyIcon : public NotifyIcon {
public:
    QtNotifyIcon() {
        QObject::connect(&tray_, &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason reason) {
            if (OnActivated)
                Guarded([&] { OnActivated(ActivationOf(reason)); });
        });
    }

    bool Show(const TIcon& icon, const std::string& tip) override {
        if (tray_.isVisible() || !QSystemTrayIcon::isSystemTrayAvailable())
            return false;
        Apply(icon, tip);
        tray_.show();
        return true;
    }

    bool Update(const TIcon& icon, const std::string& tip) override {
        if (!tray_.isVisible())
            return false;
        Apply(icon, tip);
        return true;
    }

    bool Hide() override {
        if (!tray_.isVisible())
            return false;
        tray_.hide();
        return true;
    }

    void SetContextMenu(TPopupMenu* menu) override { tray_.setContextMenu(menu ? menu->NativeMenu() : nullptr); }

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

    void Apply(const TIcon& icon, const std::string& tip) {
        tray_.setIcon(icon.Empty() ? QIcon() : QIcon(QPixmap::fromImage(icon.Data().Decoded())));
        tray_.setToolTip(FromAnsi(tip));
    }

    // The application exists before the icon is made.
    bool application_ = (EnsureQtApplication(), true);
    QSystemTrayIcon tray_;
};

} // namespace

std::unique_ptr<NotifyIcon> QtTrayService::CreateIcon() {
    return std::make_unique<QtNotifyIcon>();
}

bool QtTrayService::AreaPresent() const {
    EnsureQtApplication();
    return QSystemTrayIcon::isSystemTrayAvailable();
}
