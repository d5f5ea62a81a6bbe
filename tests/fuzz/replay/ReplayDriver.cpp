// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzzers' main where libFuzzer is missing (g++, or a clang without it): every input of the
// checked-in corpus, then a bounded number of inputs made from them by the same few mutations
// libFuzzer starts with, tokens of the fuzzer's dictionary among them. The inputs follow from a
// fixed seed, so a failure comes back on the next run.
//   replay_<name> <corpus folder> <mutated inputs> [dictionary] [seed]

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace
{

using Bytes = std::string;

Bytes readFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The quoted value of each line of a libFuzzer dictionary, "\\", "\"" and "\xNN" undone.
std::vector<Bytes> readDictionary(const char *path)
{
    std::vector<Bytes> tokens;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const auto open = line.find('"');
        const auto close = line.rfind('"');
        if (line.empty() || line[0] == '#' || open == std::string::npos || close <= open)
            continue;
        Bytes token;
        for (std::size_t i = open + 1; i < close; ++i) {
            if (line[i] == '\\' && i + 1 < close && line[i + 1] == 'x' && i + 3 < close) {
                token += char(std::stoi(line.substr(i + 2, 2), nullptr, 16));
                i += 3;
            } else if (line[i] == '\\' && i + 1 < close) {
                token += line[++i];
            } else {
                token += line[i];
            }
        }
        tokens.push_back(token);
    }
    return tokens;
}

void run(const Bytes &input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(input.data()), input.size());
}

class Mutator
{
public:
    Mutator(std::vector<Bytes> corpus, std::vector<Bytes> tokens, unsigned seed)
        : corpus_(std::move(corpus)), tokens_(std::move(tokens)), random_(seed)
    {
    }

    Bytes next()
    {
        Bytes b = corpus_[below(corpus_.size())];
        for (std::size_t n = 1 + below(8); n > 0; --n)
            mutate(b);
        return b;
    }

private:
    std::size_t below(std::size_t n) { return n == 0 ? 0 : random_() % n; }

    void mutate(Bytes &b)
    {
        static const Bytes kBytes = "{}[]\",:-.+0123456789eE \n\\\0\xff";
        const std::size_t at = below(b.size() + 1);
        switch (below(6)) {
        case 0: // a bit flipped
            if (!b.empty())
                b[below(b.size())] ^= char(1u << below(8));
            break;
        case 1: // a byte that means something in JSON
            if (!b.empty())
                b[below(b.size())] = kBytes[below(kBytes.size())];
            break;
        case 2: // a token inserted, or one standing in for what was there
            if (!tokens_.empty()) {
                const Bytes &token = tokens_[below(tokens_.size())];
                b.replace(at, below(2) ? 0 : below(token.size() + 1), token);
            }
            break;
        case 3: // a run removed
            b.erase(at, below(16));
            break;
        case 4: // a run repeated
            b.insert(at, b.substr(below(b.size() + 1), below(64)));
            break;
        default: // the head of one input with the tail of another
        {
            const Bytes &other = corpus_[below(corpus_.size())];
            b = b.substr(0, at) + other.substr(below(other.size() + 1));
            break;
        }
        }
    }

    std::vector<Bytes> corpus_;
    std::vector<Bytes> tokens_;
    std::mt19937 random_;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <corpus folder> <mutated inputs> [dictionary] [seed]\n",
                     argv[0]);
        return 2;
    }
    std::vector<Bytes> corpus;
    for (const auto &entry : std::filesystem::directory_iterator(argv[1]))
        if (entry.is_regular_file())
            corpus.push_back(readFile(entry.path()));
    if (corpus.empty()) {
        std::fprintf(stderr, "no input in %s\n", argv[1]);
        return 2;
    }
    const long mutated = std::strtol(argv[2], nullptr, 10);
    const std::vector<Bytes> tokens = argc > 3 ? readDictionary(argv[3]) : std::vector<Bytes>{};
    const unsigned seed = argc > 4 ? unsigned(std::strtoul(argv[4], nullptr, 10)) : 2013u;

    for (const Bytes &input : corpus)
        run(input);
    run({});
    Mutator mutator(corpus, tokens, seed);
    for (long i = 0; i < mutated; ++i)
        run(mutator.next());
    std::printf("replayed %zu inputs of the corpus and %ld mutated ones (seed %u)\n", corpus.size(),
                mutated, seed);
    return 0;
}
