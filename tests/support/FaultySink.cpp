// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaultySink.h"

#include <QtGlobal>

namespace cromadix::test
{

FaultySink::FaultySink(const Fault &fault, qint64 chunk) : FaultySink(true, fault, chunk) {}

FaultySink::FaultySink(bool failing, const Fault &fault, qint64 chunk)
    : failing_(failing), fault_(fault), chunk_(chunk)
{
}

FaultySink FaultySink::healthy(qint64 chunk)
{
    return FaultySink(false, {}, chunk);
}

// A failure sticks: with Step::Write and nth 2, the second write fails, and so does every later
// open, write, flush or commit. A new Step also needs a larger seen_.
bool FaultySink::failsNow(Step step)
{
    ++calls_;
    const int nth = ++seen_[int(step)];
    if (failing_ && step == fault_.step && nth == fault_.nth)
        failed_ = true;
    return failed_;
}

bool FaultySink::open(const QString &filePath)
{
    return !failsNow(Step::Open) && real_.open(filePath);
}

qint64 FaultySink::write(const char *data, qint64 size)
{
    if (failsNow(Step::Write))
        return fault_.takesNothing ? 0 : -1;
    // With a chunk of 40, a caller with 100 bytes must loop, offering the real sink 40, 40 and 20.
    return real_.write(data, qMin(size, chunk_));
}

bool FaultySink::flush()
{
    return !failsNow(Step::Flush) && real_.flush();
}

bool FaultySink::commit()
{
    return !failsNow(Step::Commit) && real_.commit();
}

// Reaches the real sink even after a failure, so its cleanup still happens.
void FaultySink::discard()
{
    ++discards_;
    real_.discard();
}

QString FaultySink::errorString() const
{
    return failed_ ? fault_.reason : real_.errorString();
}

} // namespace cromadix::test
