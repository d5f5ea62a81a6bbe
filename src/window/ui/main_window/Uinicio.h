// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Board.h"
#include "ControlAdapters.h"
#include "GameController.h"
#include "ImageButton.h"
#include "Layout.h"
#include "PegDrag.h"
#include "RandomIndexSource.h"
#include "WindowBoard.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QTimer;

namespace cromadix
{

class BoardAccessibility;
class BoardKeys;
class BoardMenu;
class BoardPause;
class KeyActions;
struct KeyMatch;
class EditRightButton;
class FolderOpener;
class GameKeeper;
class PictureButton;
class NameEdit;
class RecordStore;
class StatsDialog;
class TPanel;
class TShape;
class TextLabel;
class Tfayuda;
class UrlOpener;

// The clock of the game: Timer1 ticks; the wall clock and the steady count read from the
// sources given, or the system's when a source is empty.
class TimerClock : public GameClock
{
public:
    // |timer| ticks once a second while the game's clock runs.
    TimerClock(QTimer &timer, std::function<QDateTime()> now, std::function<qint64()> steady);
    void start() override;
    void stop() override;
    bool running() const override;
    TDateTime Now() const override;
    long long steadyMs() const override;

private:
    QTimer &timer_;
    QElapsedTimer sinceCreated_;
    std::function<QDateTime()> now_;
    std::function<qint64()> steady_;
};

// What tests may set when they build the main window; the program leaves it all as it is.
struct WindowOptions {
    std::optional<std::uint32_t> seed; // fixed draws; otherwise seeded once per run
    IndexSource *random = nullptr;     // the draws themselves, in place of the seeded source
    QString photosParent;              // the folder that holds "fotos"; the executable's by default
    QString picturesFolder;            // the player's pictures folder; the system's by default
    FolderOpener *folderOpener = nullptr;
    UrlOpener *urlOpener = nullptr;
    QString recordFolder; // where the player's record is kept; the player's data folder by default
    std::function<QDateTime()> now; // the wall clock; the system's by default
    std::function<qint64()> steady; // a monotonic count of milliseconds; the system's by default
    std::function<void(const QString &)> messageBox; // the end-of-game box; a real one by default
};

// The main window: the board, the key column, the palette, the secret row, the labels and the
// buttons; a thin layer that hands every event to the game controller. Its controls are its own:
// others find one by its object name, and read the rest through a WindowView.
class TForm1 : public QWidget
{
    Q_OBJECT
public:
    using Options = WindowOptions;

    explicit TForm1(Options options = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    // Also tells it the keys, for a screen reader.
    void setHelpWindow(Tfayuda *help);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private slots:
    // Event handlers.
    void FormCreate();
    void FormShow();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Timer1Timer();
    void Edit1Change();
    void Edit1RightButtonClick();
    void Image1Click();
    void Panel14MouseEnter();
    void CargarCursores();

    // Additions for players (UinicioAids.cpp): colour symbols, keyboard play, a screen reader.
    // Shows or hides the colour symbols and remembers the choice for the next runs.
    void setSymbolsShown(bool shown);
    // "Teclado…": the keys, in a box.
    void showKeys();

    // The hint, giving up and the player's record (UinicioRecord.cpp), on the board's menu.
    void hintChosen();       // "Pista", or the key P
    void giveUpChosen();     // "Rendirse"
    void statisticsChosen(); // "Estadísticas…": the record, in a modal dialog

    // The day's challenge, the shared result and the pause (UinicioDaily.cpp), on the menu.
    void challengeChosen();  // "Combinación del día"
    void copyResultChosen(); // "Copiar resultado"
    void pauseChosen();      // "Pausa", or its key
    void resumeChosen();     // any key or a click on the hidden board

private:
    friend class WindowView;
    friend class BoardAccessibility;
    struct RowDesign; // the members, panels and pegs of a column of rows

    void Shape49MouseEnter(TShape *peg);
    // The drag's handlers: whether |target| takes |source|, and the drop.
    bool Shape49DragOver(TShape &target, TShape &source);
    bool Shape5DragOve(TShape &target, TShape &source);
    void Shape49DragDrop(TShape &target, TShape &source);
    void Shape5DragDrop(TShape &target, TShape &source);

    // The end-of-game message box: modal, no icon, one OK, titled "Cromadix", unless the
    // options give another.
    void ShowMessage(const QString &text);

    class RecordKeeper;
    void setUpRecord();
    void tellAboutRecord(const std::optional<QString> &message);
    void tellWhenDrawn(const QString &problem); // in a box once the window has been drawn
    RecordStore &recordStore() const;
    RecordKeeper *recordKeeper_ = nullptr; // a child of the window, holding the record
    QAction *hintAction_ = nullptr;
    QAction *giveUpAction_ = nullptr;
    StatsDialog *stats_ = nullptr; // null until first opened
    void setUpDaily();
    void showPause();            // the board hidden exactly while the game is paused
    int todaysChallenge() const; // by the local date the window's clock reads
    BoardPause *pause_ = nullptr;
    QAction *challengeAction_ = nullptr;
    QAction *copyResultAction_ = nullptr;
    QAction *pauseAction_ = nullptr;
    bool closing_ = false; // closing asks nothing and shows nothing

    // The game in play kept for the next start (UinicioKeep.cpp), in the record's folder.
    void setUpKeeper();
    void startOrResume(); // the game's part of the first show
    void keepGame();      // after every change: the game as it now is, or none
    void keepGameNow();   // and waits until it is on the disk
    void finishRecord();  // a save of the record that waits for another copy is done now
    GameKeeper *keeper_ = nullptr;
    bool restoring_ = false;
    int ticks_ = 0;

    void buildWindow();
    TPanel *buildRows(const char *name, const QRect &geometry, const RowDesign &design);
    ImageButton *makeButton(const char *name, const QString &caption,
                            ImageButton::Placement placement, int margin, const QRect &geometry,
                            int pixels);
    void buildBoard();
    void buildKeyColumn();
    void buildPaletteAndSecretRow();
    void buildLabelsAndButtons();
    TShape *&shapeNumbered(int number); // ShapeN, n in 1..108
    void connectHandlers();
    bool dragOver(TShape &target, TShape &source);
    void dragDrop(TShape &target, TShape &source);
    void setTabOrder();
    template <typename Handler> void handle(Handler &&handler);
    void setUpPlayerAids();
    void showSymbols(bool shown);
    void placeColour(int i);
    void takeBack();
    void runKey(KeyMatch key);
    void addKeysItem();
    // After an action or a box: the focus back on the palette, where the keys play.
    void focusHome();

    // The named members by their numbers: kPanels[n - 1] is PanelN, kShapes[n - 1] is ShapeN.
    static TPanel *TForm1::*const kPanels[28];
    static TShape *TForm1::*const kShapes[108];

    // References to every control, named and declared as the window's layout orders them.
    ImageButton *Button1 = nullptr;
    TPanel *Panel1 = nullptr;
    TPanel *Panel2 = nullptr;
    TShape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr;
    TPanel *Panel3 = nullptr;
    TShape *Shape5 = nullptr, *Shape6 = nullptr, *Shape7 = nullptr, *Shape8 = nullptr;
    TPanel *Panel4 = nullptr;
    TShape *Shape9 = nullptr, *Shape10 = nullptr, *Shape11 = nullptr, *Shape12 = nullptr;
    TPanel *Panel5 = nullptr;
    TShape *Shape13 = nullptr, *Shape14 = nullptr, *Shape15 = nullptr, *Shape16 = nullptr;
    TPanel *Panel6 = nullptr;
    TShape *Shape17 = nullptr, *Shape18 = nullptr, *Shape19 = nullptr, *Shape20 = nullptr;
    TPanel *Panel7 = nullptr;
    TShape *Shape21 = nullptr, *Shape22 = nullptr, *Shape23 = nullptr, *Shape24 = nullptr;
    TPanel *Panel8 = nullptr;
    TShape *Shape25 = nullptr, *Shape26 = nullptr, *Shape27 = nullptr, *Shape28 = nullptr;
    TPanel *Panel9 = nullptr;
    TShape *Shape29 = nullptr, *Shape30 = nullptr, *Shape31 = nullptr, *Shape32 = nullptr;
    TPanel *Panel10 = nullptr;
    TShape *Shape33 = nullptr, *Shape34 = nullptr, *Shape35 = nullptr, *Shape36 = nullptr;
    TPanel *Panel11 = nullptr;
    TShape *Shape37 = nullptr, *Shape38 = nullptr, *Shape39 = nullptr, *Shape40 = nullptr;
    TPanel *Panel12 = nullptr;
    TShape *Shape41 = nullptr, *Shape42 = nullptr, *Shape43 = nullptr, *Shape44 = nullptr;
    TPanel *Panel13 = nullptr;
    TShape *Shape45 = nullptr, *Shape46 = nullptr, *Shape47 = nullptr, *Shape48 = nullptr;
    ImageButton *Button2 = nullptr;
    TPanel *Panel14 = nullptr;
    TShape *Shape49 = nullptr, *Shape50 = nullptr, *Shape51 = nullptr, *Shape52 = nullptr;
    TShape *Shape53 = nullptr, *Shape54 = nullptr, *Shape55 = nullptr, *Shape56 = nullptr;
    TPanel *Panel15 = nullptr;
    TShape *Shape57 = nullptr, *Shape58 = nullptr, *Shape59 = nullptr, *Shape60 = nullptr;
    TextLabel *Label1 = nullptr;
    TPanel *Panel16 = nullptr;
    TPanel *Panel17 = nullptr;
    TShape *Shape61 = nullptr, *Shape62 = nullptr, *Shape63 = nullptr, *Shape64 = nullptr;
    TPanel *Panel18 = nullptr;
    TShape *Shape65 = nullptr, *Shape66 = nullptr, *Shape67 = nullptr, *Shape68 = nullptr;
    TPanel *Panel19 = nullptr;
    TShape *Shape69 = nullptr, *Shape70 = nullptr, *Shape71 = nullptr, *Shape72 = nullptr;
    TPanel *Panel20 = nullptr;
    TShape *Shape73 = nullptr, *Shape74 = nullptr, *Shape75 = nullptr, *Shape76 = nullptr;
    TPanel *Panel21 = nullptr;
    TShape *Shape77 = nullptr, *Shape78 = nullptr, *Shape79 = nullptr, *Shape80 = nullptr;
    TPanel *Panel22 = nullptr;
    TShape *Shape81 = nullptr, *Shape82 = nullptr, *Shape83 = nullptr, *Shape84 = nullptr;
    TPanel *Panel23 = nullptr;
    TShape *Shape85 = nullptr, *Shape86 = nullptr, *Shape87 = nullptr, *Shape88 = nullptr;
    TPanel *Panel24 = nullptr;
    TShape *Shape89 = nullptr, *Shape90 = nullptr, *Shape91 = nullptr, *Shape92 = nullptr;
    TPanel *Panel25 = nullptr;
    TShape *Shape93 = nullptr, *Shape94 = nullptr, *Shape95 = nullptr, *Shape96 = nullptr;
    TPanel *Panel26 = nullptr;
    TShape *Shape97 = nullptr, *Shape98 = nullptr, *Shape99 = nullptr, *Shape100 = nullptr;
    TPanel *Panel27 = nullptr;
    TShape *Shape101 = nullptr, *Shape102 = nullptr, *Shape103 = nullptr, *Shape104 = nullptr;
    TPanel *Panel28 = nullptr;
    TShape *Shape105 = nullptr, *Shape106 = nullptr, *Shape107 = nullptr, *Shape108 = nullptr;
    TextLabel *Label2 = nullptr;
    NameEdit *Edit1 = nullptr;
    std::array<QPixmap, layout::kImageCount> ImageList1;
    ImageButton *Button4 = nullptr;
    QLabel *Label3 = nullptr;
    QTimer *Timer1 = nullptr;
    ImageButton *Button5 = nullptr;
    ImageButton *Button6 = nullptr;
    ImageButton *Button3 = nullptr;
    TextLabel *JvLinkLabel1 = nullptr;
    PictureButton *Image1 = nullptr;

    QString path;                  // the photos folder, without a trailing separator
    bool photosInPictures = false; // path is in the player's pictures folder, made on first use
    Options options_;
    Tfayuda *fayuda = nullptr;
    TimerClock clock_;
    RandomIndexSource random_;
    WindowBoard board_;
    GameController game;
    PegDrag drag_;
    bool shown_ = false;
    bool framePlaced_ = false; // placed again once the window manager's frame is known
    bool symbols_ = false;
    BoardMenu *boardMenu_ = nullptr;
    BoardKeys *keys_ = nullptr;
    KeyActions *keyActions_ = nullptr; // the keys of the table, some of them menu items
    QAction *symbolsAction_ = nullptr;
    BoardAccessibility *accessibility_ = nullptr;
    std::unique_ptr<FolderOpener> ownFolderOpener_;
    std::unique_ptr<UrlOpener> ownUrlOpener_;
};

} // namespace cromadix
