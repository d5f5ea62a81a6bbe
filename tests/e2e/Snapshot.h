// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Codes.h"

#include <QImage>
#include <QString>

#include <array>
#include <optional>

namespace cromadix::e2e
{

// Readings of a palette colour: 0..7 the palette peg that colour starts in.
inline constexpr int kEmpty = -1; // silver: an empty hole or palette slot, a hidden code peg
inline constexpr int kOther = -2; // any other colour, or no single colour at the centre

using PegRow = Code; // read from the screen: may hold kEmpty and kOther

int colourIndex(QRgb colour);
QString colourName(QRgb colour);
std::optional<Code> asCode(const PegRow &row);

// One screenshot of the whole screen, read at the designed places of the main window.
class Snapshot
{
public:
    Snapshot() = default;
    // face: the window's background, which is also the colour of a blank key peg.
    Snapshot(QImage screen, QRgb face);

    bool isNull() const { return screen_.isNull(); }
    const QImage &screen() const { return screen_; }
    QImage client() const;
    QImage clientArea(const QRect &client) const;
    QRgb face() const { return face_; }

    QRgb at(QPoint client) const;
    // The colour of every pixel within radius of the point, if they share one.
    std::optional<QRgb> solid(QPoint client, int radius = 3) const;

    PegRow row(int n) const;
    PegRow secret() const; // the four code pegs, read like a row
    std::array<int, 8> paletteSlots() const;
    // One letter a key peg: G green, N black, - blank, ? anything else.
    QString keys(int row) const;

    bool rowShown(int n) const;
    bool keyRowShown(int n) const;
    bool plain(const QRect &client) const; // only the window's background
    int count(const QRect &client, QRgb colour) const;

    enum class Look { Enabled, Disabled, Unclear };
    // "Comprobar" ("Check"): a black caption when enabled, the greyed caption colour of the style
    // when not.
    Look checkButton() const;

private:
    QImage screen_;
    QRgb face_ = 0;
};

} // namespace cromadix::e2e
