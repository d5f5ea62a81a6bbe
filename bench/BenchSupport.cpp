// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchSupport.h"

#include "PegColour.h"
#include "Tags.h"

#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <malloc.h>

namespace cromadix::bench
{

// Gives the benchmarks their statistics, table rows, memory figures and repaint times, and a main
// window driven by synthetic mouse input. The application object counts each outermost
// UpdateRequest and stamps its end. The repaint timer compares that count with the one noted in
// start() and turns the stamp into a duration, so the timed action belongs between start() and
// finish(). The mouse helpers build on one another, from press and release up to a whole game.
double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

Summary summarize(std::vector<double> samples)
{
    Summary s;
    // No samples give all zeros; the clamp, front() and back() below need at least one.
    if (samples.empty())
        return s;
    std::sort(samples.begin(), samples.end());
    const auto rank = [&](double p) {
        const auto n = samples.size();
        // Ranks count from 1. With 10 samples, p = 0.25 gives ceil(2.5) = 3, so samples[2], and
        // the median is the fifth value, not a mean of two.
        auto k = std::size_t(std::ceil(p * double(n)));
        k = std::clamp<std::size_t>(k, 1, n);
        return samples[k - 1];
    };
    s.count = samples.size();
    s.median = rank(0.5);
    s.p25 = rank(0.25);
    s.p75 = rank(0.75);
    s.p99 = rank(0.99);
    s.min = samples.front();
    s.max = samples.back();
    return s;
}

void printRow(const Row &row)
{
    // The order here is the column order. Empty fields keep their place, and a '|' inside a field
    // would shift the columns after it.
    const QStringList fields = {
        QStringLiteral("ROW"), row.section, row.what, row.median, row.spread, row.p99,
        row.reference,         row.ratio,   row.goal, row.status};
    std::printf("%s\n", fields.join(QLatin1Char('|')).toUtf8().constData());
    std::fflush(stdout);
}

QString ms(double value)
{
    return QStringLiteral("%1 ms").arg(value, 0, 'f', value < 10 ? 3 : 1);
}

QString msSpread(const Summary &s)
{
    // Both ends take their decimals from p75, so 8.5 and 12 read "8.5–12.0".
    return QStringLiteral("%1–%2")
        .arg(s.p25, 0, 'f', s.p75 < 10 ? 3 : 1)
        .arg(s.p75, 0, 'f', s.p75 < 10 ? 3 : 1);
}

QString mib(double kib)
{
    return QStringLiteral("%1 MiB").arg(kib / 1024.0, 0, 'f', 1);
}

MemoryFigures memoryNow()
{
    MemoryFigures m;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            // Both labels are six characters long, so mid(6) leaves the number and its unit:
            // "VmRSS:  51234 kB" gives 51234.
            const auto value = [&] { return line.mid(6).trimmed().split(' ').value(0).toDouble(); };
            if (line.startsWith("VmHWM:"))
                m.peakResident = value();
            else if (line.startsWith("VmRSS:"))
                m.resident = value();
        }
    }
    const struct mallinfo2 info = mallinfo2();
    // Large blocks that malloc maps on their own are counted in hblkhd, not in uordblks; the sum
    // is turned from bytes into KiB.
    m.heapInUse = double(info.uordblks + info.hblkhd) / 1024.0;
    return m;
}

BenchApp::BenchApp(int &argc, char **argv) : QApplication(argc, argv) {}

bool BenchApp::notify(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        ++paints_;
    if (event->type() != QEvent::UpdateRequest)
        return QApplication::notify(receiver, event);
    // A window may hand its UpdateRequest on to its widget: count the outermost one only.
    ++updateDepth_;
    const bool handled = QApplication::notify(receiver, event);
    // With one request nested in another the depth goes 1, 2, 1, 0 and counts one flush. The end
    // is stamped before the callback, whose own work therefore stays out of it.
    if (--updateDepth_ == 0) {
        ++flushes_;
        lastFlushEnd_ = Clock::now();
        if (afterFlush)
            afterFlush(receiver);
    }
    return handled;
}

void RepaintTimer::start()
{
    // Whatever an earlier action left pending is not this action's cost.
    QCoreApplication::processEvents();
    mark_ = app_.flushes();
    paintMark_ = app_.paints();
    cpuStart_ = threadCpuMs();
    // Read last, so that the bookkeeping above is not timed.
    start_ = Clock::now();
}

double RepaintTimer::finish()
{
    // The second runs from start(), not from this call, so a slow action uses up part of it.
    const auto deadline = start_ + std::chrono::seconds(1);
    while (app_.flushes() == mark_ && Clock::now() < deadline)
        QCoreApplication::processEvents();
    if (app_.flushes() == mark_) {
        cpuMs_ = threadCpuMs() - cpuStart_;
        return -1;
    }
    // A repaint may cause another (a focus frame, a relaid label): wait for the last one.
    for (;;) {
        const quint64 seen = app_.flushes();
        QCoreApplication::processEvents();
        // One pass without a new flush ends the wait. That last pass adds to the processor time
        // but not to the result, which stops at the last flush.
        if (app_.flushes() == seen)
            break;
    }
    cpuMs_ = threadCpuMs() - cpuStart_;
    return msBetween(start_, app_.lastFlushEnd());
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1.0e6;
}

BenchWindow::BenchWindow(std::uint32_t seed)
{
    WindowOptions options;
    options.seed = seed;
    options.photosParent = dir_.path();
    options.recordFolder = dir_.filePath(QStringLiteral("record"));
    // The window gets pointers to members of this object, so they must outlive it.
    options.folderOpener = &folders_;
    options.urlOpener = &urls_;
    lendTo(options);
    // Counting instead of showing a box keeps the end of a game from waiting for an answer.
    options.messageBox = [this](const QString &) { ++messages_; };
    form_ = std::make_unique<TForm1>(options);
    form_->setHelpWindow(&help_);
    form_->show();
    // The mouse helpers send to the native window handle, so the window must be up before any of
    // them is used.
    if (!QTest::qWaitForWindowExposed(form_.get()))
        qFatal("the main window was never exposed");
    runEventsFor(50);
}

BenchWindow::~BenchWindow()
{
    // The window goes first, while the help window, the openers and the folder it was given still
    // exist.
    form_.reset();
}

TPanel *BenchWindow::row(int n) const
{
    return static_cast<TPanel *>(findByTag(*test::FormControls(*form_).Panel1, n));
}

TShape *BenchWindow::hole(int row, int position) const
{
    // The parameter hides the method of the same name, hence this->.
    return static_cast<TShape *>(findByTag(*this->row(row), holeTag(position)));
}

TShape *BenchWindow::palettePeg(int index) const
{
    return static_cast<TShape *>(findByTag(*test::FormControls(*form_).Panel14, index));
}

QPoint BenchWindow::centreOf(QWidget *w) const
{
    // Events are sent to the top-level window, so the point must be in its coordinates; Qt then
    // finds the widget under it.
    return w->mapTo(w->window(), w->rect().center());
}

void BenchWindow::press(QWidget *at)
{
    QTest::mousePress(at->window()->windowHandle(), Qt::LeftButton, {}, centreOf(at));
}

void BenchWindow::moveTo(QWidget *at)
{
    QTest::mouseMove(at->window()->windowHandle(), centreOf(at));
}

void BenchWindow::release(QWidget *at)
{
    QTest::mouseRelease(at->window()->windowHandle(), Qt::LeftButton, {}, centreOf(at));
}

void BenchWindow::click(QWidget *at)
{
    press(at);
    release(at);
}

void BenchWindow::dragPeg(QWidget *from, QWidget *to)
{
    press(from);
    moveTo(to);
    release(to);
}

void BenchWindow::fillRow(const Guess &guess)
{
    // Read once, before the drags: all four pegs go to the row in play at this moment.
    const int n = WindowView(*form_).game().tirada;
    for (int p = 1; p <= 4; ++p)
        dragPeg(palettePeg(guess[std::size_t(p - 1)]), hole(n, p));
}

BenchWindow::Guess BenchWindow::code() const
{
    Guess g{};
    const Code &code = WindowView(*form_).game().combinacion;
    // Turns colours into 1-based palette numbers: the colour at index 4 becomes 5, the number
    // palettePeg() takes.
    for (std::size_t i = 0; i < g.size(); ++i)
        g[i] = int(std::find(kPalette.begin(), kPalette.end(), code[i]) - kPalette.begin()) + 1;
    return g;
}

BenchWindow::Guess BenchWindow::wrongGuess() const
{
    const Guess secret = code();
    Guess g{};
    std::size_t n = 0;
    // Takes the lowest numbers not in the code: 1, 3, 5, 8 gives 2, 4, 6, 7. The result is the
    // same for every row of a game.
    for (int c = 1; c <= kPaletteSize && n < g.size(); ++c)
        if (std::find(secret.begin(), secret.end(), c) == secret.end())
            g[n++] = c;
    return g;
}

void BenchWindow::playGame(bool win, int wrongRowsBeforeWin)
{
    // A loss fills every row and ignores wrongRowsBeforeWin; for a win that count must stay below
    // kRows to leave a row for the code.
    const int wrongRows = win ? wrongRowsBeforeWin : kRows;
    for (int n = 0; n < wrongRows; ++n) {
        fillRow(wrongGuess());
        click(test::FormControls(*form_).Button1);
        QCoreApplication::processEvents();
    }
    if (win) {
        fillRow(code());
        click(test::FormControls(*form_).Button1);
        QCoreApplication::processEvents();
        click(test::FormControls(*form_).Button3); // the photo of the won board
        QCoreApplication::processEvents();
    }
}

void runEventsFor(int milliseconds)
{
    // A real wait, not a spin: the idle figures must not count the benchmark's own polling.
    QEventLoop loop;
    // The timer can only fire inside exec(), so even a wait of 0 ms cannot quit the loop before it
    // starts.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace cromadix::bench
