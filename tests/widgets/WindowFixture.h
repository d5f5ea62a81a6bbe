// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardMenu.h"
#include "DonationLink.h"
#include "EndOfGameBox.h"
#include "FolderOpener.h"
#include "FormControls.h"
#include "Guesses.h"
#include "ImageButton.h"
#include "ModalBox.h"
#include "NameEdit.h"
#include "PegColour.h"
#include "Startup.h"
#include "SwappableClocks.h"
#include "TPanel.h"
#include "TShape.h"
#include "Tags.h"
#include "TextLabel.h"
#include "Uinicio.h"
#include "WindowView.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// The live main window, offscreen, with message boxes and openers recorded instead of shown.
namespace cromadix::test
{

// Each records what it is asked to open, and answers |opens|.
struct RecordingFolderOpener : FolderOpener {
    bool openFolder(const QString &path) override
    {
        opened << path;
        return opens;
    }
    QStringList opened;
    bool opens = true;
};

struct RecordingUrlOpener : UrlOpener {
    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return opens;
    }
    QList<QUrl> opened;
    bool opens = true;
};

struct Window : SwappableClocks {
    // Recorded: the openers below stand in for the desktop. Desktop: the real ones, which run
    // whatever xdg-open the PATH leads to.
    enum class Openers { Recorded, Desktop };
    // Recorded: the end-of-game boxes are kept in |messages|. Real: the window's own modal box.
    enum class Boxes { Recorded, Real };

    explicit Window(Openers openers = Openers::Recorded) : Window({}, openers) {}
    explicit Window(Boxes boxes) : Window({}, Openers::Recorded, boxes) {}
    // |prepare| runs on the window's own folder before the window is built.
    explicit Window(const std::function<void(const QDir &)> &prepare,
                    Openers openers = Openers::Recorded, Boxes boxes = Boxes::Recorded)
    {
        if (prepare)
            prepare(QDir(dir.path()));
        options.seed = 1234;
        options.photosParent = dir.path();
        options.picturesFolder = dir.filePath(QStringLiteral("Imágenes"));
        options.recordFolder = recordFolder();
        if (openers == Openers::Recorded) {
            options.folderOpener = &folders;
            options.urlOpener = &urls;
        }
        lendTo(options);
        if (boxes == Boxes::Recorded)
            options.messageBox = [this](const QString &text) { messages << text; };
        open();
    }

    // The next run of the game: this window closed and gone, a new one built on the same
    // folders, clocks and draws.
    void restart()
    {
        form->close();
        form.reset();
        controls_.reset();
        open();
    }

    template <typename T = QWidget> T *named(const QString &name) const
    {
        if (name == QLatin1String("Form1"))
            return qobject_cast<T *>(form.get());
        return form->findChild<T *>(name);
    }
    // The window's controls, found by their names, and what else it shows.
    const FormControls &ui() const { return *controls_; }
    WindowView view() const { return WindowView(*form); }

    // The player's record of this window, which only a finished game writes.
    QString recordFolder() const { return dir.filePath(QStringLiteral("record")); }

    // A peg or panel by its name; one the window lacks fails the test, as a missing row does.
    TShape *peg(const QString &name) const
    {
        return present<TShape>(named<TShape>(name), "control named", name);
    }
    TPanel *panel(const QString &name) const
    {
        return present<TPanel>(named<TPanel>(name), "control named", name);
    }

    // The row panel or key-row panel tagged n. One the window lacks fails the test, which goes on
    // against a stand-in that belongs to no window instead of reading through a null pointer.
    TPanel *row(int n) const { return present<TPanel>(findByTag(*ui().Panel1, n), "row", n); }
    TPanel *keyRow(int n) const
    {
        return present<TPanel>(findByTag(*ui().Panel16, n), "key row", n);
    }
    TShape *hole(int n, int position) const
    {
        TPanel *panel = row(n);
        if (panel == standInPanel.get())
            return present<TShape>(panel, "hole in row", n); // already reported
        return present<TShape>(findByTag(*panel, holeTag(position)), "hole tagged",
                               holeTag(position));
    }
    TShape *palettePeg(int i) const
    {
        return present<TShape>(findByTag(*ui().Panel14, i), "palette peg", i);
    }

    // A real drag with the mouse: press on source, move, release over target.
    void dragPeg(QWidget *source, QWidget *target)
    {
        QWidget *window = form.get();
        const QPoint from = source->mapTo(window, source->rect().center());
        const QPoint to = target->mapTo(window, target->rect().center());
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, from);
        QTest::mouseMove(window->windowHandle(), (from + to) / 2);
        QTest::mouseMove(window->windowHandle(), to);
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, to);
    }

    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

    // Clicks w and reads, then closes, the modal box the click opens, if any.
    SeenBox clickAndReadBox(QWidget *w)
    {
        return readBoxOpenedBy([&] { click(w); });
    }

    // A key as the player presses it: to the control that has the focus, from which the keys it
    // does not take go on to the window.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == form.get() ? focus : form.get(), key,
                        modifiers);
    }
    // The window active again, as a desktop makes it when a box of its own closes (the
    // offscreen platform leaves no window active then).
    void activate()
    {
        if (form->isActiveWindow())
            return;
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            QTest::qFail("the main window never became active", __FILE__, __LINE__);
    }
    // Tab pressed, as a player moves the focus, until |target| has it; a control Tab never
    // reaches fails the test.
    void tabTo(QWidget *target)
    {
        activate();
        for (int i = 0; i < 16 && QApplication::focusWidget() != target; ++i)
            key(Qt::Key_Tab);
        if (QApplication::focusWidget() != target)
            QTest::qFail(
                qPrintable(QStringLiteral("Tab never reached %1").arg(target->objectName())),
                __FILE__, __LINE__);
    }
    // Keys written as "1234" for the digits, B for Backspace, R for Return.
    void keys(const char *typed)
    {
        for (const char *k = typed; *k; ++k)
            key(*k == 'B'   ? Qt::Key_Backspace
                : *k == 'R' ? Qt::Key_Return
                            : Qt::Key(Qt::Key_0 + (*k - '0')));
    }

    // Fills the row in play from the palette with the colours of palette numbers ("1234").
    void fillRow(const char *digits)
    {
        const int n = view().game().tirada;
        for (int p = 1; p <= kCodeLength; ++p)
            dragPeg(palettePeg(digits[p - 1] - '0'), hole(n, p));
    }

    // The secret code as palette numbers.
    QByteArray code() const
    {
        QByteArray digits;
        for (TColor c : view().game().combinacion)
            digits +=
                char('1' + (std::find(kPalette.begin(), kPalette.end(), c) - kPalette.begin()));
        return digits;
    }

    template <typename T, typename Number>
    T *present(BoardControl *control, const char *what, const Number &number) const
    {
        if (control && control != standInPanel.get())
            return static_cast<T *>(control);
        if (!control)
            QTest::qFail(
                qPrintable(
                    QStringLiteral("the window has no %1 %2").arg(QLatin1String(what)).arg(number)),
                __FILE__, __LINE__);
        if constexpr (std::is_same_v<T, TPanel>) {
            if (!standInPanel)
                standInPanel = std::make_unique<TPanel>(0, TPanel::Bevel::None, nullptr);
            return standInPanel.get();
        } else {
            if (!standInPeg)
                standInPeg = std::make_unique<TShape>(TShape::Role::Hole, 0, clSilver, nullptr);
            return standInPeg.get();
        }
    }

    QTemporaryDir dir;
    mutable std::unique_ptr<TPanel> standInPanel;
    mutable std::unique_ptr<TShape> standInPeg;
    RecordingFolderOpener folders;
    RecordingUrlOpener urls;
    QStringList messages;
    WindowOptions options; // as the window was built
    std::unique_ptr<TForm1> form;

private:
    std::optional<FormControls> controls_;

    void open()
    {
        form = std::make_unique<TForm1>(options);
        controls_.emplace(*form); // found once: the window keeps its controls
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the main window was never exposed");
    }
};

// The window's clocks held still, moved only by the test: the wall clock on 17 December 2026.
struct StillClocks {
    explicit StillClocks(Window &w) : w_(w)
    {
        w.now = [this] { return QDateTime(QDate(2026, 12, 17), QTime(16, 0)).addMSecs(ms); };
        w.steady = [this] { return ms; };
    }
    void advance(qint64 by)
    {
        ms += by;
        if (w_.ui().Timer1->isActive())
            w_.ui().tick(); // the tick the timer would give
    }
    qint64 ms = 500'000;
    Window &w_;
};

// The board's context menu of a main window.
inline BoardMenu &boardMenu(const QWidget &form)
{
    auto *menu = form.findChild<BoardMenu *>();
    if (!menu)
        qFatal("the main window has no board menu");
    return *menu;
}

// Chooses the window's menu item named |action|, as a click on it does.
inline void choose(const QWidget &form, const char *action)
{
    auto *item = form.findChild<QAction *>(QLatin1String(action));
    if (!item)
        qFatal("the main window has no action named %s", action);
    item->trigger();
}

// Chooses "Mostrar símbolos en las fichas" so that it ends |shown|, even when it already was.
inline void chooseSymbols(const QWidget &form, bool shown)
{
    auto *item = form.findChild<QAction *>(QStringLiteral("symbolsAction"));
    if (!item)
        qFatal("the main window has no symbols item");
    item->setChecked(!shown);
    item->trigger();
}

// The player's settings and data of this test program, in a folder of its own that goes with
// it: tests running side by side never see each other's choices nor the real player's.
struct PrivateSettings {
    PrivateSettings()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    }
    QTemporaryDir dir;
};

// The application as the program prepares it: font, style, title.
#define CROMADIX_WIDGET_TEST_MAIN(TestClass)                                                       \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        cromadix::test::PrivateSettings settings;                                                  \
        QApplication app(argc, argv);                                                              \
        cromadix::prepareApplication(app);                                                         \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

} // namespace cromadix::test
