#include "AtSpiSession.h"

#include "XSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace cromadix::e2e
{

namespace
{

// Debian's own interpreter, which has the GObject bindings, before any other on the path.
QString python()
{
    if (QFile::exists(QStringLiteral("/usr/bin/python3")))
        return QStringLiteral("/usr/bin/python3");
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// Whether a process of the group still runs; the dead ones that nobody has reaped yet do not
// count.
bool groupAlive(qint64 group)
{
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : pids) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!pid.front().isDigit() || !stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid pgrp ...: the name may hold blanks, so read after its ')'.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields[2].toLongLong() == group && fields[0] != "Z")
            return true;
    }
    return false;
}

} // namespace

AtSpiSession::~AtSpiSession()
{
    stop();
}

bool AtSpiSession::start(const QProcessEnvironment &base, QString *error)
{
    stop();
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty() || !QFile::exists(QStringLiteral("/usr/libexec/at-spi-bus-launcher")) ||
        python().isEmpty()) {
        *error = QStringLiteral("dbus-daemon, at-spi2-core or python3 is missing "
                                "(scripts/setup.sh installs them)");
        return false;
    }
    dir_ = std::make_unique<QTemporaryDir>();
    if (!dir_->isValid()) {
        *error = QStringLiteral("no temporary folder for the session bus");
        return false;
    }
    env_ = base;
    // The accessibility bus's socket goes under the runtime folder: ours, not the user's.
    env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_->path());
    env_.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env_.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));

    bus_.setProgram(daemon);
    bus_.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1"),
                       QStringLiteral("--address=unix:path=") + dir_->filePath("bus")});
    bus_.setProcessEnvironment(env_);
    // A session and process group of its own, which the services it starts share; and an end
    // with the test program.
    bus_.setChildProcessModifier([] {
        ::setsid();
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    bus_.start();
    if (!bus_.waitForStarted(10000)) {
        *error = QStringLiteral("dbus-daemon did not start: %1").arg(bus_.errorString());
        return false;
    }
    group_ = bus_.processId();
    const QDeadlineTimer deadline(10000);
    while (!bus_.canReadLine() && !deadline.hasExpired() && bus_.state() == QProcess::Running)
        bus_.waitForReadyRead(200);
    address_ = QString::fromUtf8(bus_.readLine()).trimmed();
    if (address_.isEmpty()) {
        *error = QStringLiteral("dbus-daemon gave no address: %1")
                     .arg(QString::fromUtf8(bus_.readAllStandardError()));
        return false;
    }
    env_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    return true;
}

QProcessEnvironment AtSpiSession::gameEnvironment() const
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    // Qt speaks AT-SPI only when a screen reader is said to run; this says so.
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    return env;
}

bool AtSpiSession::listen(const QString &application, QString *error)
{
    tree_.clear();
    pending_.clear();
    transcript_.clear();
    probe_.setProgram(python());
    probe_.setArguments({QStringLiteral(CROMADIX_E2E_ATSPI_PROBE), application});
    QProcessEnvironment probeEnv = env_;
    // JSON lines in UTF-8 whatever the locale of the run.
    probeEnv.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    probe_.setProcessEnvironment(probeEnv);
    endWithTestProgram(probe_);
    probe_.start();
    if (!probe_.waitForStarted(10000)) {
        *error = QStringLiteral("the AT-SPI listener did not start: %1").arg(probe_.errorString());
        return false;
    }
    for (;;) {
        const std::optional<QJsonObject> line = nextLine(40000);
        if (!line) {
            *error = QStringLiteral("the AT-SPI listener never got ready; it said:\n%1%2")
                         .arg(transcript_, QString::fromUtf8(probe_.readAllStandardError()));
            return false;
        }
        const QString kind = line->value(QStringLiteral("kind")).toString();
        if (kind == QLatin1String("ready"))
            return true;
        if (kind == QLatin1String("node"))
            tree_ << *line;
        else if (kind == QLatin1String("error")) {
            *error = line->value(QStringLiteral("message")).toString();
            return false;
        }
    }
}

std::optional<QJsonObject> AtSpiSession::node(const QString &name, const QString &role) const
{
    for (const QJsonObject &n : tree_)
        if (n.value(QStringLiteral("name")).toString() == name &&
            (role.isEmpty() || n.value(QStringLiteral("role")).toString() == role))
            return n;
    return std::nullopt;
}

std::optional<QJsonObject> AtSpiSession::nextLine(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const int end = pending_.indexOf('\n');
        if (end >= 0) {
            const QByteArray line = pending_.left(end);
            pending_.remove(0, end + 1);
            transcript_ += QString::fromUtf8(line) + QLatin1Char('\n');
            const QJsonDocument doc = QJsonDocument::fromJson(line);
            if (doc.isObject())
                return doc.object();
            continue;
        }
        if (deadline.hasExpired() || probe_.state() != QProcess::Running)
            return std::nullopt;
        probe_.waitForReadyRead(100);
        pending_ += probe_.readAllStandardOutput();
    }
}

std::optional<QJsonObject>
AtSpiSession::waitForEvent(const std::function<bool(const QJsonObject &)> &match, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired())
        if (const std::optional<QJsonObject> line = nextLine(int(deadline.remainingTime()));
            line && line->value(QStringLiteral("kind")) == QLatin1String("event") && match(*line))
            return line;
    return std::nullopt;
}

void AtSpiSession::stop()
{
    if (probe_.state() != QProcess::NotRunning) {
        probe_.closeWriteChannel(); // the listener ends when its input closes
        if (!probe_.waitForFinished(5000)) {
            probe_.kill();
            probe_.waitForFinished(5000);
        }
    }
    if (group_ > 0) {
        // The bus and every service it started: the launcher, the accessibility bus, the
        // registry.
        ::kill(pid_t(-group_), SIGTERM);
        const QDeadlineTimer deadline(5000);
        while (groupAlive(group_) && !deadline.hasExpired())
            QThread::msleep(50);
        if (groupAlive(group_))
            ::kill(pid_t(-group_), SIGKILL);
        bus_.waitForFinished(5000);
        group_ = 0;
    }
    dir_.reset();
}

} // namespace cromadix::e2e
