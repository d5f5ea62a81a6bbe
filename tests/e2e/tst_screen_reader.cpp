// A game heard through the real screen reader: Orca on the session's accessibility bus, its
// debug log recording every utterance, and the game played by keys alone while the focus stays
// where the keys leave it; then the help and the statistics, opened by keys and read as they
// open. The checks are on what Orca says, not on the events under it.
#include "AtSpiSession.h"
#include "E2ETest.h"

#include <QFile>

using namespace cromadix::e2e;

class ScreenReaderTest : public E2ETest
{
    Q_OBJECT
    AtSpiSession spi;

public:
    ScreenReaderTest() : E2ETest(QStringLiteral("screen_reader")) {}

protected:
    bool launchGame() override;
    void endGame() override;

private slots:
    void orcaSpeaksEveryMoveCheckAndTheWin();
    void orcaReadsTheHelpAndTheStatistics();
};

bool ScreenReaderTest::launchGame()
{
    QString error;
    if (!spi.start(h.x().environment(), &error) || !spi.startScreenReader(&error)) {
        GameHarness::fail(error);
        return false;
    }
    h.setExtraEnvironment(spi.gameEnvironment());
    return h.launch();
}

void ScreenReaderTest::endGame()
{
    QFile log(h.shotsFolder() + QStringLiteral("/orca.log"));
    if (log.open(QIODevice::WriteOnly))
        log.write(spi.screenReaderLog().toUtf8());
    h.shutDown();
    spi.stop();
}

namespace
{

// How Orca 43 says a notification (its own words, in English under the C locale it is given):
// what the game announces, not the focus's description read again.
QString notified(const QString &text)
{
    return QStringLiteral("notification ") + text;
}

} // namespace

void ScreenReaderTest::orcaSpeaksEveryMoveCheckAndTheWin()
{
    E2E_REQUIRE(!QTest::currentTestFailed());
    const auto said = [&] { return spi.spoken().join(QLatin1Char('\n')); };
    E2E_REQUIRE(h.parkPointer() && h.focusMainWindow());
    // Orca has met the window once it names it.
    qsizetype at = 0;
    QVERIFY2(spi.waitForSpeech(QStringLiteral("Cromadix"), 0, &at), qPrintable(said()));

    // A peg placed and taken back by key, heard while the focus stays on the palette.
    E2E_REQUIRE(h.keys({QStringLiteral("3")}));
    QVERIFY2(spi.waitForSpeech(notified(QStringLiteral("Fila 1, posición 1: azul")), at, &at),
             qPrintable(said()));
    E2E_REQUIRE(h.keys({QStringLiteral("BackSpace")}));
    QVERIFY2(spi.waitForSpeech(notified(QStringLiteral("Fila 1, posición 1: vacío")), at, &at),
             qPrintable(said()));

    // A row of four by hand, checked: its keys are heard, and the next row.
    E2E_REQUIRE(h.keys(
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    QVERIFY2(spi.waitForSpeech(notified(QStringLiteral("Fila 1, posición 4: fucsia")), at, &at),
             qPrintable(said()));
    E2E_REQUIRE(h.keys({QStringLiteral("Return")}));
    const std::optional<QString> checked =
        spi.waitForSpeech(notified(QStringLiteral("Fila 1: ")), at, &at);
    QVERIFY2(checked, qPrintable(said()));
    QVERIFY2(checked->contains(QStringLiteral("Fila 2 en juego")), qPrintable(*checked));

    // Then hints and Return until the code is found (within twelve rows): every hint is heard,
    // and so is the win's box.
    for (int row = 2;; ++row) {
        QVERIFY2(row <= 12, "the hints did not win in twelve rows");
        E2E_REQUIRE(h.keys({QStringLiteral("p")}));
        QVERIFY2(
            spi.waitForSpeech(notified(QStringLiteral("Fila %1, posición 1: ").arg(row)), at, &at),
            qPrintable(said()));
        E2E_REQUIRE(h.keys({QStringLiteral("Return")}));
        // The row's keys at once, or first the win's box, read by Orca as it opens.
        const std::optional<QString> result =
            spi.waitForSpeech(QStringList{notified(QStringLiteral("Fila %1: ").arg(row)),
                                          QStringLiteral("ENHORABUENA")},
                              at, &at);
        QVERIFY2(result, qPrintable(said()));
        if (!result->contains(QStringLiteral("ENHORABUENA"))) {
            QVERIFY2(result->contains(QStringLiteral("Fila %1 en juego").arg(row + 1)),
                     qPrintable(*result));
            continue;
        }
        const qsizetype winAt = at;
        const qulonglong box = h.waitForMessageBox(QStringLiteral("win box"));
        E2E_REQUIRE(box);
        E2E_REQUIRE(h.closeWithReturn(QStringLiteral("win box closed"), box));
        // After it, the row's four greens and the code.
        const std::optional<QString> won =
            spi.waitForSpeech(notified(QStringLiteral("Fila %1: 4 verdes").arg(row)), winAt);
        QVERIFY2(won, qPrintable(said()));
        QVERIFY2(won->contains(QStringLiteral("Combinación secreta: ")), qPrintable(*won));
        break;
    }
}

void ScreenReaderTest::orcaReadsTheHelpAndTheStatistics()
{
    E2E_REQUIRE(!QTest::currentTestFailed());
    const auto said = [&] { return spi.spoken().join(QLatin1Char('\n')); };
    E2E_REQUIRE(h.parkPointer() && h.focusMainWindow());
    qsizetype at = 0;
    QVERIFY2(spi.waitForSpeech(QStringLiteral("Cromadix"), 0, &at), qPrintable(said()));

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
