#pragma once

#include <functional>
#include <memory>
#include <string>

// The picture and the menu are the component library's (Graphic.h, PopupMenu.h); named here only.
class TIcon;
class TPopupMenu;

// How the user touched an icon of the notification area, as the desktop reports it.
enum class TTrayActivation {
    Click,       // left button on an icon the area embeds, where the program may pop up a menu beside it
    Activate,    // left button on a host that draws the icon and its menu itself (a StatusNotifierItem host)
    Context,     // right button or the menu key; the area shows the icon's menu itself
    DoubleClick, // left button twice
    MiddleClick,
};

// One icon in the desktop's notification area. Texts are Windows-1252.
class NotifyIcon {
public:
    virtual ~NotifyIcon() = default;
    // Puts the icon with its picture and tip (empty: none) into the area; false when the desktop
    // has no notification area or the icon is there already.
    virtual bool Show(const TIcon& icon, const std::string& tip) = 0;
    // Gives the shown icon a new picture and tip; false when it is not shown.
    virtual bool Update(const TIcon& icon, const std::string& tip) = 0;
    // Takes the icon out of the area; false when it was not there.
    virtual bool Hide() = 0;
    // The menu the area shows for the icon on its own (right button, or a host's menu); not owned,
    // nullptr for none.
    virtual void SetContextMenu(TPopupMenu* menu) = 0;

    // Raised for every touch of the shown icon.
    std::function<void(TTrayActivation)> OnActivated;
};

// Makes the icons of the notification area.
class TrayService {
public:
    virtual ~TrayService() = default;
    virtual std::unique_ptr<NotifyIcon> CreateIcon() = 0;
    // Whether the desktop has a notification area now, to show the icons it holds.
    virtual bool AreaPresent() const = 0;
};
