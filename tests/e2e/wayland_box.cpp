// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and its end-of-game box as the game shows them, on the platform the environment
// chooses; the box closes itself and the program ends. wayland.sh runs it under a Wayland
// compositor and reads the protocol it speaks.
#include "EndOfGameBox.h"
#include "Startup.h"
#include "Uinicio.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    cromadix::prepareApplication(app);
    QTemporaryDir dir;
    cromadix::WindowOptions options;
    options.photosParent = dir.path();
    options.picturesFolder = dir.filePath(QStringLiteral("Imágenes"));
    options.recordFolder = dir.filePath(QStringLiteral("record"));
    cromadix::TForm1 form(options);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the main window was never exposed");
    // Closed once it has been shown for a moment, which the compositor has then been told of.
    QTimer closer;
    closer.setInterval(300);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    closer.start();
    cromadix::showEndOfGameBox(form, QStringLiteral("¡¡¡ LO SIENTO !!!"));
    return 0;
}
