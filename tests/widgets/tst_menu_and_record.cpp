// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hint, giving up and the player's record through the window: the board's menu, the key P,
// the statistics dialog and the record file that finished games land in.
#include "BoardAccessibility.h"
#include "BoardMenu.h"
#include "Guesses.h"
#include "OwnFile.h"
#include "PegColour.h"
#include "RecordStore.h"
#include "RecordTexts.h"
#include "Rules.h"
#include "StatsDialog.h"
#include "StatsTexts.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>

using namespace cromadix;
using cromadix::test::missingColours;
using cromadix::test::Window;

namespace
{

struct ActiveWindow : Window {
    explicit ActiveWindow(const std::function<void(const QDir &)> &prepare = {}) : Window(prepare)
    {
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qFatal("the main window never became active");
        ui().Panel14->setFocus();
    }
};

// The board's menu as the player sees it when it opens on the window's background: one line an
// item, "-" for a separator, " (off)" after an item that cannot be chosen.
QStringList openMenu(Window &w)
{
    const QPoint at(100, 690);
    QWidget *under = w.form->childAt(at) ? w.form->childAt(at) : w.form.get();
    QContextMenuEvent event(QContextMenuEvent::Mouse, under->mapFrom(w.form.get(), at),
                            w.form->mapToGlobal(at));
    QApplication::sendEvent(under, &event);
    QMenu &menu = test::boardMenu(*w.form).menu();
    QStringList items;
    if (!menu.isVisible())
        return items;
    for (QAction *a : menu.actions())
        items << (a->isSeparator()
                      ? QStringLiteral("-")
                      : a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (off)")));
    menu.hide();
    return items;
}

QAction *item(Window &w, const QString &text)
{
    for (QAction *a : test::boardMenu(*w.form).actions())
        if (a->text() == text)
            return a;
    qFatal("no menu item %s", qPrintable(text));
}

// The colours of row n as a code.
Code rowCode(Window &w, int n)
{
    Code code{};
    for (int p = 1; p <= 4; ++p)
        code[std::size_t(p - 1)] = w.hole(n, p)->colour();
    return code;
}

Score shownKeys(Window &w, int n)
{
    Score s;
    for (int k = 1; k <= 4; ++k) {
        const TColor c = static_cast<TShape *>(findByTag(*w.keyRow(n), k))->colour();
        s.exact += c == clGreen;
        s.partial += c == clBlack;
    }
    return s;
}

// Whether the row in play holds four different palette colours that could still be the code:
// as the secret, it would score every checked row as its keys show.
QString inconsistency(Window &w)
{
    const int n = w.view().game().tirada;
    const Code hint = rowCode(w, n);
    for (TColor c : hint)
        if (std::count(hint.begin(), hint.end(), c) != 1 ||
            std::find(kPalette.begin(), kPalette.end(), c) == kPalette.end())
            return QStringLiteral("row %1 is not four different palette colours").arg(n);
    for (int r = 1; r < n; ++r)
        if (!(scoreGuess(hint, rowCode(w, r)) == shownKeys(w, r)))
            return QStringLiteral("the hint in row %1 disagrees with row %2").arg(n).arg(r);
    return {};
}

// The record as its file holds it, read as the next run of the game would.
PlayerRecord saved(Window &w)
{
    RecordStore store(w.recordFolder());
    const auto problem = store.load();
    if (problem)
        qWarning("%s", qPrintable(*problem));
    return store.record();
}

QString counts(const PlayerRecord &r)
{
    return QStringLiteral("won %1, lost %2, given up %3, abandoned %4")
        .arg(r.won())
        .arg(r.lost)
        .arg(r.givenUp)
        .arg(r.abandoned);
}

bool recordFileExists(Window &w)
{
    return QFile::exists(QDir(w.recordFolder()).filePath(QStringLiteral("record.json")));
}

// The next run of the game, its window active as the player finds it.
void reopen(Window &w)
{
    w.restart();
    w.form->activateWindow();
    if (!QTest::qWaitForWindowActive(w.form.get()))
        qFatal("the new window never became active");
    w.ui().Panel14->setFocus();
}

// Every modal box that opens from now on: its icon and text, and whether the main window was
// already on the screen; each is closed at once, the question before clearing the record
// answered yes.
struct BoxWatch {
    struct Seen {
        QMessageBox::Icon icon;
        QString text;
        bool overTheWindow;
    };
    BoxWatch()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            QWidget *main = box->parentWidget() ? box->parentWidget()->window() : nullptr;
            seen.push_back({box->icon(), box->text(), main && main->isVisible()});
            for (QAbstractButton *b : box->buttons())
                if (b->text() == texts::statsClearYes()) {
                    b->click();
                    return;
                }
            box->close();
        });
        timer.start();
    }
    QTimer timer;
    std::vector<Seen> seen;
};

// Opens every box the window has already asked for: it asks from the event loop, so a box that
// is due has opened, been read and been closed when this returns, and one that is not due never
// will. Where no box may come, this, not a wait, is what makes the check mean something.
void openPendingBoxes()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

enum class Ending {
    Win,
    Loss,
    GiveUp,
    RestartAfterACheck,
    CloseAfterACheck,
    RestartUnchecked,
    CloseUnchecked
};

} // namespace

Q_DECLARE_METATYPE(Ending)

class MenuAndRecordTest : public QObject
{
    Q_OBJECT
private slots:
    void menuOffersHintAndGivingUpOnlyWhileAGameIsInPlay();
    void aClickedMenuWaitsForAChoiceAndAKeyedOneStartsOnItsFirstItem();
    void hintAndReturnAloneWinTheGame();
    void givingUpEndsTheGameAsTheLossDoes();
    void everyEndOfAGameLandsInTheRecordOnce_data();
    void everyEndOfAGameLandsInTheRecordOnce();
    void recordSurvivesIntoTheNextWindowOnTheSameFolder();
    void statisticsFromTheMenuShowAndClearTheRecord();
    void damagedRecordAtStartUpGivesOneBoxOverTheWindow();
    void recordThatCannotBeSavedIsToldOnceAndNeverOnClosing();
    void clearingThatFailsSaysWhyAndKeepsTheFigures();
    void recordHeldByAnotherCopyNeverStopsTheWindow();
    void statisticsShowWhatIsOnDiskWhenTheyOpen();
};

void MenuAndRecordTest::menuOffersHintAndGivingUpOnlyWhileAGameIsInPlay()
{
    ActiveWindow w;
    const QStringList inPlay = {QStringLiteral("Mostrar símbolos en las fichas"),
                                QStringLiteral("-"),
                                QStringLiteral("Combinación del día"),
                                QStringLiteral("Copiar resultado (off)"),
                                QStringLiteral("Pausa"),
                                QStringLiteral("Pista"),
                                QStringLiteral("Rendirse"),
                                QStringLiteral("Estadísticas…"),
                                QStringLiteral("Teclado…")};
    const QStringList over = {QStringLiteral("Mostrar símbolos en las fichas"),
                              QStringLiteral("-"),
                              QStringLiteral("Combinación del día"),
                              QStringLiteral("Copiar resultado"),
                              QStringLiteral("Pausa (off)"),
                              QStringLiteral("Pista (off)"),
                              QStringLiteral("Rendirse (off)"),
                              QStringLiteral("Estadísticas…"),
                              QStringLiteral("Teclado…")};
    QCOMPARE(item(w, QStringLiteral("Pista"))->shortcut(), QKeySequence(Qt::Key_P));
    QVERIFY(item(w, QStringLiteral("Pista"))->isShortcutVisibleInContextMenu());

    QCOMPARE(openMenu(w), inPlay);
    w.keys((missingColours(w.code()) + "R").constData());
    QCOMPARE(w.view().game().tirada, 2);
    QCOMPARE(openMenu(w), inPlay);
    item(w, QStringLiteral("Rendirse"))->trigger();
    QCOMPARE(openMenu(w), over);
    w.click(w.ui().Button2);
    QCOMPARE(openMenu(w), inPlay);
    const QByteArray code = w.code();
    w.keys((code + "R").constData());
    QVERIFY(w.view().game().fin);
    QCOMPARE(openMenu(w), over);
    w.click(w.ui().Button2);
    const QByteArray wrong = missingColours(w.code()) + "R";
    for (int n = 1; n <= kRows; ++n)
        w.keys(wrong.constData());
    QVERIFY(w.messages.last().contains(QStringLiteral("Fallaste %1 intentos").arg(kRows)));
    QCOMPARE(openMenu(w), over);
    // A choice made while the menu showed it enabled, carried out after the game ended,
    // changes nothing.
    const QString result = w.ui().Label2->text();
    item(w, QStringLiteral("Rendirse"))->trigger();
    item(w, QStringLiteral("Pista"))->trigger();
    QCOMPARE(w.ui().Label2->text(), result);
    QCOMPARE(counts(saved(w)), QStringLiteral("won 1, lost 1, given up 1, abandoned 0"));
}

// The mouse and the keys on one menu: opened by a click it chooses nothing, so a Return that
// follows leaves the board as it was; opened by Shift+F10 it starts on its first item, which
// Return then chooses; and the keys after it play on the palette again.
void MenuAndRecordTest::aClickedMenuWaitsForAChoiceAndAKeyedOneStartsOnItsFirstItem()
{
    ActiveWindow w;
    QMenu &menu = test::boardMenu(*w.form).menu();
    const QPoint at(100, 690);
    QWidget *under = w.form->childAt(at) ? w.form->childAt(at) : w.form.get();
    QContextMenuEvent click(QContextMenuEvent::Mouse, under->mapFrom(w.form.get(), at),
                            w.form->mapToGlobal(at));
    QApplication::sendEvent(under, &click);
    QTRY_VERIFY(menu.isVisible());
    QCOMPARE(menu.activeAction(), nullptr);
    QTest::keyClick(&menu, Qt::Key_Return);
    QVERIFY(!w.view().symbolsShown());
    QCOMPARE(w.view().game().tirada, 1);
    menu.hide();

    w.key(Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(menu.isVisible());
    QVERIFY(menu.activeAction());
    QCOMPARE(menu.activeAction()->text(), QStringLiteral("Mostrar símbolos en las fichas"));
    QTest::keyClick(&menu, Qt::Key_Return);
    QTRY_VERIFY(!menu.isVisible());
    QVERIFY(w.view().symbolsShown());
    w.keys("1");
    QCOMPARE(w.hole(1, 1)->colour(), w.view().game().colores[0]);
}

void MenuAndRecordTest::hintAndReturnAloneWinTheGame()
{
    ActiveWindow w;
    const GameController &game = w.view().game();
    // The name box keeps P as a letter.
    w.ui().Edit1->setFocus();
    w.key(Qt::Key_P);
    QCOMPARE(w.ui().Edit1->text(), QStringLiteral("p"));
    QCOMPARE(rowCode(w, 1), (Code{clSilver, clSilver, clSilver, clSilver}));
    w.key(Qt::Key_Escape);

    // A hint replaces what the row held.
    w.keys("8");
    while (!game.fin) {
        QVERIFY2(game.tirada <= kRows, "the board's rows were not enough for the hints");
        w.key(Qt::Key_P);
        QCOMPARE(inconsistency(w), QString());
        QVERIFY(w.ui().Button1->isEnabled());
        QVERIFY2(w.view().lastAnnouncement().startsWith(QStringLiteral("Pista: ")),
                 qPrintable(w.view().lastAnnouncement()));
        QVERIFY(!w.view().lastAnnouncement().contains(QStringLiteral("vacío")));
        w.key(Qt::Key_Return);
    }
    const int rows = game.tirada;
    QCOMPARE(rowCode(w, rows), game.combinacion);
    QCOMPARE(w.messages.size(), 1);
    QVERIFY(game.hintUsed());
    // The game is over: P changes nothing.
    w.key(Qt::Key_P);
    QCOMPARE(rowCode(w, rows), game.combinacion);

    const PlayerRecord r = saved(w);
    QCOMPARE(counts(r), QStringLiteral("won 1, lost 0, given up 0, abandoned 0"));
    QCOMPARE(r.winsAt(rows), 1);
    QCOMPARE(r.withHint, 1);
    QVERIFY(!r.bestWinMs); // a hint's time is not the player's
}

void MenuAndRecordTest::givingUpEndsTheGameAsTheLossDoes()
{
    ActiveWindow w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    const QByteArray wrong = missingColours(w.code());
    w.keys((wrong + "R").constData());
    w.keys(wrong.left(2).constData()); // row 2 half filled
    item(w, QStringLiteral("Rendirse"))->trigger();

    QCOMPARE(w.messages, QStringList{QStringLiteral(
                             "¡¡¡ LO SIENTO !!!\r\n\r\n\r\n¡¡¡ Te rendiste en el intento 2 !!!")});
    QVERIFY(ui.Label2->isVisible());
    QCOMPARE(ui.Label2->text(),
             QStringLiteral("¡¡¡ LO SIENTO !!!\n\n\n¡¡¡ Te rendiste en el intento 2 !!!"));
    QCOMPARE(ui.Label2->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(static_cast<TShape &>(ui.Panel15->child(i)).colour(),
                 WindowView(f).game().combinacion[std::size_t(i)]);
    QVERIFY(!ui.Timer1->isActive());
    // The box is read by the screen reader as it opens; after it, the code alone is said.
    QVERIFY2(WindowView(f).lastAnnouncement().startsWith(QStringLiteral("Combinación secreta: ")),
             qPrintable(WindowView(f).lastAnnouncement()));

    // Frozen: neither the mouse, nor the keys, nor a hint move a colour.
    const Code row2 = rowCode(w, 2);
    w.dragPeg(w.palettePeg(wrong[2] - '0'), w.hole(2, 3));
    w.dragPeg(w.hole(2, 1), w.palettePeg(wrong[0] - '0'));
    w.keys("5B");
    w.key(Qt::Key_P);
    QCOMPARE(rowCode(w, 2), row2);
    QCOMPARE(WindowView(f).game().tirada, 2);

    const PlayerRecord r = saved(w);
    QCOMPARE(counts(r), QStringLiteral("won 0, lost 0, given up 1, abandoned 0"));
}

void MenuAndRecordTest::everyEndOfAGameLandsInTheRecordOnce_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QString>("record"); // empty: no file at all
    QTest::newRow("won") << Ending::Win << QStringLiteral("won 1, lost 0, given up 0, abandoned 0");
    QTest::newRow("lost") << Ending::Loss
                          << QStringLiteral("won 0, lost 1, given up 0, abandoned 0");
    QTest::newRow("given up") << Ending::GiveUp
                              << QStringLiteral("won 0, lost 0, given up 1, abandoned 0");
    QTest::newRow("restarted after a check")
        << Ending::RestartAfterACheck << QStringLiteral("won 0, lost 0, given up 0, abandoned 1");
    // Kept for the next start instead: counted when it really ends.
    QTest::newRow("closed after a check") << Ending::CloseAfterACheck << QString();
    QTest::newRow("restarted before any check") << Ending::RestartUnchecked << QString();
    QTest::newRow("closed before any check") << Ending::CloseUnchecked << QString();
}

void MenuAndRecordTest::everyEndOfAGameLandsInTheRecordOnce()
{
    QFETCH(Ending, ending);
    QFETCH(QString, record);
    ActiveWindow w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    const QByteArray wrong = missingColours(w.code()) + "R";
    const bool checked = ending != Ending::RestartUnchecked && ending != Ending::CloseUnchecked;
    if (checked && ending != Ending::Win)
        w.keys(wrong.constData());
    else
        w.keys("123");
    QVERIFY(!recordFileExists(w));

    // Each ending, then what might count it a second time.
    switch (ending) {
    case Ending::Win:
        w.keys("BBB");
        w.keys((w.code() + "R").constData());
        f.close();
        break;
    case Ending::Loss:
        for (int n = 2; n <= kRows; ++n)
            w.keys(wrong.constData());
        QCOMPARE(w.messages.size(), 1);
        w.keys("R"); // the announcement again
        QCOMPARE(w.messages.size(), 2);
        f.close();
        break;
    case Ending::GiveUp:
        test::choose(f, "giveUpAction");
        test::choose(f, "giveUpAction");
        w.keys("R");
        f.close();
        break;
    case Ending::RestartAfterACheck:
    case Ending::RestartUnchecked:
        w.click(ui.Button2);
        break;
    case Ending::CloseAfterACheck:
    case Ending::CloseUnchecked:
        w.click(ui.Button6); // "Salir"
        QVERIFY(!f.isVisible());
        f.close();
        break;
    }
    QCOMPARE(recordFileExists(w), !record.isEmpty());
    if (!record.isEmpty())
        QCOMPARE(counts(saved(w)), record);
}

void MenuAndRecordTest::recordSurvivesIntoTheNextWindowOnTheSameFolder()
{
    ActiveWindow w;
    w.keys((w.code() + "R").constData()); // won in row 1
    w.click(w.ui().Button2);
    w.keys((missingColours(w.code()) + "R").constData());
    reopen(w); // the game with a checked row comes back: not a game left

    // Read at start-up: the menu's figures are those of the last run.
    const PlayerRecord &shown = w.view().record();
    QCOMPARE(counts(shown), QStringLiteral("won 1, lost 0, given up 0, abandoned 0"));
    QCOMPARE(shown.bestStreak, 1);
    QCOMPARE(shown.currentStreak, 1);

    // This run's games go on top of them, the one resumed counted once, when it ends.
    QCOMPARE(w.view().game().tirada, 2);
    w.keys((w.code() + "R").constData()); // won in row 2
    w.click(w.ui().Button2);
    w.keys((w.code() + "R").constData()); // won in row 1
    reopen(w);                            // a finished game: nothing more to keep
    const PlayerRecord &r = w.view().record();
    QCOMPARE(counts(r), QStringLiteral("won 3, lost 0, given up 0, abandoned 0"));
    QCOMPARE(r.winsAt(1), 2);
    QCOMPARE(r.winsAt(2), 1);
    QCOMPARE(r.currentStreak, 3);
    QCOMPARE(r.bestStreak, 3);
    QCOMPARE(saved(w), r);
}

void MenuAndRecordTest::statisticsFromTheMenuShowAndClearTheRecord()
{
    ActiveWindow w;
    w.keys((w.code() + "R").constData());
    const QString wonGame = w.view().game().gameId();
    w.click(w.ui().Button2);
    QVERIFY(!w.form->findChild<StatsDialog *>()); // made on first use

    QString before, after, question;
    bool modal = false, overTheWindow = false;
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<StatsDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        modal = d->isModal() && d->parentWidget() == w.form.get();
        overTheWindow = w.form->frameGeometry().contains(d->frameGeometry().center());
        QCOMPARE(d->windowTitle(), QStringLiteral("Estadísticas"));
        const auto figure = [d](const char *name) {
            return d->findChild<QLabel *>(QLatin1String(name))->text();
        };
        before = figure("played") + QLatin1Char('/') + figure("won") + QLatin1Char('/') +
                 figure("currentStreak");
        QTimer::singleShot(0, [&question] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            question = box->text();
            for (QAbstractButton *b : box->buttons())
                if (b->text() == QStringLiteral("Borrar"))
                    b->click();
        });
        d->findChild<QPushButton *>(QStringLiteral("clear"))->click();
        after = figure("played") + QLatin1Char('/') + figure("won");
        d->reject();
    });
    item(w, QStringLiteral("Estadísticas…"))->trigger();
    QVERIFY(modal);
    QVERIFY(overTheWindow);
    QCOMPARE(before, QStringLiteral("1/1/1"));
    QCOMPARE(question, texts::statsClearQuestion());
    QCOMPARE(after, QStringLiteral("0/0"));
    // Every figure gone; which game was counted stays, so that it is never counted again.
    PlayerRecord cleared;
    cleared.counted = {wonGame};
    QCOMPARE(saved(w), cleared);
}

void MenuAndRecordTest::damagedRecordAtStartUpGivesOneBoxOverTheWindow()
{
    BoxWatch boxes;
    ActiveWindow w([](const QDir &dir) {
        QVERIFY(dir.mkpath(QStringLiteral("record")));
        QFile file(dir.filePath(QStringLiteral("record/record.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"format\": \"cromadix-rec");
    });
    QTRY_COMPARE(boxes.seen.size(), std::size_t(1));
    QCOMPARE(boxes.seen[0].icon, QMessageBox::Critical);
    QVERIFY2(boxes.seen[0].text.startsWith(texts::recordDamaged()), qPrintable(boxes.seen[0].text));
    QVERIFY(boxes.seen[0].overTheWindow);
    const QStringList aside =
        QDir(w.recordFolder()).entryList({QStringLiteral("record.json.corrupt-*")});
    QCOMPARE(aside.size(), 1);
    QVERIFY(boxes.seen[0].text.contains(aside[0]));
    QVERIFY2(boxes.seen[0].text.endsWith(QStringLiteral("\" y las estadísticas empiezan de cero.")),
             qPrintable(boxes.seen[0].text));

    // The game goes on, and its end starts the record afresh.
    w.keys((w.code() + "R").constData());
    QVERIFY(w.view().game().fin);
    QTRY_COMPARE(counts(saved(w)), QStringLiteral("won 1, lost 0, given up 0, abandoned 0"));
    openPendingBoxes();
    QCOMPARE(boxes.seen.size(), std::size_t(1));
}

void MenuAndRecordTest::recordThatCannotBeSavedIsToldOnceAndNeverOnClosing()
{
    BoxWatch boxes;
    // A file where the record's folder should be: it can be made by nobody, root included.
    ActiveWindow w([](const QDir &dir) {
        QFile blocker(dir.filePath(QStringLiteral("record")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    });
    openPendingBoxes();
    QVERIFY(boxes.seen.empty());
    for (int game = 1; game <= 2; ++game) {
        w.keys((w.code() + "R").constData());
        QVERIFY(w.view().game().fin);
        openPendingBoxes();
        QTRY_COMPARE(boxes.seen.size(), std::size_t(1));
        w.click(w.ui().Button2);
    }
    QCOMPARE(boxes.seen[0].icon, QMessageBox::Critical);
    QVERIFY2(boxes.seen[0].text.startsWith(QStringLiteral("No se pueden guardar las estadísticas")),
             qPrintable(boxes.seen[0].text));
    // The games of this run still count in what the menu shows.
    QCOMPARE(counts(w.view().record()), QStringLiteral("won 2, lost 0, given up 0, abandoned 0"));

    // Closing with a game under way, the first save of the run failing: nothing asked,
    // nothing shown, the window gone.
    ActiveWindow other([](const QDir &dir) {
        QFile blocker(dir.filePath(QStringLiteral("record")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    });
    other.keys((missingColours(other.code()) + "R").constData());
    other.click(other.ui().Button6);
    QVERIFY(!other.form->isVisible());
    openPendingBoxes();
    QCOMPARE(boxes.seen.size(), std::size_t(1));
    QCOMPARE(other.view().record().abandoned, 1);
}

void MenuAndRecordTest::clearingThatFailsSaysWhyAndKeepsTheFigures()
{
    BoxWatch boxes;
    ActiveWindow w([](const QDir &dir) {
        QFile blocker(dir.filePath(QStringLiteral("record")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    });
    w.keys((w.code() + "R").constData());
    QTRY_COMPARE(boxes.seen.size(), std::size_t(1)); // not saved

    QString played;
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<StatsDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        d->findChild<QPushButton *>(QStringLiteral("clear"))->click();
        played = d->findChild<QLabel *>(QStringLiteral("played"))->text();
        d->reject();
    });
    item(w, QStringLiteral("Estadísticas…"))->trigger();
    QCOMPARE(boxes.seen.size(), std::size_t(3));
    QCOMPARE(boxes.seen[1].text, texts::statsClearQuestion());
    QCOMPARE(boxes.seen[2].icon, QMessageBox::Critical);
    QVERIFY2(boxes.seen[2].text.startsWith(QStringLiteral("No se pueden borrar las estadísticas")),
             qPrintable(boxes.seen[2].text));
    QCOMPARE(played, QStringLiteral("1"));
    QCOMPARE(w.view().record().won(), 1);
}

void MenuAndRecordTest::recordHeldByAnotherCopyNeverStopsTheWindow()
{
    BoxWatch boxes;
    ActiveWindow w;
    QVERIFY(QDir().mkpath(w.recordFolder()));
    const QString lockPath = QDir(w.recordFolder()).filePath(QStringLiteral("record.json.lock"));
    std::optional<FileLock> other(std::in_place, lockPath);
    QCOMPARE(other->tryLock(), FileLock::State::Held);

    // The game ends while another copy holds the file: the window goes on at once.
    w.keys((w.code() + "R").constData());
    QVERIFY(w.view().game().fin);
    bool answered = false;
    QTimer::singleShot(0, [&] { answered = true; });
    QTRY_VERIFY(answered);
    QVERIFY(!recordFileExists(w));
    QVERIFY(boxes.seen.empty());
    w.click(w.ui().Button2);
    w.keys((missingColours(w.code()) + "R").constData());
    QCOMPARE(w.view().game().tirada, 2);

    // Saved once the other copy lets go, with nothing said.
    other.reset();
    QTRY_VERIFY(recordFileExists(w));
    QCOMPARE(counts(saved(w)), QStringLiteral("won 1, lost 0, given up 0, abandoned 0"));
    QVERIFY(boxes.seen.empty());
}

void MenuAndRecordTest::statisticsShowWhatIsOnDiskWhenTheyOpen()
{
    ActiveWindow w;
    w.keys((w.code() + "R").constData());
    w.click(w.ui().Button2);
    // Another copy of the game, started with this one, saves two games of its own.
    RecordStore other(w.recordFolder());
    QCOMPARE(other.load(), std::nullopt);
    QCOMPARE(other.add({GameOutcome::Lost, kRows, 0, false, {}}), std::nullopt);
    QCOMPARE(other.add({GameOutcome::Won, 3, 1000, false, {}}), std::nullopt);

    QStringList shown;
    const auto read = [&] {
        auto *d = qobject_cast<StatsDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        for (const char *name : {"played", "won", "lost"})
            shown << d->findChild<QLabel *>(QLatin1String(name))->text();
        d->reject();
    };
    QTimer::singleShot(0, read);
    item(w, QStringLiteral("Estadísticas…"))->trigger();
    QCOMPARE(shown, (QStringList{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}));

    // And again the next time, with this window's games on top.
    QCOMPARE(other.add({GameOutcome::GivenUp, 2, 0, false, {}}), std::nullopt);
    w.keys((w.code() + "R").constData());
    shown.clear();
    QTimer::singleShot(0, read);
    item(w, QStringLiteral("Estadísticas…"))->trigger();
    QCOMPARE(shown, (QStringList{QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("1")}));
}

CROMADIX_WIDGET_TEST_MAIN(MenuAndRecordTest)
#include "tst_menu_and_record.moc"
