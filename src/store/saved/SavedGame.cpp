// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedGame.h"

#include "GameId.h"
#include "PegColour.h"
#include "VersionedJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace cromadix
{

namespace
{

// Turns a GameSnapshot into the JSON of a kept game and back. Colours are stored as one-based
// places in kPalette, with 0 for an empty place, so writeColours and readColours must agree on
// that numbering. encodeGame and encodeStaleMark write the current version, while decodeGame also
// takes older ones and refuses a field that its version did not have. Decoding checks each field
// first and the finished snapshot as a whole last, and hands out a game only when both succeed.
const QString kFormat = QStringLiteral("cromadix-game");

// The name box's own limit; a longer name was never typed into it.
constexpr int kMaxNameLength = 32767;
// 31 December 9999, the last day a date-time of the game can name.
constexpr double kLastDay = 2958465.0;

// A missing key arrives as an undefined value and gives nullopt, so decodeGame can tell it from a
// stored false; toBool() alone would give false for both.
std::optional<bool> flag(const QJsonValue &value)
{
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

// The third colour of kPalette gives 3, and readColours turns 3 back into kPalette[2]. A colour
// outside the palette gives 0.
int numberOf(TColor colour)
{
    const auto at = std::find(kPalette.begin(), kPalette.end(), colour);
    return at == kPalette.end() ? 0 : int(at - kPalette.begin()) + 1;
}

// Palette numbers 1..8, or 0 for an empty place when |empty| allows it.
template <std::size_t N>
bool readColours(const QJsonValue &value, std::array<TColor, N> &out, bool empty)
{
    const QJsonArray a = value.toArray();
    if (!value.isArray() || a.size() != qsizetype(N))
        return false;
    // The places are filled as they are read, so a refusal midway leaves |out| partly changed;
    // callers must drop it when this returns false.
    for (std::size_t i = 0; i < N; ++i) {
        const auto n = jsonWholeNumber(a[qsizetype(i)], kPaletteSize);
        if (!n || (*n == 0 && !empty))
            return false;
        out[i] = *n == 0 ? clSilver : kPalette[std::size_t(*n - 1)];
    }
    return true;
}

template <std::size_t N> QJsonArray writeColours(const std::array<TColor, N> &colours)
{
    QJsonArray a;
    for (TColor c : colours)
        a.append(numberOf(c));
    return a;
}

bool readRows(const QJsonValue &value, std::vector<CheckedRow> &rows)
{
    if (!value.isArray())
        return false;
    const QJsonArray a = value.toArray();
    // A full board is refused: at most kRows - 1 checked rows are accepted.
    if (a.size() >= kRows)
        return false;
    for (const QJsonValue &item : a) {
        // An item that is not an object becomes an empty one here, so the lookups below stay
        // harmless until isObject() refuses it.
        const QJsonObject o = item.toObject();
        CheckedRow row;
        const auto green = jsonWholeNumber(o.value(QLatin1String("green")), kCodeLength);
        const auto black = jsonWholeNumber(o.value(QLatin1String("black")), kCodeLength);
        if (!item.isObject() || !readColours(o.value(QLatin1String("pegs")), row.pegs, false) ||
            !green || !black)
            return false;
        // The order matters: green goes to exact and black to partial, the pairing encodeGame
        // writes.
        row.score = {int(*green), int(*black)};
        rows.push_back(row);
    }
    return true;
}

} // namespace

DecodedGame decodeGame(const QByteArray &bytes)
{
    const VersionedJson file = readVersionedJson(bytes, kFormat, kSavedGameVersion);
    if (file.state != VersionedJson::State::Good)
        return {file.state == VersionedJson::State::Newer ? SavedGameState::Newer
                                                          : SavedGameState::Damaged,
                {}};
    const QJsonObject &o = file.object;
    // Must come before the fields are read: a stale mark holds none of them and would otherwise be
    // refused as a broken game.
    if (file.version >= 2 && o.value(QLatin1String("stale")).toBool())
        return {SavedGameState::Stale, {}};

    GameSnapshot g;
    // None in a file of version 1: such a game gets one when it goes on.
    if (const QJsonValue id = o.value(QLatin1String("id")); !id.isUndefined()) {
        g.id = id.toString();
        if (file.version < 2 || !isGameId(g.id))
            return {};
    }
    const QJsonValue name = o.value(QLatin1String("name"));
    const QJsonObject clock = o.value(QLatin1String("clock")).toObject();
    const auto hint = flag(o.value(QLatin1String("hintUsed")));
    const auto running = flag(clock.value(QLatin1String("running")));
    const auto elapsed =
        jsonWholeNumber(clock.value(QLatin1String("elapsedMs")), double(kMaxClockMs));
    const QJsonValue started = o.value(QLatin1String("started"));
    // Version 3: a pause, and the day's challenge when the game is one.
    if (const QJsonValue paused = o.value(QLatin1String("paused")); !paused.isUndefined()) {
        if (file.version < 3 || !paused.isBool())
            return {};
        g.paused = paused.toBool();
    }
    const QJsonValue challenge = o.value(QLatin1String("challenge"));
    if (!challenge.isUndefined()) {
        // Zero is refused because a snapshot uses it for no challenge, which encodeGame stores by
        // leaving the key out.
        const auto number = jsonWholeNumber(challenge, 1e6);
        if (file.version < 3 || !number || *number < 1)
            return {};
        g.challenge = int(*number);
    }
    // The secret and the checked rows need a colour in every place, while the row in play and the
    // palette may have empty ones. The optionals are dereferenced only below this test.
    if (!readColours(o.value(QLatin1String("secret")), g.secret, false) ||
        !readRows(o.value(QLatin1String("rows")), g.rows) ||
        !readColours(o.value(QLatin1String("rowInPlay")), g.rowInPlay, true) ||
        !readColours(o.value(QLatin1String("palette")), g.palette, true) || !name.isString() ||
        name.toString().size() > kMaxNameLength || !hint || !running || !elapsed ||
        !started.isDouble() || !(started.toDouble() >= 0 && started.toDouble() <= kLastDay))
        return {};
    g.name = name.toString();
    g.hintUsed = *hint;
    g.clockRunning = *running;
    g.elapsedMs = *elapsed;
    g.started = started.toDouble();
    // Needs the whole snapshot, so it runs after the last field is set.
    if (!plausible(g))
        return {};
    return {SavedGameState::Good, g};
}

// The keys id, challenge and paused are written only when set, and decodeGame accepts their
// absence.
QByteArray encodeGame(const GameSnapshot &g)
{
    QJsonArray rows;
    for (const CheckedRow &row : g.rows) {
        QJsonObject r;
        r.insert(QLatin1String("pegs"), writeColours(row.pegs));
        r.insert(QLatin1String("green"), row.score.exact);
        r.insert(QLatin1String("black"), row.score.partial);
        rows.append(r);
    }
    QJsonObject clock;
    clock.insert(QLatin1String("elapsedMs"), double(g.elapsedMs));
    clock.insert(QLatin1String("running"), g.clockRunning);
    QJsonObject o;
    o.insert(QLatin1String("format"), kFormat);
    o.insert(QLatin1String("version"), kSavedGameVersion);
    if (!g.id.isEmpty())
        o.insert(QLatin1String("id"), g.id);
    // A secret colour outside kPalette would be written as 0, which decodeGame refuses, so such a
    // game could not be resumed.
    o.insert(QLatin1String("secret"), writeColours(g.secret));
    o.insert(QLatin1String("rows"), rows);
    o.insert(QLatin1String("rowInPlay"), writeColours(g.rowInPlay));
    o.insert(QLatin1String("palette"), writeColours(g.palette));
    o.insert(QLatin1String("name"), g.name);
    o.insert(QLatin1String("hintUsed"), g.hintUsed);
    o.insert(QLatin1String("clock"), clock);
    o.insert(QLatin1String("started"), g.started);
    if (g.challenge != 0)
        o.insert(QLatin1String("challenge"), g.challenge);
    if (g.paused)
        o.insert(QLatin1String("paused"), true);
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// Carries just enough for decodeGame to recognise the format and version and stop at the mark.
// GameKeeper writes it over an older state it could neither replace nor remove.
QByteArray encodeStaleMark()
{
    QJsonObject o;
    o.insert(QLatin1String("format"), kFormat);
    o.insert(QLatin1String("version"), kSavedGameVersion);
    o.insert(QLatin1String("stale"), true);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace cromadix
