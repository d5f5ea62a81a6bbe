// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game heard through Orca on a screen too small for the window (1280 x 720), where it shows
// inside its scroll area: the frame Orca meets is the game's window, named and active, so each
// control the Tab key reaches is spoken, and a whole game can be won by keys from speech alone.
#include "ScreenReaderSuite.h"

#include <QThread>

using namespace cromadix::e2e;

class ScreenReaderScrolledTest : public ScreenReaderSuite
{
    Q_OBJECT

public:
    ScreenReaderScrolledTest()
        : ScreenReaderSuite(QStringLiteral("screen_reader_scrolled"),
                            {GameHarness::WindowManager::None, QSize(1280, 720)})
    {
    }

private slots:
    void orcaSpeaksEachControlTabReaches();
    void orcaSpeaksEveryKeyAtTypingSpeedAndTheWin();
};

void ScreenReaderScrolledTest::orcaSpeaksEachControlTabReaches()
{
    E2E_REQUIRE(!QTest::currentTestFailed());
    E2E_REQUIRE(h.parkPointer() && h.focusMainWindow());
    qsizetype at = 0;
    QVERIFY2(spi.waitForSpeech(QStringLiteral("Cromadix"), 0, &at), qPrintable(said()));
    // From the palette round the window, the disabled "Comprobar" and photo button passed by;
    // the name box is reached back from the palette.
    const struct {
        const char *key;
        const char *heard;
    } steps[] = {
        {"Tab", "Abrir carpeta de fotos"},
        {"Tab", "Ayuda del juego"},
        {"Tab", "Donar"},
        {"Tab", "Salir"},
        {"Tab", "Reiniciar"},
        {"Tab", "Paleta"},
        {"shift+Tab", "Reiniciar"},
        {"Tab", "Paleta"},
        {"Tab", "Nombre del jugador"},
    };
    // The first Tab goes from the palette to the name box, heard or not: a step of its own.
    E2E_REQUIRE(h.keys({QStringLiteral("Tab")}));
    QThread::msleep(1500);
    at = spi.spoken().size();
    for (const auto &step : steps) {
        E2E_REQUIRE(h.keys({QString::fromLatin1(step.key)}));
        QVERIFY2(spi.waitForSpeech(QString::fromUtf8(step.heard), at, &at),
                 qPrintable(QStringLiteral("%1 not heard after %2:\n%3")
                                .arg(QString::fromUtf8(step.heard), QString::fromLatin1(step.key),
                                     said())));
        ++at;
    }
}

void ScreenReaderScrolledTest::orcaSpeaksEveryKeyAtTypingSpeedAndTheWin()
{
    E2E_REQUIRE(!QTest::currentTestFailed());
    winByKeysAtTypingSpeed();
    E2E_REQUIRE(!QTest::currentTestFailed());
    savePhotoByKeys();
}

QTEST_GUILESS_MAIN(ScreenReaderScrolledTest)
#include "tst_screen_reader_scrolled.moc"
