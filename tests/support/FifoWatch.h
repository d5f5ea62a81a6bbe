// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace cromadix::test
{

// Watches the path for a reader of a FIFO while it lives (anything else there is no matter):
// whoever opens it to read would wait there for a writer for ever. Each reader seen is let go
// (opened for writing and closed, which it reads as the end of the file), so a program that waits
// on it fails its test instead of hanging.
class FifoWatch
{
public:
    explicit FifoWatch(const QString &path)
        : path_(QFile::encodeName(path)), thread_([this] { watch(); })
    {
    }
    ~FifoWatch()
    {
        stop_ = true;
        thread_.join();
    }
    FifoWatch(const FifoWatch &) = delete;
    FifoWatch &operator=(const FifoWatch &) = delete;

    bool readerSeen() const { return seen_; }

private:
    void watch()
    {
        while (!stop_) {
            // Opening to write without waiting works only while someone has it open to read.
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                struct stat st {
                };
                if (::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode))
                    seen_ = true;
                ::close(fd);
            }
            ::usleep(2000);
        }
    }

    QByteArray path_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> seen_{false};
    std::thread thread_;
};

} // namespace cromadix::test
