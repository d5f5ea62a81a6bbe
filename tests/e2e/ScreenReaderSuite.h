// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the suites heard through Orca share: Orca on a private session's buses, started before
// each game beside a decoy "orca" of the same user (as a blind developer's own screen reader
// always is), its log kept with the screenshots, and a game played by keys from speech alone.
#include "AtSpiSession.h"
#include "E2ETest.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace cromadix::e2e
{

// How Orca 43 says a notification (its own words, in English under the C locale it is given):
// what the game announces, not the focus's description read again.
inline QString notified(const QString &text)
{
    return QStringLiteral("notification ") + text;
}

// What the game says in one of its languages, as a suite waits for it; the rest of each
// utterance (Orca's own words) is in English whatever the game's language.
struct Speech {
    // The player's locale (see GameHarness::Launch); empty for Spanish, as designed.
    QString locale;
    QString palette;   // the palette, as Orca meets it
    QString keysShort; // how to play by keys, as the game first says it
    QStringList colours;
    QString empty;       // a hole without a peg
    QString hole;        // %1 the row, %2 the place, %3 the colour
    QString rowKeys;     // a checked row's keys begin so; %1 the row
    QString rowInPlay;   // %1 the row
    QString allGreen;    // the keys of a win
    QString hint;        // a hint begins so
    QString won;         // a line of the win's box
    QString wonFirst;    // the box's first line, never said again with the code
    QString ok;          // the box's button, Qt's own text
    QString secret;      // the code's announcement begins so
    QString photoButton; // "Guardar foto de la partida"
    QString photoSaved;  // the photo's announcement begins so
    QString inFolder;    // and names the folder after these words
};

inline const Speech kSpanish{
    .locale = {},
    .palette = QStringLiteral("Paleta panel"),
    .keysShort =
        QStringLiteral("1 a 8 colocan, Intro comprueba, P pista, F1 ayuda, Mayús+F10 menú"),
    .colours = {QStringLiteral("rojo"), QStringLiteral("verde lima"), QStringLiteral("azul"),
                QStringLiteral("fucsia"), QStringLiteral("amarillo"), QStringLiteral("naranja"),
                QStringLiteral("marrón"), QStringLiteral("negro")},
    .empty = QStringLiteral("vacío"),
    .hole = QStringLiteral("Fila %1, posición %2: %3"),
    .rowKeys = QStringLiteral("Fila %1: "),
    .rowInPlay = QStringLiteral("Fila %1 en juego"),
    .allGreen = QStringLiteral("4 verdes"),
    .hint = QStringLiteral("Pista: "),
    .won = QStringLiteral("LO CONSEGUISTE"),
    .wonFirst = QStringLiteral("ENHORABUENA"),
    .ok = QStringLiteral("Aceptar push button"),
    .secret = QStringLiteral("Combinación secreta: "),
    .photoButton = QStringLiteral("Guardar foto de la partida"),
    .photoSaved = QStringLiteral("Foto guardada: "),
    .inFolder = QStringLiteral(".bmp, en la carpeta "),
};

// The same under LANG=en_US.UTF-8, from the English catalogue; Qt's own "OK" is English as Qt
// is written.
inline const Speech kEnglish{
    .locale = QStringLiteral("en_US.UTF-8"),
    .palette = QStringLiteral("Palette panel"),
    .keysShort = QStringLiteral("1 to 8 place, Enter checks, P hint, F1 help, Shift+F10 menu"),
    .colours = {QStringLiteral("red"), QStringLiteral("lime green"), QStringLiteral("blue"),
                QStringLiteral("fuchsia"), QStringLiteral("yellow"), QStringLiteral("orange"),
                QStringLiteral("brown"), QStringLiteral("black")},
    .empty = QStringLiteral("empty"),
    .hole = QStringLiteral("Row %1, place %2: %3"),
    .rowKeys = QStringLiteral("Row %1: "),
    .rowInPlay = QStringLiteral("Row %1 in play"),
    .allGreen = QStringLiteral("4 green"),
    .hint = QStringLiteral("Hint: "),
    .won = QStringLiteral("YOU CRACKED IT"),
    .wonFirst = QStringLiteral("CONGRATULATIONS"),
    .ok = QStringLiteral("OK push button"),
    .secret = QStringLiteral("Secret code: "),
    .photoButton = QStringLiteral("Save a photo of the game"),
    .photoSaved = QStringLiteral("Photo saved: "),
    .inFolder = QStringLiteral(".bmp, in the folder "),
};

class ScreenReaderSuite : public E2ETest
{
public:
    explicit ScreenReaderSuite(const QString &suite, E2EScreen screen = {},
                               const Speech &speech = kSpanish)
        : E2ETest(suite, screen), speech(speech)
    {
    }

protected:
    bool launchGame() override
    {
        QString error;
        // Where Orca cannot be isolated the decoy would stop it; the test then runs without.
        if (!AtSpiSession::screenReaderCanBeIsolated())
            qInfo("Orca cannot run in a PID namespace here: no decoy orca beside it");
        if (!spi.start(h.x().environment(), &error) ||
            (AtSpiSession::screenReaderCanBeIsolated() && !startDecoy(&error)) ||
            !spi.startScreenReader(&error)) {
            GameHarness::fail(error);
            return false;
        }
        h.setExtraEnvironment(spi.gameEnvironment());
        GameHarness::Launch how;
        how.locale = speech.locale;
        return h.launch(how);
    }

    void endGame() override
    {
        QFile log(h.shotsFolder() + QStringLiteral("/orca.log"));
        if (log.open(QIODevice::WriteOnly))
            log.write(spi.screenReaderLog().toUtf8());
        h.shutDown();
        spi.stop();
        if (decoy_.state() != QProcess::NotRunning) {
            decoy_.kill();
            decoy_.waitForFinished(5000);
        }
    }

    QString said() const { return spi.spoken().join(QLatin1Char('\n')); }

    // Every text in order, each in an utterance of its own or sharing one, from the at'th
    // utterance on; *at moves past the last.
    bool heardInOrder(const QStringList &texts, qsizetype *at, QString *missing) const
    {
        for (const QString &text : texts) {
            qsizetype found = *at;
            if (!spi.waitForSpeech(text, *at, &found)) {
                *missing = text;
                return false;
            }
            *at = found;
        }
        return true;
    }

    // A game won by keys alone at the speed of a screen-reader user, every key heard: pegs
    // placed and taken back 80 ms apart, a row checked, then a hint and Return at once until the
    // code is found, the win's box read as it opens. The caller checks for a failure.
    void winByKeysAtTypingSpeed()
    {
        E2E_REQUIRE(h.parkPointer() && h.focusMainWindow());
        // Orca has met the window once it names it.
        qsizetype at = 0;
        QVERIFY2(spi.waitForSpeech(QStringLiteral("Cromadix"), 0, &at), qPrintable(said()));
        // The palette, where the keys play, heard with how to play by keys in one sentence; the
        // player types once that is said.
        QString missing;
        QVERIFY2(heardInOrder({speech.palette, speech.keysShort}, &at, &missing),
                 qPrintable(missing + QStringLiteral(" not heard in:\n") + said()));

        const QStringList &colours = speech.colours;
        const auto hole = [&](int place, const QString &colour) {
            return notified(speech.hole.arg(1).arg(place).arg(colour));
        };
        QStringList typed, expected;
        for (int place = 1; place <= 4; ++place) {
            typed << QString::number(place);
            expected << hole(place, colours[place - 1]);
        }
        for (int place = 4; place >= 1; --place) {
            typed << QStringLiteral("BackSpace");
            expected << hole(place, speech.empty);
        }
        for (int place = 1; place <= 4; ++place) {
            typed << QString::number(place + 4);
            expected << hole(place, colours[place + 3]);
        }
        typed << QStringLiteral("Return");
        expected << notified(speech.rowKeys.arg(1));
        E2E_REQUIRE(h.keys(typed));
        QVERIFY2(heardInOrder(expected, &at, &missing),
                 qPrintable(missing + QStringLiteral(" not heard in:\n") + said()));
        QVERIFY2(spi.spoken()[at].contains(speech.rowInPlay.arg(2)), qPrintable(spi.spoken()[at]));

        for (int row = 2;; ++row) {
            QVERIFY2(row <= 12, "the hints did not win in twelve rows");
            E2E_REQUIRE(h.keys({QStringLiteral("p"), QStringLiteral("Return")}));
            // The hint as a hint, then the row's keys: the next row, or the end of the game.
            QVERIFY2(heardInOrder({notified(speech.hint), notified(speech.rowKeys.arg(row))}, &at,
                                  &missing),
                     qPrintable(missing + QStringLiteral(" not heard in:\n") + said()));
            const QString result = spi.spoken()[at];
            if (!result.contains(speech.allGreen)) {
                QVERIFY2(result.contains(speech.rowInPlay.arg(row + 1)), qPrintable(result));
                continue;
            }
            // The end in the order a player needs it: the row's keys, then the box as it opens,
            // its text once; the code once it is closed, without the box's text again.
            const qulonglong box = h.waitForMessageBox(QStringLiteral("win box"));
            E2E_REQUIRE(box);
            QVERIFY2(heardInOrder({QStringLiteral("alert Cromadix"), speech.won, speech.ok}, &at,
                                  &missing),
                     qPrintable(missing + QStringLiteral(" not heard in:\n") + said()));
            E2E_REQUIRE(h.closeWithReturn(QStringLiteral("win box closed"), box));
            const std::optional<QString> code = spi.waitForSpeech(notified(speech.secret), at, &at);
            QVERIFY2(code, qPrintable(said()));
            QVERIFY2(!code->contains(speech.wonFirst), qPrintable(*code));
            QCOMPARE(spi.spoken().filter(speech.won).size(), 1);
            break;
        }
    }

    // After a win: Tab from the palette onto "Guardar foto de la partida", heard, and Return,
    // which saves the photo and says where.
    void savePhotoByKeys()
    {
        // No window manager gives the board the keyboard back after the box: the test does.
        E2E_REQUIRE(h.focusMainWindow());
        qsizetype at = spi.spoken().size();
        for (int tab = 0;; ++tab) {
            QVERIFY2(tab < 8,
                     qPrintable(QStringLiteral("Tab never reached the photo button:\n") + said()));
            E2E_REQUIRE(h.keys({QStringLiteral("Tab")}));
            const std::optional<QString> heard =
                spi.waitForSpeech(QStringLiteral("push button"), at, &at);
            QVERIFY2(heard, qPrintable(said()));
            ++at;
            if (heard->contains(speech.photoButton))
                break;
        }
        E2E_REQUIRE(h.keys({QStringLiteral("Return")}));
        const std::optional<QString> saved =
            spi.waitForSpeech(notified(speech.photoSaved), at, &at);
        QVERIFY2(saved, qPrintable(said()));
        // The photos folder is "fotos" in every language.
        QVERIFY2(saved->contains(speech.inFolder + h.photosFolder()), qPrintable(*saved));
    }

    AtSpiSession spi;
    const Speech &speech;

private:
    // A process named "orca" of this user, which Orca's own check (pgrep -u uid -x orca) would
    // take for another screen reader; started only where Orca runs isolated from it.
    bool startDecoy(QString *error)
    {
        const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
        if (sleep.isEmpty() || !decoyDir_.isValid()) {
            *error = QStringLiteral("no sleep to stand for another orca");
            return false;
        }
        const QString orca = decoyDir_.filePath(QStringLiteral("orca"));
        if (!QFile::exists(orca) && !QFile::copy(sleep, orca)) {
            *error = QStringLiteral("no copy of sleep named orca");
            return false;
        }
        decoy_.start(orca, {QStringLiteral("600")});
        if (!decoy_.waitForStarted(5000)) {
            *error = QStringLiteral("the decoy orca did not start: %1").arg(decoy_.errorString());
            return false;
        }
        return true;
    }

    QTemporaryDir decoyDir_;
    QProcess decoy_;
};

} // namespace cromadix::e2e
