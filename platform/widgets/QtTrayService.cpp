#include "LiveServices.h"

#include "AnsiText.h"
#include "Graphic.h"
#include "PopupMenu.h"
#include "QtControl.h"

#include <QIcon>
#include <QMenu>
#include <QPixmap>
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
        if (Visible() || !QSystemTrayIcon::isSystemTrayAvailable())
            return false;
        Apply(icon, tip);
        if (hidePending_)
            hidePending_ = false;
        else
            tray_.show();
        return true;
    }

    bool Update(const TIcon& icon, const std::string& tip) override {
        if (!Visible())
            return false;
        Apply(icon, tip);
        return true;
    }

    // The icon goes once the present event is done: one taken down and shown anew in the same
    // handler (a new phase) only changes its picture, instead of leaving the area and docking again.
    bool Hide() override {
        if (!Visible())
            return false;
        hidePending_ = true;
        QTimer::singleShot(0, &tray_, [this] {
            if (hidePending_) {
                hidePending_ = false;
                tray_.hide();
            }
        });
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

    bool Visible() const { return tray_.isVisible() && !hidePending_; }

    void Apply(const TIcon& icon, const std::string& tip) {
        tray_.setIcon(icon.Empty() ? QIcon() : QIcon(QPixmap::fromImage(icon.Data().Decoded())));
        tray_.setToolTip(FromAnsi(tip));
    }

    // The application exists before the icon is made.
    bool application_ = (EnsureQtApplication(), true);
    QSystemTrayIcon tray_;
    bool hidePending_ = false;
};

} // namespace

std::unique_ptr<NotifyIcon> QtTrayService::CreateIcon() {
    return std::make_unique<QtNotifyIcon>();
}

bool QtTrayService::AreaPresent() const {
    EnsureQtApplication();
    return QSystemTrayIcon::isSystemTrayAvailable();
}
