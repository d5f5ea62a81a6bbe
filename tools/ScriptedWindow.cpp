// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedWindow.h"

#include "ImageButton.h"
#include "PegColour.h"
#include "Rules.h"
#include "TPanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace cromadix::scripted
{

// Ends the program, so callers need no path for carrying on; paletteKeyOf() relies on this for its
// missing return.
void fail(const char *what)
{
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what);
    std::exit(1);
}

// Has to run before the application object is made, since Qt reads the platform and scaling
// variables at startup.
void fixEnvironment(const QString &home)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char *variable :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI",
          "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME", "LANG", "LANGUAGE", "LC_TIME", "LC_MESSAGES",
          "LC_NUMERIC"})
        qunsetenv(variable);
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC");
    qputenv("XDG_CONFIG_HOME", home.toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.toLocal8Bit()); // no fonts of the user's own either
}

// Works out beforehand the picks that lead to the wanted code, for next() to hand out one by one.
DrawsOfTheCode::DrawsOfTheCode(const Code &code) : picks_(picksDrawing(kPalette, code))
{
    if (picks_.empty())
        fail("no draw gives the code");
}

// Returns the next pick, which must lie below n. Running out means that more was drawn than a
// single code needs.
int DrawsOfTheCode::next(int n)
{
    if (next_ >= picks_.size() || picks_[next_] >= n)
        fail("the window drew more codes than the one shown");
    return picks_[next_++];
}

ScriptedWindow::ScriptedWindow(const Code &code) : draws_(code)
{
    if (!photos_.isValid())
        fail("cannot make a photos folder");
}

// The options point into this object and the clocks capture it, so it must outlive the window and
// stay in place. The clocks read their values when called, so the window sees the time that play()
// adds.
WindowOptions ScriptedWindow::options()
{
    WindowOptions options;
    options.random = &draws_;
    options.photosParent = photos_.path();
    options.folderOpener = &folders_;
    options.urlOpener = &urls_;
    options.now = [this] { return now_; };
    options.steady = [this] { return steadyMs_; };
    options.messageBox = [](const QString &) { fail("the game ended"); };
    return options;
}

// Sending is synchronous: the form has handled both events before this returns, so they can live
// on the stack.
void pressKey(QWidget &form, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&form, &press);
    QApplication::sendEvent(&form, &release);
}

namespace
{

// The palette key (1..8) of the peg that holds |colour|.
int paletteKeyOf(TPanel &palette, TColor colour)
{
    for (int i = 0; i < palette.childCount(); ++i)
        if (palette.child(i).colour() == colour)
            return palette.child(i).tag();
    fail("the palette lacks a colour the game needs");
}

} // namespace

// Enters the guesses through the form's keys and check button, then moves the time on and shows
// it.
void ScriptedWindow::play(TForm1 &form, std::span<const Code> guesses, int seconds)
{
    auto &palette = named<TPanel>(form, "Panel14");
    auto &check = named<ImageButton>(form, "Button1");
    for (const Code &guess : guesses) {
        for (TColor colour : guess) {
            const int key = paletteKeyOf(palette, colour);
            // Digit keys follow one another in Qt's numbering, so key 3 becomes Key_3 with the
            // text "3".
            pressKey(form, Qt::Key(Qt::Key_0 + key), QString::number(key));
        }
        if (!check.isEnabled())
            fail("the check button stayed off with a full row");
        check.click();
    }
    // Both clocks advance together, once, after the last guess: 65 seconds add 65000 milliseconds.
    // Widening before the multiplication avoids an int overflow.
    now_ = now_.addSecs(seconds);
    steadyMs_ += qint64(seconds) * 1000;
    auto &timer = named<QTimer>(form, "Timer1");
    // Fires the timer by hand instead of waiting for it. The direct call runs its handlers before
    // returning, and stopping it afterwards prevents further ticks.
    QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
    timer.stop();
}

} // namespace cromadix::scripted
