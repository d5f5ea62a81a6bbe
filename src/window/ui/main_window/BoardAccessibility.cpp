// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardAccessibility.h"

#include "Announcer.h"
#include "ControlAdapters.h"
#include "NameEdit.h"
#include "PegColour.h"
#include "PictureButton.h"
#include "ReaderTexts.h"
#include "ScrollWindow.h"
#include "TPanel.h"
#include "TShape.h"
#include "Tags.h"
#include "TextLabel.h"
#include "Uinicio.h"

#include <QAccessibleWidget>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include <utility>

namespace cromadix
{

namespace
{

// Looks the colour up in the palette and returns the word at the same index, so kPalette and
// kColourNames must keep the same order. A colour outside the palette gives |none|, which lets
// each caller say what an uncoloured peg means to it: empty, hidden, or a blank to be counted.
QString colourWord(TColor colour, const QString &none)
{
    for (int i = 0; i < kPaletteSize; ++i)
        if (kPalette[std::size_t(i)] == colour)
            return texts::kColourNames[std::size_t(i)];
    return none;
}

// Only green and black are scores. Any other colour, such as the clBtnFace the key pegs are built
// with, reads as a blank key.
QString keyWord(TColor colour)
{
    if (colour == clGreen)
        return texts::kGreenKey;
    if (colour == clBlack)
        return texts::kBlackKey;
    return texts::kBlankKey;
}

// The place of |peg| among the panel's children, counted from 1, or 0 when it is not one of them.
// Secret pegs need this because they all carry the same tag, kSecretPegTag, which cannot tell them
// apart.
int placeIn(const BoardControl &panel, const TShape &peg)
{
    auto &p = const_cast<BoardControl &>(panel);
    for (int i = 0; i < p.childCount(); ++i)
        if (&p.child(i) == &peg)
            return i + 1;
    return 0;
}

// The row number comes from the parent panel's tag, as a peg's own tag only tells its position
// within the row. A peg whose parent is not a TPanel is given row 0.
QString pegName(const TShape &peg)
{
    const auto *panel = qobject_cast<const TPanel *>(peg.parentWidget());
    const int row = panel ? panel->tag() : 0;
    switch (peg.role()) {
    // A hole's tag is turned back into its position by holePosition, the counterpart of the
    // holeTag it was built with; palette and key tags are spoken as they are.
    case TShape::Role::Hole:
        return texts::kHolePlace.arg(row).arg(holePosition(peg.tag())) + QStringLiteral(": ") +
               colourWord(peg.colour(), texts::kEmptyPeg);
    case TShape::Role::Palette:
        return texts::kPalettePlace.arg(peg.tag()) + QStringLiteral(": ") +
               colourWord(peg.colour(), texts::kEmptyPeg);
    case TShape::Role::Secret:
        return texts::kSecretPlace.arg(panel ? placeIn(*panel, peg) : 0) + QStringLiteral(": ") +
               colourWord(peg.colour(), texts::kHiddenPeg);
    case TShape::Role::Key:
        return texts::kKeyPlace.arg(row).arg(peg.tag()) + QStringLiteral(": ") +
               keyWord(peg.colour());
    }
    return {};
}

// A count of zero is left out and a count of one has its own singular text. So 2 greens and 1
// black give kGreens with 2, a comma and kOneBlack; 0 and 0 give kNoKeys, never an empty string.
QString keysText(int greens, int blacks)
{
    QStringList parts;
    if (greens)
        parts << (greens == 1 ? texts::kOneGreen : texts::kGreens.arg(greens));
    if (blacks)
        parts << (blacks == 1 ? texts::kOneBlack : texts::kBlacks.arg(blacks));
    return parts.isEmpty() ? texts::kNoKeys : parts.join(QStringLiteral(", "));
}

// Counts from the colours the key pegs show, not from the game's own score, so what is spoken
// agrees with what is drawn.
QString keysOf(const TPanel &keyRow)
{
    auto &p = const_cast<TPanel &>(keyRow);
    int greens = 0, blacks = 0;
    for (int i = 0; i < p.childCount(); ++i) {
        greens += p.child(i).colour() == clGreen;
        blacks += p.child(i).colour() == clBlack;
    }
    return keysText(greens, blacks);
}

// A panel is named by what it holds: a row by its number, a key row by its score, the secret
// row by the code or as hidden.
QString panelName(const TPanel &panel)
{
    auto &p = const_cast<TPanel &>(panel);
    // The first child's role stands for the whole panel. Panel1 and Panel16 hold rows rather than
    // pegs, so the cast fails and they get no name here; the BoardAccessibility constructor names
    // them instead.
    const auto *first = p.childCount() ? dynamic_cast<const TShape *>(&p.child(0)) : nullptr;
    if (!first)
        return {};
    switch (first->role()) {
    case TShape::Role::Hole:
        return texts::kRow.arg(panel.tag());
    case TShape::Role::Key:
        return texts::kKeyRow.arg(panel.tag()).arg(keysOf(panel));
    case TShape::Role::Secret: {
        QStringList colours;
        // Stays true only while all the pegs are silver. Four silver pegs read as hidden once, not
        // four times; a single coloured one is enough for the colours to be listed.
        bool hidden = true;
        for (int i = 0; i < p.childCount(); ++i) {
            const TColor c = p.child(i).colour();
            hidden = hidden && c == clSilver;
            colours << colourWord(c, texts::kHiddenPeg);
        }
        return texts::kSecretRow.arg(hidden ? texts::kHiddenPeg
                                            : colours.join(QStringLiteral(", ")));
    }
    // The palette has no computed name: its fixed one is set on the widget in the
    // BoardAccessibility constructor.
    case TShape::Role::Palette:
        break;
    }
    return {};
}

// The dynamic property that carries a panel's description from tellKeys to BoardAccessible::text;
// both must use this one key.
constexpr char kReaderDescription[] = "readerDescription";

// Pegs and panels are named when a screen reader asks, from what they show then; a name set on
// the widget itself comes first.
class BoardAccessible : public QAccessibleWidget
{
public:
    // |name| is a plain function, so one class serves pegs and panels; it must accept the kind of
    // widget the interface was made for, as it casts down without checking.
    BoardAccessible(QWidget *widget, QAccessible::Role role, QString (*name)(const QWidget &))
        : QAccessibleWidget(widget, role), name_(name)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return name_(*widget());
        // A description of its own for a screen reader, even an empty one, before the tooltip.
        if (const QVariant told = widget()->property(kReaderDescription);
            t == QAccessible::Description && told.isValid())
            return told.toString();
        return QAccessibleWidget::text(t);
    }

private:
    QString (*name_)(const QWidget &);
};

// A caption's lines as one line: the result label's text read aloud.
QString oneLine(const QString &caption)
{
    // Empty lines are dropped before joining, so "A\r\n\r\nB" becomes "A B" with a single blank.
    return caption.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

// The announcer as a notification, named by what it says: Orca speaks one as it appears.
class NotificationAccessible : public QAccessibleWidget
{
public:
    explicit NotificationAccessible(Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Announcer *>(widget())->lastSaid();
        return QAccessibleWidget::text(t);
    }
};

// The main window is the frame a screen reader knows while it stands alone. Held in the scroll
// window, it is only what that frame shows: a frame inside a frame, nameless and never active,
// would be taken by Orca as the window the focus is in, and every focus change inside it dropped.
class MainWindowAccessible : public QAccessibleWidget
{
public:
    explicit MainWindowAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Window)
    {
    }
    // Worked out at each call rather than fixed in the constructor, because the window may be put
    // inside the scroll window after this interface was made.
    QAccessible::Role role() const override
    {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !widget()->isWindow())
            return {};
        return QAccessibleWidget::text(t);
    }
};

// Qt asks this for a widget's interface and takes ownership of the one returned. A null answer
// means the object is none of these kinds, and Qt goes on to its other factories. Each cast
// decides the type, which is what lets the name functions below use static_cast.
QAccessibleInterface *accessibleFor(const QString &, QObject *object)
{
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new NotificationAccessible(announcer);
    // A plain widget as the main window would be a filler to a screen reader, not a window.
    if (auto *window = qobject_cast<TForm1 *>(object))
        return new MainWindowAccessible(window);
    // The frame that scrolls the window on a small screen is the window to a screen reader.
    if (auto *frame = qobject_cast<ScrollWindow *>(object))
        return new QAccessibleWidget(frame, QAccessible::Window);
    if (auto *peg = qobject_cast<TShape *>(object))
        return new BoardAccessible(peg, QAccessible::Graphic, [](const QWidget &w) {
            return pegName(static_cast<const TShape &>(w));
        });
    if (auto *panel = qobject_cast<TPanel *>(object))
        return new BoardAccessible(panel, QAccessible::Grouping, [](const QWidget &w) {
            return panelName(static_cast<const TPanel &>(w));
        });
    return nullptr;
}

} // namespace

// The local static runs its initialiser once per process, so both the window's constructor and
// BoardAccessibility's can call this and the factory is still installed a single time.
void installAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

// Needs the window's widgets and its board_ already built, since it writes to them directly. As a
// child of the window it is deleted along with it.
BoardAccessibility::BoardAccessibility(TForm1 &window) : QObject(&window), window_(window)
{
    for (Announcer *&announcer : announcers_)
        announcer = Announcer::addTo(window);
    installAccessibleRoles();
    window_.Panel1->setAccessibleName(texts::kBoard);
    window_.Panel16->setAccessibleName(texts::kKeyColumn);
    window_.Panel14->setAccessibleName(texts::kPalette);
    tellKeys(true);

    // A function, not a fixed name, because the clock's caption changes; an empty caption is
    // spoken as a clock not started.
    window_.board_.label3->accessibleName = [](const QString &caption) {
        return texts::kClock.arg(caption.isEmpty() ? texts::kClockNotStarted : caption);
    };
    // The function just stored is run once by hand, so that the label has a name that fits the
    // caption it already shows.
    window_.Label3->setAccessibleName(
        window_.board_.label3->accessibleName(window_.board_.label3->caption()));
    window_.board_.label2->accessibleName = oneLine;
    window_.Label2->setAccessibleDescription(texts::kResult);
    window_.Edit1->setAccessibleName(texts::kNameBox);
    window_.Edit1->rightButton()->setAccessibleName(texts::kClearName);
    window_.Image1->setAccessibleName(texts::kDonate);
    window_.Image1->setAccessibleDescription(texts::kDonateHelp);

    const std::pair<QWidget *, const texts::Text *> help[] = {
        {window_.Button1, &texts::kCheckHelp}, {window_.Button2, &texts::kRestartHelp},
        {window_.Button3, &texts::kPhotoHelp}, {window_.Button4, &texts::kFolderHelp},
        {window_.Button5, &texts::kHelpHelp},  {window_.Button6, &texts::kExitHelp}};
    for (const auto &[button, text] : help)
        button->setAccessibleDescription(*text);
}

// Names in order of position, 1 to kCodeLength. The list is empty when no row is in play.
QStringList BoardAccessibility::rowInPlay() const
{
    QStringList names;
    if (BoardControl *row = window_.game.panelActual)
        for (int p = 1; p <= kCodeLength; ++p)
            if (auto *hole = static_cast<TShape *>(findByTag(*row, holeTag(p))))
                names << pegName(*hole);
    return names;
}

// |before| must come from rowInPlay() ahead of the move. The names are compared index by index: if
// only the third differs, only the third hole is said, and two changed holes go into one
// announcement. With an empty |before|, each hole counts as changed.
void BoardAccessibility::announceMove(const QStringList &before)
{
    const QStringList after = rowInPlay();
    QStringList changed;
    for (int i = 0; i < after.size(); ++i)
        if (i >= before.size() || before[i] != after[i])
            changed << after[i];
    if (!changed.isEmpty())
        announce(changed.join(QStringLiteral(". ")));
    // Done even when nothing changed, so the palette's keys are no longer described after the
    // first attempt.
    tellKeys(false);
}

// |none| stands for a hole without a palette colour: a word when the list is to be spoken, an
// empty string when the holes are to be counted.
QStringList BoardAccessibility::coloursInPlay(const QString &none) const
{
    QStringList colours;
    if (BoardControl *row = window_.game.panelActual)
        for (int p = 1; p <= kCodeLength; ++p)
            if (auto *hole = static_cast<TShape *>(findByTag(*row, holeTag(p))))
                colours << colourWord(hole->colour(), none);
    return colours;
}

void BoardAccessibility::announceHint()
{
    announce(texts::kHint.arg(coloursInPlay(texts::kEmptyPeg).join(QStringLiteral(", "))));
    tellKeys(false);
}

void BoardAccessibility::announceRowIncomplete()
{
    if (!window_.game.inPlay())
        return;
    const QStringList colours = coloursInPlay({});
    // Empty holes come back as empty strings, so counting those gives the number still to fill:
    // colour, empty, colour, empty makes 2. A full row gives 0 and nothing is said.
    const auto missing = colours.count(QString());
    if (missing == 1)
        announce(texts::kOnePegMissing);
    else if (missing > 1)
        announce(texts::kPegsMissing.arg(missing));
}

// Speaks only if all kCodeLength holes are empty; one coloured peg, or no row in play, keeps it
// silent.
void BoardAccessibility::announceRowEmpty()
{
    if (window_.game.inPlay() && coloursInPlay({}).count(QString()) == kCodeLength)
        announce(texts::kRowEmpty.arg(window_.game.tirada));
}

// Called while the game is still inside its check, before announceCheck. It relies on checking()
// having stored the row, and leaves endTold_ set so that announceCheck does not repeat the keys.
void BoardAccessibility::announceEnd()
{
    // A checking_ of 0 means no check is under way, and then no keys are told.
    if (auto *keys = static_cast<TPanel *>(findByTag(*window_.Panel16, checking_));
        keys && checking_ >= 1)
        announce(texts::kRowChecked.arg(checking_).arg(keysOf(*keys)));
    endTold_ = true;
}

void BoardAccessibility::announcePhotoSaved(const QString &file)
{
    const QFileInfo saved(file);
    announce(texts::kPhotoSaved.arg(saved.fileName(), QDir::toNativeSeparators(saved.path())));
}

void BoardAccessibility::announcePhotoFailed(const QString &why)
{
    announce(why);
}

// Stores an empty string rather than removing the property: text() treats a valid but empty value
// as the description, while an absent one would let the tooltip be read again.
void BoardAccessibility::tellKeys(bool tell)
{
    window_.Panel14->setProperty(kReaderDescription, tell ? texts::kKeysShort : QString());
}

// |n| is the row as it was before the check, since tirada may have moved on by now.
void BoardAccessibility::announceCheck(int n)
{
    const GameController &game = window_.game;
    tellKeys(false);
    // Cleared so that a later end of game not started by a check does not tell this row's keys
    // again.
    checking_ = 0;
    // The row and the box were told as it opened: the code alone is left.
    if (std::exchange(endTold_, false) && !window_.Label2->isHidden()) {
        // endTold_ was cleared by the exchange, so this short form is used once per end of game.
        announce(panelName(*window_.Panel15));
        return;
    }
    QStringList parts;
    if (auto *keys = static_cast<TPanel *>(findByTag(*window_.Panel16, n)); keys && n >= 1)
        parts << texts::kRowChecked.arg(n).arg(keysOf(*keys));
    // A visible result label is the sign that the game is over: the code and the result follow the
    // keys. Otherwise the new row is named if there is one: after checking row 3 with tirada now
    // 4, row 3's keys come first and then row 4.
    if (!window_.Label2->isHidden()) {
        parts << panelName(*window_.Panel15) << oneLine(window_.board_.label2->caption());
    } else if (game.tirada != n) {
        parts << texts::kRowInPlay.arg(game.tirada);
    }
    if (!parts.isEmpty())
        announce(parts.join(QStringLiteral(". ")));
}

// Resets endTold_ so that an end left untold in the last game cannot shorten the new game's
// announcements. It must run after the game has restarted, as it reads tirada.
void BoardAccessibility::announceNewGame()
{
    tellKeys(true);
    endTold_ = false;
    announce(texts::kNewGame + QStringLiteral(". ") + texts::kRowInPlay.arg(window_.game.tirada));
}

void BoardAccessibility::announceSymbols(bool shown)
{
    announce(shown ? texts::kSymbolsOn : texts::kSymbolsOff);
}

// Steps round the ring before speaking, so the first text goes to announcer 1 and, after 31, the
// next goes to 0.
void BoardAccessibility::announce(const QString &text)
{
    last_ = text;
    // The one said before stays shown: hiding it would be one more event in Orca's queue.
    current_ = (current_ + 1) % kAnnouncers;
    announcers_[current_]->say(text);
}

} // namespace cromadix
