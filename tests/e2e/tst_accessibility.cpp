// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board as a screen reader gets it, on the real accessibility stack: a private session bus
// with at-spi2-core's launcher and registry, the game with Qt's AT-SPI bridge, and a listener
// through the AT-SPI GObject bindings. The listener reads the tree, then hears a whole game won
// with the keyboard by a player who knows only what the screen reader says.
#include "AtSpiSession.h"
#include "E2ETest.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>

using namespace cromadix::e2e;

namespace
{

const QStringList kColourNames = {QStringLiteral("rojo"),     QStringLiteral("verde lima"),
                                  QStringLiteral("azul"),     QStringLiteral("fucsia"),
                                  QStringLiteral("amarillo"), QStringLiteral("naranja"),
                                  QStringLiteral("marrón"),   QStringLiteral("negro")};

QString field(const QJsonObject &o, const char *name)
{
    return o.value(QLatin1String(name)).toString();
}

QStringList states(const QJsonObject &o)
{
    QStringList out;
    for (const QJsonValue &v : o.value(QStringLiteral("states")).toArray())
        out << v.toString();
    return out;
}

auto matching(const QString &type, const std::function<bool(const QJsonObject &)> &more = {})
{
    return [type, more](const QJsonObject &e) {
        return field(e, "type") == type && (!more || more(e));
    };
}

const QString kNameChanged = QStringLiteral("object:property-change:accessible-name");
const QString kShowing = QStringLiteral("object:state-changed:showing");
const QString kSensitive = QStringLiteral("object:state-changed:sensitive");

// An announcement: the window's notification appearing with its text, which Orca speaks.
auto announced(const std::function<bool(const QString &)> &text)
{
    return [text](const QJsonObject &e) {
        return field(e, "type") == kShowing && field(e, "role") == QStringLiteral("notification") &&
               e.value(QStringLiteral("detail1")).toInt() == 1 && text(field(e, "name"));
    };
}
auto announcedAs(const QString &text)
{
    return announced([text](const QString &said) { return said == text; });
}

// "Fila 2: 1 verde, 2 negras. Fila 3 en juego" as a score.
Score scoreSaid(const QString &said)
{
    static const QRegularExpression greens(QStringLiteral("(\\d) verdes?")),
        blacks(QStringLiteral("(\\d) negras?"));
    const QString keys = said.section(QStringLiteral(". "), 0, 0);
    const auto g = greens.match(keys), b = blacks.match(keys);
    return Score{g.hasMatch() ? g.captured(1).toInt() : 0,
                 b.hasMatch() ? b.captured(1).toInt() : 0};
}

QStringList digits(const Code &code)
{
    QStringList out;
    for (int peg : code)
        out << QString::number(peg + 1);
    return out;
}

} // namespace

class AccessibilityTest : public E2ETest
{
    Q_OBJECT
    AtSpiSession spi;

public:
    AccessibilityTest() : E2ETest(QStringLiteral("accessibility")) {}

protected:
    // The game on a private accessibility bus, with a listener on it.
    bool launchGame() override;
    void endGame() override;

private slots:
    void screenReaderReadsTheBoardAndHearsAGameWon();
};

bool AccessibilityTest::launchGame()
{
    QString error;
    if (!spi.start(h.x().environment(), &error)) {
        GameHarness::fail(error);
        return false;
    }
    h.setExtraEnvironment(spi.gameEnvironment());
    if (!h.launch())
        return false;
    if (!spi.listen(QStringLiteral("Cromadix"), &error)) {
        GameHarness::fail(error);
        return false;
    }
    return true;
}

void AccessibilityTest::endGame()
{
    // What the listener heard, beside the screenshots.
    QFile log(h.shotsFolder() + QStringLiteral("/atspi.log"));
    if (log.open(QIODevice::WriteOnly))
        log.write(spi.transcript().toUtf8());
    h.shutDown();
    spi.stop();
}

void AccessibilityTest::screenReaderReadsTheBoardAndHearsAGameWon()
{
    E2E_REQUIRE(!QTest::currentTestFailed());
    // The tree: names, roles and states as the bus gives them.
    const struct {
        const char *name;
        const char *role;
        QStringList has, hasNot;
    } expected[] = {
        {"Cromadix", "frame", {}, {}},
        {"Fila 1", "panel", {"showing", "enabled"}, {}},
        {"Fila 1, posición 1: vacío", "image", {"showing"}, {}},
        {"Fila 2, posición 1: vacío", "image", {}, {"showing"}},
        {"Paleta, posición 3: azul", "image", {"showing"}, {}},
        {"Paleta", "panel", {"focusable"}, {}},
        {"Combinación secreta: oculta", "panel", {"showing"}, {}},
        {"Combinación secreta, posición 1: oculta", "image", {}, {}},
        {"Pistas de la fila 1: ninguna", "panel", {}, {"showing"}},
        {"Tiempo: sin empezar", "label", {}, {}},
        {"Comprobar", "push button", {"showing"}, {"enabled", "sensitive"}},
        {"Reiniciar", "push button", {"enabled", "sensitive"}, {}},
        {"Ayuda del juego", "push button", {"enabled"}, {}},
        {"Nombre del jugador", "text", {"editable"}, {}},
    };
    for (const auto &e : expected) {
        const std::optional<QJsonObject> n =
            spi.node(QString::fromUtf8(e.name), QString::fromUtf8(e.role));
        QVERIFY2(n, qPrintable(QString::fromUtf8(e.name) + " as " + QString::fromUtf8(e.role) +
                               " is not in the tree (atspi.log)"));
        for (const QString &s : e.has)
            QVERIFY2(states(*n).contains(s), qPrintable(QString::fromUtf8(e.name) + ": " + s));
        for (const QString &s : e.hasNot)
            QVERIFY2(!states(*n).contains(s), qPrintable(QString::fromUtf8(e.name) + ": " + s));
    }
    // How to play by keys, in one sentence, until the first move.
    QVERIFY(field(*spi.node(QStringLiteral("Paleta")), "description").contains("Intro comprueba"));
    QCOMPARE(field(*spi.node(QStringLiteral("Comprobar")), "description"),
             QStringLiteral("Comprueba la fila en juego (Intro)"));

    // A key: the hole is renamed and the move is announced.
    E2E_REQUIRE(h.parkPointer() && h.focusMainWindow() && h.keys({QStringLiteral("3")}));
    QVERIFY2(spi.waitForEvent(matching(kNameChanged,
                                       [](const QJsonObject &e) {
                                           return field(e, "name") ==
                                                  QStringLiteral("Fila 1, posición 1: azul");
                                       })),
             qPrintable(spi.transcript()));
    QVERIFY2(spi.waitForEvent(announcedAs(QStringLiteral("Fila 1, posición 1: azul"))),
             qPrintable(spi.transcript()));
    E2E_REQUIRE(h.keys({QStringLiteral("BackSpace")}));
    QVERIFY2(spi.waitForEvent(announcedAs(QStringLiteral("Fila 1, posición 1: vacío"))),
             qPrintable(spi.transcript()));

    // A game played on what is heard: every row's keys are announced.
    QList<Played> rows;
    Code guess{};
    QString said;
    for (int row = 1;; ++row) {
        QVERIFY2(row <= 12, "twelve rows were not enough");
        const std::optional<Code> next = firstConsistent(rows);
        QVERIFY2(next, "the key rows heard contradict each other");
        guess = *next;
        E2E_REQUIRE(h.keys(digits(guess)));
        // The fourth colour makes "Comprobar" usable: its state changes on the bus.
        QVERIFY2(
            spi.waitForEvent(matching(kSensitive,
                                      [](const QJsonObject &e) {
                                          return field(e, "name") == QStringLiteral("Comprobar") &&
                                                 e.value(QStringLiteral("detail1")).toInt() == 1;
                                      })),
            qPrintable(spi.transcript()));
        E2E_REQUIRE(h.keys({QStringLiteral("Return")}));
        const QString keysOfRow = QStringLiteral("Fila %1: ").arg(row);
        const auto saysRow = [&](const QString &said) { return said.startsWith(keysOfRow); };
        // A row that wins is renamed before the box opens; any other is announced at once.
        const std::optional<QJsonObject> heard = spi.waitForEvent([&](const QJsonObject &e) {
            return (field(e, "type") == kNameChanged &&
                    field(e, "name") ==
                        QStringLiteral("Pistas de la fila %1: 4 verdes").arg(row)) ||
                   announced(saysRow)(e);
        });
        QVERIFY2(heard, qPrintable(spi.transcript()));
        if (field(*heard, "type") == kNameChanged) {
            // The row's keys as the box opens; the code once it is closed.
            const std::optional<QJsonObject> result = spi.waitForEvent(announced(saysRow));
            QVERIFY2(result, qPrintable(spi.transcript()));
            QCOMPARE(field(*result, "name"), QStringLiteral("Fila %1: 4 verdes").arg(row));
            const qulonglong box = h.waitForMessageBox(QStringLiteral("win box"));
            E2E_REQUIRE(box);
            E2E_REQUIRE(h.closeWithReturn(QStringLiteral("win box closed"), box));
            const std::optional<QJsonObject> code =
                spi.waitForEvent(announced([](const QString &text) {
                    return text.startsWith(QStringLiteral("Combinación secreta: "));
                }));
            QVERIFY2(code, qPrintable(spi.transcript()));
            said = field(*code, "name");
            break;
        }
        said = field(*heard, "name");
        QVERIFY2(said.endsWith(QStringLiteral("Fila %1 en juego").arg(row + 1)), qPrintable(said));
        rows.append({guess, scoreSaid(said)});
    }
    QStringList colours;
    for (int peg : guess)
        colours << kColourNames[peg];
    QCOMPARE(said, QStringLiteral("Combinación secreta: ") + colours.join(QStringLiteral(", ")));
}

QTEST_GUILESS_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
