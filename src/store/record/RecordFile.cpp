// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordFile.h"

#include "GameId.h"
#include "VersionedJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace cromadix
{

namespace
{

// Turns a player's record into JSON and back. Decoding checks the format and version first, then
// reads the wins in the layout of that version, the counted identities, the daily challenges and
// the plain counts, and last compares the figures with each other. One bad value refuses the whole
// record, so a caller never gets half-read figures. Encoding writes the current layout only, and
// leaves out what the reader takes as absent.
const QString kFormat = QStringLiteral("cromadix-record");

constexpr qint64 kMaxCount = PlayerRecord::kMaxGames;
constexpr qint64 kMaxMs = PlayerRecord::kMaxTimeMs;

bool addWins(PlayerRecord &r, int row, const QJsonValue &value)
{
    const auto n = jsonWholeNumber(value, kMaxCount);
    // Tests the row before it becomes a key, as both the list and the map readers pass in rows
    // taken from the file.
    if (row < 1 || row > kRecordMaxRow || !n)
        return false;
    // A row with no wins gets no entry, so a list of 0, 2 gives the single entry row 2 with 2
    // wins, and winsByRow compares equal to one built by playing.
    if (*n > 0)
        r.winsByRow[row] = int(*n);
    return true;
}

// Version 1: a list, the first row's wins first.
bool readWinList(const QJsonValue &value, PlayerRecord &r)
{
    if (!value.isArray())
        return false;
    const QJsonArray wins = value.toArray();
    // Checked up front, so the index plus one below stays a valid row and fits an int.
    if (wins.size() > kRecordMaxRow)
        return false;
    for (qsizetype i = 0; i < wins.size(); ++i)
        if (!addWins(r, int(i + 1), wins[i]))
            return false;
    return true;
}

// Version 2: an object keyed by the row's number, written in full ("7", never "07").
bool readWinMap(const QJsonValue &value, PlayerRecord &r)
{
    if (!value.isObject())
        return false;
    const QJsonObject wins = value.toObject();
    for (auto it = wins.begin(); it != wins.end(); ++it) {
        bool number = false;
        const int row = it.key().toInt(&number);
        // toInt() also reads "07" as 7. Comparing the number written back with the key allows one
        // spelling per row, so two keys cannot overwrite each other's wins.
        if (!number || QString::number(row) != it.key() || !addWins(r, row, it.value()))
            return false;
    }
    return true;
}

// Version 3: the identities of the last games counted, each once.
bool readCounted(const QJsonValue &value, PlayerRecord &r)
{
    if (value.isUndefined())
        return true;
    const QJsonArray ids = value.toArray();
    // toArray() gives an empty array for any other type, which would pass as a list without
    // identities; hence the separate type test.
    if (!value.isArray() || std::size_t(ids.size()) > PlayerRecord::kCountedKept)
        return false;
    for (const QJsonValue &id : ids) {
        const QString text = id.toString();
        // hasCounted() looks through the identities read so far, so a repeated one refuses the
        // record.
        if (!isGameId(text) || r.hasCounted(text))
            return false;
        r.counted.push_back(text);
    }
    return true;
}

// Version 4: the days' challenges, apart. Challenge numbers stay within a few million years.
bool readDaily(const QJsonValue &value, DailyRecord &d)
{
    if (value.isUndefined())
        return true;
    const QJsonObject o = value.toObject();
    if (!value.isObject())
        return false;
    const struct {
        const char *key;
        int *field;
    } counts[] = {{"played", &d.played},   {"won", &d.won},
                  {"last", &d.last},       {"lastWon", &d.lastWon},
                  {"streak", &d.streak},   {"bestStreak", &d.bestStreak},
                  {"bestDay", &d.bestDay}, {"bestDayRows", &d.bestDayRows}};
    for (const auto &c : counts) {
        const auto n = jsonWholeNumber(o.value(QLatin1String(c.key)), kMaxCount);
        if (!n)
            return false;
        *c.field = int(*n);
    }
    // Compares the figures with each other. With 5 played and 3 won, a best streak of 3 passes and
    // 4 does not. The paired tests make zeros agree: a win needs a last won day, a best day and
    // its rows, and without wins all three must be 0.
    return d.won <= d.played && d.streak <= d.bestStreak && d.bestStreak <= d.won &&
           d.lastWon <= d.last && d.bestDay <= d.lastWon && (d.won > 0) == (d.lastWon > 0) &&
           (d.bestDay > 0) == (d.won > 0) && (d.bestDay > 0) == (d.bestDayRows > 0) &&
           d.bestDayRows <= kMaxCount && (d.played > 0) == (d.last > 0);
}

// Reads the figures; false when one is missing, out of range, or at odds with the others.
bool readFigures(const QJsonObject &o, qint64 version, PlayerRecord &r)
{
    // The key differs as well as the layout: version 1 has "winsByRows", later ones "winsByRow".
    const bool winsRead = version == 1 ? readWinList(o.value(QLatin1String("winsByRows")), r)
                                       : readWinMap(o.value(QLatin1String("winsByRow")), r);
    if (!winsRead || (version >= 3 && !readCounted(o.value(QLatin1String("counted")), r)))
        return false;
    // A missing "daily" leaves the zeros in place, but one found in a file below version 4 refuses
    // the record.
    if (const QJsonValue daily = o.value(QLatin1String("daily"));
        !daily.isUndefined() && (version < 4 || !readDaily(daily, r.daily)))
        return false;
    const struct {
        const char *key;
        int *field;
    } counts[] = {{"lost", &r.lost},
                  {"givenUp", &r.givenUp},
                  {"abandoned", &r.abandoned},
                  {"withHint", &r.withHint},
                  {"currentStreak", &r.currentStreak},
                  {"bestStreak", &r.bestStreak}};
    for (const auto &c : counts) {
        const auto n = jsonWholeNumber(o.value(QLatin1String(c.key)), kMaxCount);
        if (!n)
            return false;
        *c.field = int(*n);
    }
    const auto total = jsonWholeNumber(o.value(QLatin1String("winTimeTotalMs")), kMaxMs);
    if (!total)
        return false;
    r.winTimeTotalMs = *total;
    const QJsonValue best = o.value(QLatin1String("bestWinMs"));
    // A missing key and a null both mean that no win without a hint is known.
    if (!best.isUndefined() && !best.isNull()) {
        r.bestWinMs = jsonWholeNumber(best, kMaxMs);
        // The fastest win is one of the times summed in the total, so it cannot exceed it.
        if (!r.bestWinMs || *r.bestWinMs > r.winTimeTotalMs)
            return false;
    }
    // Summed in 64 bits: three rows of 1,000,000,000 wins pass addWins() one by one, yet together
    // overflow an int. won() narrows its sum to int, so it suits only a record that has passed the
    // bound below.
    qint64 won = 0;
    for (const auto &[row, n] : r.winsByRow)
        won += n;
    const qint64 played = won + r.lost + r.givenUp + r.abandoned;
    // Daily games are counted among all games, so neither their number nor their wins may be
    // larger. With 3 wins and 2 losses, 5 games with a hint pass and 6 do not.
    return played <= kMaxCount && r.daily.played <= played && r.daily.won <= won &&
           r.withHint <= played && r.currentStreak <= r.bestStreak && r.bestStreak <= won &&
           (!r.bestWinMs || won > 0);
}

} // namespace

DecodedRecord decodeRecord(const QByteArray &bytes)
{
    // Any later version is named as such, whatever else the file holds.
    const VersionedJson file = readVersionedJson(bytes, kFormat, kRecordVersion);
    if (file.state == VersionedJson::State::Newer)
        return {RecordFileState::Newer, {}};
    if (file.state != VersionedJson::State::Good)
        return {};
    PlayerRecord record;
    // A failed read may have filled part of the record; it is a local, so that part is dropped.
    if (!readFigures(file.object, file.version, record))
        return {};
    return {RecordFileState::Good, record};
}

QByteArray encodeRecord(const PlayerRecord &r)
{
    QJsonObject wins;
    for (const auto &[row, n] : r.winsByRow)
        if (n > 0)
            wins.insert(QString::number(row), n);
    QJsonObject o;
    o.insert(QLatin1String("format"), kFormat);
    // The current version goes out whatever version the record was read from, so saving an older
    // file again converts it.
    o.insert(QLatin1String("version"), kRecordVersion);
    o.insert(QLatin1String("winsByRow"), wins);
    o.insert(QLatin1String("lost"), r.lost);
    o.insert(QLatin1String("givenUp"), r.givenUp);
    o.insert(QLatin1String("abandoned"), r.abandoned);
    o.insert(QLatin1String("withHint"), r.withHint);
    o.insert(QLatin1String("winTimeTotalMs"), r.winTimeTotalMs);
    // Left out when there is none, since a 0 would read back as a win in no time.
    if (r.bestWinMs)
        o.insert(QLatin1String("bestWinMs"), *r.bestWinMs);
    o.insert(QLatin1String("currentStreak"), r.currentStreak);
    o.insert(QLatin1String("bestStreak"), r.bestStreak);
    QJsonArray counted;
    for (const QString &id : r.counted)
        counted.append(id);
    o.insert(QLatin1String("counted"), counted);
    // Without a counted challenge the key is left out, and readDaily() takes that as all zeros.
    if (r.daily.played > 0) {
        const DailyRecord &d = r.daily;
        QJsonObject daily;
        daily.insert(QLatin1String("played"), d.played);
        daily.insert(QLatin1String("won"), d.won);
        daily.insert(QLatin1String("last"), d.last);
        daily.insert(QLatin1String("lastWon"), d.lastWon);
        daily.insert(QLatin1String("streak"), d.streak);
        daily.insert(QLatin1String("bestStreak"), d.bestStreak);
        daily.insert(QLatin1String("bestDay"), d.bestDay);
        daily.insert(QLatin1String("bestDayRows"), d.bestDayRows);
        o.insert(QLatin1String("daily"), daily);
    }
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

} // namespace cromadix
