// Composes the help picture from the main window itself: the window is built offscreen, a game is
// played into a known position, the window is grabbed, and the parts the help talks about are cut
// out of the grab and laid out with the explanations around them. Run it by hand (through
// compose-help.sh) whenever the window's look changes, look at the result, and check it in.
//
// usage: compose_help OUTPUT.png [--grab FILE]
//   --grab FILE  also writes the grab of the window that the parts are cut from.

#include "Board.h"
#include "DonationLink.h"
#include "FolderOpener.h"
#include "ImageButton.h"
#include "PegColor.h"
#include "Startup.h"
#include "TPanel.h"
#include "TShape.h"
#include "TextLabel.h"
#include "Uinicio.h"

#include <QApplication>
#include <QDateTime>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace cromadix
{
namespace
{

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
const QColor kCallout(53, 17, 255);
const QColor kPink(255, 17, 136);
const QColor kFrame(0, 0, 64);

constexpr QSize kPictureSize{608, 628};

// Openers that go nowhere: composing the picture must open nothing on the desktop.
struct NoFolders : FolderOpener {
    bool openFolder(const QString &) override { return true; }
};
struct NoUrls : UrlOpener {
    bool openUrl(const QUrl &) override { return true; }
};

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "compose_help: %s\n", what);
    std::exit(1);
}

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

TShape &paletteHolding(TForm1 &form, TColor colour)
{
    for (int i = 0; i < form.Panel14->childCount(); ++i) {
        auto &peg = static_cast<TShape &>(form.Panel14->child(i));
        if (peg.color() == colour)
            return peg;
    }
    fail("the palette lacks a colour the position needs");
}

// Plays the position through the window's own handlers, the way a player's drags and clicks
// would reach them.
void playPosition(TForm1 &form, QDateTime &now, qint64 &steadyMs)
{
    GameController &game = form.controller();
    game.combinacion = kCode;
    const QDateTime start = now;
    const qint64 startMs = steadyMs;
    for (const Code &guess : kGuesses) {
        TPanel &row = rowTagged(*form.Panel1, game.tirada);
        for (int p = 0; p < kCodeLength; ++p)
            form.Shape5DragDrop(pegTagged(row, 11 + p), paletteHolding(form, guess[p]));
        if (!form.Button1->isEnabled())
            fail("the check button stayed off with a full row");
        form.Button1->click();
    }
    now = start.addSecs(kElapsedSeconds);
    steadyMs = startMs + kElapsedSeconds * 1000;
    form.Timer1Timer();
    form.Timer1->stop();
    game.MostrarCombinacion();

    if (game.tirada != 4 || form.Button1->isEnabled())
        fail("the game did not reach row 4 with the check button off");
    if (form.Label3->text() != kElapsedText)
        fail("the clock does not read 0:01:02; run with LC_ALL=es_ES.UTF-8");
}

// ---------------------------------------------------------------------------------------------
// Drawing helpers

// Text in the window's Tahoma. Wine's Tahoma Bold draws these small sizes thin and widely
// spaced, so emphasis is the regular face thickened by an outline of its own colour instead.
struct Face {
    int pixels;
    bool heavy = false;

    static constexpr qreal kStroke = 0.6;

    QFont font() const
    {
        QFont f(QApplication::font().family());
        f.setPixelSize(pixels);
        return f;
    }
    QFontMetricsF metrics() const { return QFontMetricsF(font()); }
    qreal width(const QString &text) const
    {
        return metrics().horizontalAdvance(text) + (heavy ? kStroke : 0);
    }
    void draw(QPainter &p, QPointF baseline, const QString &text, const QColor &colour) const
    {
        if (!heavy) {
            p.setFont(font());
            p.setPen(colour);
            p.drawText(baseline, text);
            return;
        }
        QPainterPath path;
        path.addText(baseline + QPointF(kStroke / 2, 0), font(), text);
        p.save();
        p.setPen(QPen(colour, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(colour);
        p.drawPath(path);
        p.restore();
    }
};

const Face kCalloutFace{12, true};

void drawArrow(QPainter &p, QPointF from, QPointF to)
{
    const QPointF d = to - from;
    const qreal length = std::hypot(d.x(), d.y());
    const QPointF unit = d / length;
    const QPointF normal(-unit.y(), unit.x());
    const qreal head = 8, half = 3.5;
    const QPointF base = to - unit * head;
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(from, base + unit);
    QPainterPath tip;
    tip.moveTo(to);
    tip.lineTo(base + normal * half);
    tip.lineTo(base - normal * half);
    tip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(tip);
}

// Blue explanation lines hanging from `at`: their top-left, top-right or top-centre as aligned.
// Returns their bounding box.
QRectF drawCallout(QPainter &p, QPointF at, const QStringList &lines,
                   Qt::Alignment align = Qt::AlignLeft)
{
    const QFontMetricsF fm = kCalloutFace.metrics();
    qreal width = 0;
    for (const QString &line : lines)
        width = std::max(width, kCalloutFace.width(line));
    const qreal left = align & Qt::AlignRight     ? at.x() - width
                       : align & Qt::AlignHCenter ? at.x() - width / 2
                                                  : at.x();
    qreal y = at.y();
    for (const QString &line : lines) {
        const qreal spare = width - kCalloutFace.width(line);
        const qreal x = align & Qt::AlignRight     ? left + spare
                        : align & Qt::AlignHCenter ? left + spare / 2
                                                   : left;
        kCalloutFace.draw(p, QPointF(x, y + fm.ascent()), line, kCallout);
        y += fm.lineSpacing() + 1;
    }
    return QRectF(left, at.y(), width, y - at.y());
}

void drawNoteBox(QPainter &p, const QRect &box)
{
    p.setPen(QPen(kFrame, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
}

// Running text with emphasised words and framed phrases, wrapped at blanks.
struct Run {
    QString text;
    bool heavy = false;
    bool framed = false;
    bool glued = false; // follows the previous run without a blank
};
using Paragraph = std::vector<Run>;

struct Flow {
    QPainter &p;
    QRectF box;
    int pixels;
    qreal lineHeight;

    // Draws the paragraphs from the top of the box and returns the y below the last line.
    qreal draw(const std::vector<Paragraph> &paragraphs)
    {
        qreal top = box.top();
        for (const Paragraph &para : paragraphs)
            top = drawParagraph(para, top);
        return top;
    }

private:
    qreal drawParagraph(const Paragraph &para, qreal top)
    {
        qreal x = box.left();
        qreal lineTop = top;
        bool lineStart = true;
        for (const Run &run : para) {
            const Face face{pixels, run.heavy};
            const QFontMetricsF fm = face.metrics();
            const qreal blank = fm.horizontalAdvance(QLatin1Char(' '));
            QRectF frame;
            const QStringList words = run.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (qsizetype i = 0; i < words.size(); ++i) {
                const qreal w = face.width(words[i]);
                const bool gluedHere = i == 0 && run.glued;
                qreal at = lineStart || gluedHere ? x : x + blank;
                if (!lineStart && !gluedHere && at + w > box.right()) {
                    if (run.framed && !frame.isNull())
                        drawFrame(frame);
                    frame = QRectF();
                    lineTop += lineHeight;
                    at = box.left();
                }
                const qreal baseline = lineTop + (lineHeight - fm.height()) / 2 + fm.ascent();
                face.draw(p, QPointF(at, std::round(baseline)), words[i], Qt::black);
                if (run.framed)
                    frame = frame.united(QRectF(at, lineTop, w, lineHeight));
                x = at + w;
                lineStart = false;
            }
            if (run.framed && !frame.isNull()) {
                drawFrame(frame);
                x += 3; // what follows clears the frame
            }
        }
        return lineTop + lineHeight;
    }

    void drawFrame(const QRectF &r)
    {
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(kPink, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(QPoint(int(std::floor(r.left())) - 2, int(std::floor(r.top()))),
                         QPoint(int(std::ceil(r.right())) + 1, int(std::ceil(r.bottom())))));
        p.restore();
    }
};

// A classic title bar: a blue gradient, the icon, the title and three raised boxes.
void drawCaptionBar(QPainter &p, const QRect &bar)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient shade(bar.topLeft(), bar.topRight());
    shade.setColorAt(0, QColor(10, 36, 106));
    shade.setColorAt(1, QColor(166, 202, 240));
    p.fillRect(bar, shade);

    const QImage icon = QImage(QStringLiteral(":/icon/cromadix.png"))
                            .scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int middle = bar.top() + bar.height() / 2;
    p.drawImage(QPoint(bar.left() + 4, middle - 8), icon);
    const Face title{12, true};
    const QFontMetricsF fm = title.metrics();
    title.draw(p, QPointF(bar.left() + 25, std::round(middle - fm.height() / 2 + fm.ascent())),
               QStringLiteral("Cromadix"), Qt::white);

    const QSize boxSize(16, 14);
    const QColor face(212, 208, 200), dark(128, 128, 128), light(255, 255, 255);
    for (int i = 0; i < 3; ++i) {
        // Close, maximise and minimise from the right, with a gap before close.
        const int right = bar.right() - 2 - i * boxSize.width() - (i > 0 ? 2 : 0);
        const QRect box(QPoint(right - boxSize.width() + 1, middle - boxSize.height() / 2),
                        boxSize);
        p.fillRect(box, face);
        p.setPen(light);
        p.drawLine(box.topLeft(), box.topRight() - QPoint(1, 0));
        p.drawLine(box.topLeft(), box.bottomLeft() - QPoint(0, 1));
        p.setPen(Qt::black);
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());
        p.setPen(dark);
        p.drawLine(box.bottomLeft() + QPoint(1, -1), box.bottomRight() - QPoint(1, 1));
        p.drawLine(box.topRight() + QPoint(-1, 1), box.bottomRight() - QPoint(1, 1));

        const QRect glyph = box.adjusted(4, 3, -5, -4);
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        switch (i) {
        case 0: // close: an X two pixels thick
            for (int t = 0; t < 2; ++t) {
                p.drawLine(glyph.topLeft() + QPoint(t, 0), glyph.bottomRight() - QPoint(1 - t, 0));
                p.drawLine(glyph.topRight() - QPoint(1 - t, 0), glyph.bottomLeft() + QPoint(t, 0));
            }
            break;
        case 1: // maximise: a frame with a thick top
            p.drawRect(glyph.adjusted(0, 0, -1, -1));
            p.drawLine(glyph.topLeft() + QPoint(0, 1), glyph.topRight() + QPoint(-1, 1));
            break;
        default: // minimise: a bar at the bottom
            p.fillRect(QRect(glyph.left(), glyph.bottom() - 1, 6, 2), Qt::black);
            break;
        }
    }
    p.setPen(QColor(64, 64, 64));
    p.drawLine(bar.bottomLeft(), bar.bottomRight());
    p.restore();
}

// ---------------------------------------------------------------------------------------------
// The picture

struct Grab {
    QImage image;
    const QWidget *window;

    // The part of the grab a widget covers.
    QImage part(const QWidget *w) const
    {
        return image.copy(QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
    }
};

QImage compose(const Grab &grab, TForm1 &form)
{
    QImage picture(kPictureSize, QImage::Format_RGB32);
    picture.fill(kBackground);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    drawCaptionBar(p, QRect(0, 0, kPictureSize.width(), 22));

    // How many tries there are, in the pink the game's messages stand out in.
    const QRect tries(60, 39, 528, 22);
    drawNoteBox(p, tries);
    {
        const Face face{13, true};
        const QString text =
            QStringLiteral("Tiene  12 oportunidades de averiguar la combinación secreta");
        const QFontMetricsF fm = face.metrics();
        face.draw(
            p,
            QPointF(tries.left() + (tries.width() - face.width(text)) / 2,
                    std::round(tries.top() + (tries.height() - fm.height()) / 2 + fm.ascent())),
            text, kPink);
    }

    // The secret row, its heading and the clock.
    const QPoint secretAt(404, 86);
    p.drawImage(QPoint(422, 68), grab.part(form.Label1));
    p.drawImage(secretAt, grab.part(form.Panel15));
    const QImage clock = grab.part(form.Label3);
    const QPoint clockAt(422, 134);
    p.drawImage(clockAt, clock);

    const QRectF hidden = drawCallout(p, QPointF(14, 80),
                                      {QStringLiteral("Durante el juego los colores"),
                                       QStringLiteral("de la combinación secreta estan ocultos")});
    drawArrow(p, QPointF(hidden.right() + 8, hidden.bottom() - 6),
              QPointF(secretAt.x() - 3, secretAt.y() + 22));

    const QRectF duration = drawCallout(p, QPointF(clockAt.x() - 190, clockAt.y() - 1),
                                        {QStringLiteral("Duración de la partida")});
    drawArrow(p, QPointF(duration.right() + 8, clockAt.y() + clock.height() / 2.0),
              QPointF(clockAt.x() - 4, clockAt.y() + clock.height() / 2.0));

    // The rules.
    const QRect rules(27, 158, 564, 142);
    drawNoteBox(p, rules);
    Flow flow{p, QRectF(rules).adjusted(7, 3, -6, -3), 11, 13.0};
    const qreal rulesEnd = flow.draw({
        {{QStringLiteral(
            "El juego consiste en adivinar la combinación secreta arrastrando fichas de colores "
            "desde el panel de selección hasta el panel activo. Después se pulsa el botón de "
            "comprobación, que muestra las pistas en el panel de pistas. Cada panel de pistas "
            "corresponde al panel activo de su izquierda. Las pistas son fichas de tres "
            "colores:")}},
        {{QStringLiteral("Verde:"), true},
         {QStringLiteral("Hay una ficha del color correcto y en la posición correcta en el panel "
                         "activo.")}},
        {{QStringLiteral("Negra:"), true},
         {QStringLiteral("hay una ficha del color correcto pero en una posición incorrecta en el "
                         "panel activo.")}},
        {{QStringLiteral("Blanca:"), true},
         {QStringLiteral("La ficha no tiene ni el color ni la posicion correcta.")}},
        {{QStringLiteral("IMPORTANTE:"), true},
         {QStringLiteral("las pistas no dicen la posición ni el color de las fichas acertadas o "
                         "falladas,")},
         {QStringLiteral("solamente la cantidad"), false, true},
         {QStringLiteral("."), false, false, true}},
        {{QStringLiteral("Ejemplo:"), true},
         {QStringLiteral(
             "en la fila 3 del tablero de abajo hay una pista verde por la ficha fucsia, que "
             "tiene el color correcto en la posición correcta; dos negras por la ficha negra y "
             "la verde, que tienen el color correcto en una posición incorrecta; y una blanca "
             "por la amarilla, cuyo color no está en la combinación.")}},
    });
    // A longer text or a larger face would spill out of the box: stop rather than draw it.
    if (rulesEnd > rules.bottom() - 1)
        fail("the rules run past their box");

    // The board cut down to its first four rows, each with its key row to its right; the key
    // column stands empty beside row 4 until that row is checked, as in the window.
    const QPoint boardAt(8, 338);
    const int keyColumnX = boardAt.x() + (form.Panel16->x() - form.Panel1->x());
    for (int n = 1; n <= 4; ++n) {
        const int y = boardAt.y() + (4 - n) * 40;
        const TPanel &row = rowTagged(*form.Panel1, n);
        p.drawImage(QPoint(boardAt.x(), y), grab.part(&row));
        const TPanel &keys = rowTagged(*form.Panel16, n);
        const QRect keysAt =
            keys.isVisible()
                ? QRect(keys.mapTo(&form, QPoint(0, 0)), keys.size())
                : QRect(QPoint(form.Panel16->x(), row.mapTo(&form, QPoint(0, 0)).y()), keys.size());
        p.drawImage(QPoint(keyColumnX, y), grab.image.copy(keysAt));
    }
    const int boardBottom = boardAt.y() + 4 * 40;

    const QPoint paletteAt(8, boardBottom + 14);
    p.drawImage(paletteAt, grab.part(form.Panel14));

    const qreal noteTop = 308;
    const QRectF active = drawCallout(p, QPointF(8, noteTop), {QStringLiteral("Panel activo")});
    drawArrow(p, QPointF(active.left() + 24, active.bottom() + 1),
              QPointF(active.left() + 24, boardAt.y() + 8));

    // Down the gap between the rows and their key rows, to the palette.
    const qreal gapX = boardAt.x() + form.Panel1->width() +
                       (keyColumnX - boardAt.x() - form.Panel1->width()) / 2.0;
    const QRectF selection = drawCallout(p, QPointF(active.right() + 16, noteTop),
                                         {QStringLiteral("Panel de selección")});
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(QPointF(selection.right() - 8, selection.bottom() + 1),
               QPointF(gapX, boardAt.y() - 4));
    drawArrow(p, QPointF(gapX, boardAt.y() - 4), QPointF(gapX, paletteAt.y() + 2));

    const QRectF keysNote = drawCallout(p, QPointF(selection.right() + 22, noteTop),
                                        {QStringLiteral("Panel de pistas")});
    const qreal keysX = std::max(keysNote.center().x(), keyColumnX + 60.0);
    drawArrow(p, QPointF(keysX, keysNote.bottom() + 1), QPointF(keysX, boardAt.y() + 40 + 6));

    // The buttons on the right.
    const QPoint helpAt(371, 346);
    p.drawImage(helpAt, grab.part(form.Button5));
    const QRectF helpNote = drawCallout(p, QPointF(helpAt.x() + 108, noteTop),
                                        {QStringLiteral("Muestra esta ayuda")}, Qt::AlignHCenter);
    drawArrow(p, QPointF(helpAt.x() + 108, helpNote.bottom() + 1),
              QPointF(helpAt.x() + 108, helpAt.y() - 1));

    const QPoint checkAt(371, boardBottom + 6);
    const QPoint restartAt(496, boardBottom + 6);
    p.drawImage(checkAt, grab.part(form.Button1));
    p.drawImage(restartAt, grab.part(form.Button2));

    const QRectF restartNote = drawCallout(
        p, QPointF(600, 404),
        {QStringLiteral("Reinicia el juego con otra"), QStringLiteral("combinación secreta.")},
        Qt::AlignRight);
    drawArrow(p, QPointF(restartAt.x() + 60, restartNote.bottom() + 1),
              QPointF(restartAt.x() + 60, restartAt.y() - 1));
    const QRectF checkNote = drawCallout(p, QPointF(checkAt.x() - 6, checkAt.y() - 30),
                                         {QStringLiteral("Botón de comprobación")});
    drawArrow(p, QPointF(checkAt.x() + 50, checkNote.bottom() + 1),
              QPointF(checkAt.x() + 50, checkAt.y() - 1));

    // What happens after a win.
    const QRect won(8, 583, 592, 38);
    drawNoteBox(p, won);
    Flow wonFlow{p, QRectF(won).adjusted(8, 3, -8, -3), 12, 15.0};
    wonFlow.draw({{{QStringLiteral(
        "Si acierta la combinacion saldrá un mensaje de felicitación informandole de las tiradas "
        "que ha realizado, y mostrará un botón para guardar una foto de la partida y otro para "
        "abrir la carpeta de fotos.")}}});

    p.end();
    return picture.convertToFormat(QImage::Format_RGB888);
}

} // namespace
} // namespace cromadix

int main(int argc, char *argv[])
{
    using namespace cromadix;
    QApplication app(argc, argv);
    prepareApplication(app);
    // Without Wine's Tahoma the window falls back to another face, and so would the picture.
    if (QFontInfo(QApplication::font()).family() != QLatin1String("Tahoma"))
        fail("Tahoma is not installed (/usr/share/wine/fonts)");

    const QStringList args = QApplication::arguments();
    if (args.size() != 2 && !(args.size() == 4 && args[2] == QLatin1String("--grab"))) {
        std::fprintf(stderr, "usage: compose_help OUTPUT.png [--grab FILE]\n");
        return 2;
    }

    QTemporaryDir photos;
    NoFolders folders;
    NoUrls urls;
    WindowOptions options;
    options.seed = 1;
    options.photosParent = photos.path();
    options.folderOpener = &folders;
    options.urlOpener = &urls;

    // The clock shows the time played by the steady count; both clocks are ours, so the picture
    // never depends on when it is composed.
    QDateTime now(QDate(2024, 3, 1), QTime(10, 0, 0));
    qint64 steadyMs = 0;
    TForm1 form(options);
    form.clock().now = [&now] { return now; };
    form.clock().steady = [&steadyMs] { return steadyMs; };
    form.messageBox = [](const QString &) { fail("the position ended the game"); };
    form.show();
    QApplication::processEvents();

    playPosition(form, now, steadyMs);

    // The window's background turns the picture's grey, so labels and button corners cut out
    // of the grab sit on the picture without a patch of another colour around them.
    {
        QPalette pal = form.palette();
        pal.setColor(QPalette::Window, kBackground);
        form.setPalette(pal);
    }
    // Blank key pegs only; the panels keep the window's own colours.
    for (int n = 1; n <= 4; ++n) {
        TPanel &keys = rowTagged(*form.Panel16, n);
        for (int k = 1; k <= kCodeLength; ++k) {
            TShape &peg = pegTagged(keys, k);
            if (peg.color() == clBtnFace) {
                QPalette pal = peg.palette();
                pal.setColor(QPalette::Button, kBlankKey);
                peg.setPalette(pal);
            }
        }
    }
    QApplication::processEvents();

    const Grab grab{form.grab().toImage(), &form};
    if (args.size() == 4 && !grab.image.save(args[3]))
        fail("could not write the grab");

    const QImage picture = compose(grab, form);
    if (!picture.save(args[1], "PNG"))
        fail("could not write the picture");
    return 0;
}
