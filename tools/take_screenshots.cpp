// Takes the screenshots software centres show from the main window itself: the window as
// designed at the start of a game, a game in progress with the colour symbols on, and the
// statistics of a player with some games behind them. Run it through take-screenshots.sh after
// the window's look changes, look at the pictures, and check them in; the pictures test checks
// they are what this makes now.
//
// usage: take_screenshots FOLDER

#include "FolderOpener.h"
#include "DonationLink.h"
#include "ImageButton.h"
#include "PegColour.h"
#include "PlayerRecord.h"
#include "RecordFile.h"
#include "RecordStore.h"
#include "Rules.h"
#include "Startup.h"
#include "TPanel.h"
#include "Uinicio.h"
#include "WindowView.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QKeyEvent>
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

// The game in progress: three rows scored, the fourth waiting, two minutes and five seconds in.
constexpr Code kCode = {clBlue, clYellow, clRed, clOrange};
constexpr Code kGuesses[] = {
    {clRed, clLime, clBlue, clFuchsia},
    {clBlue, clRed, clYellow, clBrown},
    {clBlue, clOrange, clRed, clBlack},
};
constexpr int kElapsedSeconds = 125;

struct NoFolders : FolderOpener {
    bool openFolder(const QString &) override { return true; }
};
struct NoUrls : UrlOpener {
    bool openUrl(const QUrl &) override { return true; }
};

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "take_screenshots: %s\n", what);
    std::exit(1);
}

template <typename T> T &named(const QObject &form, const char *name)
{
    T *found = form.findChild<T *>(QLatin1String(name));
    if (!found)
        fail("a control is missing from the window");
    return *found;
}

class DrawsOfTheCode : public IndexSource
{
public:
    void Randomize() override {}
    int next(int n) override
    {
        if (next_ >= picks_.size() || picks_[next_] >= n)
            fail("the window drew more codes than the one shown");
        return picks_[next_++];
    }

private:
    const std::vector<int> picks_ = picksDrawing(kPalette, kCode);
    std::size_t next_ = 0;
};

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

void pressKey(QWidget &form, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&form, &press);
    QApplication::sendEvent(&form, &release);
}

int paletteKeyOf(const TForm1 &form, TColor colour)
{
    TPanel &palette = named<TPanel>(form, "Panel14");
    for (int i = 0; i < palette.childCount(); ++i)
        if (palette.child(i).colour() == colour)
            return palette.child(i).tag();
    fail("the palette lacks a colour the game needs");
}

void playRows(TForm1 &form, QDateTime &now, qint64 &steadyMs)
{
    auto &check = named<ImageButton>(form, "Button1");
    for (const Code &guess : kGuesses) {
        for (TColor colour : guess) {
            const int key = paletteKeyOf(form, colour);
            pressKey(form, Qt::Key(Qt::Key_0 + key), QString::number(key));
        }
        if (!check.isEnabled())
            fail("the check button stayed off with a full row");
        check.click();
    }
    now = now.addSecs(kElapsedSeconds);
    steadyMs += kElapsedSeconds * 1000;
    auto &timer = named<QTimer>(form, "Timer1");
    QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
    timer.stop();
    if (WindowView(form).game().tirada != 4)
        fail("the game did not reach row 4");
}

void save(const QImage &image, const QDir &folder, const char *name)
{
    if (image.isNull() || !image.save(folder.filePath(QLatin1String(name)), "PNG"))
        fail("could not write a screenshot");
}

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

int run(const QStringList &args)
{
    if (QFontInfo(QApplication::font()).family() != QLatin1String("Tahoma"))
        fail("Tahoma is not installed (/usr/share/wine/fonts)");
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: take_screenshots FOLDER\n");
        return 2;
    }
    const QDir out(args[1]);
    if (!QDir().mkpath(out.path()))
        fail("cannot make the screenshots' folder");
    writeRecord(aPlayersRecord());

    QTemporaryDir photos;
    NoFolders folders;
    NoUrls urls;
    DrawsOfTheCode draws;
    WindowOptions options;
    options.random = &draws;
    options.photosParent = photos.path();
    options.folderOpener = &folders;
    options.urlOpener = &urls;
    QDateTime now(QDate(2024, 3, 1), QTime(10, 0, 0));
    qint64 steadyMs = 0;
    options.now = [&now] { return now; };
    options.steady = [&steadyMs] { return steadyMs; };
    options.messageBox = [](const QString &) { fail("the game ended"); };
    TForm1 form(options);
    form.show();
    QApplication::processEvents();
    save(form.grab().toImage(), out, "new-game.png");

    playRows(form, now, steadyMs);
    pressKey(form, Qt::Key_S, QStringLiteral("s"));
    // The keys gave the palette the focus and its mark; a player's mouse would not.
    named<TPanel>(form, "Panel14").clearFocus();
    QApplication::processEvents();
    if (!WindowView(form).symbolsShown())
        fail("the symbols did not come on");
    save(form.grab().toImage(), out, "symbols.png");

    save(grabStatistics(form), out, "statistics.png");
    return 0;
}

} // namespace
} // namespace cromadix

// The same fixed surroundings as the help picture's composer: offscreen at one scale, a Spanish
// game, one time zone, settings and data folders of its own.
int main(int argc, char *argv[])
{
    const QTemporaryDir home;
    if (!home.isValid())
        cromadix::fail("cannot make a settings folder");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char *variable :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI",
          "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME", "LANG", "LANGUAGE", "LC_TIME", "LC_MESSAGES",
          "LC_NUMERIC"})
        qunsetenv(variable);
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC");
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    cromadix::prepareApplication(app);
    return cromadix::run(QApplication::arguments());
}
