// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeFormat.h"

#include <vector>

namespace cromadix
{

namespace
{

// Writes a duration or a time of day in the style of a time pattern. tokenize() cuts the pattern
// into tokens, layoutOf() finds the stretch from hour to seconds, the suffix after it and the
// first marker, and write() fills a stretch with numbers. clockText() and timeOfDayText() parse
// the pattern anew on each call, so they share no state.
struct Token {
    enum Kind { Hour, Minute, Second, Marker, Skipped, Text } kind;
    int width = 1;
    QString text;
};
using Tokens = std::vector<Token>;

Tokens tokenize(const QString &pattern)
{
    Tokens tokens;
    // Neighbouring pieces of text are merged into one token, because layoutOf() looks only at the
    // single token after the seconds for the suffix.
    auto addText = [&tokens](const QString &text) {
        if (!tokens.empty() && tokens.back().kind == Token::Text)
            tokens.back().text += text;
        else
            tokens.push_back({Token::Text, 1, text});
    };
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'\'') {
            // Quoted text; a doubled quote stands for one.
            qsizetype end = i + 1;
            QString text;
            while (end < pattern.size()) {
                if (pattern[end] == u'\'') {
                    if (end + 1 < pattern.size() && pattern[end + 1] == u'\'') {
                        text += u'\'';
                        end += 2;
                        continue;
                    }
                    break;
                }
                text += pattern[end++];
            }
            // Two quotes with nothing between them give one quote outside quoted text too. A quote
            // left open takes the rest of the pattern, and i then passes the end, which stops the
            // loop.
            addText(end == i + 1 && end < pattern.size() ? QStringLiteral("'") : text);
            i = end + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        switch (c.unicode()) {
        case 'h':
        case 'H':
            tokens.push_back({Token::Hour, int(run), {}});
            break;
        case 'm':
            tokens.push_back({Token::Minute, int(run), {}});
            break;
        case 's':
            tokens.push_back({Token::Second, int(run), {}});
            break;
        case 'a':
        case 'A':
            // The run above counts equal letters, but a marker is "a" alone or "a" and "p" in
            // either case, so the length is set again; "aa" makes two markers.
            run = 1;
            if (i + 1 < pattern.size() && (pattern[i + 1] == u'p' || pattern[i + 1] == u'P'))
                run = 2;
            tokens.push_back({Token::Marker, int(run), {}});
            break;
        case 't':
        case 'z':
            tokens.push_back({Token::Skipped, int(run), {}});
            break;
        default:
            addText(pattern.mid(i, run));
        }
        i += run;
    }
    return tokens;
}

struct Layout {
    Tokens tokens;
    std::size_t hour = 0, second = 0; // the written stretch runs from hour to second
    QString suffix;                   // the text kept after the seconds
    std::ptrdiff_t marker = -1;
};

std::ptrdiff_t indexOf(const Tokens &tokens, Token::Kind kind, std::size_t from = 0)
{
    for (std::size_t i = from; i < tokens.size(); ++i)
        if (tokens[i].kind == kind)
            return std::ptrdiff_t(i);
    return -1;
}

Layout layoutOf(const QString &pattern)
{
    Layout l;
    l.tokens = tokenize(pattern);
    std::ptrdiff_t hour = indexOf(l.tokens, Token::Hour);
    // Each search starts from the last find, so the three must come in the order hour, minute,
    // second; a missing one leaves -1 to the end.
    std::ptrdiff_t minute = hour < 0 ? -1 : indexOf(l.tokens, Token::Minute, std::size_t(hour));
    std::ptrdiff_t second = minute < 0 ? -1 : indexOf(l.tokens, Token::Second, std::size_t(minute));
    if (second < 0) {
        l.tokens = tokenize(QStringLiteral("H:mm:ss"));
        hour = 0;
        // The fallback splits into hour, colon, minute, colon, second, which puts the seconds at
        // index 4. It has no marker, so a time of day then shows 24 hours.
        second = 4;
    }
    l.hour = std::size_t(hour);
    l.second = std::size_t(second);
    // Text after the seconds is a unit ("秒", " s") when it ends the pattern; before a zone or
    // a marker it is kept up to its last blank, which drops an opening bracket or a comma.
    const std::size_t after = l.second + 1;
    if (after < l.tokens.size() && l.tokens[after].kind == Token::Text) {
        QString text = l.tokens[after].text;
        // With no blank, lastIndexOf() gives -1 and the whole text is dropped. In "H:mm:ss 'Uhr'
        // t" the text " Uhr " is cut to " Uhr".
        if (after + 1 < l.tokens.size())
            text.truncate(qMax<qsizetype>(0, text.lastIndexOf(u' ')));
        while (!text.isEmpty() && (text.back().isSpace() || text.back() == u','))
            text.chop(1);
        l.suffix = text;
    }
    l.marker = indexOf(l.tokens, Token::Marker);
    return l;
}

QString number(int value, int width)
{
    // A width above 2 still pads to two digits only.
    return width >= 2 ? QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'))
                      : QString::number(value);
}

// The tokens from..to (inclusive), with |hour| as the hour shown.
QString write(const Layout &l, std::size_t from, std::size_t to, int hour, long long ms,
              const QString &marker)
{
    QString out;
    for (std::size_t i = from; i <= to && i < l.tokens.size(); ++i) {
        const Token &t = l.tokens[i];
        switch (t.kind) {
        case Token::Hour:
            out += number(hour, t.width);
            break;
        case Token::Minute:
            // Minutes and seconds take two digits even where the pattern has a single letter; only
            // the hour follows its width.
            out += number(int(ms / 60'000 % 60), 2);
            break;
        case Token::Second:
            out += number(int(ms / 1000 % 60), 2);
            break;
        case Token::Marker:
            out += marker;
            break;
        case Token::Skipped:
            break;
        case Token::Text:
            out += t.text;
            break;
        }
    }
    return out;
}

} // namespace

QString clockText(const QString &pattern, long long ms)
{
    const Layout l = layoutOf(pattern);
    // The hour does not wrap at 24: 90,000,000 ms shows 25 hours. A marker inside the stretch is
    // written as nothing.
    return write(l, l.hour, l.second, int(ms / 3'600'000), ms, {}) + l.suffix;
}

QString timeOfDayText(const QString &pattern, long long ms, const QString &amMarker,
                      const QString &pmMarker)
{
    const Layout l = layoutOf(pattern);
    const int hour = int(ms / 3'600'000);
    if (l.marker < 0)
        return clockText(pattern, ms);
    const QString &marker = hour < 12 ? amMarker : pmMarker;
    // Hours 0 and 12 both show as 12, and 13 as 1.
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    const auto m = std::size_t(l.marker);
    // Starting at the marker keeps the text between it and the hour.
    if (m < l.hour)
        return write(l, m, l.second, shown, ms, marker) + l.suffix;
    // The text between seconds and marker is written from its own token here, so adding the suffix
    // would repeat it.
    if (m > l.second)
        return write(l, l.hour, m, shown, ms, marker);
    return write(l, l.hour, l.second, shown, ms, marker) + l.suffix;
}

} // namespace cromadix
