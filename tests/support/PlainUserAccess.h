// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

namespace cromadix::test
{

// Permissions stop root from nothing; while this lives, the thread's file access is checked
// as the user "nobody" instead, so that read-only folders and unreadable files are real.
class PlainUserAccess
{
public:
    static constexpr uid_t kNobody = 65534;
    PlainUserAccess()
    {
        if (::geteuid() != 0)
            return;
        ::setfsuid(kNobody);
        switched_ = ::setfsuid(kNobody) == int(kNobody);
    }
    ~PlainUserAccess()
    {
        if (::geteuid() == 0)
            ::setfsuid(0);
    }
    PlainUserAccess(const PlainUserAccess &) = delete;
    PlainUserAccess &operator=(const PlainUserAccess &) = delete;
    bool works() const { return ::geteuid() != 0 || switched_; }

private:
    bool switched_ = false;
};

} // namespace cromadix::test
