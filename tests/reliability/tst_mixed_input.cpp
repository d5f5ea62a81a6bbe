// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpControls.h"
#include "ModalBox.h"
#include "PlayerRecord.h"
#include "RandomPlay.h"
#include "WindowPlay.h"
#include "ayuda.h"

#include <QMenu>
#include <QTimer>

using namespace cromadix;
using namespace cromadix::test;

namespace
{

// One thing a player does with the mouse or the keys.
struct Action {
    // HeldKey differs from Key in that its later presses are marked as auto-repeats. Drag, Click
    // and Hint leave key at 0, and where a drag starts and ends is drawn only when it is
    // performed.
    enum Kind { Drag, Click, Key, HeldKey, Hint } kind;
    QString control; // Click: the control's name
    int key = 0;     // Key, HeldKey
    Qt::KeyboardModifiers modifiers;
    int presses = 1; // HeldKey: the presses of a key held down

    QString describe() const
    {
        switch (kind) {
        case Drag:
            return QStringLiteral("drag");
        case Click:
            return QStringLiteral("click %1").arg(control);
        case Key:
        case HeldKey:
            // Return pressed once reads "Return"; held for three presses it reads "Return held for
            // 3".
            return QStringLiteral("%1%2")
                .arg(QKeySequence(QKeyCombination(modifiers, Qt::Key(key))).toString())
                .arg(presses > 1 ? QStringLiteral(" held for %1").arg(presses) : QString());
        case Hint:
            return QStringLiteral("Pista from the menu");
        }
        return {};
    }
    // False for a drag, a click or a hint whatever is in keys, so callers needn't test the kind
    // first.
    bool pressesKey(std::initializer_list<int> keys) const
    {
        return (kind == Key || kind == HeldKey) &&
               std::find(keys.begin(), keys.end(), key) != keys.end();
    }
};

// The controls a player clicks; "Salir" is left out, as it ends the run.
const QStringList kClicked = {
    QStringLiteral("Button1"), QStringLiteral("Button2"), QStringLiteral("Button3"),
    QStringLiteral("Button4"), QStringLiteral("Button5"), QStringLiteral("Edit1"),
    QStringLiteral("Image1"),  QStringLiteral("Panel14"), QStringLiteral("Form1")};

// Return, Tab and Space stand twice among the 19 entries, so each is drawn twice as often as the
// others.
const std::pair<int, Qt::KeyboardModifiers> kKeys[] = {{Qt::Key_1, {}},
                                                       {Qt::Key_3, {}},
                                                       {Qt::Key_5, {}},
                                                       {Qt::Key_8, {}},
                                                       {Qt::Key_Backspace, {}},
                                                       {Qt::Key_Return, {}},
                                                       {Qt::Key_Return, {}},
                                                       {Qt::Key_Enter, Qt::KeypadModifier},
                                                       {Qt::Key_Tab, {}},
                                                       {Qt::Key_Tab, {}},
                                                       {Qt::Key_Backtab, Qt::ShiftModifier},
                                                       {Qt::Key_Escape, {}},
                                                       {Qt::Key_S, {}},
                                                       {Qt::Key_P, {}},
                                                       {Qt::Key_Space, {}},
                                                       {Qt::Key_Space, {}},
                                                       {Qt::Key_F1, {}},
                                                       {Qt::Key_A, {}},
                                                       {Qt::Key_F10, Qt::ShiftModifier}};

// Draws random actions, plays them on a live window and compares the game before and after each
// one. What an action may change depends on its kind and on whether the player had moved the focus
// with Tab. One generator decides everything, so next and run must keep alternating in the same
// order for a seed to replay.
class MixedPlayer
{
public:
    explicit MixedPlayer(quint32 seed) : rng_(seed) { play_.w.form->setHelpWindow(&help_); }

    // Out of 100 rolls, 30 drag, 15 click, 5 ask for a hint, 8 hold a key down and 42 press one
    // once. A roll of 57 holds the key drawn, for 2 to 6 presses; 58 presses it once.
    Action next()
    {
        const int roll = pick(100);
        if (roll < 30)
            return {Action::Drag, {}, 0, {}, 1};
        if (roll < 45)
            return {Action::Click, kClicked[pick(int(kClicked.size()))], 0, {}, 1};
        if (roll < 50)
            return {Action::Hint, {}, 0, {}, 1};
        const auto &[key, modifiers] = kKeys[pick(int(std::size(kKeys)))];
        if (roll < 58)
            return {Action::HeldKey, {}, key, modifiers, 2 + pick(5)};
        return {Action::Key, {}, key, modifiers, 1};
    }

    // Plays |a|, closing any box it opens as a player would. Returns the first rule it broke.
    QString run(const Action &a)
    {
        Window &w = play_.w;
        w.activate();
        // A reference to the live game, so everything to be compared later is copied out below,
        // before the action is performed.
        const GameController &g = play_.game();
        const Code codeBefore = g.combinacion;
        const int rowBefore = g.tirada;
        const bool inPlayBefore = g.inPlay();
        const int abandonedBefore = w.view().record().abandoned;
        QWidget *focus = w.form->focusWidget();
        // A key press counts as a deliberate choice of a button only while the focus is where Tab
        // left it; focus that got there by other means gives no leave to restart, exit or donate.
        const bool onChosen = focus && focus == tabbed_;
        // Wider than the conditions below: these keys may check a row wherever the focus is.
        // Digits, drags and hints may not.
        const bool checks = (a.kind == Action::Click && a.control == QLatin1String("Button1")) ||
                            a.pressesKey({Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space});
        const bool pressesChosen =
            onChosen && a.pressesKey({Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space});
        const bool restarts = (a.kind == Action::Click && a.control == QLatin1String("Button2")) ||
                              (pressesChosen && focus == w.ui().Button2);
        const bool exits = pressesChosen && focus == w.ui().Button6;
        const bool donates = (a.kind == Action::Click && a.control == QLatin1String("Image1")) ||
                             (pressesChosen && focus == w.ui().Image1);
        const qsizetype pagesBefore = w.urls.opened.size();

        // The answer to a box is drawn from the same generator, so it is part of the replayed
        // sequence. The help window is recognised by its address, which is why it is handed to the
        // form again after a restart.
        whenModalsOpen([&] { perform(a); },
                       [&](QWidget &box) {
                           if (pick(2) == 0)
                               QTest::keyClick(&box, Qt::Key_Escape);
                           else if (&box == &help_)
                               QTest::mouseClick(HelpControls(help_).Button1, Qt::LeftButton);
                       });
        if (!w.form->isVisible()) {
            if (!exits)
                return QStringLiteral("the window closed");
            // "Salir", chosen from the keyboard: the next start resumes the game as it was.
            // A game with a checked row, that is: one only begun is not kept.
            const bool kept = inPlayBefore && rowBefore > 1;
            w.restart();
            w.form->setHelpWindow(&help_);
            w.activate();
            if (kept &&
                (play_.game().tirada != rowBefore || play_.game().combinacion != codeBefore))
                return QStringLiteral("the game was not resumed after \"Salir\"");
            tabbed_ = nullptr;
            // Returns here because the comparisons below are for a window that stayed open; the
            // game is asked of play_ again instead of going through g.
            return brokenInvariant(play_, finalGuess_);
        }
        QMenu &menu = boardMenu(*w.form).menu();
        if (menu.isVisible())
            menu.hide();

        // What the player knows of the focus: where Tab put it, while it stays there.
        QWidget *now = w.form->focusWidget();
        // Tab sets the choice even if the focus did not move; after other actions it survives only
        // if the focus is still there.
        if (a.pressesKey({Qt::Key_Tab, Qt::Key_Backtab}))
            tabbed_ = now;
        else if (now != tabbed_)
            tabbed_ = nullptr;

        if (w.urls.opened.size() > pagesBefore && !donates)
            return QStringLiteral("the donation page was asked for");
        // Either sign is enough: if a new game on row 1 happens to draw the same code, the step
        // back from row 5 still shows it.
        const bool restarted = g.combinacion != codeBefore || g.tirada < rowBefore;
        if (restarted && !restarts)
            return QStringLiteral("the game restarted");
        if (!restarted && inPlayBefore && !g.inPlay() && !checks)
            return QStringLiteral("the game ended");
        if (!restarted && g.tirada > rowBefore && !checks)
            return QStringLiteral("a row was checked");
        // The bool adds 0 or 1. With 2 abandoned games, a restart in play on row 4 must give
        // exactly 3; a restart on row 1, or after the game ended, must leave 2.
        if (w.view().record().abandoned !=
            abandonedBefore + (restarted && inPlayBefore && rowBefore > 1))
            return QStringLiteral("the record counts %1 abandoned games")
                .arg(w.view().record().abandoned);
        // Taken as the game ends, and kept for the later checks until another game ends. After a
        // restart the current panel belongs to the new game, so it is not read.
        if (inPlayBefore && !g.inPlay() && !restarted)
            finalGuess_ = guessIn(*g.panelActual);
        return brokenInvariant(play_, finalGuess_);
    }

    // Both bounds are inclusive, hence n - 1; n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

private:
    void perform(const Action &a)
    {
        Window &w = play_.w;
        const GameController &g = play_.game();
        switch (a.kind) {
        case Action::Drag: {
            // From the palette or the row in play, to the row in play or the palette.
            BoardControl &row = *g.panelActual;
            // Two drags in three start at the palette, and three in four end in a hole. Holes
            // count from 1, palette children from 0.
            BoardControl &from = pick(3) ? play_.palette().child(pick(kPaletteSize))
                                         : holeOf(row, 1 + pick(kCodeLength));
            BoardControl &to = pick(4) ? holeOf(row, 1 + pick(kCodeLength))
                                       : play_.palette().child(pick(kPaletteSize));
            play_.drag(from, to);
            break;
        }
        case Action::Click:
            // Only what a player can reach: a hidden control takes no click.
            if (QWidget *control = w.named(a.control); control->isVisible())
                w.click(control);
            break;
        case Action::Key:
        case Action::HeldKey:
            for (int i = 0; i < a.presses; ++i) {
                // Looked up for each press, as the one before may have moved the focus: a held Tab
                // walks on through the controls. The form takes the key when nothing has the
                // focus.
                QWidget *to = w.form->focusWidget() ? w.form->focusWidget() : w.form.get();
                QKeyEvent press(QEvent::KeyPress, a.key, a.modifiers, QString(), i > 0);
                QApplication::sendEvent(to, &press);
            }
            {
                // One release ends the whole hold, and goes to whatever has the focus by then.
                QWidget *to = w.form->focusWidget() ? w.form->focusWidget() : w.form.get();
                QKeyEvent release(QEvent::KeyRelease, a.key, a.modifiers);
                QApplication::sendEvent(to, &release);
            }
            break;
        case Action::Hint:
            choose(*w.form, "hintAction");
            break;
        }
    }

    WindowPlay play_;
    Tfayuda help_;
    std::mt19937 rng_;
    // Becomes null by itself if the widget is destroyed, so it cannot match a later focus by a
    // stale address.
    QPointer<QWidget> tabbed_;
    Code finalGuess_{};
};

} // namespace

class MixedInputTest : public QObject
{
    Q_OBJECT
private slots:
    void randomMouseAndKeysEndNoGameUnasked();
};

void MixedInputTest::randomMouseAndKeysEndNoGameUnasked()
{
    // CROMADIX_SEED replays a run; CROMADIX_ACTIONS makes it longer.
    const quint32 seed = qEnvironmentVariableIsSet("CROMADIX_SEED")
                             ? quint32(qEnvironmentVariableIntValue("CROMADIX_SEED"))
                             : 20261217;
    // Unset, zero, negative or unreadable values all give 2000.
    const int actions = qEnvironmentVariableIntValue("CROMADIX_ACTIONS") > 0
                            ? qEnvironmentVariableIntValue("CROMADIX_ACTIONS")
                            : 2000;
    qInfo("seed %u, %d actions", seed, actions);
    MixedPlayer player(seed);
    QStringList done;
    for (int i = 0; i < actions; ++i) {
        const Action a = player.next();
        // Noted before it is run, so the action that breaks a rule is the last one in the failure
        // message. The message lists at most 12: after 40 actions it starts at index 28, after 5
        // at 0.
        done << a.describe();
        const QString broken = player.run(a);
        if (!broken.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 after action %2 (seed %3); the last ones: %4")
                                 .arg(broken)
                                 .arg(i + 1)
                                 .arg(seed)
                                 .arg(done.mid(qMax(0, done.size() - 12)).join(u", "))));
    }
}

CROMADIX_WIDGET_TEST_MAIN(MixedInputTest)
#include "tst_mixed_input.moc"
