// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include "Fonts.h"
#include "HelpControls.h"
#include "ayuda.h"

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include <functional>

using namespace cromadix;
using cromadix::test::missingColours;
using cromadix::test::whenModalOpens;
using cromadix::test::Window;

namespace
{

// Runs `open`, which opens the help window, and `whileOpen` once the window's modal loop is
// running; closes it with "Cerrar" if `whileOpen` left it open, so a failing check never hangs
// the test. False when no modal window opened.
bool duringHelp(Tfayuda &help, const std::function<void()> &open,
                const std::function<void()> &whileOpen)
{
    return whenModalOpens(open, [&](QWidget &) {
        whileOpen();
        if (help.isVisible())
            test::HelpControls(help).Button1->click();
    });
}

// Everything of the game a stray event could change, in one comparable value.
struct GameState {
    int row;
    Code code;
    QList<TColor> pegs; // every hole and key peg, rows 1..kRows
    QString clock;
    bool clockRunning;
    bool checkEnabled;

    static GameState of(const Window &w)
    {
        TForm1 &f = *w.form;
        const test::FormControls ui(f);
        GameState s{
            WindowView(f).game().tirada, WindowView(f).game().combinacion, {}, ui.Label3->text(),
            ui.Timer1->isActive(),       ui.Button1->isEnabled()};
        for (int n = 1; n <= kRows; ++n)
            for (int p = 1; p <= 4; ++p) {
                s.pegs << w.hole(n, p)->colour();
                s.pegs << static_cast<TShape *>(findByTag(*w.keyRow(n), p))->colour();
            }
        return s;
    }
    bool operator==(const GameState &) const = default;
};

} // namespace

class HelpTest : public QObject
{
    Q_OBJECT
private slots:
    void helpWindowAsDesigned();
    void helpWindowIsAFixedDialogWithOnlyACloseBox();
    void helpOpensAtItsPlaceWhereverTheMainWindowIs();
    void closingKeys_data();
    void closingKeys();
    void closeBoxGivesItsOwnResult();
    void mainWindowReopensTheSameHelpWindow();
    void gameAndClockRunOnWhileHelpIsOpen();
    void donationTextIsOneWrappedParagraph();
    void donationPictureAsksForThePageEachClick();
    void donationPictureIsShownWithItsTransparency();
};

void HelpTest::helpWindowAsDesigned()
{
    Tfayuda help;
    const test::HelpControls c(help);
    QCOMPARE(help.windowTitle(), QStringLiteral("Ayuda Cromadix"));
    QCOMPARE(help.size(), QSize(608, 673));
    QCOMPARE(c.Image1->geometry(), QRect(0, 0, 608, 628));
    // The picture is there once the window opens.
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QVERIFY(c.Image1->pixmap().size() == QSize(608, 628));
    help.hide();
    QCOMPARE(c.Button1->geometry(), QRect(533, 648, 75, 25));
    QCOMPARE(c.Button1->text(), QStringLiteral("Cerrar"));
    QVERIFY(c.Button1->isDefault());

    // "Cerrar" is the one place the keyboard can reach.
    QVERIFY(c.Button1->focusPolicy() & Qt::TabFocus);
    for (QWidget *w : help.findChildren<QWidget *>())
        if (w != c.Button1)
            QVERIFY2(!(w->focusPolicy() & Qt::TabFocus), qPrintable(w->objectName()));
}

void HelpTest::helpWindowIsAFixedDialogWithOnlyACloseBox()
{
    Tfayuda help;
    const Qt::WindowFlags flags = help.windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    QCOMPARE(help.minimumSize(), QSize(608, 673));
    QCOMPARE(help.maximumSize(), QSize(608, 673));
}

void HelpTest::helpOpensAtItsPlaceWhereverTheMainWindowIs()
{
    Window w;
    Tfayuda help;
    w.form->setHelpWindow(&help);
    for (const QPoint mainAt : {QPoint(433, 107), QPoint(20, 30), QPoint(700, 300)}) {
        w.form->move(mainAt);
        QPoint seenAt;
        QSize seenSize;
        QVERIFY(duringHelp(
            help, [&] { w.click(w.ui().Button5); },
            [&] {
                seenAt = help.pos();
                seenSize = help.size();
            }));
        QCOMPARE(seenAt, QPoint(433, 89));
        QCOMPARE(seenSize, QSize(608, 673));
    }
}

void HelpTest::closingKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
    QTest::newRow("a letter") << int(Qt::Key_A) << false;
}

void HelpTest::closingKeys()
{
    QFETCH(int, key);
    QFETCH(bool, closes);
    Tfayuda help;
    bool openAfterKey = false;
    bool focusOnClose = false;
    int result = 0;
    QVERIFY(duringHelp(
        help, [&] { result = help.exec(); },
        [&] {
            focusOnClose = help.focusWidget() == test::HelpControls(help).Button1;
            // To the widget with the focus, as a real key press goes.
            QTest::keyClick(help.focusWidget() ? help.focusWidget() : &help, Qt::Key(key));
            openAfterKey = help.isVisible();
        }));
    QVERIFY(focusOnClose);
    QCOMPARE(openAfterKey, !closes);
    // Either the key or the fallback "Cerrar" closed it: both are the button's result.
    QCOMPARE(result, 1);
}

void HelpTest::closeBoxGivesItsOwnResult()
{
    Tfayuda help;
    // Through the window system, as the frame's close box would.
    int result = 0;
    QVERIFY(duringHelp(
        help, [&] { result = help.exec(); }, [&] { help.windowHandle()->close(); }));
    QCOMPARE(result, Tfayuda::kCloseBoxResult);
    QVERIFY(help.isHidden());

    // And "Cerrar" still gives 1 the next time.
    QVERIFY(duringHelp(
        help, [&] { result = help.exec(); }, [] {}));
    QCOMPARE(result, 1);
}

void HelpTest::mainWindowReopensTheSameHelpWindow()
{
    Window w;
    Tfayuda help;
    w.form->setHelpWindow(&help);
    QList<QWidget *> opened;
    for (int i = 0; i < 2; ++i) {
        QVERIFY(duringHelp(
            help, [&] { w.click(w.ui().Button5); },
            [&] { opened << QApplication::activeModalWidget(); }));
        QVERIFY(help.isHidden());
    }
    // Modal each time: the help window is what takes the input.
    QCOMPARE(opened, (QList<QWidget *>{&help, &help}));
}

void HelpTest::gameAndClockRunOnWhileHelpIsOpen()
{
    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    qint64 steady = 0;
    w.steady = [&steady] { return steady; };

    w.fillRow(missingColours(w.code()).constData());
    w.click(ui.Button1); // scores row 1 and starts the clock
    QCOMPARE(WindowView(f).game().tirada, 2);
    QVERIFY(ui.Timer1->isActive());
    w.dragPeg(w.palettePeg(1), w.hole(2, 1)); // a peg already in the row in play
    const GameState before = GameState::of(w);

    Tfayuda help;
    f.setHelpWindow(&help);
    QString clockWhileOpen;
    QVERIFY(duringHelp(
        help, [&] { w.click(ui.Button5); },
        [&] {
            // The main window takes no input: a drag and a click on "Reiniciar"
            // are lost.
            w.dragPeg(w.palettePeg(2), w.hole(2, 2));
            QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {},
                              ui.Button2->mapTo(&f, ui.Button2->rect().center()));
            steady = (3 * 60 + 7) * 1000;
            QSignalSpy ticks(ui.Timer1, &QTimer::timeout);
            ticks.wait(3000);
            clockWhileOpen = ui.Label3->text();
        }));

    QCOMPARE(clockWhileOpen, QStringLiteral("0:03:07"));
    GameState after = GameState::of(w);
    QCOMPARE(after.clock, QStringLiteral("0:03:07"));
    after.clock = before.clock;
    QVERIFY(after == before);
    QVERIFY(w.messages.isEmpty());
}

void HelpTest::donationTextIsOneWrappedParagraph()
{
    Window w;
    TextLabel *label = w.ui().JvLinkLabel1;
    const QString text = label->text();
    QVERIFY(!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')));
    QVERIFY(!text.contains(QStringLiteral("  ")));
    QVERIFY(text.contains(QStringLiteral("PayPal.Para ello")));
    QVERIFY(text.contains(QStringLiteral("usted. Si lo desea")));
    QVERIFY(text.startsWith(QStringLiteral("Ayúdeme a seguir")));
    QVERIFY(text.endsWith(QStringLiteral("Muchas gracias")));

    QCOMPARE(label->font().family(), QFont(QStringLiteral("Tahoma")).family());
    QCOMPARE(label->font().pixelSize(), 12);
    QVERIFY(!label->font().bold());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(label->pos(), QPoint(16, 552));
    QCOMPARE(label->width(), 248);

    // One paragraph broken only at blanks: the lines put back together with one blank each
    // give the text again; every line fits, and the label is as tall as its lines.
    const QStringList lines = label->lines();
    QVERIFY2(lines.size() >= 3, qPrintable(lines.join(QLatin1Char('|'))));
    QCOMPARE(lines.join(QLatin1Char(' ')), text);
    const QFontMetrics fm(label->font());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QVERIFY(!lines[i].isEmpty() && !lines[i].startsWith(QLatin1Char(' ')));
        QVERIFY2(fm.horizontalAdvance(lines[i]) <= 248, qPrintable(lines[i]));
        // Broken no earlier than it had to be.
        if (i + 1 < lines.size()) {
            const QString longer = lines[i] + QLatin1Char(' ') + lines[i + 1].section(' ', 0, 0);
            QVERIFY2(fm.horizontalAdvance(longer) > 248, qPrintable(longer));
        }
    }
    QCOMPARE(label->height(), int(lines.size()) * designLineHeight(label->font()));
}

void HelpTest::donationPictureAsksForThePageEachClick()
{
    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    const QUrl page = donationUrl();
    // The page of the host the build names.
    QCOMPARE(page, QUrl(QStringLiteral("http://" CROMADIX_DONATION_HOST "/pay.html")));

    w.fillRow(missingColours(w.code()).constData());
    w.click(ui.Button1);
    const GameState before = GameState::of(w);

    QTest::mouseClick(ui.Image1, Qt::RightButton);
    QVERIFY(w.urls.opened.isEmpty());
    w.click(ui.Image1);
    w.click(ui.Image1);
    QCOMPARE(w.urls.opened, (QList<QUrl>{page, page}));
    QVERIFY(GameState::of(w) == before);
    QVERIFY(w.folders.opened.isEmpty());
}

void HelpTest::donationPictureIsShownWithItsTransparency()
{
    // What the window shows keeps the picture's clear pixels (the file itself: tst_pictures).
    Window w;
    const QImage shown = w.ui().Image1->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.size(), QSize(152, 80));
    int clear = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            clear += qAlpha(shown.pixel(x, y)) == 0;
    QVERIFY(clear > 0);
}

CROMADIX_WIDGET_TEST_MAIN(HelpTest)
#include "tst_help.moc"
