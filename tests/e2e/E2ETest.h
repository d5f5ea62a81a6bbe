// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameHarness.h"

#include <QObject>
#include <QSize>
#include <QString>

namespace cromadix::e2e
{

// The X server a suite plays on.
struct E2EScreen {
    GameHarness::WindowManager manager = GameHarness::WindowManager::None;
    QSize size{1280, 1024};
};

// What every end-to-end program does around its test functions: one X server for the whole
// program, a fresh game for each function, and both ended whatever happened. A suite derives
// from it, names itself, and declares its test functions only:
//
//     class WinTest : public E2ETest
//     {
//         Q_OBJECT
//     public:
//         WinTest() : E2ETest(QStringLiteral("win")) {}
//     private slots:
//         void solvedCodeWinsThenThePhotoAndTheFolder();
//     };
//
// and plays through the protected harness h. A suite that needs more around each game overrides
// launchGame and endGame; one that must check something before the server starts, prepareSuite.
class E2ETest : public QObject
{
    Q_OBJECT

public:
    explicit E2ETest(const QString &suite, E2EScreen screen = {});

protected:
    // Before the server starts, once; a failure recorded here ends the program's tests.
    virtual void prepareSuite() {}
    // Before each test function: by default the built game, launched afresh.
    virtual bool launchGame() { return h.launch(); }
    // After each test function, failed or not.
    virtual void endGame() { h.shutDown(); }

    GameHarness h;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

private:
    E2EScreen screen_;
};

} // namespace cromadix::e2e
