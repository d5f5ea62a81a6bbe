// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Layout.h"
#include "PegColour.h"
#include "ReferencePositions.h"
#include "WindowFixture.h"

#include "BoardMenu.h"
#include "PegSymbols.h"
#include "PlayerSettings.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QSettings>
#include <QTranslator>

#include <memory>

using namespace cromadix;
using cromadix::test::Window;

namespace
{

// Renders the game window and its pegs off the test's own event flow and checks the result pixel
// by pixel: against stored PNG pictures, against a picture taken earlier in the same test, or by
// counting inked pixels of symbols drawn alone. The comparison helpers come first and return a
// text or a number, which the slots turn into a verdict. The remaining tests switch the peg
// symbols by menu, key or settings file and follow that one choice through pegs, drag cursors,
// menu and disk. The settings file is the state that outlives a window, so it is removed before a
// test begins.
const QString kReferenceDir = QStringLiteral(CROMADIX_REFERENCE_DIR);

// The first pixel where two pictures differ outside the ignored rectangles; empty when none.
QString firstDifference(const QImage &a, const QImage &b, const QList<QRect> &ignored = {})
{
    // Sizes come first because the loops below use a's bounds to read b. A reference that failed
    // to load is 0x0, so it is reported here as a size difference instead of passing as equal.
    if (a.size() != b.size())
        return QStringLiteral("sizes differ: %1x%2 and %3x%4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    // Goes row by row from the top, so the pixel reported is the topmost one, and the leftmost
    // within its row. The ignored rectangles are searched just for pixels that differ, which keeps
    // the common case cheap. Colours are printed without alpha as six hex digits: pure blue reads
    // 0000ff.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) &&
                std::none_of(ignored.begin(), ignored.end(),
                             [&](const QRect &r) { return r.contains(x, y); }))
                return QStringLiteral("pixel %1,%2 is #%3, the reference has #%4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(b.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    return {};
}

// A missing or unreadable file gives a null image, and converting it leaves it null, so callers
// must check isNull or let the size comparison catch it. RGB32 leaves no alpha that could differ.
QImage reference(const char *name)
{
    QImage image(kReferenceDir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    return image.convertToFormat(QImage::Format_RGB32);
}

// Keeps a picture that failed beside the test, to be looked at.
void keep(const QImage &image, const QString &name)
{
    // The format follows from the suffix: a failure in "won" writes won-seen.png into the working
    // directory, over the one from an earlier run.
    image.save(QDir::current().filePath(name + QStringLiteral("-seen.png")));
}

// The pixels a symbol inks, drawn alone in a peg's circle of the given diameter.
QImage symbolMask(PegSymbol symbol, int diameter)
{
    // Starts fully transparent, so that afterwards alpha alone tells ink from background.
    QImage image(diameter, diameter, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Half a pixel is left on each side: at diameter 33 the circle runs from 0.5 to 32.5, centred
    // on 16.5, the middle of the image.
    drawPegSymbol(p, symbol, QRectF(0.5, 0.5, diameter - 1, diameter - 1), Qt::black);
    p.end();
    return image;
}

// A pixel counts from half coverage up (alpha 128 of 255), so the faint fringe of antialiased
// edges does not inflate the number.
int inked(const QImage &mask)
{
    int n = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            n += qAlpha(mask.pixel(x, y)) >= 128;
    return n;
}

// Pixels inked in one mask and not the other.
int apart(const QImage &a, const QImage &b)
{
    // Both masks must have the same size, since a's bounds are used to read b. The threshold is
    // the one in inked(), so the two counts can be compared: shapes of 50 and 60 pixels with no
    // overlap are 110 apart.
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += (qAlpha(a.pixel(x, y)) >= 128) != (qAlpha(b.pixel(x, y)) >= 128);
    return n;
}

// The peg as the window shows it.
QImage pegPicture(TShape *peg)
{
    // One fixed format matters because QImage's == can call pictures of different formats unequal
    // even when they look the same.
    return peg->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The search is recursive, so pegs inside panels are found too, and so are hidden ones; a caller
// that needs what is on screen has to filter.
QList<TShape *> allPegs(Window &w)
{
    return w.form->findChildren<TShape *>();
}

const QString kSymbolsKey = QStringLiteral("pegs/showSymbols");

} // namespace

// Qt Test finds the private slots through the metaobject, runs initTestCase once at the start, and
// runs init before each test function and each of its data rows. A slot ending in _data supplies
// the rows for its namesake. Without init, symbols switched on by one test would be read from the
// settings by the next window and spoil its pictures.
class LookTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Every test starts from a player who never chose.
    void init() { QFile::remove(PlayerSettings::fileName()); }
    void windowAsTheReferencePictures_data();
    void windowAsTheReferencePictures();
    void englishStartAsItsReference();
    void symbolsDifferInShape_data();
    void symbolsDifferInShape();
    void symbolsInkBlackOrWhiteByContrast_data();
    void symbolsInkBlackOrWhiteByContrast();
    void symbolsOnEveryColouredPegAndNowhereElse();
    void symbolsGoAwayWithoutATrace();
    void dragCursorsCarryTheSymbolOnlyWhenShown();
    void contextMenuOnTheBackgroundSwitchesSymbols();
    void keySSwitchesSymbolsButNotInTheNameBox();
    void choiceIsRememberedForTheNextRun();
    void choiceThatCannotBeSavedIsReportedAndKept();
};

// A failure or skip here keeps all the other tests from running, including those that compare no
// pictures. The pixel ratio can be asked just of a real window, hence the short-lived one.
void LookTest::initTestCase()
{
    // The pictures were drawn with Wine's Tahoma at one pixel a point; elsewhere they cannot match.
    if (QFontInfo(QApplication::font()).family() != QLatin1String("Tahoma"))
        QFAIL("Tahoma is not installed (scripts/setup.sh installs fonts-wine)");
    Window w;
    if (w.form->devicePixelRatio() != 1)
        QSKIP("the reference pictures are drawn at 1x");
}

// The rows carry an index, a plain int, so the position type need not be registered with Qt's
// metatypes. The position's name labels the row and later names its PNG.
void LookTest::windowAsTheReferencePictures_data()
{
    QTest::addColumn<int>("position");
    for (int i = 0; i < test::referencePositions().size(); ++i)
        QTest::newRow(test::referencePositions()[i].name) << i;
}

// The start window of the English translation, drawn by write-reference.sh --language en.
void LookTest::englishStartAsItsReference()
{
    // The translators must be installed before the window is built, so that its texts are looked
    // up in English. The pointers own them, and destroying a QTranslator takes it out of the
    // application, so later tests are back in Spanish. Being declared first, they outlive the
    // window.
    const Translators installed = prepareLanguage(*qApp, QStringLiteral("en"));
    const std::unique_ptr<QTranslator> qt(installed.qt), game(installed.game);
    QVERIFY(game);
    Window w;
    const QImage seen = test::grabPosition(w, test::referencePositions().front());
    const QImage expected = reference("start_en");
    // A missing picture becomes a difference as well, so that what was seen is still kept and can
    // be looked at.
    const QString difference = expected.isNull() ? QStringLiteral("no reference start_en.png")
                                                 : firstDifference(seen, expected);
    if (!difference.isEmpty())
        keep(seen, QStringLiteral("start_en"));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void LookTest::windowAsTheReferencePictures()
{
    QFETCH(int, position);
    const test::ReferencePosition &p = test::referencePositions()[position];
    Window w;
    const QImage seen = test::grabPosition(w, p);
    const QImage expected = reference(p.name);
    QVERIFY2(!expected.isNull(), p.name);
    // The win's message starts with its date, written in the locale's formats, which are no part
    // of the look.
    const QList<QRect> ignored = QLatin1String(p.name) == QLatin1String("won")
                                     ? QList<QRect>{layout::kLabel2}
                                     : QList<QRect>{};
    const QString difference = firstDifference(seen, expected, ignored);
    // Has to come before the check, because a failing QVERIFY2 returns from the function at once.
    if (!difference.isEmpty())
        keep(seen, QLatin1String(p.name));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void LookTest::symbolsDifferInShape_data()
{
    QTest::addColumn<int>("diameter");
    QTest::newRow("hole, 33 px") << 33;
    QTest::newRow("palette peg, 32 px") << 32;
    QTest::newRow("key peg, 25 px") << 25;
    QTest::newRow("hole at twice the density, 66 px") << 66;
}

void LookTest::symbolsDifferInShape()
{
    QFETCH(int, diameter);
    QList<PegSymbol> symbols;
    // The palette's symbols go in first and the two key symbols last; the indices in the failure
    // messages below follow this order.
    for (TColor c : kPalette)
        symbols << paletteSymbol(c);
    symbols << keySymbol(clGreen) << keySymbol(clBlack);
    // The set drops duplicates, so two colours sharing a symbol would make it 9. A palette of
    // another size changes the number too.
    QCOMPARE(QSet<PegSymbol>(symbols.begin(), symbols.end()).size(), 10);
    // Silver is the colour of an unfilled hole, and button face is no key mark: neither may get a
    // symbol.
    QCOMPARE(paletteSymbol(clSilver), PegSymbol::None);
    QCOMPARE(keySymbol(clBtnFace), PegSymbol::None);

    QList<QImage> masks;
    for (PegSymbol s : symbols)
        masks << symbolMask(s, diameter);
    // The area is that of the whole square, not of the circle. At 33 px it is 1089, so a symbol
    // must ink between 44 pixels (a twenty-fifth) and 363 (a third). Multiplying instead of
    // dividing keeps integer rounding out of the limits.
    const int area = diameter * diameter;
    for (int i = 0; i < masks.size(); ++i) {
        const int own = inked(masks[i]);
        // Large enough to read, leaving the colour a wide ring around it.
        QVERIFY2(own * 25 >= area, qPrintable(QStringLiteral("symbol %1 inks %2").arg(i).arg(own)));
        QVERIFY2(own * 3 <= area, qPrintable(QStringLiteral("symbol %1 inks %2").arg(i).arg(own)));
        // With j below i a pair is compared once and no mask meets itself.
        for (int j = 0; j < i; ++j) {
            const int between = apart(masks[i], masks[j]);
            // The difference must reach a quarter of the smaller symbol: with 100 and 80 inked
            // pixels, at least 20 must differ. This catches symbols that are distinct values but
            // look nearly alike when drawn.
            QVERIFY2(between * 4 >= std::min(own, inked(masks[j])),
                     qPrintable(QStringLiteral("symbols %1 and %2 differ in %3 pixels only")
                                    .arg(j)
                                    .arg(i)
                                    .arg(between)));
        }
    }
}

void LookTest::symbolsInkBlackOrWhiteByContrast_data()
{
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("ink");
    const QColor black(Qt::black), white(Qt::white);
    // The game's own colours, so that a colour changed there is judged here as it now is.
    const auto colour = [](TColor c) { return QColor(redOf(c), greenOf(c), blueOf(c)); };
    // The expected inks are written out by hand instead of computed, so that symbolInk is held
    // against a fixed answer and not against a copy of its own rule.
    QTest::newRow("red") << colour(clRed) << white;
    QTest::newRow("lime") << colour(clLime) << black;
    QTest::newRow("blue") << colour(clBlue) << white;
    QTest::newRow("fuchsia") << colour(clFuchsia) << white;
    QTest::newRow("yellow") << colour(clYellow) << black;
    QTest::newRow("orange") << colour(clOrange) << black;
    QTest::newRow("brown") << colour(clBrown) << white;
    QTest::newRow("black") << colour(clBlack) << white;
    QTest::newRow("green key") << colour(clGreen) << white;
}

void LookTest::symbolsInkBlackOrWhiteByContrast()
{
    QFETCH(QColor, fill);
    QFETCH(QColor, ink);
    QCOMPARE(symbolInk(fill), ink);
}

void LookTest::symbolsOnEveryColouredPegAndNowhereElse()
{
    Window w;
    test::grabPosition(w, test::referencePositions()[1]); // lost: every kind of peg coloured
    // Keyed by the peg itself, which works because the same window, and so the same widgets, is
    // photographed before and after the switch.
    QHash<TShape *, QImage> plain;
    for (TShape *peg : allPegs(w))
        plain[peg] = pegPicture(peg);
    test::chooseSymbols(*w.form, true);
    QVERIFY(w.view().symbolsShown());
    int marked = 0;
    for (TShape *peg : allPegs(w)) {
        const QImage now = pegPicture(peg);
        // Key pegs need their own rule, as just green and black count as marks there; the other
        // pegs are judged by whether their palette colour has a symbol.
        const bool coloured = peg->role() == TShape::Role::Key
                                  ? peg->colour() == clGreen || peg->colour() == clBlack
                                  : paletteSymbol(peg->colour()) != PegSymbol::None;
        // The flag is set on uncoloured pegs too; what they lack is something to draw, which the
        // next check sees in the picture.
        QCOMPARE(peg->symbolShown(), true);
        // Works in both directions: a coloured peg must have changed and an uncoloured one must
        // not.
        QVERIFY2((now != plain[peg]) == coloured, qPrintable(peg->objectName()));
        marked += coloured;
        // The symbol stays inside the circle: the corners of the box are untouched.
        QCOMPARE(now.pixel(0, 0), plain[peg].pixel(0, 0));
    }
    // Guards against a position with few coloured pegs, where the loop above would pass while
    // proving little.
    QVERIFY(marked > 60);
}

void LookTest::symbolsGoAwayWithoutATrace()
{
    Window w;
    const test::ReferencePosition &lost = test::referencePositions()[1];
    const QImage before = test::grabPosition(w, lost);
    // Establishes that the window matched before the switch, so a later mismatch comes from the
    // symbols. Comparing with an empty string makes a failure print the first differing pixel.
    QCOMPARE(firstDifference(before, reference(lost.name)), QString());
    test::chooseSymbols(*w.form, true);
    const QImage with = w.form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Only the pegs change.
    QList<QRect> pegs;
    // The rectangles are moved into the window's coordinates, those of the grabbed picture; at
    // pixel ratio 1, which initTestCase insists on, they are pixels as well. Hidden pegs are left
    // out, since their rectangles would excuse changes in places where no peg is seen.
    for (TShape *peg : allPegs(w))
        if (peg->isVisible())
            pegs << QRect(peg->mapTo(w.form.get(), QPoint()), peg->size());
    // Without this the next comparison would also pass if the switch had done nothing.
    QVERIFY(with != before);
    QCOMPARE(firstDifference(with, before, pegs), QString());
    test::chooseSymbols(*w.form, false);
    const QImage after = w.form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(firstDifference(after, reference(lost.name)), QString());
}

void LookTest::dragCursorsCarryTheSymbolOnlyWhenShown()
{
    Window w;
    // Asks the window for its cursor at each call, so the same lambda sees the pictures before and
    // after a switch.
    auto picture = [&](int i) { return w.view().drag().cursorAt(i).pixmap().toImage(); };
    auto plain = [](int i) {
        return QImage(QStringLiteral(":/cursors/c%1.png").arg(i))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    for (int i = 1; i <= kPaletteSize; ++i)
        QCOMPARE(picture(i).convertToFormat(QImage::Format_ARGB32_Premultiplied), plain(i));

    test::chooseSymbols(*w.form, true);
    QList<QImage> discs;
    for (int i = 1; i <= kPaletteSize; ++i) {
        const QImage with = picture(i).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(w.view().drag().cursorAt(i).hotSpot(), QPoint(0, 0));
        // Equal sizes are needed for the fixed crops that follow to mean the same area in both
        // pictures.
        QCOMPARE(with.size(), plain(i).size());
        // The pointer triangle and the transparent gap are as they were; the disc carries ink.
        QCOMPARE(with.copy(0, 0, 11, 3), plain(i).copy(0, 0, 11, 3));
        // The crop covers x 3 to 26 and y 3 to 27, the part of the cursor that holds the disc.
        const QImage disc = with.copy(3, 3, 24, 25);
        // The fill is sampled from the plain cursor, where no symbol can cover it: (4,15) is
        // column 1 and row 12 of the crop, at the disc's left edge, halfway down.
        const QColor ink = symbolInk(plain(i).pixelColor(4, 15));
        int inkedPixels = 0;
        for (int y = 0; y < disc.height(); ++y)
            for (int x = 0; x < disc.width(); ++x)
                inkedPixels += disc.pixelColor(x, y) == ink;
        // Pixels must equal the ink exactly, so blended edges do not count towards the 12.
        QVERIFY2(inkedPixels >= 12, qPrintable(QString::number(i)));
        discs << disc;
    }
    for (int i = 0; i < discs.size(); ++i)
        for (int j = 0; j < i; ++j)
            QVERIFY(discs[i] != discs[j]);

    test::chooseSymbols(*w.form, false);
    for (int i = 1; i <= kPaletteSize; ++i)
        QCOMPARE(picture(i).convertToFormat(QImage::Format_ARGB32_Premultiplied), plain(i));
}

void LookTest::contextMenuOnTheBackgroundSwitchesSymbols()
{
    Window w;
    QMenu &menu = test::boardMenu(*w.form).menu();
    // The symbols switch is expected as the first item; the other tests here reach it by that
    // place as well.
    QAction *symbols = menu.actions().first();
    QCOMPARE(symbols->text(), QStringLiteral("Mostrar símbolos en las fichas"));
    QVERIFY(symbols->isCheckable());
    QVERIFY(!symbols->isChecked());

    // Right clicks: on the window's background, a panel's and a label's, then on controls.
    const struct {
        QWidget *on;
        bool opens;
    } clicks[] = {{w.form.get(), true},      {w.ui().Panel1, true},   {w.row(1), true},
                  {w.ui().Panel14, true},    {w.ui().Label1, true},   {w.hole(1, 1), false},
                  {w.palettePeg(3), false},  {w.ui().Button2, false}, {w.ui().Edit1, false},
                  {w.named("Image1"), false}};
    for (const auto &c : clicks) {
        // All points are in window coordinates. (100,690) is a bare spot of the background; for
        // the others, 2 pixels in from the corner still lies in the widget's box, even if a round
        // peg paints nothing there.
        const QPoint at =
            c.on == w.form.get() ? QPoint(100, 690) : c.on->mapTo(w.form.get(), QPoint(2, 2));
        QVERIFY2(test::boardMenu(*w.form).opensOn(w.form->childAt(at)) == c.opens,
                 qPrintable(c.on->objectName()));
        if (c.on == w.ui().Edit1)
            continue; // the name box has its own menu
        // childAt returns null where no child lies, and the event then goes to the window itself,
        // as a real click would.
        QWidget *under = w.form->childAt(at) ? w.form->childAt(at) : w.form.get();
        // The event carries the point twice, in the receiver's own coordinates and in the
        // screen's.
        QContextMenuEvent event(QContextMenuEvent::Mouse, under->mapFrom(w.form.get(), at),
                                w.form->mapToGlobal(at));
        QApplication::sendEvent(under, &event);
        QVERIFY2(menu.isVisible() == c.opens, qPrintable(c.on->objectName()));
        // Hidden again so that the next visibility check speaks for its own click and not for this
        // one.
        menu.hide();
    }

    symbols->trigger();
    QVERIFY(w.view().symbolsShown());
    QVERIFY(symbols->isChecked());
    QVERIFY(w.hole(1, 1)->symbolShown() && w.palettePeg(1)->symbolShown());
    symbols->trigger();
    QVERIFY(!w.view().symbolsShown());
    QVERIFY(!w.palettePeg(1)->symbolShown());
}

void LookTest::keySSwitchesSymbolsButNotInTheNameBox()
{
    Window w;
    // Focus and shortcuts depend on the window being active, so the test waits for that before it
    // sends a key.
    w.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    w.ui().Panel14->setFocus();
    w.key(Qt::Key_S);
    QVERIFY(w.view().symbolsShown());
    QVERIFY(test::boardMenu(*w.form).menu().actions().first()->isChecked());
    // Shift makes no difference to the key, so this second press switches the symbols back off.
    w.key(Qt::Key_S, Qt::ShiftModifier);
    QVERIFY(!w.view().symbolsShown());
    // With Control it is no key of ours.
    w.key(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!w.view().symbolsShown());

    w.ui().Edit1->setFocus();
    // The box must end up with exactly what was typed, in both cases of the letter: an S taken as
    // a shortcut would be absent from it.
    QTest::keyClicks(w.ui().Edit1, QStringLiteral("Sasa"));
    QCOMPARE(w.ui().Edit1->text(), QStringLiteral("Sasa"));
    QVERIFY(!w.view().symbolsShown());
}

void LookTest::choiceIsRememberedForTheNextRun()
{
    // The platform's usual place: the configuration folder, Cromadix/Cromadix.conf.
    const QString file = PlayerSettings::fileName();
    QCOMPARE(file,
             qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Cromadix/Cromadix.conf"));
    QFile::remove(file);
    {
        // Each block stands for one run of the game: the window is gone at the closing brace, and
        // the next one has to learn the choice from the file.
        Window w;
        QVERIFY(!w.view().symbolsShown());
        test::chooseSymbols(*w.form, true);
    }
    // Reads the file through a fresh QSettings, so it is the saved value that is tested and not
    // the window's own state.
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(kSymbolsKey).toBool(), true);
    {
        Window w;
        QVERIFY(w.view().symbolsShown());
        QVERIFY(w.hole(1, 1)->symbolShown());
        QVERIFY(test::boardMenu(*w.form).menu().actions().first()->isChecked());
        QVERIFY(w.view().drag().cursorAt(1).pixmap().toImage() !=
                QImage(QStringLiteral(":/cursors/c1.png")));
        // Switches off through the menu, so that the next block proves that "off" is saved over an
        // earlier "on".
        test::boardMenu(*w.form).menu().actions().first()->trigger();
    }
    {
        Window w;
        QVERIFY(!w.view().symbolsShown());
        QVERIFY(!w.hole(1, 1)->symbolShown());
    }
    // Whatever a hand wrote into the file reads as off.
    QSettings(file, QSettings::IniFormat).setValue(kSymbolsKey, QStringLiteral("quizá"));
    // The temporary QSettings above is destroyed at the end of its statement, which writes the
    // file before this window reads it. QVariant's toBool gives true for a text like "quizá", so
    // reading it as off takes a stricter test than that.
    Window w;
    QVERIFY(!w.view().symbolsShown());
    QFile::remove(file);
}

void LookTest::choiceThatCannotBeSavedIsReportedAndKept()
{
    // A file where the settings' folder should be: nothing can be written there, even by root.
    const QString file = PlayerSettings::fileName();
    const QString folder = QFileInfo(file).path();
    // Also succeeds if the folder does not exist, so it does not matter whether an earlier test
    // created it.
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Window w;
    // The switch is triggered inside the helper, which reports the box that this opens.
    const test::SeenBox box = test::readBoxOpenedBy(
        [&] { test::boardMenu(*w.form).menu().actions().first()->trigger(); });
    QVERIFY(box.seen);
    QCOMPARE(box.icon, QMessageBox::Critical);
    const QString shown = box.text;
    QVERIFY2(shown.contains(QDir::toNativeSeparators(file)), qPrintable(shown));
    QVERIFY(shown.startsWith(QStringLiteral("No se ha podido guardar")));
    // The symbols are on for this run all the same.
    QVERIFY(w.view().symbolsShown());
    QVERIFY(w.hole(1, 1)->symbolShown());
    // Clears the path so that the settings folder can be created again. QFile::remove does not
    // delete a folder, so success also shows that the blocking file was still there.
    QVERIFY(QFile::remove(folder));
}

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included here; without it
// the metaobject would be undefined and the test would not link.
CROMADIX_WIDGET_TEST_MAIN(LookTest)
#include "tst_look.moc"
