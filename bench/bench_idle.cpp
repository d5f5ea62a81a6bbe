// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window costs while the player thinks: ten seconds of the event loop just after
// start-up (clock stopped), then ten seconds with a game under way (clock running), counting
// the event loop's wake-ups, the timer events by receiver, the voluntary context switches of the
// process's threads and the CPU time used.

#include "BenchSupport.h"
#include "Startup.h"

#include <QAbstractEventDispatcher>
#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

using namespace cromadix;
using namespace cromadix::bench;

namespace
{

double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (double(u.ru_utime.tv_sec) + double(u.ru_stime.tv_sec)) * 1000.0 +
           (double(u.ru_utime.tv_usec) + double(u.ru_stime.tv_usec)) / 1000.0;
}

// Counts timer events by receiver, leaving out the one that ends the measurement.
class TimerCounter : public QObject
{
public:
    QMap<QString, int> byReceiver;
    const QObject *ignored = nullptr;
    int total = 0;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Timer && receiver != ignored) {
            ++total;
            const QString name = receiver->objectName();
            ++byReceiver[QString::fromLatin1(receiver->metaObject()->className()) +
                         (name.isEmpty() ? QString() : QLatin1Char(' ') + name)];
        }
        return false;
    }
};

// Voluntary context switches of each thread of this process, by thread name: each is a sleep
// that something ended, which is what a wake-up costs the machine.
QMap<QString, long> sleepsByThread()
{
    QMap<QString, long> out;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!comm.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly))
            continue;
        const QString name = QString::fromUtf8(comm.readAll().trimmed()) + QLatin1Char('/') + tid;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                out[name] = line.mid(24).trimmed().toLong();
    }
    return out;
}

// The event loop's sleeps: from aboutToBlock to the next awake, a stretch whose wall-clock time
// exceeds the thread's processor time by more than half a millisecond was spent asleep, and
// whatever ended it woke the program. Page faults and other waits outside the loop are not
// counted here, unlike in the context switches.
class SleepCounter
{
public:
    SleepCounter()
    {
        QAbstractEventDispatcher *d = QAbstractEventDispatcher::instance();
        connections_ << QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, [this] {
            blockedAt_ = Clock::now();
            cpuAt_ = threadCpuMs();
            blocked_ = true;
        });
        connections_ << QObject::connect(d, &QAbstractEventDispatcher::awake, [this] {
            if (!blocked_)
                return;
            blocked_ = false;
            if (msBetween(blockedAt_, Clock::now()) - (threadCpuMs() - cpuAt_) > 0.5)
                ++sleeps;
        });
    }
    ~SleepCounter()
    {
        for (const auto &c : connections_)
            QObject::disconnect(c);
    }
    int sleeps = 0;

private:
    QList<QMetaObject::Connection> connections_;
    Clock::time_point blockedAt_{};
    double cpuAt_ = 0;
    bool blocked_ = false;
};

struct Phase {
    double seconds = 0;
    int wakeups = 0;   // sleeps of the event loop that something ended
    long switches = 0; // voluntary context switches of all threads
    QStringList byThread;
    int timerEvents = 0;
    double cpu = 0;
    QMap<QString, int> byReceiver;
};

Phase measure(BenchApp &app, TimerCounter &counter, int seconds)
{
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    counter.ignored = &end;
    counter.total = 0;
    counter.byReceiver.clear();
    app.installEventFilter(&counter);

    const QMap<QString, long> before = sleepsByThread();
    const double cpu0 = cpuMs();
    const auto t0 = Clock::now();
    end.start(seconds * 1000);
    int loopSleeps = 0;
    {
        SleepCounter sleeps;
        loop.exec();
        loopSleeps = sleeps.sleeps;
    }
    const auto t1 = Clock::now();
    const double cpu1 = cpuMs();
    const QMap<QString, long> after = sleepsByThread();

    app.removeEventFilter(&counter);
    Phase p;
    p.seconds = msBetween(t0, t1) / 1000.0;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const long n = it.value() - before.value(it.key(), 0);
        p.switches += n;
        if (n)
            p.byThread << QStringLiteral("%1 ×%2").arg(it.key()).arg(n);
    }
    // The measurement's own timer ends the last sleep.
    p.wakeups = std::max(0, loopSleeps - 1);
    p.switches = std::max(0L, p.switches - 1);
    p.timerEvents = counter.total;
    p.cpu = cpu1 - cpu0;
    p.byReceiver = counter.byReceiver;
    return p;
}

void report(const QString &what, const Phase &p, double goalPerSecond)
{
    const double wakeups = p.wakeups / p.seconds;
    const double timers = p.timerEvents / p.seconds;
    QStringList receivers;
    for (auto it = p.byReceiver.cbegin(); it != p.byReceiver.cend(); ++it)
        receivers << QStringLiteral("%1 ×%2").arg(it.key()).arg(it.value());
    std::fprintf(stderr,
                 "%s: %.2f s, %d wake-ups, %ld context switches (%s), %d timer events (%s), "
                 "CPU %.1f ms\n",
                 qPrintable(what), p.seconds, p.wakeups, p.switches,
                 qPrintable(p.byThread.join(QStringLiteral(", "))), p.timerEvents,
                 qPrintable(receivers.join(QStringLiteral(", "))), p.cpu);
    const QString section =
        QStringLiteral("Idle (offscreen, in process, %1 s)").arg(p.seconds, 0, 'f', 1);
    const bool met = goalPerSecond == 0 ? p.wakeups == 0 && p.timerEvents == 0
                                        : std::abs(timers - goalPerSecond) <= 0.15 &&
                                              wakeups <= goalPerSecond + 0.15;
    printRow({section,
              QStringLiteral("%1: wake-ups per second").arg(what),
              QStringLiteral("%1 /s").arg(wakeups, 0, 'f', 2),
              {},
              {},
              QStringLiteral("timer events %1 /s%2; %3 context switches of its threads")
                  .arg(timers, 0, 'f', 2)
                  .arg(receivers.isEmpty()
                           ? QString()
                           : QStringLiteral(" (%1)").arg(receivers.join(QStringLiteral(", "))))
                  .arg(p.switches),
              {},
              QStringLiteral("%1 /s").arg(goalPerSecond, 0, 'f', 0),
              met ? QStringLiteral("met") : QStringLiteral("MISSED")});
    printRow({section,
              QStringLiteral("%1: CPU time (user + system)").arg(what),
              QStringLiteral("%1 ms").arg(p.cpu, 0, 'f', 1),
              {},
              {},
              QStringLiteral("%1 % of one core").arg(p.cpu / (p.seconds * 10.0), 0, 'f', 3),
              {},
              {},
              QStringLiteral("(information)")});
}

} // namespace

int main(int argc, char *argv[])
{
    BenchApp app(argc, argv);
    prepareApplication(app);
    QCommandLineParser args;
    args.addOption({QStringLiteral("seconds"), QStringLiteral("Length of each phase."),
                    QStringLiteral("s"), QStringLiteral("10")});
    args.process(app);
    const int seconds = args.value(QStringLiteral("seconds")).toInt();

    BenchWindow w;
    TForm1 &f = w.form();
    const test::FormControls ui(f);
    TimerCounter counter;
    runEventsFor(1000); // start-up's own late work is not idle time

    const Phase stopped = measure(app, counter, seconds);

    w.fillRow(w.wrongGuess());
    w.click(ui.Button1);
    if (!ui.Timer1->isActive())
        qFatal("the clock did not start");
    runEventsFor(300);
    const Phase running = measure(app, counter, seconds);

    report(QStringLiteral("clock stopped (just started)"), stopped, 0);
    report(QStringLiteral("clock running"), running, 1);
    return 0;
}
