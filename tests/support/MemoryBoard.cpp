// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryBoard.h"

#include "PegColour.h"
#include "Tags.h"

#include <stdexcept>

namespace cromadix
{

MemoryControl &MemoryControl::add(std::unique_ptr<MemoryControl> child)
{
    // The vector holds pointers, so the returned reference stays good when later children make it
    // grow.
    children_.push_back(std::move(child));
    return *children_.back();
}

MemoryBoard::MemoryBoard(bool holesReversed)
{
    for (const ListedRow &listed : kListedRows) {
        auto &row = panel1_.add(std::make_unique<MemoryControl>(listed.row, clBtnFace, false));
        for (int p = 1; p <= kCodeLength; ++p) {
            // Reversed, p = 1 to 4 gives positions 4, 3, 2, 1; each hole keeps the tag of its
            // position and only the listing order changes.
            const int position = holesReversed ? kCodeLength + 1 - p : p;
            row.add(std::make_unique<MemoryControl>(holeTag(position), clSilver));
        }
    }
    for (const ListedRow &listed : kListedRows) {
        auto &keys = panel16_.add(std::make_unique<MemoryControl>(listed.keyRow, clBtnFace, false));
        for (int k = 1; k <= kCodeLength; ++k)
            keys.add(std::make_unique<MemoryControl>(k, clBtnFace));
    }
    // Tags count from 1 and kPalette from 0, so the peg tagged 1 takes kPalette[0].
    for (int i = 1; i <= kPaletteSize; ++i)
        panel14_.add(std::make_unique<MemoryControl>(i, kPalette[std::size_t(i - 1)]));
    // The secret pegs share one tag, so only their index among the children tells them apart.
    for (int i = 0; i < kCodeLength; ++i)
        panel15_.add(std::make_unique<MemoryControl>(kSecretPegTag, clSilver));
    panel15_.setEnabled(false);
    label2_.setVisible(false);
    button3_.setVisible(false);
}

void MemoryBoard::ShowMessage(const QString &text)
{
    // Stored before the callback, so onMessage already finds it last in messages.
    messages.push_back(text);
    if (onMessage)
        onMessage(text);
}

MemoryControl &MemoryBoard::byTag(MemoryControl &panel, int tag, const char *what)
{
    // hole() looks inside what row() returned; if the row was missing, this keeps one lack from
    // being reported twice.
    if (&panel == &missing_) // already reported
        return missing_;
    if (BoardControl *found = findByTag(panel, tag))
        return static_cast<MemoryControl &>(*found);
    const QString missing =
        QStringLiteral("the board has no %1 %2").arg(QLatin1String(what)).arg(tag);
    if (!onMissing)
        throw std::out_of_range(missing.toStdString());
    onMissing(missing);
    return missing_;
}

MemoryControl &MemoryBoard::row(int n)
{
    return byTag(panel1_, n, "row");
}
MemoryControl &MemoryBoard::keyRow(int n)
{
    return byTag(panel16_, n, "key row");
}
MemoryControl &MemoryBoard::hole(int n, int position)
{
    return byTag(row(n), holeTag(position), "hole tagged");
}
MemoryControl &MemoryBoard::palettePeg(int i)
{
    return byTag(panel14_, i, "palette peg");
}

int ScriptedIndexSource::next(int n)
{
    // With picks {2}, next(8) gives 2 and then 0. An empty list, n = 0, throws even for that 0.
    const int pick = at_ < picks_.size() ? picks_[at_++] : 0;
    if (pick < 0 || pick >= n)
        throw std::out_of_range("scripted index outside the list");
    return pick;
}

} // namespace cromadix
