// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardAccessibility.h"
#include "DestroyedWindowWatch.h"
#include "QuitOnSignals.h"
#include "Startup.h"
#include "Uinicio.h"
#include "WindowFit.h"
#include "ayuda.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    // Before QApplication, which needs a screen and would open the window.
    if (const std::optional<int> status = cromadix::answerWithoutWindow(argc, argv))
        return *status;
    // Before the application object, whose start may already make accessible interfaces.
    cromadix::installAccessibleRoles();
    const std::unique_ptr<QApplication> app = cromadix::startApplication(argc, argv);
    cromadix::prepareApplication(*app);
    cromadix::DestroyedWindowWatch destroyedWindows;
    app->installNativeEventFilter(&destroyedWindows);
    const cromadix::QuitOnSignals quitOnSignals; // a logout or kill closes as "Salir" does

    cromadix::TForm1 Form1;
    cromadix::Tfayuda fayuda(&Form1); // a dialog of the main window, transient for it
    Form1.setHelpWindow(&fayuda);

    // On a screen too small for it, the window as designed shows inside a scroll area, from the
    // start or as soon as its screen changes.
    cromadix::WindowFit fit(Form1);
    fit.show();
    return app->exec();
}
