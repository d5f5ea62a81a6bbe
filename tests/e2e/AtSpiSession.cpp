// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtSpiSession.h"

#include "XSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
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

// How to run Orca where it sees no other process: Orca refuses to start while another "orca" of
// the same user runs ("Another screen reader process is already running"), and a blind
// developer always has one. So it runs as the first process of a PID namespace of its own, with
// a /proc of its own, where its check finds only itself; never with --replace, which would kill
// the developer's screen reader. Root makes the namespaces itself; another user through a user
// namespace with the same uid. Empty when neither can be made here: Orca then runs as it is.
QStringList isolated()
{
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        return {};
    QStringList command{unshare};
    if (::geteuid() != 0)
        command << QStringLiteral("--user") << QStringLiteral("--map-current-user");
    // Everything Orca starts in there ends with it, and it ends with the test (see
    // endWithTestProgram).
    command << QStringLiteral("--pid") << QStringLiteral("--fork") << QStringLiteral("--mount-proc")
            << QStringLiteral("--kill-child");
    QProcess probe;
    probe.start(command.front(), command.mid(1) << QStringLiteral("true"));
    if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0)
        return {};
    return command;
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
    return readTree(error);
}

bool AtSpiSession::readTreeAgain(QString *error)
{
    if (probe_.state() != QProcess::Running) {
        *error = QStringLiteral("the AT-SPI listener is not running");
        return false;
    }
    probe_.write("tree\n");
    return readTree(error);
}

bool AtSpiSession::readTree(QString *error)
{
    tree_.clear();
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

bool AtSpiSession::screenReaderCanBeIsolated()
{
    static const bool can = !isolated().isEmpty();
    return can;
}

bool AtSpiSession::startScreenReader(QString *error)
{
    const QString orca = QStandardPaths::findExecutable(QStringLiteral("orca"));
    if (orca.isEmpty()) {
        *error = QStringLiteral("orca is missing (scripts/setup.sh installs it)");
        return false;
    }
    const QString home = dir_->filePath(QStringLiteral("home"));
    const QString prefs = dir_->filePath(QStringLiteral("orca-prefs"));
    QDir().mkpath(home);
    QDir().mkpath(prefs);
    QProcessEnvironment env = env_;
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    // Orca's own texts ("notification") in English whatever the locale of the run.
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LANGUAGE"));
    // Through a wrapper that has Orca write its log a line at a time.
    const QString log = dir_->filePath(QStringLiteral("orca.log"));
    env.insert(QStringLiteral("CROMADIX_ORCA_LOG"), log);
    QStringList command = screenReaderCanBeIsolated() ? isolated() : QStringList();
    isolated_ = !command.isEmpty();
    command << python()
            << QFileInfo(QStringLiteral(CROMADIX_E2E_ATSPI_PROBE))
                   .dir()
                   .filePath(QStringLiteral("orca_line_log.py"))
            << QStringLiteral("--user-prefs=") + prefs << QStringLiteral("--debug-file=") + log;
    orca_.setProgram(command.takeFirst());
    orca_.setArguments(command);
    orca_.setProcessEnvironment(env);
    orca_.setProcessChannelMode(QProcess::MergedChannels);
    endWithTestProgram(orca_);
    orca_.start();
    if (!orca_.waitForStarted(10000)) {
        *error = QStringLiteral("orca did not start: %1").arg(orca_.errorString());
        return false;
    }
    // Ready once it listens to the desktop's windows.
    const QDeadlineTimer deadline(60000);
    while (
        !screenReaderLog().contains(QStringLiteral("registering listener for: window:destroy"))) {
        if (deadline.hasExpired() || orca_.state() != QProcess::Running) {
            *error = QStringLiteral("orca never got ready; it said:\n%1\n%2")
                         .arg(QString::fromUtf8(orca_.readAll()), screenReaderLog().right(4000));
            return false;
        }
        orca_.waitForFinished(100);
    }
    return true;
}

QString AtSpiSession::screenReaderLog() const
{
    if (!dir_)
        return {};
    QFile log(dir_->filePath(QStringLiteral("orca.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

QStringList AtSpiSession::spoken() const
{
    // "12:00:00.000000 - SPEECH OUTPUT: 'notification Fila 1, posición 1: azul.'{...}", the
    // voice in braces (in a list, "[{...}]", for what flat review reads); an utterance may run
    // over several lines.
    static const QRegularExpression line(
        QStringLiteral("SPEECH OUTPUT: '(.*?)'(?: voice=\\S+)? ?\\[?\\{"),
        QRegularExpression::DotMatchesEverythingOption);
    QStringList out;
    const QString log = screenReaderLog();
    for (auto it = line.globalMatch(log); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

std::optional<QString> AtSpiSession::waitForSpeech(const QString &text, qsizetype from,
                                                   qsizetype *at, int timeoutMs) const
{
    return waitForSpeech(QStringList{text}, from, at, timeoutMs);
}

std::optional<QString> AtSpiSession::waitForSpeech(const QStringList &anyOf, qsizetype from,
                                                   qsizetype *at, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const QStringList said = spoken();
        for (qsizetype i = from; i < said.size(); ++i)
            for (const QString &text : anyOf)
                if (said[i].contains(text)) {
                    if (at)
                        *at = i;
                    return said[i];
                }
        if (deadline.hasExpired())
            return std::nullopt;
        QThread::msleep(100);
    }
}

void AtSpiSession::stop()
{
    if (orca_.state() != QProcess::NotRunning) {
        // unshare passes no SIGTERM on, and its log is written a line at a time: when isolated,
        // Orca ends with its namespace, killed with it.
        if (isolated_)
            orca_.kill();
        else
            orca_.terminate();
        if (!orca_.waitForFinished(5000)) {
            orca_.kill();
            orca_.waitForFinished(5000);
        }
    }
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
