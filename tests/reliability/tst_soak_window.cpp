// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BmpWriter.h"
#include "HelpControls.h"
#include "PhotoFileName.h"
#include "RandomPlay.h"
#include "Resident.h"
#include "Typing.h"
#include "WindowPlay.h"
#include "ayuda.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <QtEndian>

using namespace cromadix;
using namespace cromadix::test;

namespace
{

// Presses the help button with the help window set, and closes the window as soon as it shows,
// by its close box or its "Cerrar" button.
QString openAndCloseHelp(TForm1 &form, Tfayuda &help, bool byCloseBox)
{
    // The timer is armed before the click because the click does not come back until the modal
    // window has ended. The lambda runs inside that window's own event loop, and shown stays false
    // if it never ran or met another window.
    bool shown = false;
    QTimer::singleShot(0, &help, [&] {
        shown = QApplication::activeModalWidget() == &help && help.isVisible();
        if (byCloseBox)
            help.close();
        else
            HelpControls(help).Button1->click();
    });
    QTest::mouseClick(test::FormControls(form).Button5, Qt::LeftButton);
    if (!shown)
        return QStringLiteral("the help window did not show as the modal window");
    if (help.isVisible())
        return QStringLiteral("the help window stayed open");
    // The result tells the two ways out apart, so a close box that ended the window as "Cerrar"
    // does would be caught, and the reverse.
    const int want = byCloseBox ? Tfayuda::kCloseBoxResult : int(QDialog::Accepted);
    if (help.result() != want)
        return QStringLiteral("the help window ended with %1").arg(help.result());
    return {};
}

// Presses the photo button after a win and checks that exactly the expected photo, whole,
// is in the folder; then removes it, so the run does not fill the disk.
QString savePhotoAndCheck(TForm1 &form, long &saved)
{
    const test::FormControls ui(form);
    const WindowView view(form);
    // The expected name is worked out before the press, from the game's own hora and the text in
    // the box, so the folder is compared with a name fixed in advance.
    const QString stamp = FormatDateTime(kPhotoStampFormat, view.game().hora);
    const QString fileName =
        QFileInfo(photoFilePath(view.photosPath(), ui.Edit1->text(), stamp)).fileName();
    QTest::mouseClick(ui.Button3, Qt::LeftButton);

    // Hidden and system entries are listed too, so a leftover temporary file counts as a failure.
    // Comparing with a one-name list needs the folder empty beforehand, which the removal at the
    // end provides for the next save.
    QDir folder(view.photosPath());
    const QStringList entries =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (entries != QStringList{fileName})
        return QStringLiteral("the folder holds %1 instead of %2")
            .arg(entries.join(u','), fileName);
    QFile photo(folder.filePath(fileName));
    if (!photo.open(QIODevice::ReadOnly))
        return QStringLiteral("the photo cannot be read");
    const QByteArray header = photo.read(54);
    // The bitmap is measured in device pixels: a form of 800 x 600 at a ratio of 1.5 must give
    // 1200 x 900.
    const QSize size = form.size() * form.devicePixelRatio();
    // The length is tested first, so the reads at offsets 18 and 22 stay inside the 54 header
    // bytes. The height must be positive, so a bitmap stored top-down, with a negative height,
    // fails. If bmp32FileSize has no value, the 0 cannot match a file that has just yielded 54
    // bytes.
    if (header.size() != 54 || !header.startsWith("BM") ||
        qFromLittleEndian<qint32>(header.constData() + 18) != size.width() ||
        qFromLittleEndian<qint32>(header.constData() + 22) != size.height() ||
        quint64(photo.size()) != bmp32FileSize(size.width(), size.height()).value_or(0))
        return QStringLiteral("the photo is not a whole %1 x %2 bitmap (%3 bytes)")
            .arg(size.width())
            .arg(size.height())
            .arg(photo.size());
    // Closed before the removal below, since Windows does not delete a file that is still held
    // open this way.
    photo.close();
    if (!ui.Button3->isHidden() || ui.Button4->isHidden())
        return QStringLiteral("the photo buttons did not change after the save");
    ++saved;
    return QFile::remove(folder.filePath(fileName)) ? QString()
                                                    : QStringLiteral("the photo cannot be removed");
}

} // namespace

class SoakWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void twoHundredGamesOnTheWindow();
};

// Plays game after game on one window and compares the resident memory after a warm-up with that
// at the end. Each game also reports its own failures, so the run stops at the first game that
// goes wrong.
void SoakWindowTest::twoHundredGamesOnTheWindow()
{
    // CROMADIX_SOAK_GAMES runs a longer soak by hand.
    const long games = qEnvironmentVariableIntValue("CROMADIX_SOAK_GAMES") > 0
                           ? qEnvironmentVariableIntValue("CROMADIX_SOAK_GAMES")
                           : 200;
    QElapsedTimer elapsed;
    elapsed.start();

    // Declared before play, so destroyed after it: the form is handed a pointer to this window.
    Tfayuda help;
    WindowPlay play;
    play.w.form->setHelpWindow(&help);
    // The fixed seed repeats the same sequence in every run. The hooks below draw from the same
    // player, so adding or moving a pick changes all the play that follows.
    std::mt19937 rng(1234);
    RandomPlayer player(play, rng);
    player.maxDetours = 2;

    long photos = 0, helps = 0, folderOpenings = 0;
    // Plain and accented letters, an empty name, path characters, and an emoji that takes two
    // UTF-16 units in a QString. Whatever the box holds also goes into the photo's file name.
    const QStringList names = {QStringLiteral("Ana"), QStringLiteral("José Ñoño"), QString(),
                               QStringLiteral("../x"), QStringLiteral("Luis 😀")};
    // The hooks return a failure as text and an empty string for success, as playGame does.
    // QVERIFY cannot be used in them, because it leaves by a bare return.
    player.onGameStart = [&]() -> QString {
        TForm1 &f = *play.w.form;
        const test::FormControls ui(f);
        if (player.pick(3) == 0) {
            const QString name = names[player.pick(int(names.size()))];
            // Without this the new name would join the old one; for the empty name, clearing is
            // all the work there is.
            ui.Edit1->clear();
            typeText(ui.Edit1, name);
            if (ui.Edit1->text() != name)
                return QStringLiteral("typed %1, the box holds %2").arg(name, ui.Edit1->text());
        }
        if (player.pick(4) == 0) {
            ++helps;
            return openAndCloseHelp(f, help, player.pick(2) == 0);
        }
        return {};
    };
    player.onWin = [&]() -> QString {
        TForm1 &f = *play.w.form;
        const test::FormControls ui(f);
        if (player.pick(5) == 0) {
            QTest::mouseClick(ui.Button4, Qt::LeftButton);
            ++folderOpenings;
            // With nothing opened yet the index is -1, for which value() gives an empty string
            // instead of reading out of range, so the comparison fails as it should.
            if (play.w.folders.opened.value(play.w.folders.opened.size() - 1) !=
                WindowView(f).photosPath())
                return QStringLiteral("the photos folder was not opened");
        }
        // Some wins are left without a photo, so the next game also starts from a win that was not
        // saved.
        return player.pick(8) == 0 ? QString() : savePhotoAndCheck(f, photos);
    };

    // Warm-up: a win with its photo, a loss and the help window, so that what Qt allocates
    // once for each is in place before the first reading.
    while (player.stats.wins == 0 || photos == 0 || player.stats.losses == 0 || helps == 0) {
        const QString failure = player.playGame();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // Tested after the game, so the warm-up must be complete by a count of 49; reaching 50
        // fails even if that game supplied what was lacking.
        QVERIFY2(player.stats.games < 50, "the warm-up never met a win, a loss and the help");
    }
    const long warmUp = player.stats.games;
    // A copy, because player.stats goes on counting; the differences reported below depend on it.
    const PlayStats before = player.stats;
    const long photosBefore = photos, helpsBefore = helps;
    const long startKiB = residentKiB();
    // After 12 warm-up games and with 200 asked for, this plays until the count reaches 212.
    while (player.stats.games - warmUp < games) {
        const QString failure = player.playGame();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
    const long endKiB = residentKiB();

    const PlayStats &s = player.stats;
    qInfo("games %ld after %ld warm-up games: %ld won, %ld lost, %ld restarted midway; "
          "%ld checks, %ld mouse drags (%ld refused); %ld photos saved, help opened %ld times, "
          "photos folder opened %ld times; %.1f s",
          s.games - warmUp, warmUp, s.wins - before.wins, s.losses - before.losses,
          s.restarts - before.restarts, s.checks - before.checks, s.drags - before.drags,
          s.refused - before.refused, photos - photosBefore, helps - helpsBefore, folderOpenings,
          double(elapsed.elapsed()) / 1000);
    qInfo("resident memory: %ld KiB after the warm-up, %ld KiB at the end (bound +%ld KiB)",
          startKiB, endKiB, kGrowthBoundKiB);
    // Guards against a run that proves little. More than 20 wins and more than 10 losses need at
    // least 32 games after the warm-up, so a smaller CROMADIX_SOAK_GAMES cannot pass.
    QVERIFY(s.wins - before.wins > 20 && s.losses - before.losses > 10 && helps > 10);
    // AddressSanitizer holds back freed memory, which inflates the reading. The skip comes after
    // the checks on the play, so those still count.
    if (kUnderAddressSanitizer)
        QSKIP("resident memory is not comparable under AddressSanitizer; leaks are its to find");
    // Without this, two readings of 0 would show no growth and pass.
    QVERIFY(startKiB > 0);
    // The bound is for the whole run, not per game, so a longer soak is held to the same figure.
    QVERIFY2(endKiB - startKiB <= kGrowthBoundKiB,
             qPrintable(QStringLiteral("grew by %1 KiB").arg(endKiB - startKiB)));
}

CROMADIX_WIDGET_TEST_MAIN(SoakWindowTest)
#include "tst_soak_window.moc"
