// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Records games into a record folder, one at a time, as copies of the game would, and says
// "<n>" on its output after the n-th has been saved. For the record's process tests.
//
//   record_writer <folder> <games, 0 for ever> <won|lost|givenUp>

#include "BoardSize.h"
#include "RecordStore.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

using namespace cromadix;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: record_writer <folder> <games> <won|lost|givenUp>\n");
        return 64;
    }
    const qint64 games = args[2].toLongLong();
    GameEnd end;
    if (args[3] == QLatin1String("won"))
        end = {GameOutcome::Won, 0, 0, false, {}};
    else if (args[3] == QLatin1String("givenUp"))
        end = {GameOutcome::GivenUp, 3, 0, true, {}};
    else
        end = {GameOutcome::Lost, kRows, 0, false, {}};

    RecordStore store(args[1]);
    if (const auto message = store.load()) {
        std::fprintf(stderr, "load: %s\n", qPrintable(*message));
        return 2;
    }
    for (qint64 n = 1; games == 0 || n <= games; ++n) {
        if (end.outcome == GameOutcome::Won) {
            end.rows = int(n % kRows) + 1; // files of different lengths
            end.elapsedMs = n * 1000;
        }
        std::optional<QString> message = store.add(end);
        // Another copy holds the file: tried again, as the game's window does from its event loop.
        while (!message && store.waiting()) {
            QThread::msleep(1);
            message = store.retry();
        }
        if (message) {
            std::fprintf(stderr, "game %lld: %s\n", n, qPrintable(*message));
            return 3;
        }
        std::printf("%lld\n", n);
        std::fflush(stdout);
    }
    return 0;
}
