#include "BoardAccessibility.h"
#include "Startup.h"
#include "Uinicio.h"
#include "ayuda.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Before the application object, whose start may already make accessible interfaces.
    cromadix::installAccessibleRoles();
    QApplication app(argc, argv);
    cromadix::prepareApplication(app);

    cromadix::TForm1 Form1;
    cromadix::Tfayuda fayuda(&Form1); // a dialog of the main window, transient for it
    Form1.setHelpWindow(&fayuda);

    Form1.show();
    return app.exec();
}
