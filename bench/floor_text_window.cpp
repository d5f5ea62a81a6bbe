// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A second, informational floor: the bare window with one line of text in Qt's default font.
// The difference from floor_window is what any window pays for its first text (the font
// database, a font engine, glyphs), whatever else it holds.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor with text"));
    window.resize(596, 724);
    QLabel label(QStringLiteral("Comprobar"), &window);
    label.move(8, 8);
    window.show();
    return app.exec();
}
