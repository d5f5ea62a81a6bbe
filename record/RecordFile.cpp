/*
 * Turns a player's record into JSON bytes and back. Decoding goes from the outside in: JSON
 * syntax, format mark, version, then the figures, first each alone and then against one another.
 * Whatever fails on the way yields a default DecodedRecord, which is Damaged and holds an empty
 * record.
 */
#include "RecordFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace cromadix
{

namespace
{

const QString kFormat = QStringLiteral("cromadix-record");

// Bounds that keep every sum of the arithmetic far from overflowing, and every time exact in
// a JSON number.
constexpr qint64 kMaxCount = 1'000'000'000;
constexpr qint64 kMaxMs = (qint64(1) << 53) - 1;

// Gives the number only if it is whole and within 0..max; a string such as "5" is refused, and so
// is 2.5.
std::optional<qint64> wholeNumber(const QJsonValue &value, qint64 max)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    // The range is tested before the cast, since converting a double that does not fit qint64 is
    // undefined.
    if (!(d >= 0 && d <= double(max)) || std::floor(d) != d)
        return std::nullopt;
    return qint64(d);
}

// Reads the figures; false when one is missing, out of range, or at odds with the others.
bool readFigures(const QJsonObject &o, PlayerRecord &r)
{
    const QJsonArray wins = o.value(QLatin1String("winsByRows")).toArray();
    if (wins.size() != kRows)
        return false;
    for (int i = 0; i < kRows; ++i) {
        const auto n = wholeNumber(wins[i], kMaxCount);
        if (!n)
            return false;
        r.winsByRows[i] = int(*n);
    }
    // Pairs each key with the field it fills, so that all of these counts pass the same check. The
    // cast to int is sound because kMaxCount fits in one.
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
        const auto n = wholeNumber(o.value(QLatin1String(c.key)), kMaxCount);
        if (!n)
            return false;
        *c.field = int(*n);
    }
    const auto total = wholeNumber(o.value(QLatin1String("winTimeTotalMs")), kMaxMs);
    if (!total)
        return false;
    r.winTimeTotalMs = *total;
    const QJsonValue best = o.value(QLatin1String("bestWinMs"));
    // The best time is optional: absent or null means no win without a hint yet.
    if (!best.isUndefined() && !best.isNull()) {
        r.bestWinMs = wholeNumber(best, kMaxMs);
        // The total includes the best win's own time, so a best above the total cannot be.
        if (!r.bestWinMs || *r.bestWinMs > r.winTimeTotalMs)
            return false;
    }
    // Summed in 64 bits, because several counts that are each within bounds can together exceed an
    // int.
    qint64 won = 0;
    for (int n : r.winsByRows)
        won += n;
    const qint64 played = won + r.lost + r.givenUp + r.abandoned;
    // A hint counts at most once per game, and a streak is made of wins: a best streak of 4 with 3
    // wins is refused. A best time needs at least one win.
    return played <= kMaxCount && r.withHint <= played && r.currentStreak <= r.bestStreak &&
           r.bestStreak <= won && (!r.bestWinMs || won > 0);
}

} // namespace

DecodedRecord decodeRecord(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonObject o = document.object();
    if (o.value(QLatin1String("format")).toString() != kFormat)
        return {};
    const auto version = wholeNumber(o.value(QLatin1String("version")), kMaxCount);
    if (!version || *version < 1)
        return {};
    // Decided before the figures are read, so a later layout is reported as Newer and not as
    // Damaged.
    if (*version > kRecordVersion)
        return {RecordFileState::Newer, {}};
    // Filled locally, so figures read before a failure never reach the caller.
    PlayerRecord record;
    if (!readFigures(o, record))
        return {};
    return {RecordFileState::Good, record};
}

QByteArray encodeRecord(const PlayerRecord &r)
{
    QJsonArray wins;
    for (int n : r.winsByRows)
        wins.append(n);
    QJsonObject o;
    o.insert(QLatin1String("format"), kFormat);
    o.insert(QLatin1String("version"), kRecordVersion);
    o.insert(QLatin1String("winsByRows"), wins);
    o.insert(QLatin1String("lost"), r.lost);
    o.insert(QLatin1String("givenUp"), r.givenUp);
    o.insert(QLatin1String("abandoned"), r.abandoned);
    o.insert(QLatin1String("withHint"), r.withHint);
    o.insert(QLatin1String("winTimeTotalMs"), r.winTimeTotalMs);
    // Without a best time the key is left out, which readFigures takes as none.
    if (r.bestWinMs)
        o.insert(QLatin1String("bestWinMs"), *r.bestWinMs);
    o.insert(QLatin1String("currentStreak"), r.currentStreak);
    o.insert(QLatin1String("bestStreak"), r.bestStreak);
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

} // namespace cromadix
