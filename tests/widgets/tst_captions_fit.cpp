// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every language the game ships, against the window as designed and everything it opens: each
// caption fits its control at the designed fonts, measured with the control's own font, and
// nothing moves. A caption that does not fit is given a shorter wording, never a smaller font.

#include "WindowFixture.h"

#include "ErrorBox.h"
#include "ErrorTexts.h"
#include "FileTexts.h"
#include "Fonts.h"
#include "ImageButton.h"
#include "KeptGameTexts.h"
#include "RecordTexts.h"
#include "SettingsTexts.h"
#include "StatsDialog.h"
#include "StyleRegistry.h"
#include "TextLabel.h"
#include "WindowTexts.h"
#include "ayuda.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTranslator>

#include <cerrno>
#include <memory>
#include <optional>

using namespace cromadix;

namespace
{

// The window's own size: whatever it opens must fit the room it takes on a screen.
constexpr QSize kWindowRoom{596, 724};

// Spanish, the source, and each translation built in.
QStringList shippedLanguages()
{
    QStringList languages{QStringLiteral("es")};
    for (QString file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("cromadix_*.qm")}))
        languages << file.remove(QStringLiteral("cromadix_")).remove(QStringLiteral(".qm"));
    return languages;
}

// One row for each of them.
void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The game's texts and Qt's in one language for as long as it lives.
struct Installed {
    explicit Installed(const QString &language)
    {
        const Translators t = prepareLanguage(*qApp, language);
        qt.reset(t.qt);
        game.reset(t.game);
        if (language != QLatin1String("es") && !game)
            QTest::qFail(qPrintable(QStringLiteral("no translation for %1").arg(language)),
                         __FILE__, __LINE__);
    }
    std::unique_ptr<QTranslator> qt, game;
};

// The caption a control shows: a label's text, a button's, a name box's cue; empty for any
// other control.
QString captionOf(const QWidget &control)
{
    if (const auto *label = qobject_cast<const QLabel *>(&control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(&control))
        return button->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(&control))
        return edit->placeholderText();
    return {};
}

// Where a control draws its caption: a label within its contents less its margin, a window's
// button beside or beneath its picture, any other push button within the contents its style
// leaves inside the bevel, a name box within its frame less its text margins (its button's
// room) and the two pixels Qt keeps on either side.
QRect captionRoom(const QWidget &control)
{
    if (const auto *button = qobject_cast<const ImageButton *>(&control))
        return button->captionRect().intersected(button->rect());
    if (const auto *label = qobject_cast<const QLabel *>(&control))
        return label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
    if (const auto *button = qobject_cast<const QPushButton *>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (button->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    if (const auto *edit = qobject_cast<const QLineEdit *>(&control)) {
        const int frame =
            edit->hasFrame()
                ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit)
                : 0;
        return edit->rect()
            .marginsRemoved(QMargins(frame, frame, frame, frame))
            .marginsRemoved(edit->textMargins())
            .adjusted(2, 0, -2, 0);
    }
    return control.contentsRect();
}

// How far past its room a control's caption runs, in pixels across and down (0, 0 when it
// fits), measured with the control's own font: a window's label as it lays its lines out, at
// the design's line height; any other as Qt draws it.
QSize overflow(const QWidget &control)
{
    const QString text = captionOf(control);
    if (text.isEmpty())
        return {0, 0};
    const QFontMetrics fm = control.fontMetrics();
    const QRect room = captionRoom(control);
    QSize needed(0, 0);
    if (const auto *lines = qobject_cast<const TextLabel *>(&control)) {
        for (const QString &line : lines->lines())
            needed.setWidth(std::max(needed.width(), fm.horizontalAdvance(line)));
        needed.setHeight(int(lines->lines().size()) * designLineHeight(control.font()));
    } else {
        const auto *label = qobject_cast<const QLabel *>(&control);
        const int flags = Qt::AlignCenter | (label && label->wordWrap() ? Qt::TextWordWrap : 0);
        needed = fm.boundingRect(room, flags, text).size();
    }
    return {std::max(0, needed.width() - room.width()),
            std::max(0, needed.height() - room.height())};
}

// The captioned controls of |top|, also those hidden until a moment of the game shows them.
QList<const QWidget *> captioned(const QWidget &top)
{
    QList<const QWidget *> seen;
    for (const QWidget *w : top.findChildren<QWidget *>())
        if (!captionOf(*w).isEmpty())
            seen << w;
    return seen;
}

// A control by its object name, or by its caption when it has none.
QString nameOf(const QWidget &control)
{
    if (!control.objectName().isEmpty())
        return control.objectName();
    const QString caption = captionOf(control);
    return caption.isEmpty() ? QLatin1String(control.metaObject()->className())
                             : QLatin1Char('"') + caption + QLatin1Char('"');
}

QString pastItsPlace(const QString &name, QSize by)
{
    return QStringLiteral("%1 runs %2×%3 px past its place")
        .arg(name)
        .arg(by.width())
        .arg(by.height());
}

// Each caption of |top| that does not fit its control, but those |skip| leaves out.
QStringList clipped(const QWidget &top, const std::function<bool(const QWidget &)> &skip = {})
{
    QStringList found;
    for (const QWidget *w : captioned(top))
        if (!(skip && skip(*w)) && !overflow(*w).isNull())
            found << pastItsPlace(nameOf(*w), overflow(*w));
    return found;
}

// |top| when it is larger, frame and all, than the room the window takes.
QStringList largerThanTheWindow(const QWidget &top)
{
    const QSize size = top.frameGeometry().size();
    if (size.width() <= kWindowRoom.width() && size.height() <= kWindowRoom.height())
        return {};
    return {QStringLiteral("%1 is %2×%3").arg(nameOf(top)).arg(size.width()).arg(size.height())};
}

void checkRow(test::Window &w, const QByteArray &colours)
{
    w.fillRow(colours.constData());
    w.click(w.ui().Button1);
}

// ---------------------------------------------------------------------------------------------
// The main window, as it opens and as each end of a game leaves it, its result written out
// and the photo's buttons shown.

struct Moment {
    const char *name;
    std::function<void(test::Window &)> reach;
};

const QList<Moment> &moments()
{
    static const QList<Moment> all = {
        {"start", [](test::Window &) {}},
        {"won",
         [](test::Window &w) {
             QTest::keyClicks(w.ui().Edit1, QStringLiteral("Maria Jose"));
             checkRow(w, w.code());
         }},
        {"lost",
         [](test::Window &w) {
             for (int n = 1; n <= kRows; ++n)
                 checkRow(w, test::missingColours(w.code()));
         }},
        {"given up", [](test::Window &w) { test::choose(*w.form, "giveUpAction"); }},
    };
    return all;
}

// The main window's named captions at a moment, in a language: where each stands and how far
// it runs past its place.
struct Caption {
    QRect geometry;
    QSize overflow;
    bool label; // a label may be sized to its caption
};

QMap<QString, Caption> windowCaptions(const QString &language, const Moment &moment)
{
    const Installed installed(language);
    test::Window w;
    moment.reach(w);
    QMap<QString, Caption> seen;
    for (const QWidget *c : captioned(*w.form))
        if (!c->objectName().isEmpty())
            seen[c->objectName()] = {c->geometry(), overflow(*c),
                                     qobject_cast<const QLabel *>(c) != nullptr};
    return seen;
}

// A player some games in, the challenges too: every figure at its longest form.
PlayerRecord aPlayersRecord()
{
    PlayerRecord r;
    r.winsByRow = {{3, 2}, {4, 6}, {5, 9}, {6, 5}, {7, 2}, {12, 1}};
    r.lost = 12;
    r.givenUp = 3;
    r.abandoned = 1;
    r.withHint = 4;
    r.winTimeTotalMs = 25 * 3'751'000;
    r.bestWinMs = 48'000;
    r.currentStreak = 14;
    r.bestStreak = 19;
    r.daily = {.played = 31,
               .won = 28,
               .last = 352,
               .lastWon = 352,
               .streak = 12,
               .bestStreak = 15,
               .bestDay = 340,
               .bestDayRows = 3};
    return r;
}

// ---------------------------------------------------------------------------------------------
// The message boxes, opened as the game opens them.

// Places a player's files are kept in, and a reason the system gives, as long as they come.
const QString kDataFolder = QStringLiteral("/home/maria.jose/.local/share/Cromadix/Cromadix");
const QString kPhotosFolder = QStringLiteral("/home/maria.jose/Imágenes/Cromadix");
const QString kSettingsFile = QStringLiteral("/home/maria.jose/.config/Cromadix/Cromadix.conf");
QString systemReason()
{
    return qt_error_string(ENOSPC);
}

struct BoxCase {
    const char *name;
    // Run on the window's folder before it starts; a box may come with the start.
    std::function<void(const QDir &)> prepare;
    // What the player does for the box to open, or nothing when it opens at the start.
    std::function<void(test::Window &)> open;
};

// The critical box of a failure, with its text as the game makes it.
BoxCase errorBox(const char *name, std::function<QString()> text)
{
    return {name, {}, [text](test::Window &w) { showErrorBox(w.form.get(), text()); }};
}

const QList<BoxCase> &boxCases()
{
    static const QList<BoxCase> cases = {
        {"win", {}, [](test::Window &w) { checkRow(w, w.code()); }},
        {"loss",
         {},
         [](test::Window &w) {
             for (int n = 1; n <= kRows; ++n)
                 checkRow(w, test::missingColours(w.code()));
         }},
        {"given up",
         {},
         [](test::Window &w) {
             checkRow(w, test::missingColours(w.code()));
             test::choose(*w.form, "giveUpAction");
         }},
        // The win, and then the same day's challenge again.
        {"challenge played again",
         {},
         [](test::Window &w) {
             test::choose(*w.form, "challengeAction");
             checkRow(w, w.code());
             test::choose(*w.form, "challengeAction");
         }},
        {"keys", {}, [](test::Window &w) { test::choose(*w.form, "keysAction"); }},
        {"clearing the statistics",
         {},
         [](test::Window &w) {
             StatsDialog stats(w.form.get());
             stats.setRecord(aPlayersRecord(), 352);
             stats.findChild<QPushButton *>(QStringLiteral("clear"))->click();
         }},
        // A damaged record and a damaged kept game, told together as the window is drawn.
        {"damaged files at the start",
         [](const QDir &dir) {
             QVERIFY(dir.mkpath(QStringLiteral("record")));
             for (const char *name : {"record/record.json", "record/game.json"}) {
                 QFile file(dir.filePath(QLatin1String(name)));
                 QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{\"format\": \"cro") > 0);
             }
         },
         {}},
        {"missing style",
         {},
         [](test::Window &) {
             const QTemporaryDir noStyles;
             TrySetStyle(*qApp, StyleRegistry(noStyles.path()), QStringLiteral("Lavender Classico"),
                         true);
         }},
        errorBox("photo not saved",
                 [] {
                     return texts::photoNotSaved(
                         kPhotosFolder + QStringLiteral("/María José_20261217-160000.bmp"),
                         systemReason());
                 }),
        errorBox("photos folder gone", [] { return texts::kPhotosFolderGone.arg(kPhotosFolder); }),
        errorBox("photos folder not a folder",
                 [] { return texts::kPhotosFolderNotAFolder.arg(kPhotosFolder); }),
        errorBox("photos folder not opened",
                 [] { return texts::kPhotosFolderNotOpened.arg(kPhotosFolder); }),
        errorBox(
            "page not opened",
            [] { return texts::pageNotOpened(QStringLiteral("http://www.example.com/pay.html")); }),
        errorBox("record left alone",
                 [] {
                     return texts::recordLeftAlone(texts::recordUnreadable(systemReason()),
                                                   kDataFolder + QStringLiteral("/record.json"));
                 }),
        errorBox("record rewritten",
                 [] {
                     return texts::recordKeptAsideRewritten(
                         texts::recordNewer(), QStringLiteral("record.json.newer-20261217-160000"));
                 }),
        errorBox("record not saved",
                 [] {
                     return texts::recordNotSaved(kDataFolder,
                                                  texts::lockNotCreated(systemReason()));
                 }),
        errorBox("record not cleared",
                 [] { return texts::recordNotCleared(kDataFolder, texts::recordBusy()); }),
        errorBox("kept game left alone",
                 [] {
                     return texts::gameLeftAlone(texts::gameNotAFile(),
                                                 kDataFolder + QStringLiteral("/game.json"));
                 }),
        errorBox("game not kept",
                 [] { return texts::gameNotKept(kDataFolder, texts::folderNotWritable()); }),
        errorBox("older game kept",
                 [] { return texts::gameKeptOlder(kDataFolder, systemReason()); }),
        errorBox("ended game not removed",
                 [] { return texts::gameNotRemoved(kDataFolder, systemReason()); }),
        errorBox("game lock failed",
                 [] {
                     return texts::gameLockFailed(
                         kDataFolder,
                         texts::lockNotAFile(kDataFolder + QStringLiteral("/game.json.lock")));
                 }),
        errorBox("game kept by another copy", [] { return texts::gameKeptByAnotherCopy(); }),
        errorBox("kept game left as it was", [] { return texts::gameLeftAsItWas(); }),
        errorBox("preference not saved",
                 [] { return texts::kSettingsNotSaved.arg(kSettingsFile); }),
        errorBox("settings kept aside",
                 [] {
                     return texts::settingsKeptAside(
                         kSettingsFile, texts::isALink(),
                         QStringLiteral("Cromadix.conf.notafile-20261217-160000"));
                 }),
        errorBox("settings left alone",
                 [] { return texts::settingsLeftAlone(kSettingsFile, texts::settingsDamaged()); }),
    };
    return cases;
}

} // namespace

class CaptionsFitTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void mainWindowCaptionsFitAndNothingMoves_data();
    void mainWindowCaptionsFitAndNothingMoves();
    void helpCaptionsFit_data();
    void helpCaptionsFit();
    void statisticsFitTheWindow_data();
    void statisticsFitTheWindow();
    void menuItemsShowWhole_data();
    void menuItemsShowWhole();
    void messageBoxesFitTheWindow_data();
    void messageBoxesFitTheWindow();
};

void CaptionsFitTest::initTestCase()
{
    QVERIFY2(shippedLanguages().size() > 1, "no translation is built in");
    // The start-up's translations, chosen by the locale, go: each language is installed alone,
    // Qt's own texts (the boxes' "OK") with it, as the game installs them.
    qDeleteAll(qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
    const Installed spanish(QStringLiteral("es"));
    QCOMPARE(texts::kCheck.toString(), QStringLiteral("Comprobar"));
}

void CaptionsFitTest::mainWindowCaptionsFitAndNothingMoves_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("moment");
    for (const QString &language : shippedLanguages())
        for (int i = 0; i < moments().size(); ++i)
            QTest::addRow("%s: %s", qPrintable(language), moments()[i].name) << language << i;
}

// The same controls at the same places as in Spanish, each caption within its own (or, where
// the design itself lets the Spanish run over, no further than the Spanish does).
void CaptionsFitTest::mainWindowCaptionsFitAndNothingMoves()
{
    QFETCH(QString, language);
    QFETCH(int, moment);
    const QMap<QString, Caption> designed = windowCaptions(QStringLiteral("es"), moments()[moment]);
    const QMap<QString, Caption> seen = windowCaptions(language, moments()[moment]);
    QVERIFY(designed.contains(QStringLiteral("Button1")));
    QCOMPARE(seen.keys(), designed.keys());
    QStringList found;
    for (auto it = seen.begin(); it != seen.end(); ++it) {
        const Caption &was = designed[it.key()];
        const QSize size = it->geometry.size();
        if (it->geometry.topLeft() != was.geometry.topLeft() ||
            (size != was.geometry.size() && !(it->label && size.width() <= was.geometry.width() &&
                                              size.height() <= was.geometry.height())))
            found << QStringLiteral("%1 moved or grew").arg(it.key());
        if (it->overflow.width() > was.overflow.width() ||
            it->overflow.height() > was.overflow.height())
            found << pastItsPlace(it.key(), it->overflow);
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
}

void CaptionsFitTest::helpCaptionsFit_data()
{
    addLanguageRows();
}

void CaptionsFitTest::helpCaptionsFit()
{
    QFETCH(QString, language);
    const Installed installed(language);
    Tfayuda help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QVERIFY(!captioned(help).isEmpty());
    // The lines over the picture draw nothing: a screen reader reads them, whole. The window is
    // larger than the main one, as designed.
    const QStringList found =
        clipped(help, [](const QWidget &w) { return w.objectName() == QLatin1String("helpLine"); });
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
}

void CaptionsFitTest::statisticsFitTheWindow_data()
{
    addLanguageRows();
}

// The dialog lays itself out by its captions: each fits, and so does the dialog.
void CaptionsFitTest::statisticsFitTheWindow()
{
    QFETCH(QString, language);
    const Installed installed(language);
    StatsDialog stats;
    stats.setRecord(aPlayersRecord(), 352);
    stats.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stats));
    QVERIFY(captioned(stats).size() > 30); // fifteen figures with their captions, the buttons
    const QStringList found = largerThanTheWindow(stats) + clipped(stats);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
}

void CaptionsFitTest::menuItemsShowWhole_data()
{
    addLanguageRows();
}

// The board's menu sizes itself to its items: it must stay within the window's width, and each
// item's text and key within the item.
void CaptionsFitTest::menuItemsShowWhole()
{
    QFETCH(QString, language);
    const Installed installed(language);
    test::Window w;
    QMenu &menu = test::boardMenu(*w.form).menu();
    test::boardMenu(*w.form).openFromKeyboard();
    QTRY_VERIFY(menu.isVisible());
    const QSize size = menu.frameGeometry().size();
    QVERIFY2(size.width() <= kWindowRoom.width(), qPrintable(QString::number(size.width())));

    int items = 0;
    for (QAction *item : menu.actions()) {
        if (item->isSeparator() || !item->isVisible())
            continue;
        ++items;
        const QString key = item->isShortcutVisibleInContextMenu()
                                ? item->shortcut().toString(QKeySequence::NativeText)
                                : QString();
        const QFontMetrics fm = menu.fontMetrics();
        const int needed = fm.horizontalAdvance(item->text()) + fm.horizontalAdvance(key);
        const int width = menu.actionGeometry(item).width();
        QVERIFY2(needed <= width, qPrintable(QStringLiteral("%1 %2: %3 px in %4")
                                                 .arg(item->text(), key)
                                                 .arg(needed)
                                                 .arg(width)));
    }
    QVERIFY(items > 0);
    menu.close();
}

void CaptionsFitTest::messageBoxesFitTheWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("box");
    for (const QString &language : shippedLanguages())
        for (int i = 0; i < boxCases().size(); ++i)
            QTest::addRow("%s: %s", qPrintable(language), boxCases()[i].name) << language << i;
}

// Each box the game shows, in the real box it opens: within the window's room, its text and
// buttons whole.
void CaptionsFitTest::messageBoxesFitTheWindow()
{
    QFETCH(QString, language);
    QFETCH(int, box);
    const BoxCase &c = boxCases()[box];
    const Installed installed(language);

    QStringList found;
    int opened = 0;
    std::optional<test::Window> w;
    test::whenModalsOpen(
        [&] {
            w.emplace(c.prepare, test::Window::Openers::Recorded, test::Window::Boxes::Real);
            if (c.open)
                c.open(*w);
            QTRY_VERIFY(opened > 0);
        },
        [&](QWidget &modal) {
            ++opened;
            const auto *message = qobject_cast<QMessageBox *>(&modal);
            if (!message || message->text().isEmpty())
                found << QStringLiteral("a box without a message: %1").arg(nameOf(modal));
            found << largerThanTheWindow(modal) << clipped(modal);
        });
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
}

CROMADIX_WIDGET_TEST_MAIN(CaptionsFitTest)
#include "tst_captions_fit.moc"
