// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the screenshots software centres show from the main window itself: the window as
// designed at the start of a game, a game in progress with the colour symbols on, and the
// statistics of a player with some games behind them. Run it through take-screenshots.sh after
// the window's look changes, look at the pictures, and check them in; the pictures test checks
// they are what this makes now.
//
// usage: take_screenshots [--language LANGUAGE] FOLDER
//   --language   the screenshots of a translation ("en"), named new-game_en.png and so on; by
//                default the Spanish ones, new-game.png and so on.

#include "ImageButton.h"
#include "PegColour.h"
#include "PlayerRecord.h"
#include "RecordFile.h"
#include "RecordStore.h"
#include "Rules.h"
#include "ScriptedWindow.h"
#include "Startup.h"
#include "TPanel.h"
#include "Uinicio.h"
#include "UserLocale.h"
#include "WindowView.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLocale>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace cromadix
{
namespace
{

using scripted::fail;
using scripted::named;
using scripted::pressKey;
using scripted::ScriptedWindow;

// The game in progress: three rows scored, the fourth waiting, two minutes and five seconds in.
constexpr Code kCode = {clBlue, clYellow, clRed, clOrange};
constexpr Code kGuesses[] = {
    {clRed, clLime, clBlue, clFuchsia},
    {clBlue, clRed, clYellow, clBrown},
    {clBlue, clOrange, clRed, clBlack},
};
constexpr int kElapsedSeconds = 125;

// A player some games in: the chart and the figures have something to show.
PlayerRecord aPlayersRecord()
{
    PlayerRecord r;
    r.winsByRow = {{3, 2}, {4, 6}, {5, 9}, {6, 5}, {7, 2}, {8, 1}};
    r.lost = 2;
    r.givenUp = 1;
    r.abandoned = 1;
    r.withHint = 4;
    r.winTimeTotalMs = 25 * 151'000;
    r.bestWinMs = 48'000;
    r.currentStreak = 4;
    r.bestStreak = 9;
    return r;
}

void writeRecord(const PlayerRecord &record)
{
    const QString folder = RecordStore::defaultFolder();
    QSaveFile file(QDir(folder).filePath(QStringLiteral("record.json")));
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) ||
        file.write(encodeRecord(record)) < 0 || !file.commit())
        fail("cannot write the player's record");
}

// Where a screenshot goes: |name| with the language after it, as the help picture's
// translations are named, and nothing after it for the Spanish ones.
struct Out {
    QDir folder;
    QString language;

    void save(const QImage &image, const char *name) const
    {
        const QString suffix = language.isEmpty() ? QString() : QLatin1Char('_') + language;
        if (image.isNull() ||
            !image.save(folder.filePath(QLatin1String(name) + suffix + QStringLiteral(".png")),
                        "PNG"))
            fail("could not write a screenshot");
    }
};

// The statistics dialog is modal: it is grabbed and closed from inside its own loop.
QImage grabStatistics(TForm1 &form)
{
    QImage grabbed;
    QTimer::singleShot(0, &form, [&grabbed] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            fail("the statistics did not open");
        QApplication::processEvents();
        grabbed = dialog->grab().toImage();
        dialog->close();
    });
    named<QAction>(form, "statisticsAction").trigger();
    return grabbed;
}

int run(const QStringList &args, const QString &language)
{
    if (QFontInfo(QApplication::font()).family() != QLatin1String("Tahoma"))
        fail("Tahoma is not installed (/usr/share/wine/fonts)");
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: take_screenshots [--language LANGUAGE] FOLDER\n");
        return 2;
    }
    const Out out{QDir(args[1]), language};
    if (!QDir().mkpath(out.folder.path()))
        fail("cannot make the screenshots' folder");
    writeRecord(aPlayersRecord());

    ScriptedWindow window(kCode);
    TForm1 form(window.options());
    form.show();
    QApplication::processEvents();
    out.save(form.grab().toImage(), "new-game");

    window.play(form, kGuesses, kElapsedSeconds);
    if (WindowView(form).game().tirada != 4)
        fail("the game did not reach row 4");
    pressKey(form, Qt::Key_S, QStringLiteral("s"));
    // The keys gave the palette the focus and its mark; a player's mouse would not.
    named<TPanel>(form, "Panel14").clearFocus();
    QApplication::processEvents();
    if (!WindowView(form).symbolsShown())
        fail("the symbols did not come on");
    out.save(form.grab().toImage(), "symbols");

    out.save(grabStatistics(form), "statistics");
    return 0;
}

} // namespace
} // namespace cromadix

// The same fixed surroundings as the help picture's composer: offscreen at one scale, a Spanish
// game unless a translation is asked for, one time zone, settings and data folders of its own.
// A translation's screenshots are taken as its players see the game: with the locale of its
// language (en_US for "en"), which the game's texts and its figures both follow.
int main(int argc, char *argv[])
{
    const QTemporaryDir home;
    if (!home.isValid())
        cromadix::scripted::fail("cannot make a settings folder");
    cromadix::scripted::fixEnvironment(home.path());
    QString language;
    if (argc > 2 && qstrcmp(argv[1], "--language") == 0) {
        language = QString::fromLocal8Bit(argv[2]);
        if (!cromadix::hasTranslation(language))
            cromadix::scripted::fail("no translation for that language");
        qputenv("LC_ALL", (QLocale(language).name() + QStringLiteral(".UTF-8")).toLatin1());
    }
    QApplication app(argc, argv);
    cromadix::prepareApplication(app);
    QStringList args = QApplication::arguments();
    if (!language.isEmpty()) {
        if (cromadix::gameLanguage() != language)
            cromadix::scripted::fail("the game did not take the translation's language");
        args.remove(1, 2);
    }
    return cromadix::run(args, language);
}
