// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A screen of 800 x 600 with no window manager: the window shows in its scroll area and takes
// the board's keys at once, as the designed window does, with no click inside it first.
#include "Design.h"
#include "E2ETest.h"
#include "PegColour.h"
#include "PlayerData.h"
#include "SavedGame.h"

using namespace cromadix::e2e;

class ScrolledKeysTest : public E2ETest
{
    Q_OBJECT

public:
    ScrolledKeysTest() : E2ETest(QStringLiteral("scrolled_keys"), {{}, QSize(800, 600)}) {}

protected:
    bool launchGame() override
    {
        data_.renew();
        return h.launch(data_.launch());
    }

private slots:
    void keysPlayAtOnce();

private:
    PlayerData data_;
};

void ScrolledKeysTest::keysPlayAtOnce()
{
    const QRect frame = h.x().windowGeometry(h.mainWindow());
    QVERIFY2(frame.height() < 724, "the window is not in its scroll area on this screen");
    // Nothing done to the window first: no click, no focus given by the test.
    E2E_REQUIRE(h.keys({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                        QStringLiteral("4"), QStringLiteral("Return")}));
    // The checked row is in the kept game, which every check writes.
    const QString file = data_.file(QStringLiteral("game.json"));
    cromadix::DecodedGame kept;
    QTRY_VERIFY2_WITH_TIMEOUT(
        [&] {
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly))
                return false;
            kept = cromadix::decodeGame(f.readAll());
            return kept.game.rows.size() == 1;
        }(),
        "the keys did not play a row", 10000);
    using cromadix::kPalette;
    QCOMPARE(kept.game.rows[0].pegs,
             (cromadix::Code{kPalette[0], kPalette[1], kPalette[2], kPalette[3]}));
}

QTEST_GUILESS_MAIN(ScrolledKeysTest)
#include "tst_scrolled_keys.moc"
