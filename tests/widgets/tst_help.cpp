#include "WindowFixture.h"

#include "ayuda.h"

#include <QLabel>
#include <QPushButton>

using namespace cromadix;
using cromadix::test::Window;

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void helpWindowAsDesigned();
};

void HelpTest::helpWindowAsDesigned()
{
    Tfayuda help;
    QCOMPARE(help.windowTitle(), QStringLiteral("Ayuda Cromadix"));
    QCOMPARE(help.size(), QSize(608, 673));
    QCOMPARE(help.Image1->geometry(), QRect(0, 0, 608, 628));
    QCOMPARE(help.Button1->geometry(), QRect(533, 648, 75, 25));
    QCOMPARE(help.Button1->text(), QStringLiteral("Cerrar"));
    QVERIFY(help.Button1->isDefault());
}

CROMADIX_WIDGET_TEST_MAIN(HelpTest)
#include "tst_help.moc"
