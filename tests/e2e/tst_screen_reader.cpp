// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game heard through the real screen reader: Orca on the session's accessibility bus, its
// debug log recording every utterance, and the game played by keys alone while the focus stays
// where the keys leave it; then "Donar" reached by Tab and pressed by Return; the help and the
// statistics, opened by keys and read as they open, the help read again a line at a time with
// Orca's review keys; a pause and its end, and the result copied. The checks are on what Orca
// says, not on the events under it.
#include "ScreenReaderSuite.h"

using namespace cromadix::e2e;

class ScreenReaderTest : public ScreenReaderSuite
{
    Q_OBJECT

public:
    ScreenReaderTest() : ScreenReaderSuite(QStringLiteral("screen_reader")) {}

private slots:
    void orcaSpeaksEveryKeyAtTypingSpeedAndTheWin();
    void orcaReadsTheHelpAndTheStatistics();
};

namespace
{
// Orca's review keys of the desktop layout (the keypad with Num Lock off).
const QString kReviewPreviousLine = QStringLiteral("KP_Home");
const QString kReviewCurrentLine = QStringLiteral("KP_Up");
const QString kReviewNextLine = QStringLiteral("KP_Prior");
} // namespace

void ScreenReaderTest::orcaSpeaksEveryKeyAtTypingSpeedAndTheWin()
{
    E2E_REQUIRE(!QTest::currentTestFailed());
    winByKeysAtTypingSpeed();
    if (QTest::currentTestFailed())
        return;
    // The result shared from the board's menu, up from its last item past those a game over
    // leaves off, and said once copied.
    E2E_REQUIRE(h.focusMainWindow());
    qsizetype at = spi.spoken().size();
    E2E_REQUIRE(h.keys({QStringLiteral("shift+F10")}));
    E2E_REQUIRE(h.waitForWindow(QStringLiteral("menu"), QStringLiteral(".*"), {h.mainWindow()}));
    // Heard as it opens, on its first item: the symbols as a check box with its tick, off, and
    // then its key, which Orca says apart after a pause.
    const auto symbolsHeard = [&](const QString &tick) {
        const std::optional<QString> item =
            spi.waitForSpeech(QStringLiteral("Mostrar símbolos en las fichas check box"), at, &at);
        QVERIFY2(item, qPrintable(said()));
        QVERIFY2(item->endsWith(tick), qPrintable(*item));
        QTRY_VERIFY_WITH_TIMEOUT(spi.spoken().size() > at + 1, 10000);
        QCOMPARE(spi.spoken()[at + 1].trimmed(), QStringLiteral("S."));
    };
    symbolsHeard(QStringLiteral(" not checked."));
    if (QTest::currentTestFailed())
        return;
    // Ticked there, it is heard ticked as the menu opens again.
    E2E_REQUIRE(h.keys({QStringLiteral("Return")}));
    QVERIFY2(spi.waitForSpeech(QStringLiteral("Símbolos activados"), at + 2, &at),
             qPrintable(said()));
    E2E_REQUIRE(h.keys({QStringLiteral("shift+F10")}));
    E2E_REQUIRE(h.waitForWindow(QStringLiteral("menu"), QStringLiteral(".*"), {h.mainWindow()}));
    symbolsHeard(QStringLiteral(" check box checked."));
    if (QTest::currentTestFailed())
        return;
    E2E_REQUIRE(h.keys({QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Up")}));
    QVERIFY2(spi.waitForSpeech(QStringLiteral("Copiar resultado"), 0, &at), qPrintable(said()));
    E2E_REQUIRE(h.keys({QStringLiteral("Return")}));
    QVERIFY2(spi.waitForSpeech(QStringLiteral("Resultado copiado"), at, &at), qPrintable(said()));
}

void ScreenReaderTest::orcaReadsTheHelpAndTheStatistics()
{
    E2E_REQUIRE(!QTest::currentTestFailed());
    E2E_REQUIRE(h.parkPointer() && h.focusMainWindow());
    qsizetype at = 0;
    QVERIFY2(spi.waitForSpeech(QStringLiteral("Cromadix"), 0, &at), qPrintable(said()));

    // F3 pauses the game and any key resumes it, each said.
    E2E_REQUIRE(h.keys({QStringLiteral("F3")}));
    QVERIFY2(spi.waitForSpeech(QStringLiteral("En pausa"), at, &at), qPrintable(said()));
    E2E_REQUIRE(h.keys({QStringLiteral("F3")}));
    QVERIFY2(spi.waitForSpeech(QStringLiteral("Reanudada"), at, &at), qPrintable(said()));

    // "Donar" by Tab from the palette, past the name box and two buttons, heard as a button by
    // its name; Return on it asks for the page, and nothing else.
    E2E_REQUIRE(h.keys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
                        QStringLiteral("Tab")}));
    QVERIFY2(spi.waitForSpeech(QStringLiteral("Donar push button"), at, &at), qPrintable(said()));
    E2E_REQUIRE(h.keys({QStringLiteral("Return")}));
    QTRY_COMPARE_WITH_TIMEOUT(h.openRequests().size(), 1, 10000);
    QVERIFY2(h.openRequests().constFirst().endsWith(QStringLiteral("/pay.html")),
             qPrintable(h.openRequests().constFirst()));

    // F1: the window's title, then the rules and the keys its picture shows, as it opens.
    E2E_REQUIRE(h.keys({QStringLiteral("F1")}));
    const qulonglong help =
        h.waitForWindow(QStringLiteral("help"), QStringLiteral("^Ayuda Cromadix$"));
    E2E_REQUIRE(help);
    const std::optional<QString> helpSaid =
        spi.waitForSpeech(QStringLiteral("Ayuda Cromadix dialog"), at, &at);
    QVERIFY2(helpSaid, qPrintable(said()));
    for (const QString &part : {QStringLiteral("una verde por cada ficha del color correcto en la "
                                               "posición correcta"),
                                QStringLiteral("Retroceso devuelve la última ficha a la paleta"),
                                QStringLiteral("Mayús+F10 abre el menú")})
        QVERIFY2(helpSaid->contains(part),
                 qPrintable(part + QStringLiteral(" not in: ") + *helpSaid));
    // Then, once "Cerrar" has the focus, a line at a time, up from it through the keys into the
    // rules, the current line again, and down.
    QVERIFY2(spi.waitForSpeech(QStringLiteral("Cerrar push button"), at, &at), qPrintable(said()));
    const QString lastRule = QStringLiteral("Reiniciar empieza otra partida con otra combinación.");
    const struct {
        const QString &key;
        QString heard;
    } review[] = {
        {kReviewPreviousLine, QStringLiteral("Mayús+F10 abre el menú, como la tecla de menú")},
        {kReviewPreviousLine, QStringLiteral("F1 abre la ayuda")},
        {kReviewCurrentLine, QStringLiteral("F1 abre la ayuda")},
        {kReviewNextLine, QStringLiteral("Mayús+F10 abre el menú")},
    };
    for (const auto &step : review) {
        E2E_REQUIRE(h.keys({step.key}));
        QVERIFY2(
            spi.waitForSpeech(step.heard, at + 1, &at),
            qPrintable(
                QStringLiteral("%1 not heard after %2:\n%3").arg(step.heard, step.key, said())));
    }
    for (int line = 0; line < 9; ++line)
        E2E_REQUIRE(h.keys({kReviewPreviousLine}));
    QVERIFY2(spi.waitForSpeech(lastRule, at + 1, &at), qPrintable(said()));
    QVERIFY2(!spi.spoken()[at].contains(QStringLiteral("Teclado")), qPrintable(spi.spoken()[at]));
    // Escape closes it; no window manager gives the board the keyboard back, so the test does.
    E2E_REQUIRE(h.keys({QStringLiteral("Escape")}));
    E2E_REQUIRE(h.waitForWindowGone(QStringLiteral("help closed"), help));
    E2E_REQUIRE(h.focusMainWindow());
    QVERIFY2(spi.waitForSpeech(QStringLiteral("Cromadix frame"), at, &at), qPrintable(said()));

    // The board's menu from the keyboard, up from its last item to "Estadísticas…": each item is
    // heard as it is reached.
    E2E_REQUIRE(h.keys({QStringLiteral("shift+F10")}));
    E2E_REQUIRE(h.waitForWindow(QStringLiteral("menu"), QStringLiteral(".*"), {h.mainWindow()}));
    E2E_REQUIRE(h.keys({QStringLiteral("Up")}));
    QVERIFY2(spi.waitForSpeech(QStringLiteral("Teclado…"), at, &at), qPrintable(said()));
    E2E_REQUIRE(h.keys({QStringLiteral("Up")}));
    QVERIFY2(spi.waitForSpeech(QStringLiteral("Estadísticas…"), at, &at), qPrintable(said()));
    E2E_REQUIRE(h.keys({QStringLiteral("Return")}));
    // On opening, the figures and the chart's counts, not only the title and the button.
    const std::optional<QString> statsSaid =
        spi.waitForSpeech(QStringLiteral("Estadísticas dialog"), at, &at);
    QVERIFY2(statsSaid, qPrintable(said()));
    for (const QString &part :
         {QStringLiteral("Partidas jugadas: 0"), QStringLiteral("Porcentaje de victorias: —"),
          QStringLiteral("Mejor racha de victorias: 0"),
          QStringLiteral("Victorias por número de intentos: 1: 0")})
        QVERIFY2(statsSaid->contains(part),
                 qPrintable(part + QStringLiteral(" not in: ") + *statsSaid));
    const qulonglong stats =
        h.waitForWindow(QStringLiteral("statistics"), QStringLiteral("^Estad"));
    E2E_REQUIRE(stats);
    E2E_REQUIRE(h.keys({QStringLiteral("Escape")}));
    E2E_REQUIRE(h.waitForWindowGone(QStringLiteral("statistics closed"), stats));
}

QTEST_GUILESS_MAIN(ScreenReaderTest)
#include "tst_screen_reader.moc"
