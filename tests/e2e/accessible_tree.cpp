// Prints what a screen reader reads of the open windows titled as the one argument: one line per
// element, its role and its name separated by a tab, indented by its depth. Exits 1 when no
// such window is open. It reads through the accessibility bus of the session (AT-SPI over
// D-Bus), which programs join when QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 is set for them, so the
// end-to-end scripts can check the texts of the built program's dialogs, which no window-system
// tool can see. Exits 3 when a call went unanswered (a program busy past the call's time), so
// that a reader tries again instead of taking a part of the window for the whole.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include <cstdio>
#include <utility>

namespace {

constexpr int kCallTimeoutMs = 5000;
// A bound on the walk: a window with a list of many rows still ends.
constexpr int kMaxElements = 4000;

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kNullPath = QStringLiteral("/org/a11y/atspi/null");

struct Element
{
    QString service;
    QString path;
};

class Reader
{
public:
    explicit Reader(QDBusConnection bus)
        : m_bus(std::move(bus))
    {}

    QList<Element> children(const Element &e) const
    {
        const QDBusMessage reply = call(e, kAccessible, QStringLiteral("GetChildren"), {});
        QList<Element> out;
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            return out;
        }
        const auto arg = reply.arguments().first().value<QDBusArgument>();
        arg.beginArray();
        while (!arg.atEnd()) {
            Element child;
            QDBusObjectPath path;
            arg.beginStructure();
            arg >> child.service >> path;
            arg.endStructure();
            child.path = path.path();
            // The null object stands for a child that no longer is (or never was) there.
            if (child.path != kNullPath) {
                out.append(child);
            }
        }
        arg.endArray();
        return out;
    }

    QString name(const Element &e) const
    {
        const QDBusMessage reply =
            call(e, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                 {kAccessible, QStringLiteral("Name")});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            return {};
        }
        return reply.arguments().first().value<QDBusVariant>().variant().toString();
    }

    QString role(const Element &e) const
    {
        const QDBusMessage reply = call(e, kAccessible, QStringLiteral("GetRoleName"), {});
        return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                   ? reply.arguments().first().toString()
                   : QString();
    }

    void print(const Element &e, int depth, int &budget) const
    {
        if (--budget < 0) {
            return;
        }
        QString line(depth * 2, u' ');
        line += role(e) + u'\t' + name(e).replace(u'\n', u' ');
        std::printf("%s\n", line.toUtf8().constData());
        for (const Element &child : children(e)) {
            print(child, depth + 1, budget);
        }
    }

    bool failed() const { return m_failed; }

private:
    QDBusMessage call(const Element &e, const QString &interface, const QString &method,
                      const QVariantList &arguments) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(e.service, e.path, interface, method);
        message.setArguments(arguments);
        QDBusMessage reply = m_bus.call(message, QDBus::Block, kCallTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage) {
            m_failed = true;
        }
        return reply;
    }

    QDBusConnection m_bus;
    mutable bool m_failed = false;
};

QString accessibilityBusAddress()
{
    const QDBusMessage reply = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
        QDBus::Block, kCallTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
               ? reply.arguments().first().toString()
               : QString();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW_TITLE\n", argv[0]);
        return 2;
    }
    const QString title = QString::fromLocal8Bit(argv[1]);
    const QString address = accessibilityBusAddress();
    if (address.isEmpty()) {
        std::fprintf(stderr, "no accessibility bus in this session\n");
        return 1;
    }
    const Reader reader(QDBusConnection::connectToBus(address, QStringLiteral("a11y")));
    const Element registry{QStringLiteral("org.a11y.atspi.Registry"),
                           QStringLiteral("/org/a11y/atspi/accessible/root")};
    bool found = false;
    for (const Element &application : reader.children(registry)) {
        for (const Element &window : reader.children(application)) {
            if (reader.name(window) == title) {
                int budget = kMaxElements;
                reader.print(window, 0, budget);
                found = true;
            }
        }
    }
    if (reader.failed()) {
        return 3;
    }
    return found ? 0 : 1;
}
