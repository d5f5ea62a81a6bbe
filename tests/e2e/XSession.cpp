// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "XSession.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>
#include <QtEndian>

#include <bit>
#include <csignal>

#include <sys/prctl.h>

namespace cromadix::e2e
{

// Runs a tool to its end and blocks until then. The limit applies to starting and to finishing
// separately, so a call can last longer than timeoutMs. ok means a normal exit with code 0;
// otherwise error says why, with the tool's standard error when it ran to an end.
ToolRun runTool(const QString &program, const QStringList &args, const QProcessEnvironment &env,
                int timeoutMs)
{
    ToolRun run;
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    const QString shown = program + QLatin1Char(' ') + args.join(QLatin1Char(' '));
    if (!process.waitForStarted(timeoutMs)) {
        run.error = QStringLiteral("could not start: %1 (%2)").arg(shown, process.errorString());
        return run;
    }
    // A tool that reads standard input meets its end at once instead of waiting for the whole
    // limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        // The process is killed and then waited for, so that it is gone before the local QProcess
        // is destroyed.
        process.kill();
        process.waitForFinished(5000);
        run.error = QStringLiteral("no answer within %1 ms: %2").arg(timeoutMs).arg(shown);
        return run;
    }
    // The output is kept even when the exit code is not 0, because visibleWindows() reads it
    // without looking at ok.
    run.out = process.readAllStandardOutput();
    run.exitCode = process.exitCode();
    run.ok = process.exitStatus() == QProcess::NormalExit && run.exitCode == 0;
    if (!run.ok)
        run.error = QStringLiteral("%1 ended with %2: %3")
                        .arg(shown)
                        .arg(run.exitCode)
                        .arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    return run;
}

// Must be called before the child starts, since the modifier runs in the child between fork and
// exec. Linux then sends SIGTERM when the parent thread that started the child ends, so the
// servers do not outlive a test program that crashes.
void endWithTestProgram(QProcess &child)
{
    child.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

namespace
{

// index counts 32-bit fields, not bytes, and the header is big-endian on every machine. The caller
// must have checked that the dump is long enough.
quint32 headerField(const QByteArray &dump, int index)
{
    return qFromBigEndian<quint32>(dump.constData() + 4 * index);
}

// One colour channel of a pixel value, scaled to 8 bits.
int channel(quint32 value, quint32 mask)
{
    // A mask of 0 would give a shift by 32 bits below, which is undefined.
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    const quint32 v = (value & mask) >> shift;
    // A 5-bit channel is stretched to the full range: 31 becomes 31 * 255 / 31 = 255, and 16
    // becomes 131. This takes the bits of a mask to be adjacent.
    return bits == 8 ? int(v) : int(v * 255 / ((1u << bits) - 1));
}

} // namespace

// Turns an xwd dump into an RGB32 image in stages: the fixed header, its plausibility, the length
// of the data, then the pixels. Each check protects the reads after it, so their order matters. On
// failure the image is null and *error is set.
QImage decodeXwd(const QByteArray &dump, QString *error)
{
    constexpr int kFields = 25;
    constexpr int kColourEntryBytes = 12;
    constexpr quint32 kZPixmap = 2;
    // 25 fields of 4 bytes: no field may be read from fewer than 100 bytes.
    if (dump.size() < kFields * 4) {
        *error = QStringLiteral("the dump is only %1 bytes").arg(dump.size());
        return {};
    }
    // This size includes the window's name, which follows the fixed fields, so the start of the
    // pixels has to be computed from it and not from 100.
    const quint32 headerSize = headerField(dump, 0);
    const quint32 version = headerField(dump, 1);
    const quint32 format = headerField(dump, 2);
    const quint32 width = headerField(dump, 4);
    const quint32 height = headerField(dump, 5);
    const bool lsbFirst = headerField(dump, 7) == 0;
    const quint32 bitsPerPixel = headerField(dump, 11);
    const quint32 bytesPerLine = headerField(dump, 12);
    const quint32 masks[3] = {headerField(dump, 14), headerField(dump, 15), headerField(dump, 16)};
    const quint32 colours = headerField(dump, 19);
    const quint32 bytesPerPixel = bitsPerPixel / 8;
    // The limit of 8192 also keeps width * bytesPerPixel (at most 32768) from overflowing and lets
    // both sizes fit an int.
    if (version != 7 || format != kZPixmap || (bitsPerPixel != 24 && bitsPerPixel != 32) ||
        width == 0 || height == 0 || width > 8192 || height > 8192 ||
        bytesPerLine < width * bytesPerPixel) {
        *error = QStringLiteral("unexpected dump: version %1, format %2, %3 bits, %4 x %5")
                     .arg(version)
                     .arg(format)
                     .arg(bitsPerPixel)
                     .arg(width)
                     .arg(height);
        return {};
    }
    // The colour table lies between header and pixels even when the masks make it needless: a
    // header of 104 bytes and 256 entries put the first pixel at 104 + 3072 = 3176. 64-bit sums
    // keep large header values from wrapping past the length check.
    const qint64 offset = qint64(headerSize) + qint64(colours) * kColourEntryBytes;
    if (dump.size() < offset + qint64(bytesPerLine) * height) {
        *error = QStringLiteral("the dump is cut short");
        return {};
    }
    QImage image(int(width), int(height), QImage::Format_RGB32);
    for (quint32 y = 0; y < height; ++y) {
        // Rows are bytesPerLine apart, which may be more than the pixels need because of padding.
        const auto *in =
            reinterpret_cast<const uchar *>(dump.constData() + offset + qint64(y) * bytesPerLine);
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
        for (quint32 x = 0; x < width; ++x) {
            const uchar *p = in + bytesPerPixel * x;
            quint32 v = 0;
            // Builds the pixel value in the image's own byte order: 33 22 11 00 with the lowest
            // byte first and 00 11 22 33 with the highest first both give 0x00112233.
            for (quint32 b = 0; b < bytesPerPixel; ++b)
                v |= quint32(p[lsbFirst ? b : bytesPerPixel - 1 - b]) << (8 * b);
            out[x] = qRgb(channel(v, masks[0]), channel(v, masks[1]), channel(v, masks[2]));
        }
    }
    return image;
}

// Ends the child processes in order before their QProcess members are destroyed.
XSession::~XSession()
{
    stop();
}

// display_ is set only once the server has named its display. As environment() hands it to every
// tool, this must succeed before any other method is of use.
bool XSession::start(QString *error, QSize size)
{
    // Xvfb picks a free display itself and writes its number on standard output once it takes
    // connections, so two runs side by side never reach for the same one.
    xvfb_.setProgram(QStringLiteral("Xvfb"));
    // Descriptor 1 is standard output, read below. Without -noreset the server would reset each
    // time its last client left, and each tool run here is a client that comes and goes.
    xvfb_.setArguments(
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
         QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()),
         QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    xvfb_.setStandardErrorFile(QProcess::nullDevice());
    endWithTestProgram(xvfb_);
    xvfb_.start();
    if (!xvfb_.waitForStarted(10000)) {
        *error = QStringLiteral("Xvfb did not start: %1").arg(xvfb_.errorString());
        return false;
    }
    const QDeadlineTimer deadline(20000);
    QByteArray told;
    // The number may arrive in pieces, and only the newline shows that it is whole: "1" could be
    // the beginning of "12". The loop also ends as soon as Xvfb does, without waiting out the 20
    // s.
    while (!told.contains('\n') && xvfb_.state() == QProcess::Running && !deadline.hasExpired()) {
        xvfb_.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        told += xvfb_.readAllStandardOutput();
    }
    bool number = false;
    const int n = told.trimmed().toInt(&number);
    // The reason is put together before stop(), which would change the state that the message
    // depends on.
    if (!told.contains('\n') || !number) {
        *error = xvfb_.state() == QProcess::Running
                     ? QStringLiteral("Xvfb named no display within 20 s")
                     : QStringLiteral("Xvfb ended before it named its display (exit code %1)")
                           .arg(xvfb_.exitCode());
        stop();
        return false;
    }
    display_ = QStringLiteral(":%1").arg(n);
    return true;
}

// Needs a display from start(). When openbox starts but does not get ready in time, it is left
// running until stop() ends it.
bool XSession::startWindowManager(QString *error)
{
    // A home of its own, so no settings of the machine's user are read.
    windowManagerHome_ = std::make_unique<QTemporaryDir>();
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("HOME"), windowManagerHome_->path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), windowManagerHome_->filePath("config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), windowManagerHome_->filePath("cache"));
    windowManager_.setProcessEnvironment(env);
    windowManager_.setProgram(QStringLiteral("openbox"));
    windowManager_.setArguments({QStringLiteral("--sm-disable")});
    windowManager_.setStandardOutputFile(QProcess::nullDevice());
    windowManager_.setStandardErrorFile(QProcess::nullDevice());
    endWithTestProgram(windowManager_);
    windowManager_.start();
    if (!windowManager_.waitForStarted(10000)) {
        *error = QStringLiteral("openbox did not start: %1").arg(windowManager_.errorString());
        return false;
    }
    // Ready once it has put its check window on the root window.
    const QDeadlineTimer deadline(20000);
    // Ends early if openbox exits, for instance when it cannot open the display.
    while (!deadline.hasExpired() && windowManager_.state() == QProcess::Running) {
        const ToolRun run = runTool(
            QStringLiteral("xprop"),
            {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, environment());
        // xprop also succeeds when the property is missing and prints "not found", so the exit
        // code alone does not show that the manager is ready.
        if (run.ok && run.out.contains("window id #"))
            return true;
        QThread::msleep(100);
    }
    *error = QStringLiteral("openbox did not take the screen");
    return false;
}

// May be called at any time and more than once, as each process is ended only if it runs. Each
// gets SIGTERM and 5 s before it is killed. The window manager goes first because it is a client
// of Xvfb and would lose its connection.
void XSession::stop()
{
    if (windowManager_.state() != QProcess::NotRunning) {
        windowManager_.terminate();
        if (!windowManager_.waitForFinished(5000)) {
            windowManager_.kill();
            windowManager_.waitForFinished(5000);
        }
    }
    // Deletes the folder, so this has to come after openbox has ended.
    windowManagerHome_.reset();
    if (xvfb_.state() != QProcess::NotRunning) {
        xvfb_.terminate();
        if (!xvfb_.waitForFinished(5000)) {
            xvfb_.kill();
            xvfb_.waitForFinished(5000);
        }
    }
    display_.clear();
}

QProcessEnvironment XSession::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Replaces any DISPLAY of the user's own session, so the tools act on the private screen.
    env.insert(QStringLiteral("DISPLAY"), display_);
    return env;
}

QImage XSession::grabScreen(QString *error) const
{
    // xwd reads every window of the screen; one that closes while it reads (a box, a menu)
    // ends it with BadWindow, and the next look finds the screen settled.
    ToolRun run;
    for (int attempt = 0; attempt < 5; ++attempt) {
        run = runTool(QStringLiteral("xwd"), {QStringLiteral("-root"), QStringLiteral("-silent")},
                      environment());
        // Only BadWindow is worth another try; runTool() carries it over from xwd's standard
        // error. Any other failure ends the loop at once, and after five tries the last error is
        // reported.
        if (run.ok || !run.error.contains(QLatin1String("BadWindow")))
            break;
    }
    if (!run.ok) {
        *error = run.error;
        return {};
    }
    return decodeXwd(run.out, error);
}

// Unlike grabScreen() this tries once: if the window itself has closed, asking again would not
// bring it back.
QImage XSession::grabWindow(qulonglong id, QString *error) const
{
    const ToolRun run = runTool(
        QStringLiteral("xwd"),
        {QStringLiteral("-id"), QString::number(id), QStringLiteral("-silent")}, environment());
    if (!run.ok) {
        *error = run.error;
        return {};
    }
    return decodeXwd(run.out, error);
}

ToolRun XSession::xdotool(const QStringList &args) const
{
    return runTool(QStringLiteral("xdotool"), args, environment());
}

// The exit code is deliberately not looked at, so no match gives an empty list; a search that
// fails without output gives the same.
QList<qulonglong> XSession::visibleWindows(const QString &nameRegex) const
{
    // xdotool answers 1 when nothing matches.
    const ToolRun run = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--name"), nameRegex});
    QList<qulonglong> ids;
    // The output ends in a newline, so the split leaves an empty last piece to skip.
    for (const QByteArray &line : run.out.split('\n'))
        if (!line.trimmed().isEmpty())
            ids << line.trimmed().toULongLong();
    return ids;
}

// The position is that of the client area on the screen, without the frame. A window that cannot
// be read gives a null rectangle.
QRect XSession::windowGeometry(qulonglong id) const
{
    const ToolRun run = runTool(QStringLiteral("xwininfo"),
                                {QStringLiteral("-id"), QString::number(id)}, environment());
    if (!run.ok)
        return {};
    const QString text = QString::fromLocal8Bit(run.out);
    auto field = [&](const char *label) {
        // The sign is optional because a window can lie partly off the left or top edge. A label
        // that is not found captures nothing and reads as 0.
        const QRegularExpression re(QLatin1String(label) + QStringLiteral(":\\s*(-?\\d+)"));
        return re.match(text).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                 field("Height"));
}

QString XSession::windowName(qulonglong id) const
{
    const ToolRun run = xdotool({QStringLiteral("getwindowname"), QString::number(id)});
    QByteArray name = run.out;
    // Only the newline that xdotool adds is removed, so spaces at the end of a title survive for
    // comparison.
    if (name.endsWith('\n'))
        name.chop(1);
    return QString::fromUtf8(name);
}

} // namespace cromadix::e2e

namespace cromadix::e2e
{

QString XSession::property(qulonglong id, const QString &name) const
{
    // "NAME(TYPE) = value" or "NAME(TYPE): value"; "NAME:  not found." when it is not set.
    const ToolRun run = runTool(QStringLiteral("xprop"),
                                {QStringLiteral("-id"), QString::number(id), name}, environment());
    // Only a property that is set has a type in parentheses, so "not found" does not match and
    // gives an empty string. The dot also matches newlines, to keep values of several lines whole.
    const QRegularExpression re(QStringLiteral("^[^(]+\\([^)]*\\)\\s*[:=]\\s*(.*)$"),
                                QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = re.match(QString::fromLocal8Bit(run.out).trimmed());
    return run.ok && match.hasMatch() ? match.captured(1).trimmed() : QString();
}

QRect XSession::frameGeometry(qulonglong id) const
{
    // "left, right, top, bottom"
    const QStringList extents =
        property(id, QStringLiteral("_NET_FRAME_EXTENTS")).split(QLatin1Char(','));
    const QRect window = windowGeometry(id);
    // Without a window manager the property is not set, and the frame is then the window itself.
    if (extents.size() != 4)
        return window;
    // The property's order differs from that of adjusted(), hence the indices 0, 2, 1, 3. Extents
    // "1, 1, 20, 5" turn a 596 x 724 window at (100, 100) into a 598 x 749 frame at (99, 80).
    return window.adjusted(-extents[0].trimmed().toInt(), -extents[2].trimmed().toInt(),
                           extents[1].trimmed().toInt(), extents[3].trimmed().toInt());
}

qulonglong XSession::transientFor(qulonglong id) const
{
    // "window id # 0x400006"
    const QString value = property(id, QStringLiteral("WM_TRANSIENT_FOR"));
    const qsizetype at = value.indexOf(QStringLiteral("0x"));
    // The digits after "0x" are read in base 16, so "0x400006" gives 4194310; 0 means the window
    // belongs to no other.
    return at >= 0 ? value.mid(at + 2).toULongLong(nullptr, 16) : 0;
}

} // namespace cromadix::e2e
