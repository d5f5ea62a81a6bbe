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
