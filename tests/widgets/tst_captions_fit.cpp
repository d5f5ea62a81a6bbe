// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every language the game ships, against the window as designed: each caption fits its control
// at the designed fonts, and nothing moves.

#include "WindowFixture.h"

#include "BoardMenu.h"
#include "StatsDialog.h"
#include "ayuda.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QTranslator>

#include <memory>

using namespace cromadix;

namespace
{

// Spanish, the source, and each translation built in.
QStringList shippedLanguages()
{
    QStringList languages{QStringLiteral("es")};
    for (QString file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("cromadix_*.qm")}))
        languages << file.remove(QStringLiteral("cromadix_")).remove(QStringLiteral(".qm"));
    return languages;
}

// How far past its control a caption runs, in pixels across and down (0, 0 when it fits),
// measured with the control's own font.
QSize overflow(const QWidget &control, const QString &text, bool wrap)
{
    if (text.isEmpty())
        return {0, 0};
    const QRect room = control.contentsRect();
    const int flags = Qt::AlignCenter | (wrap ? Qt::TextWordWrap : 0);
    const QRect needed = control.fontMetrics().boundingRect(room, flags, text);
    return {std::max(0, needed.width() - room.width()),
            std::max(0, needed.height() - room.height())};
}

struct Caption {
    QRect geometry;
    QSize overflow;
};

// Every captioned control of |top| by its object name, with where it stands and how far its
// caption runs past it.
QMap<QString, Caption> captions(const QWidget &top)
{
    QMap<QString, Caption> seen;
    for (const QWidget *w : top.findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || !w->isVisibleTo(&top))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(w))
            seen[w->objectName()] = {w->geometry(), overflow(*w, label->text(), label->wordWrap())};
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            seen[w->objectName()] = {w->geometry(), overflow(*w, button->text(), false)};
    }
    return seen;
}

struct Installed {
    explicit Installed(const QString &language)
    {
        const Translators t = prepareLanguage(*qApp, language);
        qt.reset(t.qt);
        game.reset(t.game);
    }
    std::unique_ptr<QTranslator> qt, game;
};

} // namespace

class CaptionsFitTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyCaptionFitsAndNothingMoves_data();
    void everyCaptionFitsAndNothingMoves();

private:
    QMap<QString, Caption> spanish_;
};

void CaptionsFitTest::initTestCase()
{
    QVERIFY2(shippedLanguages().size() > 1, "no translation is built in");
    const Installed spanish(QStringLiteral("es"));
    test::Window w;
    spanish_ = captions(*w.form);
    QVERIFY(spanish_.contains(QStringLiteral("Button1")));
}

void CaptionsFitTest::everyCaptionFitsAndNothingMoves_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void CaptionsFitTest::everyCaptionFitsAndNothingMoves()
{
    QFETCH(QString, language);
    const Installed installed(language);
    test::Window w;
    QCOMPARE(w.form->size(), QSize(596, 724));

    // The main window: the same controls at the same places, each caption within its own (or, where
    // the design itself lets the Spanish run over, no further than the Spanish does).
    const QMap<QString, Caption> seen = captions(*w.form);
    QCOMPARE(seen.keys(), spanish_.keys());
    for (auto it = seen.begin(); it != seen.end(); ++it) {
        const Caption &designed = spanish_[it.key()];
        // A label sized to its caption (the secret code's heading) may be narrower.
        QVERIFY2(it->geometry.topLeft() == designed.geometry.topLeft() &&
                     it->geometry.height() == designed.geometry.height() &&
                     (it->geometry.width() == designed.geometry.width() ||
                      (qobject_cast<QLabel *>(w.form->findChild<QWidget *>(it.key())) &&
                       it->geometry.width() < designed.geometry.width())),
                 qPrintable(it.key()));
        const QSize allowed = designed.overflow;
        QVERIFY2(it->overflow.width() <= allowed.width() &&
                     it->overflow.height() <= allowed.height(),
                 qPrintable(QStringLiteral("%1 runs %2×%3 px past its place")
                                .arg(it.key())
                                .arg(it->overflow.width())
                                .arg(it->overflow.height())));
    }

    // The help: its button's caption.
    Tfayuda help;
    for (const auto &[name, caption] : captions(help).asKeyValueRange())
        QVERIFY2(caption.overflow.isNull(), qPrintable(name));

    // The statistics and the board's menu lay themselves out: they must still fit the window.
    StatsDialog stats;
    stats.adjustSize();
    QVERIFY2(stats.width() <= 596 && stats.height() <= 724,
             qPrintable(QStringLiteral("%1×%2").arg(stats.width()).arg(stats.height())));
    const auto *menu = w.form->findChild<QMenu *>();
    if (menu)
        QVERIFY(menu->sizeHint().width() <= 596);
}

QTEST_MAIN(CaptionsFitTest)
#include "tst_captions_fit.moc"
