// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "E2ETest.h"

namespace cromadix::e2e
{

E2ETest::E2ETest(const QString &suite, E2EScreen screen) : h(suite), screen_(screen) {}

void E2ETest::initTestCase()
{
    prepareSuite();
    // A failed check returns from prepareSuite only, so the recorded failure is asked for here,
    // before a server starts.
    if (QTest::currentTestFailed())
        return;
    E2E_REQUIRE(h.startServer(screen_.manager, screen_.size));
}

void E2ETest::cleanupTestCase()
{
    // The game ends before the X server it draws on.
    h.shutDown();
    h.stopServer();
}

void E2ETest::init()
{
    E2E_REQUIRE(launchGame());
}

void E2ETest::cleanup()
{
    endGame();
}

} // namespace cromadix::e2e
