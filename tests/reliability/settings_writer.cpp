// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the player's settings again and again, turning the symbols on and off, as a copy of the
// game does each time the player chooses, a few milliseconds apart as a player's choices come;
// for the settings' process tests. Exits 3 at the first save that is not made, saying why.
//
//   settings_writer <saves>

#include "PlayerSettings.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QThread>

#include <cstdio>

using namespace cromadix;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: settings_writer <saves>\n");
        return 64;
    }
    const int saves = args[1].toInt();
    for (int n = 1; n <= saves; ++n) {
        PlayerSettings settings;
        settings.symbolsShown = n % 2 == 1;
        const PlayerSettings::Saved saved = settings.save();
        if (saved.outcome != PlayerSettings::Saved::Outcome::Saved) {
            std::fprintf(stderr, "save %d: %s\n", n, qPrintable(saved.message));
            return 3;
        }
        QThread::msleep(QRandomGenerator::global()->bounded(15));
    }
    return 0;
}
