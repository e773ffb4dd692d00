#include "LiveServices.h"

#include "QtControl.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QObject>
#include <QVariantMap>

namespace {

constexpr const char* kApplicationInterface = "org.freedesktop.Application";
// Long enough for a copy that is busy for a moment; a copy that does not answer in it is stuck.
constexpr int kAnswerTimeoutMs = 5000;

} // namespace

// The running copy's object on the bus: the one method of the desktop's application interface
// that a later start calls.
class DBusInstanceService::Receiver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit Receiver(DBusInstanceService& service) : service_(service) {}

public slots:
    // platformData (the launcher's activation token and the like) is not used: the window is
    // shown and raised as far as the desktop lets a program raise its own window.
    void Activate(const QVariantMap& platformData) {
        Q_UNUSED(platformData);
        Guarded([this] {
            if (service_.OnActivate)
                service_.OnActivate();
        });
    }

private:
    DBusInstanceService& service_;
};

DBusInstanceService::DBusInstanceService(std::string busName)
    : busName_(std::move(busName)), objectPath_("/" + busName_) {
    for (char& c : objectPath_)
        if (c == '.')
            c = '/';
}

DBusInstanceService::~DBusInstanceService() = default;

bool DBusInstanceService::Claim() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return true;
    if (!receiver_)
        receiver_ = std::make_unique<Receiver>(*this);
    const QString path = QString::fromStdString(objectPath_);
    // The object answers before the name is taken, so a start that finds the name finds it answering.
    if (!bus.registerObject(path, receiver_.get(), QDBusConnection::ExportAllSlots))
        return true;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(QString::fromStdString(busName_),
                                         QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    claimed_ = reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
    if (!claimed_)
        bus.unregisterObject(path);
    // Taken by another copy; a bus that refuses the name otherwise leaves the program on its own.
    return !(reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceNotRegistered);
}

bool DBusInstanceService::ActivateRunningCopy() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromStdString(busName_),
                                                       QString::fromStdString(objectPath_),
                                                       kApplicationInterface, QStringLiteral("Activate"));
    call << QVariantMap();
    return bus.call(call, QDBus::Block, kAnswerTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

void DBusInstanceService::Release() {
    if (!claimed_)
        return;
    claimed_ = false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Waits for the bus to have let go of the name, so that the copy started next can take it.
    bus.interface()->unregisterService(QString::fromStdString(busName_));
    bus.unregisterObject(QString::fromStdString(objectPath_));
}

#include "DBusInstanceService.moc"
