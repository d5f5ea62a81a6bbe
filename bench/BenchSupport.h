// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DonationLink.h"
#include "FolderOpener.h"
#include "FormControls.h"
#include "ImageButton.h"
#include "SwappableClocks.h"
#include "TPanel.h"
#include "TShape.h"
#include "Uinicio.h"
#include "WindowView.h"
#include "ayuda.h"

#include <QApplication>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

// What the in-process benchmarks share: statistics, the results rows that bench/run.sh gathers,
// memory figures of this process, and the main window driven through its own window's input.
namespace cromadix::bench
{

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to);

struct Summary {
    std::size_t count = 0;
    double median = 0, p25 = 0, p75 = 0, p99 = 0, min = 0, max = 0;
};
// Percentiles by the nearest rank, so every figure is one that was measured.
Summary summarize(std::vector<double> samples);

// One row of the results table. bench/run.sh picks the lines that start with "ROW|".
struct Row {
    QString section;
    QString what;
    QString median;
    QString spread;
    QString p99;
    QString reference;
    QString ratio;
    QString goal;
    QString status;
};
void printRow(const Row &row);
QString ms(double value);
QString msSpread(const Summary &s); // "p25–p75"
QString mib(double kib);

// Figures of this process, in KiB.
struct MemoryFigures {
    double peakResident = 0; // VmHWM
    double resident = 0;     // VmRSS
    double heapInUse = 0;    // malloc'ed and not freed, from mallinfo2
};
MemoryFigures memoryNow();

// The application, with a record of every repaint that reached the screen: the end of each
// UpdateRequest a window handled, which is when its backing store has been flushed.
class BenchApp : public QApplication
{
public:
    BenchApp(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    quint64 flushes() const { return flushes_; }
    quint64 paints() const { return paints_; }
    Clock::time_point lastFlushEnd() const { return lastFlushEnd_; }
    // Called after each flush with the receiver of the UpdateRequest.
    std::function<void(QObject *)> afterFlush;

private:
    int updateDepth_ = 0;
    quint64 flushes_ = 0;
    quint64 paints_ = 0;
    Clock::time_point lastFlushEnd_{};
};

// Times an action from its first input event to the end of the last repaint it causes.
class RepaintTimer
{
public:
    explicit RepaintTimer(BenchApp &app) : app_(app) {}
    void start();
    // Runs the event loop until the repaints the action caused are flushed; the milliseconds
    // from start() to the end of the last flush, or a negative value when nothing was repainted.
    double finish();
    quint64 paintsSinceStart() const { return app_.paints() - paintMark_; }
    // Milliseconds this thread spent on the processor between start() and finish(): a figure
    // far above it in the wall-clock time is waiting, usually for another process.
    double cpuMs() const { return cpuMs_; }

private:
    BenchApp &app_;
    Clock::time_point start_{};
    quint64 mark_ = 0;
    quint64 paintMark_ = 0;
    double cpuStart_ = 0;
    double cpuMs_ = 0;
};

// This thread's processor time so far, in milliseconds.
double threadCpuMs();

// The main window as the program builds it, with the help window, photos going to a temporary
// folder and the end-of-game message box replaced by a counter. Input goes through the
// window's own event delivery, as a pointer would send it. Its clocks (now, steady) are the
// system's until a benchmark sets its own.
class BenchWindow : public test::SwappableClocks
{
public:
    explicit BenchWindow(std::uint32_t seed = 1234);
    ~BenchWindow();

    TForm1 &form() { return *form_; }
    Tfayuda &help() { return help_; }
    QString photosParent() const { return dir_.path(); }
    int messages() const { return messages_; }

    TPanel *row(int n) const;
    TShape *hole(int row, int position) const;
    TShape *palettePeg(int index) const;

    void press(QWidget *at);
    void moveTo(QWidget *at);
    void release(QWidget *at);
    void click(QWidget *at);
    void dragPeg(QWidget *from, QWidget *to);

    using Guess = std::array<int, 4>; // palette numbers 1..8
    void fillRow(const Guess &guess);
    Guess code() const;
    Guess wrongGuess() const; // four colours none of which is in the code

    // Plays a whole game: wrong rows, then the code when |win|, or twelve wrong rows and the
    // announcement of the loss; after a win the photo is saved. Ends ready for "Reiniciar".
    void playGame(bool win, int wrongRowsBeforeWin = 3);

private:
    QPoint centreOf(QWidget *w) const;

    QTemporaryDir dir_;
    struct NoFolderOpener : FolderOpener {
        bool openFolder(const QString &) override { return true; }
    } folders_;
    struct NoUrlOpener : UrlOpener {
        bool openUrl(const QUrl &) override { return true; }
    } urls_;
    Tfayuda help_;
    std::unique_ptr<TForm1> form_;
    int messages_ = 0;
};

// Processes events for the given time.
void runEventsFor(int milliseconds);

} // namespace cromadix::bench
