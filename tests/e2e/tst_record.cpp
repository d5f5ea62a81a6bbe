// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hint and the player's record with the real pointer: "Pista" chosen from the board's menu
// and "Comprobar" clicked until the game is won; then "Estadísticas…" from the same menu shows
// the win, which the record file in the player's data folder holds.
#include "Design.h"
#include "GameHarness.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace cromadix::e2e;
using namespace cromadix::e2e::design;

namespace
{

// A spot of plain window background: below the donation text, left of "Salir".
constexpr QPoint kBackground{100, 690};
constexpr QRgb kBarGreen = kGreen; // the chart's bars are the green of a win

// The lines of text in a menu's picture, top to bottom, as the rows of pixels holding dark ink
// (a separator is one thin grey line; a disabled item's grey text is not dark).
QList<std::pair<int, int>> textLines(const QImage &menu)
{
    QList<std::pair<int, int>> lines;
    int start = -1;
    for (int y = 0; y <= menu.height(); ++y) {
        bool ink = false;
        for (int x = 4; y < menu.height() && x < menu.width() - 4 && !ink; ++x)
            ink = qGray(menu.pixel(x, y)) < 80;
        if (ink && start < 0)
            start = y;
        if (!ink && start >= 0) {
            if (y - start >= 5)
                lines.append({start, y - 1});
            start = -1;
        }
    }
    return lines;
}

// The smallest rectangle holding every pixel of this colour, and how many there are.
std::pair<QRect, int> extentOf(const QImage &picture, QRgb colour)
{
    QRect box;
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) | 0xFF000000) == colour) {
                box |= QRect(x, y, 1, 1);
                ++count;
            }
    return {box, count};
}

} // namespace

class RecordTest : public QObject
{
    Q_OBJECT
    GameHarness h{QStringLiteral("record")};

    // Right-clicks the board's background and clicks the menu's text line |line| (negative:
    // from the end) once the menu shows |lines| lines of enabled items.
    bool chooseFromMenu(const QString &step, int lines, int line);

private slots:
    void initTestCase() { E2E_REQUIRE(h.startServer()); }
    void cleanupTestCase() { h.stopServer(); }
    void init() { E2E_REQUIRE(h.launch()); }
    void cleanup() { h.shutDown(); }

    void gameWonByHintsIsInTheStatisticsAndTheRecordFile();
};

bool RecordTest::chooseFromMenu(const QString &step, int lines, int line)
{
    if (!h.moveTo(kBackground))
        return false;
    // Qt names a popup only in _NET_WM_NAME, which xdotool's search does not read: the menu is
    // the one window that was not there before the click.
    const QList<qulonglong> before = h.x().visibleWindows(QStringLiteral(""));
    const ToolRun rightClick = h.x().xdotool({QStringLiteral("click"), QStringLiteral("3")});
    if (!rightClick.ok) {
        GameHarness::fail(rightClick.error);
        return false;
    }
    const qulonglong menu =
        h.waitForWindow(step + QStringLiteral(": menu"), QStringLiteral(""), before);
    if (!menu)
        return false;
    const QImage picture = h.waitUntilDrawn(step + QStringLiteral(": menu drawn"), menu);
    if (picture.isNull())
        return false;
    const auto found = textLines(picture);
    if (found.size() != lines) {
        GameHarness::fail(QStringLiteral("%1: the menu shows %2 lines of enabled items, not %3")
                              .arg(step)
                              .arg(found.size())
                              .arg(lines));
        return false;
    }
    const auto [top, bottom] = found[line < 0 ? found.size() + line : line];
    const QRect at = h.x().windowGeometry(menu);
    const ToolRun choose =
        h.x().xdotool({QStringLiteral("mousemove"), QString::number(at.left() + at.width() / 3),
                       QString::number(at.top() + (top + bottom) / 2), QStringLiteral("sleep"),
                       QStringLiteral("0.1"), QStringLiteral("click"), QStringLiteral("1")});
    if (!choose.ok) {
        GameHarness::fail(choose.error);
        return false;
    }
    return h.waitForWindowGone(step + QStringLiteral(": menu closed"), menu) && h.parkPointer();
}

void RecordTest::gameWonByHintsIsInTheStatisticsAndTheRecordFile()
{
    const PegRow hidden{kEmpty, kEmpty, kEmpty, kEmpty};
    QList<Played> played;
    Snapshot shot;
    int row = 0;
    do {
        QVERIFY2(++row <= kRows, "twelve rows were not enough for the hints");
        if (row > 1)
            played.append({*asCode(shot.row(row - 1)), scoreShown(shot, row - 1)});
        // The menu: its symbols item, "Combinación del día", "Pausa", "Pista", "Rendirse",
        // "Estadísticas…", "Teclado…" ("Copiar resultado" waits for the end of the game).
        E2E_REQUIRE(chooseFromMenu(QStringLiteral("Pista in row %1").arg(row), 7, 3));
        E2E_REQUIRE(h.waitFor(
            QStringLiteral("hint in row %1").arg(row),
            [&](const Snapshot &s) -> QString {
                const std::optional<Code> hint = asCode(s.row(row));
                if (!hint)
                    return QStringLiteral("row %1 shows %2").arg(row).arg(describe(s.row(row)));
                for (const Played &p : played)
                    if (!(scoreOf(*hint, p.guess) == p.score))
                        return QStringLiteral("the hint %1 disagrees with %2 scored %3")
                            .arg(describe(*hint), describe(p.guess), describe(p.score));
                return expectCheckButton(s, true);
            },
            &shot));
        E2E_REQUIRE(h.checkRow(row, &shot));
    } while (shot.secret() == hidden);
    const qulonglong box = h.waitForMessageBox(QStringLiteral("win box"));
    E2E_REQUIRE(box);
    E2E_REQUIRE(!h.waitUntilDrawn(QStringLiteral("win box drawn"), box).isNull());
    E2E_REQUIRE(h.closeWithReturn(QStringLiteral("win box closed"), box));
    // The box may have hidden part of the last key row.
    QCOMPARE(h.lookAndKeep(QStringLiteral("won")).keys(row), QStringLiteral("GGGG"));

    // With the game over only the symbols item, "Combinación del día", "Copiar resultado",
    // "Estadísticas…" and "Teclado…" can be chosen.
    E2E_REQUIRE(chooseFromMenu(QStringLiteral("Estadísticas"), 5, -2));
    // xdotool matches names as bytes in the C locale: the accented letter is checked apart.
    const qulonglong dialog =
        h.waitForWindow(QStringLiteral("statistics"), QStringLiteral("^Estad"), {h.mainWindow()});
    E2E_REQUIRE(dialog);
    QCOMPARE(h.x().windowName(dialog), QStringLiteral("Estadísticas"));
    const QImage picture = h.waitUntilDrawn(QStringLiteral("statistics drawn"), dialog);
    E2E_REQUIRE(!picture.isNull());
    QCOMPARE(h.x().transientFor(dialog), h.mainWindow());
    QVERIFY(h.x().windowGeometry(h.mainWindow()).contains(h.x().windowGeometry(dialog).center()));
    // One win: one solid bar of the chart, as tall as the chart allows.
    const auto [bar, green] = extentOf(picture, kBarGreen);
    QCOMPARE(bar.width(), 16);
    QVERIFY2(bar.height() >= 80, qPrintable(QString::number(bar.height())));
    QCOMPARE(green, bar.width() * bar.height());

    // The file the next run reads: the player's data folder, in Cromadix/Cromadix.
    QFile file(h.gameFolder() + QStringLiteral("/data/Cromadix/Cromadix/record.json"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QJsonObject record = QJsonDocument::fromJson(file.readAll()).object();
    // Wins by the number of the row they were won at.
    const QJsonObject expectedWins{{QString::number(row), 1}};
    QCOMPARE(record.value(QLatin1String("winsByRow")).toObject(), expectedWins);
    for (const char *none : {"lost", "givenUp", "abandoned"})
        QCOMPARE(record.value(QLatin1String(none)).toInt(-1), 0);
    QCOMPARE(record.value(QLatin1String("withHint")).toInt(), 1);
    QCOMPARE(record.value(QLatin1String("currentStreak")).toInt(), 1);
}

QTEST_GUILESS_MAIN(RecordTest)
#include "tst_record.moc"
