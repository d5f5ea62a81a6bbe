// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game heard through Orca under LANG=en_US.UTF-8: how to play by keys, every peg placed and
// taken back, the checked rows, the hints, the win's box, the code and the photo saved, each said
// in English as the English catalogue words it, and nothing in Spanish.
#include "ScreenReaderSuite.h"

using namespace cromadix::e2e;

class ScreenReaderEnglishTest : public ScreenReaderSuite
{
    Q_OBJECT

public:
    ScreenReaderEnglishTest()
        : ScreenReaderSuite(QStringLiteral("screen_reader_english"), {}, kEnglish)
    {
    }

private slots:
    void orcaSpeaksEnglishFromTheFirstKeyToThePhoto();
};

void ScreenReaderEnglishTest::orcaSpeaksEnglishFromTheFirstKeyToThePhoto()
{
    E2E_REQUIRE(!QTest::currentTestFailed());
    winByKeysAtTypingSpeed();
    E2E_REQUIRE(!QTest::currentTestFailed());
    savePhotoByKeys();
    E2E_REQUIRE(!QTest::currentTestFailed());
    // The Spanish of each kind of announcement heard above, the button Qt words included.
    for (const QString &spanish :
         {kSpanish.palette, kSpanish.keysShort, kSpanish.empty, kSpanish.rowInPlay.arg(2),
          kSpanish.hint, kSpanish.won, kSpanish.ok, kSpanish.secret, kSpanish.photoSaved})
        QVERIFY2(spi.spoken().filter(spanish).isEmpty(),
                 qPrintable(spanish + QStringLiteral(" heard in:\n") + said()));
}

QTEST_GUILESS_MAIN(ScreenReaderEnglishTest)
#include "tst_screen_reader_english.moc"
