/*
 * Manages notification-area icons, each named by its window and uID, and reports the user's
 * activations to that window as callback messages. Shell_NotifyIcon hands a request to the current
 * service: the one on Qt's system tray, or an installed one such as the recording double. Both
 * services here take over fields through Merge and split an activation into mouse messages with
 * MouseMessagesOf. A window may change or delete its icon while it handles such a message, so the
 * icon is looked up anew for each one.
 */
#include "NotifyIconService.h"

#include "AnsiText.h"
#include "IconImage.h"
#include "MessageWindow.h"

#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QSystemTrayIcon>

#include <algorithm>
#include <cstring>

namespace {

// Null means that the Qt service is in use.
NotifyIconService* installed = nullptr;

// Takes over the fields of data that its flags mark as valid.
void Merge(TNotifyIconData& stored, const TNotifyIconData& data) {
    if (data.uFlags & NIF_ICON)
        stored.hIcon = data.hIcon;
    if (data.uFlags & NIF_TIP)
        std::memcpy(stored.szTip, data.szTip, sizeof data.szTip);
    if (data.uFlags & NIF_MESSAGE)
        stored.uCallbackMessage = data.uCallbackMessage;
    // Flags only add up: an icon added with NIF_ICON (0x2) and modified with NIF_TIP (0x4) holds
    // 0x6. A later call without NIF_MESSAGE therefore does not stop the callbacks.
    stored.uFlags |= data.uFlags;
}

} // namespace

std::string TipOf(const TNotifyIconData& data) {
    const char* tip = data.szTip;
    // When all 64 bytes are in use, find returns the end and the length is 64, so nothing is read
    // past the array.
    const std::size_t length = std::find(tip, tip + sizeof data.szTip, '\0') - tip;
    return std::string(tip, length);
}

std::vector<UINT> MouseMessagesOf(TTrayActivation activation) {
    switch (activation) {
    case TTrayActivation::Click:
        return {WM_LBUTTONDOWN, WM_LBUTTONUP};
    case TTrayActivation::Context:
        return {WM_RBUTTONDOWN, WM_RBUTTONUP};
    case TTrayActivation::DoubleClick:
        return {WM_LBUTTONDBLCLK};
    case TTrayActivation::MiddleClick:
        return {WM_MBUTTONDOWN, WM_MBUTTONUP};
    }
    return {};
}

// ---- the desktop's system tray

struct QtNotifyIconService::Icon {
    // Does not own the tray icon, which has no parent either: NIM_DELETE and the service's
    // destructor delete it. Turns null if the object goes some other way.
    QPointer<QSystemTrayIcon> Tray;
    TNotifyIconData Data;
    // Set while the icon's own activation is being handled, when it must not be destroyed at once.
    bool Delivering = false;
};

// Defined here because the map's unique_ptr needs the complete Icon type.
QtNotifyIconService::QtNotifyIconService() = default;

QtNotifyIconService::~QtNotifyIconService() {
    // Without the application the icons' window-system parts are gone already.
    if (QCoreApplication::instance())
        for (auto& entry : icons_)
            delete entry.second->Tray.data();
}

bool QtNotifyIconService::Available() {
    return QCoreApplication::instance() && QSystemTrayIcon::isSystemTrayAvailable();
}

// Needs icon.Tray to be set. Only the flagged parts reach the tray; NIF_ICON with a null hIcon
// clears the picture.
void QtNotifyIconService::Apply(Icon& icon, const TNotifyIconData& data) {
    Merge(icon.Data, data);
    // The picture is copied now; a later change of the caller's icon shows at the next call.
    if (data.uFlags & NIF_ICON)
        icon.Tray->setIcon(data.hIcon ? QIcon(QPixmap::fromImage(*data.hIcon)) : QIcon());
    if (data.uFlags & NIF_TIP)
        icon.Tray->setToolTip(FromAnsi(TipOf(data)));
}

bool QtNotifyIconService::NotifyIcon(UINT message, const TNotifyIconData& data) {
    const std::pair<HWND, UINT> key{data.Wnd, data.uID};
    auto found = icons_.find(key);
    switch (message) {
    case NIM_ADD: {
        if (found != icons_.end() || !Available())
            return false;
        auto icon = std::make_unique<Icon>();
        icon->Tray = new QSystemTrayIcon();
        // Merge does not copy the window and uID, so they are set here.
        icon->Data.Wnd = data.Wnd;
        icon->Data.uID = data.uID;
        // The handler captures the key and not the Icon, which may be gone by the time of a later
        // message. With the tray icon as context, the connection ends when that object does.
        QObject::connect(icon->Tray.data(), &QSystemTrayIcon::activated, icon->Tray.data(),
                         [this, key](QSystemTrayIcon::ActivationReason reason) {
                             switch (reason) {
                             case QSystemTrayIcon::Trigger:
                                 Deliver(key, TTrayActivation::Click);
                                 break;
                             case QSystemTrayIcon::Context:
                                 Deliver(key, TTrayActivation::Context);
                                 break;
                             case QSystemTrayIcon::DoubleClick:
                                 Deliver(key, TTrayActivation::DoubleClick);
                                 break;
                             case QSystemTrayIcon::MiddleClick:
                                 Deliver(key, TTrayActivation::MiddleClick);
                                 break;
                             case QSystemTrayIcon::Unknown:
                                 break;
                             }
                         });
        // Comes before show(), so that the icon appears with its picture and tip.
        Apply(*icon, data);
        icon->Tray->show();
        icons_.emplace(key, std::move(icon));
        return true;
    }
    case NIM_MODIFY:
        if (found == icons_.end())
            return false;
        Apply(*found->second, data);
        return true;
    case NIM_DELETE: {
        if (found == icons_.end())
            return false;
        // Both values are read before erase, which frees the Icon record.
        QSystemTrayIcon* tray = found->second->Tray.data();
        const bool delivering = found->second->Delivering;
        icons_.erase(found);
        if (tray) {
            // Hiding takes the icon off the tray at once, even where its destruction has to wait.
            tray->hide();
            // Destroying the tray icon inside its own signal would pull the ground from under Qt.
            if (delivering)
                tray->deleteLater();
            else
                delete tray;
        }
        return true;
    }
    default:
        return false;
    }
}

// A Click sends WM_LBUTTONDOWN and then WM_LBUTTONUP, unless the icon is deleted or has no
// callback message.
void QtNotifyIconService::Deliver(std::pair<HWND, UINT> key, TTrayActivation activation) {
    for (UINT mouse : MouseMessagesOf(activation)) {
        // The handler of one message may delete the icon (the menu's "Exit"): look it up each time.
        auto found = icons_.find(key);
        if (found == icons_.end())
            return;
        Icon& icon = *found->second;
        if (!(icon.Data.uFlags & NIF_MESSAGE))
            return;
        // A NIM_DELETE made while the message is handled reads this flag and picks deleteLater.
        icon.Delivering = true;
        SendMessage(key.first, icon.Data.uCallbackMessage, key.second, LPARAM(mouse));
        // The reference icon may dangle by now, so the flag is reset through a new search.
        found = icons_.find(key);
        if (found != icons_.end())
            found->second->Delivering = false;
    }
}

// ---- the recording double

bool RecordingNotifyIconService::NotifyIcon(UINT message, const TNotifyIconData& data) {
    // Recorded before the checks, so refused and unknown requests appear as well.
    calls_.push_back({message, data});
    if (!running_)
        return false;
    auto found = std::find_if(icons_.begin(), icons_.end(), [&](const TNotifyIconData& icon) {
        return icon.Wnd == data.Wnd && icon.uID == data.uID;
    });
    switch (message) {
    case NIM_ADD:
        if (found != icons_.end())
            return false;
        // Starts without flags or contents; Merge below fills in what the caller marked as valid.
        icons_.push_back(TNotifyIconData{data.cbSize, data.Wnd, data.uID, 0, 0, nullptr, {}});
        // push_back may move the elements, which makes the earlier iterator invalid.
        found = icons_.end() - 1;
        break;
    case NIM_MODIFY:
        if (found == icons_.end())
            return false;
        break;
    case NIM_DELETE:
        if (found == icons_.end())
            return false;
        icons_.erase(found);
        return true;
    default:
        return false;
    }
    Merge(*found, data);
    return true;
}

std::vector<TNotifyIconData> RecordingNotifyIconService::Icons() const {
    return icons_;
}

// The pointer leads into icons_ and holds only until an icon is next added or deleted.
const TNotifyIconData* RecordingNotifyIconService::Find(HWND wnd, UINT id) const {
    for (const TNotifyIconData& icon : icons_)
        if (icon.Wnd == wnd && icon.uID == id)
            return &icon;
    return nullptr;
}

bool RecordingNotifyIconService::SendMouse(HWND wnd, UINT id, UINT mouseMessage) {
    const TNotifyIconData* icon = Find(wnd, id);
    if (!icon || !(icon->uFlags & NIF_MESSAGE))
        return false;
    // The icon pointer must not be used after this call, because the window may have deleted the
    // icon.
    SendMessage(wnd, icon->uCallbackMessage, id, LPARAM(mouseMessage));
    return true;
}

bool RecordingNotifyIconService::Activate(HWND wnd, UINT id, TTrayActivation activation) {
    bool sent = false;
    for (UINT mouse : MouseMessagesOf(activation)) {
        // SendMouse searches again for each message. If the window deletes its icon on the
        // button-down, the button-up is dropped and the result is still true.
        if (!SendMouse(wnd, id, mouse))
            break;
        sent = true;
    }
    return sent;
}

NotifyIconService& CurrentNotifyIconService() {
    // Built at the first call and destroyed at process exit, perhaps after the QApplication, which
    // its destructor allows for.
    static QtNotifyIconService desktop;
    return installed ? *installed : desktop;
}

void SetNotifyIconService(NotifyIconService* service) {
    installed = service;
}

bool Shell_NotifyIcon(UINT message, const TNotifyIconData* data) {
    return data ? CurrentNotifyIconService().NotifyIcon(message, *data) : false;
}
