// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace cromadix
{

// What the player chose and the next runs remember, in the platform's usual place for the
// organisation and application "Cromadix" (on Linux $XDG_CONFIG_HOME/Cromadix/Cromadix.conf).
class PlayerSettings
{
public:
    // Read once, at start-up.
    static PlayerSettings load();

    bool symbolsShown = false; // colour symbols on the pegs

    // What a save did; the message names the file, for the player.
    struct Saved {
        enum class Outcome {
            Saved,
            SavedWithNotice, // saved, after something in the file's place was kept aside
            Refused,         // not saved: the message says why
        };
        Outcome outcome = Outcome::Saved;
        QString message; // empty when Saved
    };
    // Writes the settings in one step, as the game's other files are written, holding the lock
    // "<file>.lock" between copies of the game while it reads and replaces the file. A file in
    // their place that is not a regular one (a link, a FIFO, a folder) or cannot be read is kept
    // aside first, never written through; the notice says so once the settings are written.
    Saved save() const;

    static QString fileName();
};

} // namespace cromadix
