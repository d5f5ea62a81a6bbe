// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How quickly the window answers the player: for each action, the time from its first input
// event to the end of the last repaint it causes, offscreen, over many repetitions.

#include "BenchSupport.h"
#include "HelpControls.h"
#include "Startup.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>

#include <cstdio>

using namespace cromadix;
using namespace cromadix::bench;

namespace
{

constexpr double kFrameMs = 16.7;
constexpr double kMedianGoalMs = 2.0;

struct Samples {
    QString what;
    std::vector<double> times{};
    std::vector<double> cpu{}; // on the processor, same repetitions
    int unpainted = 0;         // actions after which nothing was flushed within a second
    quint64 paints = 0;        // widgets painted, all repetitions together
};

void record(Samples &s, double t, const RepaintTimer &timer)
{
    s.paints += timer.paintsSinceStart();
    s.cpu.push_back(timer.cpuMs());
    if (t < 0)
        ++s.unpainted;
    else
        s.times.push_back(t);
}

void report(const Samples &s)
{
    const Summary sum = summarize(s.times);
    const Summary cpu = summarize(s.cpu);
    const bool met = sum.p99 <= kFrameMs && sum.median < kMedianGoalMs && s.unpainted == 0;
    std::fprintf(
        stderr,
        "%-45s n=%zu min=%.3f median=%.3f p99=%.3f max=%.3f unpainted=%d "
        "widgets painted per action %.1f; on the processor median=%.3f p99=%.3f max=%.3f\n",
        qPrintable(s.what), sum.count, sum.min, sum.median, sum.p99, sum.max, s.unpainted,
        double(s.paints) / double(std::max<std::size_t>(1, sum.count)), cpu.median, cpu.p99,
        cpu.max);
    printRow(
        {QStringLiteral("Actions (offscreen, n=%1)").arg(sum.count), s.what, ms(sum.median),
         msSpread(sum), ms(sum.p99),
         QStringLiteral("on the processor: median %1, p99 %2").arg(ms(cpu.median), ms(cpu.p99)),
         QString(), QStringLiteral("median < 2 ms, p99 ≤ 16.7 ms"),
         met           ? QStringLiteral("met")
         : s.unpainted ? QStringLiteral("MISSED (%1 without repaint)").arg(s.unpainted)
                       : QStringLiteral("MISSED")});
}

// Clicks the "Cerrar" button of the help window once it has been drawn, so that exec() returns
// as soon as the window has really been on screen.
class HelpCloser
{
public:
    HelpCloser(BenchApp &app, BenchWindow &w) : w_(w)
    {
        app.afterFlush = [this](QObject *receiver) {
            Tfayuda &help = w_.help();
            if (armed_ && help.isVisible() &&
                (receiver == &help || receiver == static_cast<QObject *>(help.windowHandle()))) {
                armed_ = false;
                QTimer::singleShot(0, &help,
                                   [this] { w_.click(test::HelpControls(w_.help()).Button1); });
            }
        };
    }
    void arm() { armed_ = true; }

private:
    BenchWindow &w_;
    bool armed_ = false;
};

} // namespace

int main(int argc, char *argv[])
{
    BenchApp app(argc, argv);
    prepareApplication(app);
    QCommandLineParser args;
    args.addOption({QStringLiteral("iterations"), QStringLiteral("Repetitions of each action."),
                    QStringLiteral("n"), QStringLiteral("1000")});
    args.process(app);
    const int iterations = args.value(QStringLiteral("iterations")).toInt();
    const int warmUp = 20;

    BenchWindow w;
    TForm1 &f = w.form();
    const test::FormControls ui(f);
    RepaintTimer timer(app);
    HelpCloser closer(app, w);

    // The clock is held still while other actions are timed, so that no second boundary
    // repaints the clock inside their figures; the tick has a row of its own.
    const QDateTime base = QDateTime::currentDateTime();
    qint64 seconds = 0;
    w.now = [&] { return base.addSecs(seconds); };
    w.steady = [&] { return seconds * 1000; };

    // A drop: press on a palette peg and move over an empty hole, then time the release.
    Samples drop{QStringLiteral("Drop a peg into a hole (release → repaint)")};
    for (int i = 0; i < warmUp + iterations; ++i) {
        TShape *source = w.palettePeg(1 + i % kPaletteSize);
        TShape *target = w.hole(1, 1 + i % kCodeLength);
        w.press(source);
        w.moveTo(target);
        timer.start();
        w.release(target);
        const double t = timer.finish();
        if (i >= warmUp)
            record(drop, t, timer);
        w.dragPeg(target, source); // back where it came from
    }

    // "Comprobar" on a full row of wrong colours; every twelfth one announces the loss, after
    // which "Reiniciar" (untimed) starts the next game.
    Samples check{QStringLiteral("\"Comprobar\" on a full row")};
    int checksInGame = 0;
    for (int i = 0; i < warmUp + iterations; ++i) {
        if (checksInGame == kRows) {
            w.click(ui.Button2);
            checksInGame = 0;
        }
        w.fillRow(w.wrongGuess());
        timer.start();
        w.click(ui.Button1);
        const double t = timer.finish();
        ++checksInGame;
        if (i >= warmUp)
            record(check, t, timer);
    }
    w.click(ui.Button2);

    // "Reiniciar" in a game under way: one row played, the clock running.
    Samples restart{QStringLiteral("\"Reiniciar\" with a game under way")};
    for (int i = 0; i < warmUp + iterations; ++i) {
        w.fillRow(w.wrongGuess());
        w.click(ui.Button1);
        timer.start();
        w.click(ui.Button2);
        const double t = timer.finish();
        if (i >= warmUp)
            record(restart, t, timer);
    }

    // A tick of the clock as Timer1 delivers it, a second later each time.
    Samples tick{QStringLiteral("Clock tick (Timer1 → Timer1Timer → repaint)")};
    w.fillRow(w.wrongGuess());
    w.click(ui.Button1);
    if (!ui.Timer1->isActive())
        qFatal("the clock did not start");
    for (int i = 0; i < warmUp + iterations; ++i) {
        ++seconds;
        timer.start();
        QTimerEvent tickEvent(ui.Timer1->timerId());
        QCoreApplication::sendEvent(ui.Timer1, &tickEvent);
        const double t = timer.finish();
        if (i >= warmUp)
            record(tick, t, timer);
    }
    w.click(ui.Button2);

    // The help window: "Ayuda del juego", drawn, then "Cerrar", until the main window is redrawn.
    Samples help{QStringLiteral("Open and close the help window")};
    for (int i = 0; i < warmUp + iterations; ++i) {
        closer.arm();
        timer.start();
        w.click(ui.Button5);
        const double t = timer.finish();
        if (w.help().isVisible())
            qFatal("the help window did not close");
        if (i >= warmUp)
            record(help, t, timer);
    }

    // Not an action: the whole window drawn at once, the most any action could cost.
    Samples full{QStringLiteral("(for scale) repaint of the whole window")};
    for (int i = 0; i < warmUp + iterations; ++i) {
        timer.start();
        f.repaint();
        const double t = timer.finish();
        if (i >= warmUp)
            record(full, t, timer);
    }

    for (const Samples *s : {&drop, &check, &restart, &tick, &help})
        report(*s);
    std::fprintf(stderr, "whole window: widgets painted per repaint %.1f\n",
                 double(full.paints) / double(std::max<std::size_t>(1, full.times.size())));
    const Summary sum = summarize(full.times);
    const Summary fullCpu = summarize(full.cpu);
    printRow({QStringLiteral("Actions (offscreen, n=%1)").arg(sum.count), full.what, ms(sum.median),
              msSpread(sum), ms(sum.p99),
              QStringLiteral("on the processor: median %1, p99 %2")
                  .arg(ms(fullCpu.median), ms(fullCpu.p99)),
              QString(), QString(), QStringLiteral("(information)")});
    return 0;
}
