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

    // Writes the settings; throws std::runtime_error, naming the file, when they cannot be kept.
    // A file in their place that is not a regular one (a link, a FIFO, a folder) or cannot be
    // read is kept aside first, never written through; that is then told the same way, after
    // the settings have been written.
    void save() const;

    static QString fileName();
};

} // namespace cromadix
