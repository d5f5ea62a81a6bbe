// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board operations over widgets: the visible and enabled flags every control shares, and a
// call a control does not support stopping a debug build. This program is built with the debug
// unsupportedCall() whatever the build type (see CMakeLists.txt).
#include "ControlAdapters.h"
#include "PegColour.h"
#include "TPanel.h"
#include "TShape.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <cstring>
#include <memory>

using namespace cromadix;

namespace
{

// One control of each kind the window has, in a parent that the tests hide and disable.
struct Controls {
    QWidget parent;
    TShape *peg = new TShape(TShape::Role::Hole, 11, clSilver, &parent);
    TPanel *panel = new TPanel(1, TPanel::Bevel::Raised, &parent);
    QPushButton *button = new QPushButton(&parent);
    QLabel *label = new QLabel(&parent);
    QLineEdit *edit = new QLineEdit(&parent);
    WidgetAdapter buttonControl{*button};
    LabelControl labelControl{*label, false};
    EditControl editControl{*edit};

    Controls()
    {
        peg->setObjectName(QStringLiteral("Shape1"));
        panel->setObjectName(QStringLiteral("Panel2"));
        button->setObjectName(QStringLiteral("Button1"));
        label->setObjectName(QStringLiteral("Label2"));
        edit->setObjectName(QStringLiteral("Edit1"));
    }

    BoardControl &byName(const QString &name)
    {
        if (name == QLatin1String("Shape1"))
            return *peg;
        if (name == QLatin1String("Panel2"))
            return *panel;
        if (name == QLatin1String("Button1"))
            return buttonControl;
        if (name == QLatin1String("Label2"))
            return labelControl;
        return editControl;
    }
};

// Makes |call| on |control| and returns normally only when the call is supported.
void makeCall(BoardControl &control, const QString &call)
{
    if (call == QLatin1String("child"))
        control.child(0);
    else if (call == QLatin1String("colour"))
        control.colour();
    else if (call == QLatin1String("setColour"))
        control.setColour(clRed);
    else if (call == QLatin1String("caption"))
        control.caption();
    else if (call == QLatin1String("setCaption"))
        control.setCaption(QStringLiteral("x"));
}

} // namespace

class StrictBoardTest : public QObject
{
    Q_OBJECT
private slots:
    void ownFlagsWhateverTheParent_data();
    void ownFlagsWhateverTheParent();
    void unsupportedCallStops_data();
    void unsupportedCallStops();
    void supportedCallGoesOn_data();
    void supportedCallGoesOn();
};

void StrictBoardTest::ownFlagsWhateverTheParent_data()
{
    QTest::addColumn<QString>("control");
    for (const char *name : {"Shape1", "Panel2", "Button1", "Label2", "Edit1"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Through the board, a control reads its own flags: a row stays "visible" in a hidden board and
// a peg "enabled" in a disabled row, as the game expects.
void StrictBoardTest::ownFlagsWhateverTheParent()
{
    QFETCH(QString, control);
    Controls c;
    BoardControl &board = c.byName(control);
    c.parent.hide();
    c.parent.setEnabled(false);
    board.setVisible(true);
    board.setEnabled(true);
    QVERIFY(board.visible());
    QVERIFY(board.enabled());
    board.setVisible(false);
    board.setEnabled(false);
    QVERIFY(!board.visible());
    QVERIFY(!board.enabled());
    c.parent.setEnabled(true);
    QVERIFY(!board.enabled());
}

void StrictBoardTest::unsupportedCallStops_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("call");
    const char *const cases[][2] = {
        {"Shape1", "child"},      {"Shape1", "caption"},  {"Shape1", "setCaption"},
        {"Panel2", "setColour"},  {"Button1", "child"},   {"Button1", "colour"},
        {"Button1", "setColour"}, {"Button1", "caption"}, {"Button1", "setCaption"},
        {"Label2", "child"},      {"Edit1", "colour"},    {"Edit1", "setColour"},
    };
    for (const auto &c : cases)
        QTest::addRow("%s.%s", c[0], c[1])
            << QString::fromLatin1(c[0]) << QString::fromLatin1(c[1]);
}

void StrictBoardTest::unsupportedCallStops()
{
    QFETCH(QString, control);
    QFETCH(QString, call);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--call"), control, call});
    QVERIFY(child.waitForFinished(30000));
    const QString said = QString::fromLocal8Bit(child.readAllStandardError());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY2(said.contains(
                 QStringLiteral("The board control %1 does not support %2()").arg(control, call)),
             qPrintable(said));
}

void StrictBoardTest::supportedCallGoesOn_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("call");
    const char *const cases[][2] = {
        {"Shape1", "colour"},  {"Shape1", "setColour"},  {"Panel2", "colour"},
        {"Panel2", "caption"}, {"Panel2", "setCaption"}, {"Label2", "setColour"},
        {"Label2", "caption"}, {"Label2", "setCaption"}, {"Edit1", "setCaption"},
    };
    for (const auto &c : cases)
        QTest::addRow("%s.%s", c[0], c[1])
            << QString::fromLatin1(c[0]) << QString::fromLatin1(c[1]);
}

void StrictBoardTest::supportedCallGoesOn()
{
    QFETCH(QString, control);
    QFETCH(QString, call);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--call"), control, call});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

int main(int argc, char **argv)
{
    // The child of a test above: one call, then a normal exit unless the call stops the program.
    if (argc == 4 && std::strcmp(argv[1], "--call") == 0) {
        QApplication app(argc, argv);
        Controls c;
        makeCall(c.byName(QString::fromLocal8Bit(argv[2])), QString::fromLocal8Bit(argv[3]));
        return 0;
    }
    QApplication app(argc, argv);
    StrictBoardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_strict_board.moc"
