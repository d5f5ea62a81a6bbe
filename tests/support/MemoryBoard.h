// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Board.h"
#include "PegColour.h"
#include "Rules.h"

#include <functional>
#include <memory>
#include <vector>

namespace cromadix
{

// A control held in memory: a tree of these stands in for the window.
class MemoryControl : public BoardControl
{
public:
    explicit MemoryControl(int tag = 0, TColor colour = clBtnFace, bool visible = true)
        : tag_(tag), colour_(colour), visible_(visible)
    {
    }
    MemoryControl &add(std::unique_ptr<MemoryControl> child);

    int tag() const override { return tag_; }
    int childCount() const override { return int(children_.size()); }
    MemoryControl &child(int index) override { return *children_.at(std::size_t(index)); }
    TColor colour() const override { return colour_; }
    void setColour(TColor colour) override { colour_ = colour; }
    QString caption() const override { return caption_; }
    void setCaption(const QString &text) override { caption_ = text; }
    bool visible() const override { return visible_; }
    void setVisible(bool visible) override { visible_ = visible; }
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override { enabled_ = enabled; }

private:
    int tag_;
    TColor colour_;
    QString caption_;
    bool visible_;
    bool enabled_ = true;
    std::vector<std::unique_ptr<MemoryControl>> children_;
};

// The window's board with its designed structure and listing order, without a window.
class MemoryBoard : public Board
{
public:
    // holesReversed lists every row's holes right to left, to show that tags alone count.
    explicit MemoryBoard(bool holesReversed = false);

    MemoryControl &Panel1() override { return panel1_; }
    MemoryControl &Panel14() override { return panel14_; }
    MemoryControl &Panel15() override { return panel15_; }
    MemoryControl &Panel16() override { return panel16_; }
    MemoryControl &Label2() override { return label2_; }
    MemoryControl &Label3() override { return label3_; }
    MemoryControl &Edit1() override { return edit1_; }
    MemoryControl &Button1() override { return button1_; }
    MemoryControl &Button3() override { return button3_; }
    MemoryControl &Button4() override { return button4_; }
    void ShowMessage(const QString &text) override;

    // A control the board lacks is reported to onMissing, and a stand-in that belongs to no panel
    // comes back in its place; with no onMissing set, std::out_of_range is thrown.
    MemoryControl &row(int n);                // the row panel tagged n
    MemoryControl &keyRow(int n);             // the key-row panel tagged n
    MemoryControl &hole(int n, int position); // position 1..4
    MemoryControl &palettePeg(int i);         // i in 1..8
    std::function<void(const QString &)> onMissing;

    std::vector<QString> messages;                  // every message shown, in order
    std::function<void(const QString &)> onMessage; // runs while the "modal" box is open

private:
    MemoryControl panel1_, panel14_, panel15_, panel16_;
    MemoryControl label2_, label3_, edit1_, button1_, button3_, button4_;
    MemoryControl missing_;

    MemoryControl &byTag(MemoryControl &panel, int tag, const char *what);
};

// A clock that moves only when a test moves it.
class ManualClock : public GameClock
{
public:
    explicit ManualClock(TDateTime now = EncodeDateTime(2013, 2, 21, 18, 0, 0)) : now_(now) {}
    void start() override { running_ = true; }
    void stop() override { running_ = false; }
    bool running() const override { return running_; }
    TDateTime Now() const override { return now_; }
    long long steadyMs() const override { return steady_; }

    // Time passes: both clocks move on.
    void advanceMs(long long ms)
    {
        now_ += daysFromMs(ms);
        steady_ += ms;
    }
    // The wall clock is set, as for summer time; elapsed time is not.
    void set(TDateTime now) { now_ = now; }

private:
    TDateTime now_;
    long long steady_ = 1'000'000;
    bool running_ = false;
};

// Hands out the indices a test lists, in order, then zeros.
class ScriptedIndexSource : public IndexSource
{
public:
    explicit ScriptedIndexSource(std::vector<int> picks) : picks_(std::move(picks)) {}
    void Randomize() override {}
    int next(int n) override;

private:
    std::vector<int> picks_;
    std::size_t at_ = 0;
};

} // namespace cromadix
