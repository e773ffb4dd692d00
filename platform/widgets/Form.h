#pragma once

#include "BorderStyle.h"
#include "Graphic.h"
#include "Reader.h"
#include "WinControl.h"

#include <initializer_list>
#include <memory>

enum TPosition { poDesigned, poScreenCenter };
enum TWindowState { wsNormal, wsMinimized };
// The keys the desktop gives a window's commands: help, save, quit (F1, Ctrl+S, Ctrl+Q on most
// desktops) and cancel (Escape).
enum TStandardKey { skHelpContents, skSave, skQuit, skCancel };

// A top-level window. Its constructor body (in a derived form) is its description: the form and
// every component it owns that is created meanwhile are loading until TApplication::CreateForm
// (or FinishCreation, or the first Show) ends it, calls Loaded on them and then runs OnCreate. Left/Top are
// screen pixels; Width/Height equal the client size (the window manager's frame is not counted). With
// bsSingle the size is fixed (a form always has a title bar with a close box: bsNone is for
// controls). Closing (Close, or the close box) runs OnClose with caHide;
// caNone keeps the form open; closing the application's main form ends the application.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    // Ends the description: Loaded for every component created by it, then OnCreate. Called by
    // TApplication::CreateForm; does nothing the second time.
    void FinishCreation();

    void SetBorderStyle(TFormBorderStyle value);
    void SetPosition(TPosition value) { position_ = value; }
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState value);
    // The window's icon (copied on assignment).
    TIcon* Icon() const { return icon_.get(); }
    void SetIcon(const TIcon* value) { icon_->Assign(value); }

    void SetVisible(bool value) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Close();
    // Raises the shown window above the others and asks the desktop to give it the keyboard (as
    // far as the desktop lets a program raise its own window).
    void BringToFront();
    // Tab moves through these controls in this order (Shift+Tab back).
    void SetTabOrder(std::initializer_list<TControl*> order);
    // Runs handler when the key is pressed in the shown window, wherever the focus is; once per
    // press, however long the key is held.
    void SetShortcut(TStandardKey key, TNotifyEvent handler);

    TNotifyEvent OnCreate;
    TCloseEvent OnClose;
    // WindowState changed, by SetWindowState or by the user through the window manager.
    TNotifyEvent OnWindowStateChange;

protected:
    void TextChanged() override;

private:
    friend struct TControlAccess;
    friend class TApplication;
    void ApplyWindowFlags();
    // Whether the window is to stay out of the task bar, as the application says.
    bool SkipsTaskBar() const;
    void ApplyTaskBarState();
    void PlaceOnScreen();

    std::unique_ptr<TReader> reader_;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TPosition position_ = poDesigned;
    TWindowState windowState_ = wsNormal;
    std::unique_ptr<TIcon> icon_;
    bool placed_ = false;
};
