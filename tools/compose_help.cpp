// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Composes the help picture from the main window itself: the window is built offscreen, a game is
// played into a known position, the window is grabbed, and the parts the help talks about are cut
// out of the grab and laid out with the explanations around them. Run it by hand (through
// compose-help.sh) whenever the window's look changes, look at the result, and check it in.
//
// usage: compose_help [--language LANGUAGE] OUTPUT.png [--grab FILE]
//   --language   the picture of a translation ("en"); by default the Spanish one.
//   --grab FILE  also writes the grab of the window that the parts are cut from.

#include "Board.h"
#include "BoardSize.h"
#include "HelpDrawing.h"
#include "HelpPictureTexts.h"
#include "ImageButton.h"
#include "Layout.h"
#include "PegColour.h"
#include "Rules.h"
#include "ScriptedWindow.h"
#include "Startup.h"
#include "TPanel.h"
#include "TShape.h"
#include "Tags.h"
#include "TextLabel.h"
#include "Uinicio.h"
#include "WindowView.h"

#include <QApplication>
#include <QDateTime>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace cromadix
{
namespace
{

using namespace helppicture;
using scripted::fail;
using scripted::named;
using scripted::ScriptedWindow;

// ---------------------------------------------------------------------------------------------
// The position shown: the code, three scored rows and the fourth waiting, a minute and two
// seconds into the game.

constexpr Code kCode = {clLime, clFuchsia, clBlack, clBrown};
constexpr Code kGuesses[] = {
    {clRed, clLime, clBlue, clFuchsia},
    {clRed, clFuchsia, clBlue, clBrown},
    {clYellow, clFuchsia, clLime, clBlack},
};
constexpr int kElapsedSeconds = 62;
const QString kElapsedText = QStringLiteral("0:01:02");

// Blank key pegs take the button face colour; the help shows them as on the classic desktop.
const QColor kBlankKey(240, 240, 240);
const QColor kBackground(214, 214, 214);

constexpr QSize kPictureSize{608, 628};

TShape &pegTagged(TPanel &panel, int tag)
{
    BoardControl *found = findByTag(panel, tag);
    if (!found)
        fail("a peg is missing from the window");
    return static_cast<TShape &>(*found);
}

TPanel &rowTagged(TPanel &panel, int tag)
{
    BoardControl *found = findByTag(panel, tag);
    if (!found)
        fail("a row is missing from the window");
    return static_cast<TPanel &>(*found);
}

// The window's controls the position is played on and the picture is cut from.
struct Controls {
    explicit Controls(const TForm1 &form)
        : Panel1(named<TPanel>(form, "Panel1")), Panel14(named<TPanel>(form, "Panel14")),
          Panel15(named<TPanel>(form, "Panel15")), Panel16(named<TPanel>(form, "Panel16")),
          Label1(named<TextLabel>(form, "Label1")), Label3(named<QLabel>(form, "Label3")),
          Button1(named<ImageButton>(form, "Button1")),
          Button2(named<ImageButton>(form, "Button2")), Button5(named<ImageButton>(form, "Button5"))
    {
    }
    TPanel &Panel1, &Panel14, &Panel15, &Panel16;
    TextLabel &Label1;
    QLabel &Label3;
    ImageButton &Button1, &Button2, &Button5;
};

// Plays the position as a player at the keyboard would, the clock a minute and two seconds on;
// then shows the code, which the help talks about.
void playPosition(TForm1 &form, ScriptedWindow &window)
{
    const Controls c(form);
    window.play(form, kGuesses, kElapsedSeconds);
    for (int i = 0; i < kCodeLength; ++i)
        c.Panel15.child(i).setColour(kCode[std::size_t(i)]);
    // The keys gave the palette the focus; the picture shows the board as the mouse leaves it.
    c.Panel14.clearFocus();

    if (WindowView(form).game().tirada != 4 || c.Button1.isEnabled())
        fail("the game did not reach row 4 with the check button off");
    if (c.Label3.text() != kElapsedText)
        fail("the clock does not read 0:01:02");
}

// ---------------------------------------------------------------------------------------------
// The picture, drawn in steps from the top down. Each step places the parts of the grab it
// explains and the notes that point at them.

struct Grab {
    QImage image;
    const QWidget *window;

    // The part of the grab a widget covers.
    QImage part(const QWidget *w) const
    {
        return image.copy(QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
    }
};

// Where the cut-down board stands in the picture, for the notes that point at it.
struct BoardPlace {
    QPoint board;   // row 4's top-left; rows 3 to 1 below it
    int keyColumnX; // the key rows' left edge
    QPoint palette;
    int bottom; // below row 1
};

constexpr int kRowPitch = layout::kRowSize.height();
constexpr int kRowsShown = 4;
constexpr qreal kNotesTop = 308; // the callouts over the board and the help button

class HelpPicture
{
public:
    HelpPicture(const Grab &grab, TForm1 &form)
        : grab_(grab), form_(form), c_(form), picture_(kPictureSize, QImage::Format_RGB32)
    {
        picture_.fill(kBackground);
    }

    QImage compose()
    {
        {
            QPainter painter(&picture_);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            p_ = &painter;
            drawCaptionBar(painter, QRect(0, 0, kPictureSize.width(), 22));
            drawTries();
            drawSecretRowAndClock();
            drawRules();
            const BoardPlace place = drawBoard();
            drawPanelNotes(place);
            drawButtons(place);
            drawAfterWin();
            p_ = nullptr;
        }
        return picture_.convertToFormat(QImage::Format_RGB888);
    }

private:
    // How many tries there are, in the pink the game's messages stand out in.
    void drawTries()
    {
        const QRect tries(60, 39, 528, 22);
        drawNoteBox(*p_, tries);
        const Face face{13, true};
        const QString text = texts::pictureTries(kRows);
        const QFontMetricsF fm = face.metrics();
        face.draw(
            *p_,
            QPointF(tries.left() + (tries.width() - face.width(text)) / 2,
                    std::round(tries.top() + (tries.height() - fm.height()) / 2 + fm.ascent())),
            text, kPink);
    }

    // The secret row, its heading and the clock.
    void drawSecretRowAndClock()
    {
        const QPoint secretAt(404, 86);
        p_->drawImage(QPoint(422, 68), grab_.part(&c_.Label1));
        p_->drawImage(secretAt, grab_.part(&c_.Panel15));
        const QImage clock = grab_.part(&c_.Label3);
        const QPoint clockAt(422, 134);
        p_->drawImage(clockAt, clock);

        const QRectF hidden =
            drawCallout(*p_, QPointF(14, 80), {texts::kPictureHidden1, texts::kPictureHidden2});
        drawArrow(*p_, QPointF(hidden.right() + 8, hidden.bottom() - 6),
                  QPointF(secretAt.x() - 3, secretAt.y() + 22));

        const QRectF duration =
            drawCallout(*p_, QPointF(clockAt.x() - 190, clockAt.y() - 1), {texts::kPictureClock});
        drawArrow(*p_, QPointF(duration.right() + 8, clockAt.y() + clock.height() / 2.0),
                  QPointF(clockAt.x() - 4, clockAt.y() + clock.height() / 2.0));
    }

    void drawRules()
    {
        const QRect rules(27, 158, 564, 142);
        drawNoteBox(*p_, rules);
        Flow flow{*p_, QRectF(rules).adjusted(7, 3, -6, -3), 11, 13.0};
        const qreal rulesEnd = flow.draw({
            {{texts::kPictureRules}},
            {{texts::kPictureGreen, true}, {texts::kPictureGreenMeans}},
            {{texts::kPictureBlack, true}, {texts::kPictureBlackMeans}},
            {{texts::kPictureWhite, true}, {texts::kPictureWhiteMeans}},
            {{texts::kPictureImportant, true},
             {texts::kPictureImportantMeans},
             {texts::kPictureOnlyHowMany, false, true},
             {QStringLiteral("."), false, false, true}},
            {{texts::kPictureExample, true}, {texts::kPictureExampleMeans}},
        });
        // A longer text or a larger face would spill out of the box: stop rather than draw it.
        if (rulesEnd > rules.bottom() - 1)
            fail("the rules run past their box");
    }

    // The board cut down to its first rows, each with its key row to its right; the key column
    // stands empty beside the row in play until that row is checked, as in the window.
    BoardPlace drawBoard()
    {
        BoardPlace place;
        place.board = QPoint(8, 338);
        place.keyColumnX = place.board.x() + (c_.Panel16.x() - c_.Panel1.x());
        for (int n = 1; n <= kRowsShown; ++n) {
            const int y = place.board.y() + (kRowsShown - n) * kRowPitch;
            const TPanel &row = rowTagged(c_.Panel1, n);
            p_->drawImage(QPoint(place.board.x(), y), grab_.part(&row));
            const TPanel &keys = rowTagged(c_.Panel16, n);
            const QRect keysAt =
                keys.isVisible()
                    ? QRect(keys.mapTo(&form_, QPoint(0, 0)), keys.size())
                    : QRect(QPoint(c_.Panel16.x(), row.mapTo(&form_, QPoint(0, 0)).y()),
                            keys.size());
            p_->drawImage(QPoint(place.keyColumnX, y), grab_.image.copy(keysAt));
        }
        place.bottom = place.board.y() + kRowsShown * kRowPitch;
        place.palette = QPoint(8, place.bottom + 14);
        p_->drawImage(place.palette, grab_.part(&c_.Panel14));
        return place;
    }

    // The names of the three panels, over the board.
    void drawPanelNotes(const BoardPlace &place)
    {
        const QRectF active = drawCallout(*p_, QPointF(8, kNotesTop), {texts::kPictureActive});
        drawArrow(*p_, QPointF(active.left() + 24, active.bottom() + 1),
                  QPointF(active.left() + 24, place.board.y() + 8));

        // Down the gap between the rows and their key rows, to the palette.
        const qreal gapX = place.board.x() + c_.Panel1.width() +
                           (place.keyColumnX - place.board.x() - c_.Panel1.width()) / 2.0;
        const QRectF selection =
            drawCallout(*p_, QPointF(active.right() + 16, kNotesTop), {texts::kPictureSelection});
        p_->setPen(QPen(Qt::black, 1.2));
        p_->drawLine(QPointF(selection.right() - 8, selection.bottom() + 1),
                     QPointF(gapX, place.board.y() - 4));
        drawArrow(*p_, QPointF(gapX, place.board.y() - 4), QPointF(gapX, place.palette.y() + 2));

        const QRectF keysNote =
            drawCallout(*p_, QPointF(selection.right() + 22, kNotesTop), {texts::kPictureKeys});
        const qreal keysX = std::max(keysNote.center().x(), place.keyColumnX + 60.0);
        drawArrow(*p_, QPointF(keysX, keysNote.bottom() + 1),
                  QPointF(keysX, place.board.y() + kRowPitch + 6));
    }

    // The buttons on the right, at the window's own columns.
    void drawButtons(const BoardPlace &place)
    {
        const QPoint helpAt(layout::kButton5.x(), 346);
        p_->drawImage(helpAt, grab_.part(&c_.Button5));
        const qreal helpMiddle = helpAt.x() + 108;
        const QRectF helpNote = drawCallout(*p_, QPointF(helpMiddle, kNotesTop),
                                            {texts::kPictureShowsHelp}, Qt::AlignHCenter);
        drawArrow(*p_, QPointF(helpMiddle, helpNote.bottom() + 1),
                  QPointF(helpMiddle, helpAt.y() - 1));

        const QPoint checkAt(layout::kButton1.x(), place.bottom + 6);
        const QPoint restartAt(layout::kButton2.x(), place.bottom + 6);
        p_->drawImage(checkAt, grab_.part(&c_.Button1));
        p_->drawImage(restartAt, grab_.part(&c_.Button2));

        const QRectF restartNote =
            drawCallout(*p_, QPointF(600, 404), {texts::kPictureRestart1, texts::kPictureRestart2},
                        Qt::AlignRight);
        drawArrow(*p_, QPointF(restartAt.x() + 60, restartNote.bottom() + 1),
                  QPointF(restartAt.x() + 60, restartAt.y() - 1));
        const QRectF checkNote =
            drawCallout(*p_, QPointF(checkAt.x() - 6, checkAt.y() - 30), {texts::kPictureCheck});
        drawArrow(*p_, QPointF(checkAt.x() + 50, checkNote.bottom() + 1),
                  QPointF(checkAt.x() + 50, checkAt.y() - 1));
    }

    // What happens after a win.
    void drawAfterWin()
    {
        const QRect won(8, 583, 592, 38);
        drawNoteBox(*p_, won);
        Flow flow{*p_, QRectF(won).adjusted(8, 3, -8, -3), 12, 15.0};
        flow.draw({{{texts::kPictureAfterWin}}});
    }

    const Grab &grab_;
    TForm1 &form_;
    const Controls c_;
    QImage picture_;
    QPainter *p_ = nullptr;
};

// ---------------------------------------------------------------------------------------------
// The run

// The window's background turns the picture's grey, so labels and button corners cut out of the
// grab sit on the picture without a patch of another colour around them; blank key pegs take the
// classic desktop's face. The panels keep the window's own colours.
void prepareForGrab(TForm1 &form)
{
    QPalette windowPalette = form.palette();
    windowPalette.setColor(QPalette::Window, kBackground);
    form.setPalette(windowPalette);
    for (int n = 1; n <= kRowsShown; ++n) {
        TPanel &keys = rowTagged(Controls(form).Panel16, n);
        for (int k = 1; k <= kCodeLength; ++k) {
            TShape &peg = pegTagged(keys, k);
            if (peg.colour() == clBtnFace) {
                QPalette pal = peg.palette();
                pal.setColor(QPalette::Button, kBlankKey);
                peg.setPalette(pal);
            }
        }
    }
    QApplication::processEvents();
}

int run(const QStringList &args)
{
    // Without Wine's Tahoma the window falls back to another face, and so would the picture.
    if (QFontInfo(QApplication::font()).family() != QLatin1String("Tahoma"))
        fail("Tahoma is not installed (/usr/share/wine/fonts)");
    if (args.size() != 2 && !(args.size() == 4 && args[2] == QLatin1String("--grab"))) {
        std::fprintf(stderr,
                     "usage: compose_help [--language LANGUAGE] OUTPUT.png [--grab FILE]\n");
        return 2;
    }

    ScriptedWindow window(kCode);
    TForm1 form(window.options());
    form.show();
    QApplication::processEvents();

    playPosition(form, window);
    prepareForGrab(form);

    const Grab grab{form.grab().toImage(), &form};
    if (args.size() == 4 && !grab.image.save(args[3]))
        fail("could not write the grab");
    if (!HelpPicture(grab, form).compose().save(args[1], "PNG"))
        fail("could not write the picture");
    return 0;
}

} // namespace
} // namespace cromadix

int main(int argc, char *argv[])
{
    const QTemporaryDir settings;
    if (!settings.isValid())
        cromadix::scripted::fail("cannot make a settings folder");
    cromadix::scripted::fixEnvironment(settings.path());
    QApplication app(argc, argv);
    cromadix::prepareApplication(app);
    QStringList args = QApplication::arguments();
    // The picture of a translation: its texts, around the window showing the same language.
    if (args.size() > 2 && args[1] == QLatin1String("--language")) {
        if (!cromadix::prepareLanguage(app, args[2]).game)
            cromadix::scripted::fail("no translation for that language");
        args.remove(1, 2);
    }
    return cromadix::run(args);
}
