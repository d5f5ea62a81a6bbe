// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Uinicio.h"

#include "BoardAccessibility.h"
#include "Colours.h"
#include "DesktopOpeners.h"
#include "DonationLink.h"
#include "EndOfGameBox.h"
#include "ErrorBox.h"
#include "FolderOpener.h"
#include "FolderState.h"
#include "Fonts.h"
#include "ImageButton.h"
#include "Layout.h"
#include "NameEdit.h"
#include "PegColour.h"
#include "PhotoFileName.h"
#include "PhotoSaver.h"
#include "PhotosFolder.h"
#include "PictureButton.h"
#include "Pictures.h"
#include "ScreenFit.h"
#include "TPanel.h"
#include "TShape.h"
#include "Tags.h"
#include "TextLabel.h"
#include "UserLocale.h"
#include "WindowPlacement.h"
#include "WindowTexts.h"
#include "WindowTitle.h"
#include "ayuda.h"

#include <QApplication>
#include <QBitmap>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

namespace cromadix
{

using namespace layout;

// What the rows of the board, or of the key column, are like: which members they fill, where
// their panels stand and what their pegs are.
struct TForm1::RowDesign {
    int firstPanel; // PanelN listed first; the others follow in their numbers' order
    int firstShape; // ShapeN of the first panel's first peg; the others follow four to a panel
    // The member of ListedRow that holds the row number: row for the board, keyRow for the key
    // column. One table thus gives both their own order.
    int ListedRow::*tag;
    TShape::Role role;
    // Turns a position, 1 to kCodeLength, into the tag the peg is later found by.
    int (*pegTag)(int position);
    TColor colour;
    // Left edges of the pegs, one per position; needs kCodeLength entries, read at position - 1.
    const int *lefts;
    int pegTop;
    QSize pegSize;
    QSize size;
    // Distance from the container's top for a row number, not for a place in the listing.
    int (*top)(int row);
    bool captioned;
};

// Lets a panel be reached by its number: PanelN stands at index N - 1, so the order here must
// follow the names. buildRows fills Panels 2 to 13 and 17 to 28 through it; 1, 14, 15 and 16 are
// assigned by name.
TPanel *TForm1::*const TForm1::kPanels[28] = {
    &TForm1::Panel1,  &TForm1::Panel2,  &TForm1::Panel3,  &TForm1::Panel4,  &TForm1::Panel5,
    &TForm1::Panel6,  &TForm1::Panel7,  &TForm1::Panel8,  &TForm1::Panel9,  &TForm1::Panel10,
    &TForm1::Panel11, &TForm1::Panel12, &TForm1::Panel13, &TForm1::Panel14, &TForm1::Panel15,
    &TForm1::Panel16, &TForm1::Panel17, &TForm1::Panel18, &TForm1::Panel19, &TForm1::Panel20,
    &TForm1::Panel21, &TForm1::Panel22, &TForm1::Panel23, &TForm1::Panel24, &TForm1::Panel25,
    &TForm1::Panel26, &TForm1::Panel27, &TForm1::Panel28};
// The same for the pegs, ShapeN at index N - 1. An entry out of order would put a peg into
// another's member without any error from the compiler.
TShape *TForm1::*const TForm1::kShapes[108] = {
    &TForm1::Shape1,   &TForm1::Shape2,   &TForm1::Shape3,   &TForm1::Shape4,   &TForm1::Shape5,
    &TForm1::Shape6,   &TForm1::Shape7,   &TForm1::Shape8,   &TForm1::Shape9,   &TForm1::Shape10,
    &TForm1::Shape11,  &TForm1::Shape12,  &TForm1::Shape13,  &TForm1::Shape14,  &TForm1::Shape15,
    &TForm1::Shape16,  &TForm1::Shape17,  &TForm1::Shape18,  &TForm1::Shape19,  &TForm1::Shape20,
    &TForm1::Shape21,  &TForm1::Shape22,  &TForm1::Shape23,  &TForm1::Shape24,  &TForm1::Shape25,
    &TForm1::Shape26,  &TForm1::Shape27,  &TForm1::Shape28,  &TForm1::Shape29,  &TForm1::Shape30,
    &TForm1::Shape31,  &TForm1::Shape32,  &TForm1::Shape33,  &TForm1::Shape34,  &TForm1::Shape35,
    &TForm1::Shape36,  &TForm1::Shape37,  &TForm1::Shape38,  &TForm1::Shape39,  &TForm1::Shape40,
    &TForm1::Shape41,  &TForm1::Shape42,  &TForm1::Shape43,  &TForm1::Shape44,  &TForm1::Shape45,
    &TForm1::Shape46,  &TForm1::Shape47,  &TForm1::Shape48,  &TForm1::Shape49,  &TForm1::Shape50,
    &TForm1::Shape51,  &TForm1::Shape52,  &TForm1::Shape53,  &TForm1::Shape54,  &TForm1::Shape55,
    &TForm1::Shape56,  &TForm1::Shape57,  &TForm1::Shape58,  &TForm1::Shape59,  &TForm1::Shape60,
    &TForm1::Shape61,  &TForm1::Shape62,  &TForm1::Shape63,  &TForm1::Shape64,  &TForm1::Shape65,
    &TForm1::Shape66,  &TForm1::Shape67,  &TForm1::Shape68,  &TForm1::Shape69,  &TForm1::Shape70,
    &TForm1::Shape71,  &TForm1::Shape72,  &TForm1::Shape73,  &TForm1::Shape74,  &TForm1::Shape75,
    &TForm1::Shape76,  &TForm1::Shape77,  &TForm1::Shape78,  &TForm1::Shape79,  &TForm1::Shape80,
    &TForm1::Shape81,  &TForm1::Shape82,  &TForm1::Shape83,  &TForm1::Shape84,  &TForm1::Shape85,
    &TForm1::Shape86,  &TForm1::Shape87,  &TForm1::Shape88,  &TForm1::Shape89,  &TForm1::Shape90,
    &TForm1::Shape91,  &TForm1::Shape92,  &TForm1::Shape93,  &TForm1::Shape94,  &TForm1::Shape95,
    &TForm1::Shape96,  &TForm1::Shape97,  &TForm1::Shape98,  &TForm1::Shape99,  &TForm1::Shape100,
    &TForm1::Shape101, &TForm1::Shape102, &TForm1::Shape103, &TForm1::Shape104, &TForm1::Shape105,
    &TForm1::Shape106, &TForm1::Shape107, &TForm1::Shape108};

// Returns a reference to the member itself, so the builders can assign through it. |number| must
// be from 1 to 108; it is not checked.
TShape *&TForm1::shapeNumbered(int number)
{
    return this->*kShapes[number - 1];
}

namespace
{

// Between the two runs numbered by buildRows: the holes take Shapes 1 to 48 and the keys 61 to
// 108.
constexpr int kFirstPalettePeg = 49; // Shape49..Shape56
constexpr int kFirstSecretPeg = 57;  // Shape57..Shape60

// The window font's face at a designed size.
QFont fontOf(const QWidget *w, int pixels, bool bold)
{
    return windowFont(w->font().family(), pixels, bold);
}

// Pictures with white drawn transparent, white being the bottom-left pixel's colour.
QPixmap transparentByBottomLeft(const QString &file)
{
    QImage image = readPicture(file);
    // A picture that cannot be read gives an empty pixmap, and pixel() below is not asked of an
    // image without any.
    if (image.isNull())
        return {};
    // The last line of the image is its bottom one, hence height() - 1. The mask then matches this
    // exact colour anywhere in the picture, not only next to the corner.
    const QRgb key = image.pixel(0, image.height() - 1);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(key, Qt::MaskInColor)));
    return pixmap;
}

} // namespace

// Either function may be left empty: the time of day then comes from the system and the steady
// count from a timer started here. The steady one exists because the system's time can be set
// forward or back during a game.
TimerClock::TimerClock(QTimer &timer, std::function<QDateTime()> now,
                       std::function<qint64()> steady)
    : timer_(timer), now_(std::move(now)), steady_(std::move(steady))
{
    sinceCreated_.start();
    if (!now_)
        now_ = [] { return QDateTime::currentDateTime(); };
    // Captures this, so the clock must stay where it was constructed; a copy or a move would leave
    // the function reading the old object.
    if (!steady_)
        steady_ = [this] { return sinceCreated_.elapsed(); };
}

void TimerClock::start()
{
    timer_.start();
}
void TimerClock::stop()
{
    timer_.stop();
}
bool TimerClock::running() const
{
    return timer_.isActive();
}
TDateTime TimerClock::Now() const
{
    return toTDateTime(now_());
}
long long TimerClock::steadyMs() const
{
    return steady_();
}

// options_ takes over the argument by move, so the later initialisers read options_ and not
// |options|. A random source given in the options is used in place of the seeded random_. The game
// receives board_ before it is filled, which buildWindow does, so nothing may be played until that
// has run.
TForm1::TForm1(Options options, QWidget *parent)
    : QWidget(parent), Timer1(new QTimer(this)), options_(std::move(options)),
      clock_(*Timer1, options_.now, options_.steady), random_(options_.seed),
      game(board_, clock_, options_.random ? *options_.random : random_,
           LocaleFormats::fromLocaleName(gameLocale("LC_TIME"))),
      drag_(
          *this, [this](TShape &t, TShape &s) { return dragOver(t, s); },
          [this](TShape &t, TShape &s) { dragDrop(t, s); })
{
    // Before any widget exists: a screen reader may ask for one as soon as it is made.
    installAccessibleRoles();
    // The desktop's opener fails, if it does, after the click has been handled.
    const auto report = [this](const QString &text) { showErrorBox(this, text); };
    // An opener given by the caller is used as it is. Otherwise the window owns one and leaves its
    // address in options_, so the click handlers need not know which it is.
    if (!options_.folderOpener) {
        ownFolderOpener_ = std::make_unique<DesktopFolderOpener>(*this, report);
        options_.folderOpener = ownFolderOpener_.get();
    }
    if (!options_.urlOpener) {
        ownUrlOpener_ = std::make_unique<DesktopUrlOpener>(*this, report);
        options_.urlOpener = ownUrlOpener_.get();
    }
    // The order matters: connectHandlers and setTabOrder work on widgets that buildWindow makes,
    // and FormCreate starts the game on the board_ it fills. Handlers are connected after
    // building, so setting up the widgets does not set them off.
    buildWindow();
    connectHandlers();
    setTabOrder();
    FormCreate();
    setUpPlayerAids();
    setUpRecord();
    addKeysItem();
    setUpKeeper();
}

// Ends a drag still under way while the pegs and members its callbacks use exist; the child
// widgets are deleted only later, by QWidget's destructor.
TForm1::~TForm1()
{
    drag_.cancel();
}

void TForm1::buildWindow()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(texts::kAppTitle);
    setWindowIcon(QApplication::windowIcon());
    resize(kClientSize);
    move(kWindowPos);
    setAutoFillBackground(true);

    // One picture holds all the small ones side by side. Number i starts at x = i * kImageSide, so
    // number 2 begins two sides in.
    const QPixmap strip = readPixmap(QStringLiteral(":/images/imagelist.argb"));
    for (int i = 0; i < kImageCount; ++i)
        ImageList1[std::size_t(i)] = strip.copy(i * kImageSide, 0, kImageSide, kImageSide);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    // A coarse timer may fire up to 5 % early, which would show a second late.
    Timer1->setTimerType(Qt::PreciseTimer);

    // Comes after the strip is cut, because the buttons take their pictures from ImageList1 as
    // they are built.
    buildLabelsAndButtons();
    buildBoard();
    buildKeyColumn();
    buildPaletteAndSecretRow();

    // The game's view of the window. Panels go in as they are, being board controls themselves;
    // labels, the name box and buttons need adapters, which refer to widgets that must exist by
    // now.
    board_.panel1 = Panel1;
    board_.panel14 = Panel14;
    board_.panel15 = Panel15;
    board_.panel16 = Panel16;
    board_.label2 = std::make_unique<LabelControl>(*Label2, false);
    board_.label3 = std::make_unique<LabelControl>(*Label3, true);
    board_.edit1 = std::make_unique<EditControl>(*Edit1);
    board_.button1 = std::make_unique<WidgetAdapter>(*Button1);
    board_.button3 = std::make_unique<WidgetAdapter>(*Button3);
    board_.button4 = std::make_unique<WidgetAdapter>(*Button4);
    // Sends the game's message through ShowMessage, so that the checked row is announced before
    // the box opens.
    board_.showMessage = [this](const QString &text) { ShowMessage(text); };
}

// Builds the rows of either column from one design. |place| counts the listing order, which
// numbers the members, while the row number from the table decides the tag and the height. With
// the board's design, place 1 fills Panel2 and Shapes 1 to 4, and place 12 fills Panel13 and
// Shapes 45 to 48.
TPanel *TForm1::buildRows(const char *name, const QRect &geometry, const RowDesign &design)
{
    auto *container = new TPanel(0, TPanel::Bevel::None, this);
    container->setObjectName(QString::fromLatin1(name));
    container->setGeometry(geometry);
    for (int place = 1; place <= kRows; ++place) {
        // The row number need not equal |place|: a row listed first may stand anywhere in the
        // column.
        const int tag = kListedRows[place - 1].*design.tag;
        const int number = design.firstPanel + place - 1;
        auto *row = new TPanel(tag, TPanel::Bevel::Raised, container);
        this->*kPanels[number - 1] = row;
        row->setObjectName(QStringLiteral("Panel%1").arg(number));
        row->setGeometry(QRect(QPoint(0, design.top(tag)), design.size));
        if (design.captioned) {
            row->setRightCaption(texts::rowCaption(tag));
            row->setFont(fontOf(this, kHeadingPixels, true));
        }
        // All rows start hidden, and the first is already open when the window is first drawn.
        row->hide();
        for (int p = 1; p <= kCodeLength; ++p) {
            // Four pegs to each panel before this one, then the position. In the key column, place
            // 2 and position 3 give 61 + 4 * 1 + 3 - 1 = 67.
            const int shape = design.firstShape + kCodeLength * (place - 1) + p - 1;
            auto *peg = new TShape(design.role, design.pegTag(p), design.colour, row);
            shapeNumbered(shape) = peg;
            peg->setObjectName(QStringLiteral("Shape%1").arg(shape));
            peg->setGeometry(QRect(QPoint(design.lefts[p - 1], design.pegTop), design.pegSize));
            // Only pegs that can be dragged are tied to the window's drag; key pegs and holes go
            // through the same loop.
            if (peg->draggable())
                peg->setDrag(&drag_);
            row->list(peg);
        }
        container->list(row);
        container->alignBottom(row, design.top(tag));
    }
    return container;
}

void TForm1::buildBoard()
{
    // The values follow the order of RowDesign's fields: the first panel is 2, the first shape is
    // 1. Silver is the colour of an empty hole.
    Panel1 = buildRows("Panel1", kPanel1,
                       {2, 1, &ListedRow::row, TShape::Role::Hole, holeTag, clSilver, kHoleLefts,
                        kHoleTop, kHoleSize, kRowSize, rowTop, true});
    // Replaces the geometry buildRows gave this one peg, the fourth of the first listed row, so it
    // must come after that call.
    Shape4->setGeometry(kShape4);
}

void TForm1::buildKeyColumn()
{
    // Starts at Panel17 and Shape61. The pegs begin in the colour of the button face, which
    // keyWord reads as blank, and the rows carry no caption.
    Panel16 = buildRows("Panel16", kPanel16,
                        {17, 61, &ListedRow::keyRow, TShape::Role::Key, keyTag, clBtnFace,
                         kKeyLefts, kKeyTop, kKeySize, kKeyRowSize, keyRowTop, false});
}

void TForm1::buildPaletteAndSecretRow()
{
    Panel14 = new TPanel(0, TPanel::Bevel::Raised, this);
    Panel14->setObjectName(QStringLiteral("Panel14"));
    Panel14->setGeometry(kPanel14);
    // Reached with Tab but not by a click; the mouse gives it the focus by passing over it, in
    // Panel14MouseEnter.
    Panel14->setFocusPolicy(Qt::TabFocus);
    // Counts from 1 because |i| is also the peg's tag and its spoken place. Peg 3 becomes Shape51,
    // takes colour 2 of kPalette and stands two steps from the left.
    for (int i = 1; i <= kPaletteSize; ++i) {
        const int shape = kFirstPalettePeg + i - 1;
        auto *peg = new TShape(TShape::Role::Palette, i, kPalette[std::size_t(i - 1)], Panel14);
        shapeNumbered(shape) = peg;
        peg->setObjectName(QStringLiteral("Shape%1").arg(shape));
        peg->setGeometry(
            QRect(QPoint(kPaletteLeft + kPaletteStep * (i - 1), kPaletteTop), kPalettePegSize));
        peg->setDrag(&drag_);
        Panel14->list(peg);
    }

    Panel15 = new TPanel(0, TPanel::Bevel::Raised, this);
    Panel15->setObjectName(QStringLiteral("Panel15"));
    Panel15->setGeometry(kPanel15);
    // The four pegs share one tag, so their place is known only from the order they are listed in,
    // which placeIn counts. Silver is what panelName takes for hidden.
    for (int i = 0; i < kCodeLength; ++i) {
        const int shape = kFirstSecretPeg + i;
        auto *peg = new TShape(TShape::Role::Secret, kSecretPegTag, clSilver, Panel15);
        shapeNumbered(shape) = peg;
        peg->setObjectName(QStringLiteral("Shape%1").arg(shape));
        peg->setGeometry(QRect(QPoint(kSecretLefts[i], kSecretTop), kHoleSize));
        Panel15->list(peg);
    }
    // Disabling the panel disables its pegs too, so they get no mouse or key input.
    Panel15->setEnabled(false);
}

void TForm1::buildLabelsAndButtons()
{
    Label1 = new TextLabel(TextLabel::Wrap::None, this);
    Label1->setText(texts::kSecretHeading);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(fontOf(this, kHeadingPixels, true));
    {
        QPalette pal = Label1->palette();
        pal.setColor(QPalette::WindowText, toQColor(clNavy, pal));
        Label1->setPalette(pal);
    }
    // Sized last: the fit depends on both the text and the bold font set above.
    Label1->move(kLabel1.topLeft());
    Label1->fitToText();

    Label2 = new TextLabel(TextLabel::Wrap::None, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(kLabel2);
    Label2->setFont(fontOf(this, kHeadingPixels, true));
    // Clicks on the result pass through to whatever lies beneath it.
    Label2->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden until there is a result. announceCheck takes its visibility as the sign that the game
    // has ended.
    Label2->hide();

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    // The caption is shown letter for letter; by default QLabel would guess whether it is rich
    // text.
    Label3->setTextFormat(Qt::PlainText);
    Label3->setContentsMargins(0, 0, 0, 0);
    Label3->move(kLabel3);
    Label3->adjustSize();

    JvLinkLabel1 = new TextLabel(TextLabel::Wrap::AtBlanks, this);
    JvLinkLabel1->setObjectName(QStringLiteral("JvLinkLabel1"));
    JvLinkLabel1->setText(donationText());
    JvLinkLabel1->setFont(fontOf(this, kDonationPixels, false));
    {
        QPalette pal = JvLinkLabel1->palette();
        pal.setColor(QPalette::WindowText, toQColor(clNavy, pal));
        JvLinkLabel1->setPalette(pal);
    }
    JvLinkLabel1->setGeometry(kJvLinkLabel1);
    // Must follow setGeometry, since the width given there decides where the text wraps and so how
    // many lines it takes.
    JvLinkLabel1->fitHeight();

    Image1 = new PictureButton(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(readPixmap(QStringLiteral(":/donation/donar.argb")));
    Image1->setGeometry(kImage1);

    // For each button the margin is measured from the side its placement names, so the two
    // arguments must be changed together.
    Button1 = makeButton("Button1", texts::kCheck, ImageButton::Placement::Left,
                         kButton1PictureLeft, kButton1, kHeadingPixels);
    Button1->setImages(ImageList1[kCheckImage], ImageList1[kCheckDisabledImage]);
    Button2 = makeButton("Button2", texts::kRestart, ImageButton::Placement::Top,
                         kButton2PictureTop, kButton2, kWindowFontPixels);
    Button2->setImages(ImageList1[kRestartImage]);

    Edit1 = new NameEdit(texts::kNameCue, this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(kEdit1);
    Edit1->rightButton()->setImages(ImageList1[kClearImage], ImageList1[kClearHotImage],
                                    ImageList1[kClearPressedImage]);

    Button4 = makeButton("Button4", texts::kOpenPhotos, ImageButton::Placement::Left,
                         kButton4PictureLeft, kButton4, kWindowFontPixels);
    Button4->setImages(ImageList1[kFolderImage]);
    Button5 = makeButton("Button5", texts::kGameHelp, ImageButton::Placement::Left,
                         kButton5PictureLeft, kButton5, kWindowFontPixels);
    Button5->setImages(ImageList1[kHelpImage]);
    Button6 = makeButton("Button6", texts::kExit, ImageButton::Placement::Top, kButton6PictureTop,
                         kButton6, kWindowFontPixels);
    Button6->setImages(ImageList1[kExitImage]);
    Button3 = makeButton("Button3", texts::kSavePhoto, ImageButton::Placement::LeftJoined,
                         kButton3PictureGap, kButton3, kWindowFontPixels);
    Button3->setImages(transparentByBottomLeft(QStringLiteral(":/images/button3.argb")));
    // Button3 and Button4 take turns: once a photo is saved, Button3Click hides this one and shows
    // the other.
    Button3->hide();
}

// The new button belongs to the window, which deletes it. Pictures are left to the caller, as
// buttons differ in how many they have.
ImageButton *TForm1::makeButton(const char *name, const QString &caption,
                                ImageButton::Placement placement, int margin, const QRect &geometry,
                                int pixels)
{
    auto *button = new ImageButton(caption, placement, margin, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFont(fontOf(this, pixels, true));
    return button;
}

// Each slot runs inside handle. Qt does not support an exception leaving a slot, and Button3Click
// throws one when a photo cannot be saved.
void TForm1::connectHandlers()
{
    connect(Button1, &QPushButton::clicked, this, [this] { handle([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { handle([this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { handle([this] { Button3Click(); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { handle([this] { Button4Click(); }); });
    connect(Button5, &QPushButton::clicked, this, [this] { handle([this] { Button5Click(); }); });
    connect(Button6, &QPushButton::clicked, this, [this] { handle([this] { Button6Click(); }); });
    connect(Timer1, &QTimer::timeout, this, [this] { handle([this] { Timer1Timer(); }); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { handle([this] { Edit1Change(); }); });
    connect(Edit1->rightButton(), &QAbstractButton::clicked, this,
            [this] { handle([this] { Edit1RightButtonClick(); }); });
    connect(Image1, &QAbstractButton::clicked, this, [this] { handle([this] { Image1Click(); }); });
    connect(Panel14, &TPanel::mouseEntered, this,
            [this] { handle([this] { Panel14MouseEnter(); }); });
    // Finds the pegs that exist at this moment, so a peg made later would not change its cursor on
    // hover.
    for (TShape *peg : findChildren<TShape *>())
        if (peg->draggable())
            connect(peg, &TShape::mouseEntered, this,
                    [this](TShape *p) { handle([this, p] { Shape49MouseEnter(p); }); });
}

void TForm1::setTabOrder()
{
    const QWidget *const order[] = {Button1, Button2, Panel14, Edit1,  Button4,
                                    Button5, Image1,  Button6, Button3};
    // Qt takes the order as pairs, each call putting the second widget after the first. Nine
    // widgets make eight pairs, hence i + 1 in the condition, and the pairs must be set from first
    // to last.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget *>(order[i]), const_cast<QWidget *>(order[i + 1]));
    // Tab skips the board, the secret row and the key column, which have nothing to be operated by
    // focus.
    for (QWidget *w : {static_cast<QWidget *>(Panel1), static_cast<QWidget *>(Panel15),
                       static_cast<QWidget *>(Panel16)})
        w->setFocusPolicy(Qt::NoFocus);
}

// The one way from Qt's signals and the drops into the handlers, so errors are dealt with alike
// wherever they start.
template <typename Handler> void TForm1::handle(Handler &&handler)
{
    guarded(this, std::forward<Handler>(handler));
}

void TForm1::FormCreate()
{
    game.FormCreate();
    CargarCursores();
}

void TForm1::showEvent(QShowEvent *event)
{
    // Runs before the window is first drawn, so it is first seen with row 1 open, on the screen.
    if (!shown_) {
        // Set before the rest, as the window can be shown again, for example after being hidden,
        // and the game must be started or resumed only once.
        shown_ = true;
        // From its designed place: before the window is mapped, pos() may not be its frame's.
        // Held in a scroll area on a small screen, it is placed with that.
        if (isWindow()) {
            // Without a native window there are no margins to ask for, and zero ones are used;
            // event() places the window again once they are known.
            const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
            // The designed place is the frame's corner, while the rectangle is the inner area.
            // With margins of 4 at the left and 30 at the top, it starts 4 to the right of
            // kWindowPos and 30 below.
            keepOnScreen(*this, QRect(kWindowPos + QPoint(frame.left(), frame.top()), size()),
                         frame);
        }
        handle([this] { FormShow(); });
    }
    QWidget::showEvent(event);
}

bool TForm1::event(QEvent *event)
{
    // A window manager's frame is known once the window is on the screen; with it the window
    // may no longer fit where it was placed. Moved after the painting, not inside it.
    if (event->type() == QEvent::Paint && shown_ && !framePlaced_ && isWindow() && windowHandle()) {
        // Empty margins mean that the frame is not known yet or that there is none, so the next
        // paint asks again.
        const QMargins frame = windowHandle()->frameMargins();
        if (!frame.isNull()) {
            // Set before the timer fires, so that further paints do not queue a second move and
            // the player's own placing is not undone later.
            framePlaced_ = true;
            // Passing this as context drops the call if the window is destroyed first. geometry()
            // is read when the timer fires, not now.
            QTimer::singleShot(0, this, [this, frame] { keepOnScreen(*this, geometry(), frame); });
        }
    }
    return QWidget::event(event);
}

// Folders given in the options win over the program's own folder and the user's pictures folder.
// path and photosInPictures are settled here, before the game starts, for the photo and folder
// buttons to use.
void TForm1::FormShow()
{
    const QString parent = options_.photosParent.isEmpty() ? QCoreApplication::applicationDirPath()
                                                           : options_.photosParent;
    const QString pictures =
        options_.picturesFolder.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
            : options_.picturesFolder;
    const PhotosFolder photos = choosePhotosFolder(parent, pictures);
    path = photos.path;
    photosInPictures = photos.inPictures;
    startOrResume();
}

// The row is read first, because the check can move tirada on to the next one. It is also handed
// over before the check, since the end-of-game box opens inside game.Button1Click and announceEnd
// needs the row by then.
void TForm1::Button1Click()
{
    const int row = game.tirada;
    accessibility_->checking(row);
    game.Button1Click();
    accessibility_->announceCheck(row);
    focusHome();
}
// Announced after the restart, so the row spoken is the new game's.
void TForm1::Button2Click()
{
    game.Button2Click();
    accessibility_->announceNewGame();
    focusHome();
}
// With the timer's interval of 1000 ms, keeping on each tenth tick saves the game about every ten
// seconds while the clock runs.
void TForm1::Timer1Timer()
{
    game.Timer1Timer();
    // The clock kept now and then too, for a game cut short by a crash or a logout.
    if (++ticks_ % 10 == 0)
        keepGame();
}
void TForm1::Button6Click()
{
    // The frame that holds it on a small screen, or the window itself.
    window()->close();
}

void TForm1::Button3Click()
{
    // The photo is of the board as played, never of its cover.
    resumeChosen();
    // The stamp comes from the game's own hora, not from the moment of the click.
    const QString stamp = FormatDateTime(kPhotoStampFormat, game.hora);
    const QImage picture = grab().toImage();
    // The folder is made only when a photo first needs it, so a player who saves none gets no
    // empty folder.
    makeFolderOnFirstUse({path, photosInPictures});
    // The folder may have been deleted since start-up; when it cannot be made again, the real
    // reason is told rather than the missing folder.
    const int folderError = recreateMissingFolder(path);
    const QString file = photoFilePath(path, Edit1->text(), stamp);
    try {
        // Thrown inside the try, so a folder that cannot be made is announced and shown in the
        // same way as a failed save.
        if (folderError)
            throw PhotoError(file, qt_error_string(folderError));
        savePhoto(picture, file);
    } catch (const PhotoError &error) {
        // Heard before its box, which a screen reader reads only as its title and button.
        accessibility_->announcePhotoFailed(error.text());
        // Goes on to handle. The lines below are skipped, so Button3 stays visible and the player
        // can try again.
        throw;
    }
    accessibility_->announcePhotoSaved(file);
    Button3->hide();
    Button4->show();
    focusHome();
}

// Also makes the folder if needed, so there is one to open even before the first photo.
void TForm1::Button4Click()
{
    makeFolderOnFirstUse({path, photosInPictures});
    openPhotosFolder(*options_.folderOpener, path);
}

void TForm1::Button5Click()
{
    // Without a help window the button only returns the focus.
    if (fayuda) {
        // On the screen that shows this window, within what the panels leave of it.
        if (const QScreen *screen = screenOf(*this))
            fayuda->fitInto(usableArea(*screen), frameOf(*fayuda));
        // Blocks until the help is closed, so the focus goes home afterwards and not while it is
        // open.
        fayuda->exec();
    }
    focusHome();
}

void TForm1::Image1Click()
{
    openDonationPage(*options_.urlOpener);
}

// Runs at each change of the name, typed or cleared, and keeps the game each time so that the name
// is kept with it.
void TForm1::Edit1Change()
{
    // Qt reads "[*]" in a title as the place of its modified mark; doubled, it shows as typed.
    QString title = windowTitleFor(Edit1->text());
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(title);
    keepGame();
}

// Changing the text emits textChanged, so Edit1Change updates the title and keeps the game;
// nothing more is needed here.
void TForm1::Edit1RightButtonClick()
{
    Edit1->setText(QString());
}

void TForm1::Panel14MouseEnter()
{
    Panel14->setFocus();
}

// Prepares the cursor as the mouse enters, so it is ready before a drag can begin. It is looked up
// each time because a hole's colour changes during play; a 0 means no cursor for that colour and
// leaves the last one set.
void TForm1::Shape49MouseEnter(TShape *peg)
{
    if (const int cursor = game.dragCursorFor(peg->colour()))
        peg->DragCursor = cursor;
}

bool TForm1::Shape49DragOver(TShape &target, TShape &source)
{
    return game.Shape49DragOver(target, source);
}

bool TForm1::Shape5DragOve(TShape &target, TShape &source)
{
    return game.Shape5DragOve(target, source);
}

// Drops change the game and so go through handle; the drag-over questions above are called
// directly, as their answer has to be returned.
void TForm1::Shape49DragDrop(TShape &target, TShape &source)
{
    handle([&] { game.Shape49DragDrop(target, source); });
}

void TForm1::Shape5DragDrop(TShape &target, TShape &source)
{
    handle([&] { game.Shape5DragDrop(target, source); });
}

// A cursor is read from its numbered picture only when the drag asks for it. The hot spot 0, 0 is
// the picture's top left corner.
void TForm1::CargarCursores()
{
    drag_.setCursorSource([](int i) {
        return QCursor(readPixmap(QStringLiteral(":/cursors/c%1.png").arg(i)), 0, 0);
    });
}

// The target's role alone picks the rule, wherever the peg was dragged from. dragDrop must choose
// in the same way, or a drop would follow another rule than the one that allowed it.
bool TForm1::dragOver(TShape &target, TShape &source)
{
    return target.role() == TShape::Role::Palette ? Shape49DragOver(target, source)
                                                  : Shape5DragOve(target, source);
}

void TForm1::dragDrop(TShape &target, TShape &source)
{
    // Taken before the game changes the row, as announceMove finds the changed holes by comparing
    // the names from before and after.
    const QStringList before = accessibility_->rowInPlay();
    if (target.role() == TShape::Role::Palette)
        Shape49DragDrop(target, source);
    else
        Shape5DragDrop(target, source);
    accessibility_->announceMove(before);
}

void TForm1::ShowMessage(const QString &text)
{
    // The row's keys are heard before the box, which a screen reader reads as it opens.
    accessibility_->announceEnd();
    // A function in the options takes the place of the box, but the announcement above is made
    // either way.
    if (options_.messageBox)
        options_.messageBox(text);
    else
        showEndOfGameBox(*this, text);
}

} // namespace cromadix
