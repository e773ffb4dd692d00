#include "Form.h"

#include "AnsiText.h"
#include "Application.h"
#include "QtControl.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Under X11 the window manager leaves a window out of the task bar while its _NET_WM_STATE holds
// _NET_WM_STATE_SKIP_TASKBAR. A window not shown yet carries the state itself (Qt adds its own
// states to it when it maps the window); for a shown one, minimised too, the window manager, which
// keeps the property from then on, is asked through the root window.
void SetSkipTaskBar(QWidget* window, bool skip, bool shown) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    xcb_connection_t* connection =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskBar = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (shown) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = id;
        event.type = state;
        event.data.data32[0] = skip ? 1 : 0; // add or remove
        event.data.data32[1] = skipTaskBar;
        event.data.data32[3] = 1; // asked by an application
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_send_event(connection, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
    } else if (skip) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, 1, &skipTaskBar);
    } else {
        xcb_delete_property(connection, id, state);
    }
    xcb_flush(connection);
}

void ShowInState(QWidget* window, TWindowState state) {
    if (state == wsMinimized)
        window->showMinimized();
    else
        window->showNormal();
}

} // namespace

TForm::TForm(TComponent* AOwner)
    : TWinControl(AOwner), reader_(std::make_unique<TReader>(this)), icon_(std::make_unique<TIcon>()) {
    reader_->Add(this);
    SetVisible(false);
    Widget()->setAutoFillBackground(true);
    SetClickEvents(false);
    icon_->OnChange = [this](TObject*) {
        Widget()->setWindowIcon(ToQIcon(*icon_));
    };
    SetBounds(0, 0, 320, 240);
    ApplyWindowFlags();
}

TForm::~TForm() {
    icon_->OnChange = nullptr;
    // A description never finished is dropped: nothing of a form being freed gets Loaded.
    TReader::ForgetEverywhere(this);
    // Owned components go first, in ownership order, while the window still exists.
    DestroyComponents();
}

void TForm::FinishCreation() {
    if (!reader_)
        return;
    const std::unique_ptr<TReader> reader = std::move(reader_);
    reader->Finish();
    if (OnCreate)
        OnCreate(this);
}

void TForm::TextChanged() {
    Widget()->setWindowTitle(FromAnsi(Caption()));
}

void TForm::SetBorderStyle(TFormBorderStyle value) {
    borderStyle_ = value;
    ApplyWindowFlags();
}

bool TForm::SkipsTaskBar() const {
    return !Application->ShowTaskBarButtons();
}

void TForm::ApplyTaskBarState() {
    QWidget* widget = Widget();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        ApplyWindowFlags();
    else if (widget->testAttribute(Qt::WA_WState_Created))
        SetSkipTaskBar(widget, SkipsTaskBar(), widget->isVisible());
}

bool TControlAccess::WindowEvent(TControl* control, QEvent& event) {
    auto* form = dynamic_cast<TForm*>(control);
    if (!form)
        return false;
    switch (event.type()) {
    case QEvent::Close:
        // The form decides (OnClose); Qt must not close the window by itself.
        event.ignore();
        Guarded([&] { form->Close(); });
        return true;
    case QEvent::Move:
        form->left_ = form->Widget()->geometry().x();
        form->top_ = form->Widget()->geometry().y();
        return false;
    case QEvent::WindowStateChange: {
        const TWindowState state = form->Widget()->isMinimized() ? wsMinimized : wsNormal;
        if (state != form->windowState_) {
            form->windowState_ = state;
            if (form->OnWindowStateChange)
                Guarded([&] { form->OnWindowStateChange(form); });
        }
        return false;
    }
    case QEvent::Show:
        // Sent before the window is mapped; the window manager forgets the hints of a window that
        // was hidden, so they are given again at every show.
        SetSkipTaskBar(form->Widget(), form->SkipsTaskBar(), false);
        return false;
    default:
        return false;
    }
}

void TForm::ApplyWindowFlags() {
    QWidget* widget = Widget();
    const bool wasVisible = widget->isVisible();
    // Wayland has no task-bar hint for a window; a tool window is all that Qt can ask for there.
    const bool tool = SkipsTaskBar() && QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    widget->setWindowFlags((tool ? Qt::Tool : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Only sizeable borders let the user change the size.
    if (borderStyle_ == bsSizeable) {
        widget->setMinimumSize(0, 0);
        widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        widget->setFixedSize(Width(), Height());
    }
    if (wasVisible)
        widget->show();
}

void TForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (borderStyle_ != bsSizeable)
        Widget()->setFixedSize(Width(), Height());
}

void TForm::PlaceOnScreen() {
    if (position_ != poScreenCenter)
        return;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    SetBounds(area.left() + (area.width() - Width()) / 2, area.top() + (area.height() - Height()) / 2,
              Width(), Height());
}

void TForm::SetWindowState(TWindowState value) {
    const bool changed = value != windowState_;
    windowState_ = value;
    QWidget* widget = Widget();
    if (widget->isVisible())
        ShowInState(widget, value);
    if (changed && OnWindowStateChange)
        OnWindowStateChange(this);
}

void TForm::SetVisible(bool value) {
    QWidget* widget = Widget();
    TWinControl::SetVisible(value);
    if (value == widget->isVisible())
        return;
    if (value) {
        // A form is shown only once its description is complete.
        FinishCreation();
        if (!placed_) {
            placed_ = true;
            PlaceOnScreen();
        }
        ShowInState(widget, windowState_);
    } else {
        widget->hide();
    }
}

void TForm::Close() {
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == caNone)
        return;
    Hide();
    // The main form of the application that created it (the global one unless a test made its own).
    auto* application = dynamic_cast<TApplication*>(Owner());
    if (!application)
        application = Application;
    if (application->MainForm() == this)
        application->Terminate();
}

void TForm::BringToFront() {
    QWidget* widget = Widget();
    if (!widget->isVisible())
        return;
    widget->raise();
    widget->activateWindow();
}

void TForm::SetTabOrder(std::initializer_list<TControl*> order) {
    for (auto next = order.begin(); next != order.end() && next + 1 != order.end(); ++next)
        QWidget::setTabOrder(TControlAccess::WidgetOf(next[0]), TControlAccess::WidgetOf(next[1]));
}

void TForm::SetShortcut(TStandardKey key, TNotifyEvent handler) {
    // The desktop's key, or the common one where its conventions give none (quit, on some).
    const struct {
        QKeySequence::StandardKey Standard;
        QKeySequence Common;
    } keys[] = {{QKeySequence::HelpContents, Qt::Key_F1},
                {QKeySequence::Save, Qt::CTRL | Qt::Key_S},
                {QKeySequence::Quit, Qt::CTRL | Qt::Key_Q},
                {QKeySequence::UnknownKey, Qt::Key_Escape}}; // cancel is Escape everywhere
    const QKeySequence standard(keys[key].Standard);
    const QKeySequence sequence = standard.isEmpty() ? keys[key].Common : standard;
    // A key has one command: two would each leave it to the other.
    for (QShortcut* earlier : Widget()->findChildren<QShortcut*>())
        if (earlier->key() == sequence)
            delete earlier;
    auto* shortcut = new QShortcut(sequence, Widget());
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, [this, handler] { Guarded([&] { handler(this); }); });
}
