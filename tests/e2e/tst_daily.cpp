// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The day's code by the keys alone: "Combinación del día" chosen from the board's menu
// (Shift+F10, the arrows, Return), won, its result copied and read back from the X clipboard
// with xclip, and the record's streak of days at 1; the same challenge started again that day is
// told to count no more, and counts nothing.
#include "DailyCode.h"
#include "Design.h"
#include "E2ETest.h"
#include "PegColour.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

using namespace cromadix::e2e;
using namespace cromadix::e2e::design;

namespace
{

QJsonObject readRecord(const GameHarness &h)
{
    QFile file(h.gameFolder() + QStringLiteral("/data/Cromadix/Cromadix/record.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Today's code by the rule, as palette pegs 0..7.
Code todaysCode()
{
    const auto code = cromadix::challengeCode(cromadix::kPalette,
                                              cromadix::challengeNumber(QDate::currentDate()));
    Code pegs{};
    for (std::size_t i = 0; i < pegs.size(); ++i)
        pegs[i] = int(std::find(cromadix::kPalette.begin(), cromadix::kPalette.end(), code[i]) -
                      cromadix::kPalette.begin());
    return pegs;
}

} // namespace

class DailyTest : public E2ETest
{
    Q_OBJECT

public:
    DailyTest() : E2ETest(QStringLiteral("daily")) {}

private slots:
    void theDaysCodeWonSharedAndCountedOnce();

private:
    // The board's menu by the keys, its |item|-th enabled item chosen: the menu opens on its
    // first item, and Down moves on from there.
    bool chooseByKeys(int item)
    {
        // With no window manager, a box that closes gives the focus back to no one.
        if (!h.focusMainWindow())
            return false;
        QStringList keys{QStringLiteral("shift+F10")};
        for (int i = 1; i < item; ++i)
            keys << QStringLiteral("Down");
        if (!h.keys(keys))
            return false;
        h.lookAndKeep(QStringLiteral("menu item %1").arg(item));
        return h.keys({QStringLiteral("Return")});
    }
    // Plays the challenge to its win and closes the win's box: the row it was won at.
    int win()
    {
        if (!h.focusMainWindow())
            return 0;
        Snapshot shot;
        const int row = h.winByTheKeys(&shot);
        if (!row)
            return 0;
        const qulonglong box = h.waitForMessageBox(QStringLiteral("win box"));
        if (!box || !h.closeWithReturn(QStringLiteral("win box closed"), box))
            return 0;
        return row;
    }
};

void DailyTest::theDaysCodeWonSharedAndCountedOnce()
{
    E2E_REQUIRE(h.parkPointer() && h.focusMainWindow());
    const int number = cromadix::challengeNumber(QDate::currentDate());
    // In play: the symbols item, then "Combinación del día".
    E2E_REQUIRE(chooseByKeys(2));
    const int row = win();
    E2E_REQUIRE(row);
    QCOMPARE(describe(h.lookAndKeep(QStringLiteral("won")).secret()), describe(todaysCode()));

    // Over: the symbols item, "Combinación del día", then "Copiar resultado".
    E2E_REQUIRE(chooseByKeys(3));
    QString pasted;
    // Read as a plain-text field pastes it: UTF-8.
    const auto clipboard = [&](const QString &target) {
        return runTool(QStringLiteral("xclip"),
                       {QStringLiteral("-o"), QStringLiteral("-selection"),
                        QStringLiteral("clipboard"), QStringLiteral("-t"), target},
                       h.x().environment(), 5000);
    };
    E2E_REQUIRE(h.waitFor(QStringLiteral("result on the clipboard"), [&](const Snapshot &) {
        const ToolRun read = clipboard(QStringLiteral("UTF8_STRING"));
        pasted = QString::fromUtf8(read.out);
        if (read.ok && !pasted.isEmpty())
            return QString();
        return QStringLiteral("nothing (%1); the clipboard offers: %2")
            .arg(read.error, QString::fromUtf8(clipboard(QStringLiteral("TARGETS")).out));
    }));
    const QStringList lines = pasted.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), row + 1);
    const QRegularExpression head(
        QStringLiteral("^Cromadix · Reto nº %1 · %2/12 · \\d+:\\d\\d:\\d\\d · sin pista$")
            .arg(number)
            .arg(row));
    QVERIFY2(head.match(lines[0]).hasMatch(), qPrintable(lines[0]));
    for (int r = 1; r <= row; ++r)
        QVERIFY2(QRegularExpression(QStringLiteral("^[●○·]{4}$")).match(lines[r]).hasMatch(),
                 qPrintable(lines[r]));
    QCOMPARE(lines[row], QStringLiteral("●●●●"));

    QJsonObject daily = readRecord(h).value(QLatin1String("daily")).toObject();
    QCOMPARE(daily.value(QLatin1String("played")).toInt(), 1);
    QCOMPARE(daily.value(QLatin1String("streak")).toInt(), 1);
    QCOMPARE(daily.value(QLatin1String("last")).toInt(), number);

    // The same day again: a box says it will not count, and it does not.
    E2E_REQUIRE(chooseByKeys(2));
    const qulonglong box = h.waitForMessageBox(QStringLiteral("replay box"));
    E2E_REQUIRE(box);
    E2E_REQUIRE(h.closeWithReturn(QStringLiteral("replay box closed"), box));
    E2E_REQUIRE(win());
    const QJsonObject record = readRecord(h);
    daily = record.value(QLatin1String("daily")).toObject();
    QCOMPARE(daily.value(QLatin1String("played")).toInt(), 1);
    QCOMPARE(daily.value(QLatin1String("streak")).toInt(), 1);
    const QJsonObject oneWin{{QString::number(row), 1}};
    QCOMPARE(record.value(QLatin1String("winsByRow")).toObject(), oneWin);
}

QTEST_GUILESS_MAIN(DailyTest)
#include "tst_daily.moc"
