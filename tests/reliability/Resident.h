// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QtGlobal>

#include <malloc.h>

// Resident memory of this process, for the soak runs.
namespace cromadix::test
{

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif

// VmRSS in KiB, or -1 when /proc cannot tell. Freed heap is handed back first, so the figure
// follows what is still allocated rather than what the allocator keeps for later.
inline long residentKiB()
{
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Growth allowed over a soak run. Memory that grows with every game (one lost photo buffer is
// 1.7 MB) goes far past it; allocator noise stays well within it.
inline constexpr long kGrowthBoundKiB = 2048;

} // namespace cromadix::test
