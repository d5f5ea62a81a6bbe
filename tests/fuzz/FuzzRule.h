// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A rule a fuzzer checks on every input: when broken, the input is printed and the run aborts,
// which libFuzzer and the replay driver both report as a failure.

#include <QByteArray>

#include <cstdio>
#include <cstdlib>

namespace cromadix::fuzz
{

[[noreturn]] inline void broken(const char *rule, const QByteArray &input)
{
    std::fprintf(stderr, "broken: %s\n  input (%lld bytes): %s\n", rule,
                 static_cast<long long>(input.size()),
                 input.toPercentEncoding(" {}[]\":,").constData());
    std::abort();
}

} // namespace cromadix::fuzz

#define FUZZ_REQUIRE(rule, condition, input)                                                       \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::cromadix::fuzz::broken(rule, input);                                                 \
    } while (false)

namespace cromadix::fuzz
{

// The rules both parsers of the player's files keep, whatever the input: what is not read gives
// an empty value, and what is read is written and read back as the same value.
template <typename Decoded, typename Value, typename State>
void requireReadBack(const QByteArray &input, Decoded (*decode)(const QByteArray &),
                     QByteArray (*encode)(const Value &), Value Decoded::*value, State good)
{
    const Decoded decoded = decode(input);
    if (decoded.state != good) {
        FUZZ_REQUIRE("a file that is not read gives nothing", decoded.*value == Value{}, input);
        return;
    }
    const Decoded again = decode(encode(decoded.*value));
    FUZZ_REQUIRE("what is read is written as a good file", again.state == good, input);
    FUZZ_REQUIRE("what is read is written and read back the same", again.*value == decoded.*value,
                 input);
}

} // namespace cromadix::fuzz
