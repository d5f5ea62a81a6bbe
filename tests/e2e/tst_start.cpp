// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game as it opens: where the window stands, what the board and the controls show, and
// the name box with its cue.
#include "Design.h"
#include "E2ETest.h"

#include <QFileInfo>

#include <functional>

using namespace cromadix::e2e;
using namespace cromadix::e2e::design;

namespace
{

// Counts the pixels of client that pass the test, with the right and bottom edges included, as
// QRect counts them. Callers compare the count with a small threshold instead of matching whole
// images, so the exact shape of the letters does not matter.
int countWhere(const Snapshot &shot, const QRect &client, const std::function<bool(QRgb)> &test)
{
    int n = 0;
    for (int y = client.top(); y <= client.bottom(); ++y)
        for (int x = client.left(); x <= client.right(); ++x)
            if (test(shot.at(QPoint(x, y))))
                ++n;
    return n;
}

bool isDark(QRgb c)
{
    // Each channel must be below 64, so the paler edge pixels of smoothed black text are not
    // counted.
    return qRed(c) < 0x40 && qGreen(c) < 0x40 && qBlue(c) < 0x40;
}

// The cue is drawn in a neutral grey, smoothed towards the white of the box.
bool isCueGrey(QRgb c)
{
    // The range leaves out both the white of the box and dark text: 0xA0 in all three channels
    // counts, 0xFF and 0x20 do not. No colour passes both this and isDark, so the cue and a typed
    // name are counted apart.
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) >= 0x80 && qRed(c) <= 0xD0;
}

// Where the name box shows its text, short of the clearing button on its right.
constexpr QRect kNameText{kNameBox.left() + 2, kNameBox.top() + 2, 140, kNameBox.height() - 4};
constexpr QPoint kClearButton{kNameBox.right() - 9, kNameBox.center().y()};

} // namespace

// Only the name box test acts on the game; the others read the window, or one picture of it, as it
// opens.
class StartTest : public E2ETest
{
    Q_OBJECT

public:
    StartTest() : E2ETest(QStringLiteral("start")) {}

private slots:
    void windowOpensWhereDesignedWithItsPhotosFolder();
    void boardOpensWithOnlyRowOneAndTheCodeHidden();
    void controlsAreDrawnAndThePhotoButtonIsNot();
    void nameBoxShowsItsCueUntilFocusedAndNamesTheWindow();
    void secretRowCaptionFitsItsDesignedBox();
};

void StartTest::windowOpensWhereDesignedWithItsPhotosFolder()
{
    QCOMPARE(h.x().windowName(h.mainWindow()), QStringLiteral("Cromadix"));
    // Place and size are compared together in screen coordinates, so a window of the right size in
    // the wrong place fails too.
    QCOMPARE(h.x().windowGeometry(h.mainWindow()), kScreenClient);
    QVERIFY2(QFileInfo(h.photosFolder()).isDir(), qPrintable(h.photosFolder()));
}

void StartTest::boardOpensWithOnlyRowOneAndTheCodeHidden()
{
    const Snapshot shot = h.lookAndKeep(QStringLiteral("opened"));
    // The checks below all read this one picture, so a null one stops the test before its pixels
    // are looked at.
    E2E_REQUIRE(!shot.isNull());
    QCOMPARE(expectOpenRow(shot, 1), QString());
    for (int n = 2; n <= kRows; ++n)
        QVERIFY2(!shot.rowShown(n), qPrintable(QStringLiteral("row %1 is shown").arg(n)));
    // Row 1 is included: it is open but not yet checked, so it has no key row to show.
    for (int n = 1; n <= kRows; ++n)
        QVERIFY2(!shot.keyRowShown(n), qPrintable(QStringLiteral("key row %1 is shown").arg(n)));
    QCOMPARE(expectFullPalette(shot), QString());
    QCOMPARE(describe(shot.secret()), describe(PegRow{kEmpty, kEmpty, kEmpty, kEmpty}));
    QCOMPARE(expectCheckButton(shot, false), QString());
    QVERIFY2(shot.plain(kClock), "the clock shows a time before the first check");
    QVERIFY2(shot.plain(kResult), "a result is shown before the game ends");
}

void StartTest::controlsAreDrawnAndThePhotoButtonIsNot()
{
    const Snapshot shot = h.lookAndKeep(QStringLiteral("opened"));
    E2E_REQUIRE(!shot.isNull());
    // Each control brings its own notion of ink: navy or dark pixels for text, and for the name
    // box and the picture whatever differs from the window's face.
    struct Control {
        const char *name;
        QRect area;
        std::function<bool(QRgb)> ink; // pixels that show the control is drawn
    };
    const auto navy = [](QRgb c) { return c == kNavy; };
    // The lambda holds shot by reference and the table keeps a copy of the lambda, so shot has to
    // outlive the table. Both last until the test ends.
    const auto notFace = [&](QRgb c) { return c != shot.face(); };
    const Control controls[] = {
        {"name box", kNameBox, notFace},
        {"\"Combinacion secreta\"", kLabel1, navy},
        {"\"Ayuda del juego\"", kHelpButton, isDark},
        {"\"Abrir carpeta de fotos\"", kFolderButton, isDark},
        {"\"Reiniciar\"", kRestartButton, isDark},
        {"\"Salir\"", kExitButton, isDark},
        {"donation text", kDonationText, navy},
        {"donation picture", kDonationPicture, notFace},
    };
    // Ten pixels are enough to tell a drawn control from a bare patch of window without tying the
    // test to a font.
    for (const Control &c : controls)
        QVERIFY2(countWhere(shot, c.area, c.ink) >= 10,
                 qPrintable(QStringLiteral("%1 is not drawn").arg(QLatin1String(c.name))));
    QVERIFY2(shot.plain(kPhotoButton), "\"Guardar foto de la partida\" is shown before a win");
}

// The steps build on each other. The cue needs a box that is both empty and without focus, so it
// is there at first, goes on the click, and is back only after the name is cleared and the focus
// has moved to the palette.
void StartTest::nameBoxShowsItsCueUntilFocusedAndNamesTheWindow()
{
    const auto cue = [](const Snapshot &shot) { return countWhere(shot, kNameText, isCueGrey); };
    const auto typed = [](const Snapshot &shot) { return countWhere(shot, kNameText, isDark); };
    E2E_REQUIRE(h.waitFor(QStringLiteral("cue shown"), [&](const Snapshot &shot) {
        return cue(shot) >= 10 && typed(shot) == 0 ? QString()
                                                   : QStringLiteral("no grey cue in the name box");
    }));

    E2E_REQUIRE(h.click(kNameText.center()));
    E2E_REQUIRE(h.waitFor(QStringLiteral("focused, cue gone"), [&](const Snapshot &shot) {
        return cue(shot) == 0 ? QString() : QStringLiteral("the cue stays in the focused box");
    }));

    E2E_REQUIRE(h.type(QStringLiteral("Ana")));
    E2E_REQUIRE(h.waitFor(QStringLiteral("name typed"), [&](const Snapshot &shot) {
        return typed(shot) >= 10 ? QString() : QStringLiteral("the typed name is not shown");
    }));
    // The title is waited for separately from the picture, since the two need not change at the
    // same instant.
    QTRY_COMPARE_WITH_TIMEOUT(h.x().windowName(h.mainWindow()), QStringLiteral("Cromadix   [Ana]"),
                              10000);

    E2E_REQUIRE(h.click(kClearButton));
    // Only the dark pixels are checked here: the box is empty again but has not lost the focus, so
    // the cue is not due yet.
    E2E_REQUIRE(h.waitFor(QStringLiteral("cleared"), [&](const Snapshot &shot) {
        return typed(shot) == 0 ? QString() : QStringLiteral("the name is still shown");
    }));
    QTRY_COMPARE_WITH_TIMEOUT(h.x().windowName(h.mainWindow()), QStringLiteral("Cromadix"), 10000);

    // The palette takes the focus when the pointer enters it, and the empty box shows its cue.
    E2E_REQUIRE(h.moveTo(paletteCentre(3)));
    E2E_REQUIRE(h.waitFor(QStringLiteral("focus left, cue back"), [&](const Snapshot &shot) {
        return cue(shot) >= 10 ? QString() : QStringLiteral("no cue in the empty unfocused box");
    }));
}

void StartTest::secretRowCaptionFitsItsDesignedBox()
{
    // The heading is sized to its text: its ink runs past the designed 134 px (Wine's Tahoma Bold
    // is a little wider) and ends with a clear column, so the final "a" is whole.
    const Snapshot shot = h.lookAndKeep(QStringLiteral("opened"));
    E2E_REQUIRE(!shot.isNull());
    // It stays -1 if no column has ink, and the first check below then fails.
    int rightmost = -1;
    // The scan covers 160 columns, more than the designed width, so a heading that runs too far is
    // measured and not cut short by the scan itself.
    for (int x = kLabel1.left(); x < kLabel1.left() + 160; ++x) {
        const QRect column(x, kLabel1.top(), 1, kLabel1.height());
        if (countWhere(shot, column, [&](QRgb c) { return c != shot.face(); }) > 0)
            rightmost = x;
    }
    // With a box 134 px wide, right() is left + 133, so the last ink must fall from left + 134 to
    // left + 139. Less means that the heading is cut at its designed width, more that it has grown
    // too wide.
    QVERIFY2(rightmost > kLabel1.right(),
             qPrintable(QStringLiteral("ink ends at %1").arg(rightmost)));
    QVERIFY2(rightmost <= kLabel1.right() + 6,
             qPrintable(QStringLiteral("ink ends at %1").arg(rightmost)));
}

// The include after this line brings in the moc output, needed here because the Q_OBJECT class is
// declared in a source file and not in a header.
QTEST_GUILESS_MAIN(StartTest)
#include "tst_start.moc"
