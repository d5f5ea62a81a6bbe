// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Memory over a session: ten whole games played through the window (won games saving their
// photo, lost games running all twelve rows), with the figures after the first and the tenth.

#include "BenchSupport.h"
#include "Startup.h"

#include <QCommandLineParser>

#include <cstdio>
#include <vector>

using namespace cromadix;
using namespace cromadix::bench;

int main(int argc, char *argv[])
{
    BenchApp app(argc, argv);
    prepareApplication(app);
    QCommandLineParser args;
    args.addOption({QStringLiteral("games"), QStringLiteral("Games to play."), QStringLiteral("n"),
                    QStringLiteral("10")});
    args.process(app);
    const int games = std::max(2, args.value(QStringLiteral("games")).toInt());

    BenchWindow w;
    TForm1 &f = w.form();
    const test::FormControls ui(f);
    const MemoryFigures shown = memoryNow();
    std::fprintf(stderr, "shown: HWM %.0f KiB, RSS %.0f KiB, heap %.0f KiB\n", shown.peakResident,
                 shown.resident, shown.heapInUse);

    std::vector<MemoryFigures> after; // after game 1, 2, ...
    for (int g = 1; g <= games; ++g) {
        const int messagesBefore = w.messages();
        w.playGame(g % 2 == 1, 2 + g % 4);
        if (w.messages() != messagesBefore + 1)
            qFatal("game %d did not end with its message", g);
        w.click(ui.Button2);
        runEventsFor(20);
        const MemoryFigures m = memoryNow();
        std::fprintf(stderr, "after game %2d: HWM %.0f KiB, RSS %.0f KiB, heap %.0f KiB\n", g,
                     m.peakResident, m.resident, m.heapInUse);
        after.push_back(m);
    }
    // Games after the first few reuse whatever the first ones cached (glyphs for new texts,
    // the photo's buffers): growth is judged over the second half, and shown over all.
    const MemoryFigures &first = after.front(), &middle = after[after.size() / 2 - 1],
                        &last = after.back();
    const int middleGame = int(after.size() / 2);

    const QString section =
        QStringLiteral("Memory over %1 games (offscreen, in process)").arg(games);
    const auto growth = [](double after, double before) {
        return QStringLiteral("%1%2 KiB")
            .arg(after >= before ? "+" : "")
            .arg(after - before, 0, 'f', 0);
    };
    const auto row = [&](const QString &what, double a, double m, double b) {
        printRow({section,
                  QStringLiteral("%1 after game %2").arg(what).arg(games),
                  mib(b),
                  {},
                  {},
                  QStringLiteral("after game 1: %1").arg(mib(a)),
                  QStringLiteral("%1 since game 1, %2 since game %3")
                      .arg(growth(b, a), growth(b, m))
                      .arg(middleGame),
                  QStringLiteral("no growth: ≤ 64 KiB over games %1–%2").arg(middleGame).arg(games),
                  b - m <= 64 ? QStringLiteral("met") : QStringLiteral("MISSED")});
    };
    row(QStringLiteral("Peak resident (VmHWM)"), first.peakResident, middle.peakResident,
        last.peakResident);
    row(QStringLiteral("Resident (VmRSS)"), first.resident, middle.resident, last.resident);
    row(QStringLiteral("Heap in use (mallinfo2)"), first.heapInUse, middle.heapInUse,
        last.heapInUse);
    return 0;
}
