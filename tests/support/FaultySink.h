// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PhotoSink.h"

#include <QString>

#include <limits>

namespace cromadix::test
{

// A real SaveFileSink that fails one of the calls savePhoto makes, as the system would.
class FaultySink final : public PhotoSink
{
public:
    enum class Step { Open, Write, Flush, Commit };
    // The |nth| call of |step| fails: false, or -1 for a write (0, a write that takes nothing,
    // when |takesNothing|), with |reason| as errorString().
    struct Fault {
        Step step = Step::Open;
        QString reason;
        int nth = 1;
        bool takesNothing = false;
    };

    // |chunk|: the most bytes one write takes, so that a photo needs several.
    explicit FaultySink(const Fault &fault, qint64 chunk = std::numeric_limits<qint64>::max());
    // Fails nothing: the same short writes, to show that nothing was left stuck.
    static FaultySink healthy(qint64 chunk = std::numeric_limits<qint64>::max());

    bool open(const QString &filePath) override;
    qint64 write(const char *data, qint64 size) override;
    bool flush() override;
    bool commit() override;
    void discard() override;
    QString errorString() const override;

    int calls() const { return calls_; } // every call but discard
    int discards() const { return discards_; }

private:
    FaultySink(bool failing, const Fault &fault, qint64 chunk);
    bool failsNow(Step step);

    bool failing_;
    Fault fault_;
    qint64 chunk_;
    int calls_ = 0;
    int discards_ = 0;
    int seen_[4] = {};
    bool failed_ = false;
    SaveFileSink real_;
};

} // namespace cromadix::test
